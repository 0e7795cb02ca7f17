#include "forms/FaceDrawing.h"

#include <QGuiApplication>
#include <QHash>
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

Drawing drawingOf(const QFont& font)
{
    const QRawFont face = QRawFont::fromFont(font);
    if (!face.isValid())
        return {QFont::PreferAntialias, QFont::PreferDefaultHinting};
    // The size in device pixels: a strike fits only text drawn at its own size on the screen's pixels.
    const qreal exact = face.pixelSize() * qGuiApp->devicePixelRatio();
    const int pixels = qRound(exact);
    if (qAbs(exact - pixels) < 0.01 && hasBitmapStrike(face.fontTable("EBLC"), pixels))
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
