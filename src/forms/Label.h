// The label of every window: plain text laid out as the design's faces laid it out, so that all of it shows
// inside the design box whatever face stands in for them, and drawn smaller where the box cannot hold it.
#pragma once

#include <QLabel>
#include <QRect>
#include <QString>

#include <memory>

class QTextLayout;

namespace forms {

// The boxes of the design were measured for faces whose lines are no taller than their size (宋体, 楷体,
// 黑体). The faces that stand in for them draw taller lines, and a QLabel would cut off the bottom of its
// text or a whole last line. A Label lays its text out as those faces did: lines one font size (in pixels)
// apart, the first from the top of the box, its baseline as far down as the font's tall ideographs reach up
// (or the first line's own glyphs, should they reach higher), whatever vertical alignment is set. The layout
// of a text that fits depends on the box's width, never on its height. Glyphs that reach below their line may
// cover the lower border; the text never leaves the box. Horizontal alignment, word wrap (between any two CJK
// characters, at blanks in Latin text), indent, colours, font and border are QLabel's; text(), alignment() and the rest
// read as on any QLabel.
//
// A text that cannot show whole in the box at the label's font (a line wider than the box, or ink below its
// bottom) is drawn at the largest smaller pixel size of that font at which it shows whole. The box keeps its
// place and size, and a text that fits is drawn at the label's own font.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    ~Label() override;

    // A label that does not wrap may elide a text too long for its box in place of drawing it smaller:
    // Qt::ElideLeft draws "…" and as much of the end as fits. Qt::ElideNone (the default) never elides.
    void setElideMode(Qt::TextElideMode mode);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The part of the contents that QLabel gives its text: inside border and margin, and the indent on the
    // side of the alignment (none at the top).
    QRect textRect() const;
    // Lays the text out again when what it depends on changed since the last paint.
    const QTextLayout& laidOut(const QRect& area) const;
    // The text laid out in a font at the area's width; whole tells whether all of it shows inside the box.
    std::unique_ptr<QTextLayout> layOut(const QFont& font, const QRect& area, bool* whole) const;
    // The text to lay out in a font: elided when the label elides and the text is too wide for the area.
    QString textFor(const QFont& font, const QRect& area) const;

    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable QString m_layoutKey;
    Qt::TextElideMode m_elideMode = Qt::ElideNone;
};

}  // namespace forms
