#include "forms/FaceDrawing.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QtEndian>

namespace forms {

namespace {

// The big-endian fields of a table at a byte offset, none read past its end.
quint16 word(const QByteArray& table, qsizetype at)
{
    return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
}

quint32 longWord(const QByteArray& table, qsizetype at)
{
    return at + 4 <= table.size() ? qFromBigEndian<quint32>(table.constData() + at) : 0;
}

quint8 byte(const QByteArray& table, qsizetype at)
{
    return at < table.size() ? quint8(table.at(at)) : 0;
}

// Whether the embedded bitmap location table (EBLC) holds a strike of one-bit bitmaps at a size in pixels: after its
// eight-byte header, one record of 48 bytes a strike, its vertical size in pixels at byte 45, its bit depth at 46.
bool hasBitmapStrike(const QByteArray& locations, int pixels)
{
    const quint32 strikes = longWord(locations, 4);
    for (quint32 i = 0; i < strikes && 8 + 48 * qsizetype(i + 1) <= locations.size(); ++i) {
        const qsizetype record = 8 + 48 * qsizetype(i);
        if (byte(locations, record + 45) == pixels && byte(locations, record + 46) == 1)
            return true;
    }
    return false;
}

// How the grid-fitting and scan-conversion table (gasp) asks a face to be drawn at a size in pixels: its ranges, each
// the largest size it covers and its flags, rising. Flag 1 (or 4, its symmetric kind) asks for the face's hints, flag 2
// (or 8) for grey antialiasing; a size that asks for no grey is drawn in whole pixels. A face without the table asks
// for its hints and grey at every size.
struct Asked {
    bool hints = true;
    bool grey = true;
};

Asked askedBy(const QByteArray& gasp, int pixels)
{
    if (gasp.size() < 4)
        return {};
    const int ranges = word(gasp, 2);
    for (int i = 0; i < ranges; ++i) {
        if (pixels <= word(gasp, 4 + 4 * i)) {
            const quint16 flags = word(gasp, 6 + 4 * i);
            return {(flags & (1 | 4)) != 0, (flags & (2 | 8)) != 0};
        }
    }
    return {false, true};
}

struct Drawing {
    QFont::StyleStrategy strategy;
    QFont::HintingPreference hinting;
};

// The digits and marks whose strokes a strike must keep: a strike of a face of ideographs draws them as small as its
// maker could, and some of its sizes lose a curve of a digit or the rings of a %.
const QString StrikeSample = QStringLiteral("0123456789%");

QImage drawnAlone(QChar glyph, const QFont& font, int size)
{
    QImage image(3 * size, 3 * size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(size, 2 * size), QString(glyph));
    return image;
}

QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Whether a face's strike keeps the strokes of its digits and marks at a size: each drawn from the strike comes within
// a pixel of all of its outline's ink (drawn in grey without hints, a quarter of a pixel or more) but a pixel, laid on
// the outline where it is drawn or centre to centre, give or take a pixel either way.
bool strikeKeepsStrokes(const QFont& font, int size)
{
    QFont strike = font;
    strike.setStyleStrategy(QFont::NoAntialias);
    strike.setHintingPreference(QFont::PreferFullHinting);
    QFont outline = font;
    outline.setStyleStrategy(QFont::PreferAntialias);
    outline.setHintingPreference(QFont::PreferNoHinting);
    const auto inked = [](const QImage& image, int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qAlpha(image.pixel(x, y)) >= 64;
    };
    for (const QChar glyph : StrikeSample) {
        const QImage want = drawnAlone(glyph, outline, size);
        const QImage have = drawnAlone(glyph, strike, size);
        const QRect wantInk = inkBounds(want);
        const QRect haveInk = inkBounds(have);
        if (wantInk.isEmpty())
            continue;
        if (haveInk.isEmpty())
            return false;
        const QPoint centres =
            (haveInk.topLeft() + haveInk.bottomRight() - wantInk.topLeft() - wantInk.bottomRight()) / 2;
        int fewest = want.width() * want.height();
        for (const QPoint place : {QPoint(), centres}) {
            for (int dy = place.y() - 1; dy <= place.y() + 1 && fewest > 1; ++dy) {
                for (int dx = place.x() - 1; dx <= place.x() + 1 && fewest > 1; ++dx) {
                    int lost = 0;
                    for (int y = wantInk.top(); y <= wantInk.bottom() && lost <= fewest; ++y) {
                        for (int x = wantInk.left(); x <= wantInk.right(); ++x) {
                            bool near = !inked(want, x, y);
                            for (int ny = y - 1; ny <= y + 1 && !near; ++ny) {
                                for (int nx = x - 1; nx <= x + 1 && !near; ++nx)
                                    near = inked(have, nx + dx, ny + dy);
                            }
                            lost += near ? 0 : 1;
                        }
                    }
                    fewest = qMin(fewest, lost);
                }
            }
        }
        if (fewest > 1)
            return false;
    }
    return true;
}

Drawing drawingOf(const QFont& font)
{
    const QRawFont face = QRawFont::fromFont(font);
    if (!face.isValid())
        return {QFont::PreferAntialias, QFont::PreferDefaultHinting};
    // The size in device pixels: a strike fits only text drawn at its own size on the screen's pixels.
    const qreal exact = face.pixelSize() * qGuiApp->devicePixelRatio();
    const int pixels = qRound(exact);
    // A strike draws the weight it was made for: a bold text drawn from it has its bitmaps thickened, which fills the
    // rings of a % (it reads X) and the counters of dense ideographs. And only where it keeps its digits' strokes.
    if (qAbs(exact - pixels) < 0.01 && font.weight() < QFont::DemiBold &&
        hasBitmapStrike(face.fontTable("EBLC"), pixels) && strikeKeepsStrokes(font, pixels))
        return {QFont::NoAntialias, QFont::PreferFullHinting};
    const Asked asked = askedBy(face.fontTable("gasp"), pixels);
    // Whole pixels only where the face's own hints fit its strokes to them (its font program or control value
    // program): a face that asks for them without hints of its own would lose strokes. Grey text is fitted to the
    // pixel grid vertically where the face asks for hints, so that its horizontal strokes keep their colour.
    const bool ownHints = !face.fontTable("fpgm").isEmpty() || !face.fontTable("prep").isEmpty();
    if (!asked.grey && asked.hints && ownHints)
        return {QFont::NoAntialias, QFont::PreferFullHinting};
    return {QFont::PreferAntialias, asked.hints ? QFont::PreferVerticalHinting : QFont::PreferNoHinting};
}

}  // namespace

QFont drawnAsItsFaceMeans(QFont font)
{
    static QHash<QString, Drawing> known;
    font.setStyleStrategy(QFont::PreferDefault);
    font.setHintingPreference(QFont::PreferDefaultHinting);
    const QString key = font.key() + QLatin1Char('/') + font.families().join(QLatin1Char(','));
    auto found = known.constFind(key);
    if (found == known.constEnd())
        found = known.insert(key, drawingOf(font));
    font.setStyleStrategy(found->strategy);
    font.setHintingPreference(found->hinting);
    return font;
}

}  // namespace forms
