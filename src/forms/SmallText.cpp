#include "forms/SmallText.h"

#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QPainter>

namespace forms {

namespace {

// Glyphs whose strokes a poor hinting drops or merges at small sizes: ideographs with close strokes, full-width
// points, and the Latin letters, brackets, digits and marks that then read as others ("m" as "u", "[D]" as "[U]",
// "10" as "]0", "0" as "O") or vanish.
const QString Probes = QStringLiteral("题选套程序确定返回上一评析答案：．；main[D]p->next10Ol*_=+");

// Outline ink under this coverage is no stroke of its own; drawn ink under it does not show one.
constexpr int InkAlpha = 64;
// A glyph that loses more than this many pixels of its outline has lost a stroke (the strokes of a small glyph are
// three pixels long or more; a bitmap strike of another design differs from the outline by a few pixels).
constexpr int LostPixels = 3;

struct Way {
    QFont::StyleStrategy strategy;
    QFont::HintingPreference hinting;
};

// The ways tried, in order of preference: crisp first.
constexpr Way Ways[] = {
    {QFont::NoAntialias, QFont::PreferFullHinting},
    {QFont::PreferAntialias, QFont::PreferFullHinting},
    {QFont::PreferAntialias, QFont::PreferVerticalHinting},
};
constexpr Way Outline{QFont::PreferAntialias, QFont::PreferNoHinting};

QFont drawnIn(QFont font, const Way& way)
{
    font.setStyleStrategy(way.strategy);
    font.setHintingPreference(way.hinting);
    return font;
}

// A glyph drawn alone in black on a transparent image three sizes square, its origin a size from the left and two
// from the top.
QImage glyphImage(const QString& glyph, const QFont& font)
{
    const int size = qMax(1, QFontInfo(font).pixelSize());
    QImage image(3 * size, 3 * size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(size, 2 * size), glyph);
    return image;
}

bool inked(const QImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qAlpha(image.pixel(x, y)) >= InkAlpha;
}

// The box around every pixel that an image inks at all.
QRect inkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The pixels of the outline's ink that the drawn glyph does not come within a pixel of, the drawn glyph laid on the
// outline where it is drawn or centre to centre, give or take a pixel either way: a bitmap strike may place a glyph,
// a full-width colon for one, a few pixels off its outline, and is whole all the same.
int lostPixels(const QImage& outline, const QImage& drawn)
{
    const QRect want = inkBox(outline);
    const QRect have = inkBox(drawn);
    if (want.isEmpty())
        return 0;
    const int all = outline.width() * outline.height();
    if (have.isEmpty())
        return all;
    const QPoint centres = (have.topLeft() + have.bottomRight() - want.topLeft() - want.bottomRight()) / 2;
    int fewest = all;
    for (const QPoint offset : {QPoint(), centres}) {
        for (int dy = offset.y() - 1; dy <= offset.y() + 1; ++dy) {
            for (int dx = offset.x() - 1; dx <= offset.x() + 1; ++dx) {
                int lost = 0;
                for (int y = want.top(); y <= want.bottom() && lost < fewest; ++y) {
                    for (int x = want.left(); x <= want.right(); ++x) {
                        if (!inked(outline, x, y))
                            continue;
                        bool near = false;
                        for (int ny = y - 1; ny <= y + 1 && !near; ++ny) {
                            for (int nx = x - 1; nx <= x + 1 && !near; ++nx)
                                near = inked(drawn, nx + dx, ny + dy);
                        }
                        lost += near ? 0 : 1;
                    }
                }
                fewest = qMin(fewest, lost);
            }
        }
    }
    return fewest;
}

bool keepsStrokes(const QFont& font, const Way& way)
{
    for (const QChar probe : Probes) {
        const QString glyph(probe);
        if (lostPixels(glyphImage(glyph, drawnIn(font, Outline)), glyphImage(glyph, drawnIn(font, way))) > LostPixels)
            return false;
    }
    return true;
}

}  // namespace

QFont smallTextFont(QFont font)
{
    static QHash<QString, Way> known;
    const QString key = drawnIn(font, Outline).key() + QLatin1Char('/') + font.families().join(QLatin1Char(',')) +
                        QLatin1Char('/') + QString::number(QFontInfo(font).pixelSize());
    auto found = known.constFind(key);
    if (found == known.constEnd()) {
        Way chosen = Outline;
        for (const Way& way : Ways) {
            if (keepsStrokes(font, way)) {
                chosen = way;
                break;
            }
        }
        found = known.insert(key, chosen);
    }
    return drawnIn(font, *found);
}

}  // namespace forms
