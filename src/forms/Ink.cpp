#include "forms/Ink.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace forms {

namespace {

// Ideographs that reach as high as any, and as low.
const QString TallGlyphs = QStringLiteral("国真题答考试");
// Letters, digits and marks that reach highest and lowest in the faces that draw Latin: ascenders, capitals, digits,
// brackets, descenders, the underscore and the marks that hang below the line.
const QString ReachingGlyphs = QStringLiteral("bdfhklAQ0[](){}|gjpqy_,;");

}  // namespace

InkRows inkOf(const QTextLine& line, qreal dpr, int within)
{
    const int reach = qCeil(line.height()) + 4;
    const qreal natural = line.naturalTextWidth();
    // The image holds the area and, to its left, as much as a centred or right-aligned line wider than the area
    // reaches out of it (or, `within` given, a part of that as wide as the area).
    const qreal shown = within >= 0 ? qMin(natural, qreal(within) + reach) : natural;
    const int width = qCeil(qMax(within >= 0 ? qreal(within) : line.width(), shown) + shown) + 2 * reach;
    QImage image(QSize(width, 4 * reach) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    const int baseline = 2 * reach;
    const int origin = reach + qCeil(shown);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        line.draw(&painter, QPointF(origin, baseline - line.y() - line.ascent()));
    }
    int first = -1;
    int last = -1;
    int left = image.width();
    int right = -1;
    const int columns = image.width();
    for (int y = 0; y < image.height(); ++y) {
        // Premultiplied: a pixel without ink is all zero.
        const auto row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int start = 0;
        while (start < columns && row[start] == 0)
            ++start;
        if (start == columns)
            continue;
        int end = columns - 1;
        while (row[end] == 0)
            --end;
        if (first < 0)
            first = y;
        last = y;
        left = qMin(left, start);
        right = qMax(right, end);
    }
    if (first < 0)
        return {};
    return {qFloor(first / dpr) - baseline, qCeil((last + 1) / dpr) - 1 - baseline, qFloor(left / dpr) - origin,
            qCeil((right + 1) / dpr) - 1 - origin};
}

InkRows inkOf(const QString& text, const QFont& font, const QPaintDevice* device, qreal dpr)
{
    static QHash<QString, InkRows> known;
    const QString key = QStringList{text, font.key(), QString::number(dpr)}.join(QChar::Null);
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(QFontMetricsF(font, device).horizontalAdvance(text) + 1);
    layout.endLayout();
    const InkRows ink = inkOf(line, dpr);
    known.insert(key, ink);
    return ink;
}

InkRows tallGlyphsInk(const QFont& font, const QPaintDevice* device, qreal dpr)
{
    return inkOf(TallGlyphs, font, device, dpr);
}

InkRows united(const InkRows& one, const InkRows& other)
{
    if (one.isEmpty() || other.isEmpty())
        return one.isEmpty() ? other : one;
    return {qMin(one.first, other.first), qMax(one.last, other.last), qMin(one.left, other.left),
            qMax(one.right, other.right)};
}

InkRows reachingGlyphsInk(const QFont& font, const QPaintDevice* device, qreal dpr)
{
    return united(tallGlyphsInk(font, device, dpr), inkOf(ReachingGlyphs, font, device, dpr));
}

InkRows ideographsInk(const QString& text, const QFont& font, const QPaintDevice* device, qreal dpr)
{
    // Each ideograph once, drawn on one line: an ideograph is drawn alike wherever it stands, and the rows of a text
    // depend on the ideographs it holds, not on their number.
    QString ideographs = TallGlyphs;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
        const QString character = text.mid(i, pair ? 2 : 1);
        i += pair ? 1 : 0;
        if (QChar::script(character.toUcs4().value(0)) == QChar::Script_Han && !ideographs.contains(character))
            ideographs += character;
    }
    return inkOf(ideographs, font, device, dpr);
}

}  // namespace forms
