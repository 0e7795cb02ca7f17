#include "forms/Label.h"

#include "forms/Design.h"
#include "forms/Ink.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOption>
#include <QTextLayout>

namespace forms {

namespace {

// The smallest size a text is drawn at to show it whole.
constexpr int SmallestPixelSize = 4;

// Lines of plain text as QLabel breaks them: CR as a blank, LF as a line break, a tab as a blank.
QString lineText(QString text)
{
    for (QChar& c : text) {
        if (c == QLatin1Char('\n'))
            c = QChar::LineSeparator;
        else if (c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    }
    return text;
}

// How far above the baseline the tallest glyphs of a font reach, in pixels.
int tallGlyphsReach(const QFont& font, const QPaintDevice* device, qreal dpr)
{
    const InkRows ink = tallGlyphsInk(font, device, dpr);
    return ink.isEmpty() ? QFontInfo(font).pixelSize() : -ink.first;
}

}  // namespace

Label::Label(QWidget* parent) : QLabel(parent) {}

Label::~Label() = default;

QRect Label::textRect() const
{
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indent = this->indent();
    if (indent < 0 && frameWidth() > 0)
        indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (indent > 0) {
        if (alignment() & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (alignment() & Qt::AlignRight)
            area.setRight(area.right() - indent);
    }
    return area;
}

QString Label::textFor(const QFont& font, const QRect& area) const
{
    const QString lines = lineText(text());
    if (m_elideMode == Qt::ElideNone || wordWrap())
        return lines;
    return QFontMetricsF(font, this).elidedText(lines, m_elideMode, area.width());
}

std::unique_ptr<QTextLayout> Label::layOut(const QFont& font, const QRect& area, bool* whole) const
{
    const qreal dpr = devicePixelRatioF();
    auto layout = std::make_unique<QTextLayout>(textFor(font, area), font, this);
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    QList<QTextLine> lines;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(area.width());
        lines << line;
    }
    layout->endLayout();

    // The first baseline: as far below the top as the font's tall ideographs reach above it, or the first line's
    // own glyphs when they reach higher.
    const InkRows firstInk = lines.isEmpty() ? InkRows() : inkOf(lines.first(), dpr);
    const int first = qMax(tallGlyphsReach(font, this, dpr), firstInk.isEmpty() ? 0 : -firstInk.first);
    const int pitch = QFontInfo(font).pixelSize();
    for (int i = 0; i < lines.size(); ++i)
        lines[i].setPosition(QPointF(0, first + i * pitch - lines[i].ascent()));

    // Whole: no line wider than the area (or, if its advance is, none of its ink outside it), and the ink of the
    // last line that has any above the bottom of the box.
    *whole = true;
    for (int i = 0; i < lines.size() && *whole; ++i) {
        if (lines[i].naturalTextWidth() <= area.width())
            continue;
        const InkRows ink = i == 0 ? firstInk : inkOf(lines[i], dpr);
        *whole = ink.isEmpty() || (ink.left >= 0 && ink.right < area.width());
    }
    const int lowestRow = height() - 1 - area.top();
    for (int i = int(lines.size()) - 1; i >= 0 && *whole; --i) {
        const InkRows ink = i == 0 ? firstInk : inkOf(lines[i], dpr);
        if (ink.isEmpty())
            continue;
        *whole = first + i * pitch + ink.last <= lowestRow;
        break;
    }
    return layout;
}

const QTextLayout& Label::laidOut(const QRect& area) const
{
    const QString key = QStringList{text(),
                                    font().key(),
                                    QString::number(area.width()),
                                    QString::number(height() - area.top()),
                                    QString::number(int(alignment())),
                                    QString::number(wordWrap()),
                                    QString::number(int(m_elideMode)),
                                    QString::number(devicePixelRatioF())}
                            .join(QChar::Null);
    if (m_layout && key == m_layoutKey)
        return *m_layout;
    m_layoutKey = key;
    // A text the box cannot hold is drawn at the largest smaller size that shows it whole (or the smallest tried);
    // the layout kept is the one of the font chosen, the last laid out.
    fittingFont(
        font(),
        [&](const QFont& candidate) {
            bool whole = false;
            m_layout = layOut(candidate, area, &whole);
            return whole;
        },
        SmallestPixelSize);
    return *m_layout;
}

void Label::setElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
    update();
}

void Label::paintEvent(QPaintEvent* event)
{
    if (text().isEmpty() || textFormat() != Qt::PlainText || !pixmap().isNull() || movie()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = textRect();
    const QTextLayout& layout = laidOut(area);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), 1));
    // Glyphs that reach below their line may cover the border; they never leave the box.
    painter.setClipRect(QRect(area.left(), 0, area.width(), height()), Qt::IntersectClip);
    layout.draw(&painter, area.topLeft());
}

}  // namespace forms
