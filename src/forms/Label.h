// The label of every window: plain text laid out as the design's faces laid it out, so that all of it shows
// inside the design box whatever face stands in for them, and drawn smaller where the box cannot hold it.
#pragma once

#include <QLabel>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QPaintDevice;
class QPainter;
class QTextLayout;

namespace forms {

// Plain text laid out as the design's faces laid it out, in an area of a width: lines one font size (in pixels)
// apart, the first baseline as far below the top as the font's tall ideographs reach above it (or the first line's
// own glyphs, should they reach higher). `whole` tells whether all of it shows: no line's ink wider than the area,
// and the ink of the last line no lower than `rows` rows below the area's top. `extent` is how far down the text
// reaches: its last baseline and the depth of the font's tall ideographs (or of the last line's own glyphs).
// Wrapped, its lines break as a typographer of Chinese breaks them: where the width ends a line inside a run of
// ideographs and a break between two words (after a mark, a blank, 的, 和, 与, 及 or 或, or where Chinese meets Latin
// across a mark) lies at most four characters back, there, unless that costs a line; never between a Latin letter or
// digit and an ideograph beside it, inside one word ("C语言", "二级C"), where another break on the line fits; never
// so that a paragraph's last line holds one character alone; and a paragraph of four characters or fewer is never
// split. A text far longer than the area
// can show is laid out only as far as fills it, so that the time taken never grows with the text.
struct LaidOutText {
    LaidOutText();
    ~LaidOutText();
    LaidOutText(LaidOutText&&) noexcept;
    LaidOutText& operator=(LaidOutText&&) noexcept;

    std::unique_ptr<QTextLayout> layout;
    bool whole = true;
    int extent = 0;
    int inkBottom = -1;  // the lowest row of ink, below the area's top
};
// Lines `pitch` pixels apart; 0 for the font's size.
LaidOutText layOutPlainText(const QString& text, const QFont& font, int width, int rows, Qt::Alignment alignment,
                            bool wrap, const QPaintDevice* device, qreal dpr, int pitch = 0);
// The text laid out in the font, or where it does not show whole, in the largest smaller pixel size of the font at
// which it does, never under `smallestPixels` (laid out at that size when none shows it whole). With `captionLines`,
// the lines are as far apart as a control's caption's: a font size, or one blank row more than the font's tall
// ideographs take where they take as many rows, so that two lines never touch, in a box of any height.
// Wrapped, a word longer than a line (a path, a typed run of letters) is broken at each size before a smaller one is
// tried: a line fills up to the width, ending after a separator or a blank that lies at most four characters back;
// and a text of Latin alone so broken stands in the rows of its own ink.
LaidOutText fittedPlainText(const QString& text, const QFont& font, int width, int rows, Qt::Alignment alignment,
                            bool wrap, const QPaintDevice* device, qreal dpr, int smallestPixels,
                            bool captionLines = false);
// The design box of a control whose text must show whole at a readable size (10 pixels): where the text cannot, the
// box grows into the free space to its right and then below it, keeping its top left corner and covering no other
// control of its container, as far as the text needs (or as the space gives). `readable` tells whether the text
// shows whole at that size in a box of a size.
// A container (a frame) drawn for a shorter text than the program puts in a control inside it: where not even all
// its room shows that text at 10 pixels, it grows down into the free space below it, as far as the text needs.
void growWithText(QWidget* container);

class DesignBox {
public:
    void fit(QWidget* control, const std::function<bool(const QSize&)>& readable);

private:
    QRect m_design;
    QRect m_fitted;  // the box as the last fit left it
};

// The controls that keep their text readable by growing their box (Label, OptionButton, the buttons): setTextOf
// and their showing make them fit their box to their text.
class FitsBoxToText {
public:
    virtual ~FitsBoxToText() = default;
    virtual void fitBoxToText() = 0;
};

// The caption of a control drawn inside an area of it: wrapped (as layOutPlainText breaks lines), its lines a font
// size apart as a label's, or one blank row more than the font's tall ideographs take where they take as many rows,
// centred in the area's height; where it still does not show whole, drawn at the largest smaller pixel size of the
// control's font at which it does, never under 10 pixels. It stays laid out while nothing it depends on changes.
// The area is the control's own: a button's keeps a pixel clear of its bevel.
class Caption {
public:
    Caption();
    ~Caption();
    void draw(QPainter& painter, const QWidget& owner, const QString& text, const QRect& area, Qt::Alignment alignment,
              const QColor& colour);
    // Whether a caption shows whole in an area at 10 pixels (or its font's size, if smaller).
    static bool readable(const QWidget& owner, const QString& text, const QRect& area, Qt::Alignment alignment);

private:
    LaidOutText m_text;
    QString m_key;
};

// Lines of plain text as a label breaks them: CR as a blank, LF as a line break, a tab as a blank; and a run of two
// blanks or more between two characters of Chinese as a line break, the design's own: its blanks filled a line up.
QString plainLines(QString text);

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
// place and size (but where even 10 pixels do not show it whole, see fitBoxToText), and a text that fits is drawn
// at the label's own font.
class Label : public QLabel, public FitsBoxToText {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    ~Label() override;

    // Where the text cannot show whole at 10 pixels in the design box, the box grows into the free space to its
    // right and then below it, keeping its top left corner and covering no other control of its container, as far
    // as the text needs (or as the space gives). Done when the label is shown and when setTextOf sets its text.
    void fitBoxToText() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Whether the text shows whole at 10 pixels (or the font's own size, if smaller) in a box of a size.
    bool readableIn(const QSize& size) const;
    // The part of the contents that QLabel gives its text: inside border and margin, and the indent on the
    // side of the alignment (none at the top).
    QRect textRect() const;
    // Lays the text out again when what it depends on changed since the last paint.
    const QTextLayout& laidOut(const QRect& area) const;

    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable QString m_layoutKey;
    DesignBox m_box;
};

}  // namespace forms
