#include "forms/SmallText.h"

#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QPainter>

namespace forms {

namespace {

// Glyphs whose strokes a poor hinting drops or merges at small sizes: ideographs with close strokes, and the Latin
// letters, brackets and digits that then read as others ("m" as "u", "[D]" as "[U]", "10" as "]0").
const QString Probes = QStringLiteral("题选套程序确定返回上一评析答案main[D]p->next10");

// Outline ink under this coverage is no stroke of its own; drawn ink under it does not show one.
constexpr int InkAlpha = 64;
// A glyph that loses more than this many pixels of its outline has lost a stroke.
constexpr int LostPixels = 1;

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

int lostPixels(const QImage& outline, const QImage& drawn)
{
    int fewest = outline.width() * outline.height();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            int lost = 0;
            for (int y = 0; y < outline.height() && lost < fewest; ++y) {
                for (int x = 0; x < outline.width(); ++x) {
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
    const QString key = drawnIn(font, Outline).key() + QLatin1Char('/') + QString::number(QFontInfo(font).pixelSize());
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
