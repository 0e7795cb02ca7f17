// Turns the lettering of a picture into outlines: copies an SVG file element by element and replaces each <text> by a
// <path> of the same fill, its glyphs drawn in the font the program resolves for it (the substitutes of the design
// faces, the code face for monospace). A picture drawn so loads no face. A text whose drawing depends on anything
// this tool does not place (a nested element, a style, an attribute it does not know) fails with its file and line.
//
// outline_pictures <source.svg> <built.svg>

#include "forms/Design.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextLayout>
#include <QTransform>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

// Qt's SVG renderer lays out a text at 100 pixels and scales it to its size: the outlines are taken the same way.
constexpr qreal LayoutPixels = 100;

// The properties of the lettering, as an element has them or inherits them.
struct Lettering {
    QStringList families{QStringLiteral("sans-serif")};
    qreal size = 16;
    int weight = QFont::Normal;
    QFont::Style style = QFont::StyleNormal;
    QString anchor = QStringLiteral("start");
    // An attribute of this element or an enclosing one that would change how a text draws and that is not placed.
    QString refused;
};

struct Failure {
    qint64 line = 0;
    QString message;
};

// The reader of the file being outlined, whose line a failure names.
const QXmlStreamReader* reading = nullptr;

[[noreturn]] void fail(const QString& message)
{
    throw Failure{reading ? reading->lineNumber() : 0, message};
}

qreal number(const QString& name, const QString& value)
{
    QString text = value.trimmed();
    if (text.endsWith(QLatin1String("px")))
        text.chop(2);
    bool ok = false;
    const qreal result = text.toDouble(&ok);
    if (!ok)
        fail(QStringLiteral("%1=\"%2\" is not a number of pixels").arg(name, value));
    return result;
}

QStringList families(const QString& value)
{
    QStringList result;
    for (QString family : value.split(QLatin1Char(','))) {
        family = family.trimmed();
        if (family.size() >= 2 && (family.startsWith(QLatin1Char('"')) || family.startsWith(QLatin1Char('\''))) &&
            family.endsWith(family.front()))
            family = family.mid(1, family.size() - 2);
        if (family.isEmpty())
            fail(QStringLiteral("font-family=\"%1\" names an empty face").arg(value));
        result << family;
    }
    return result;
}

// The properties that change how a text draws: the ones this tool places, and those it refuses.
bool placesLettering(const QString& name)
{
    static const QStringList placed{QStringLiteral("font-family"), QStringLiteral("font-size"),
                                    QStringLiteral("font-weight"), QStringLiteral("font-style"),
                                    QStringLiteral("text-anchor")};
    return placed.contains(name);
}

bool changesLettering(const QString& name)
{
    static const QStringList refused{QStringLiteral("font"),
                                     QStringLiteral("font-variant"),
                                     QStringLiteral("font-stretch"),
                                     QStringLiteral("letter-spacing"),
                                     QStringLiteral("word-spacing"),
                                     QStringLiteral("text-decoration"),
                                     QStringLiteral("writing-mode"),
                                     QStringLiteral("direction"),
                                     QStringLiteral("dominant-baseline"),
                                     QStringLiteral("baseline-shift"),
                                     QStringLiteral("alignment-baseline"),
                                     QStringLiteral("xml:space"),
                                     QStringLiteral("unicode-bidi"),
                                     QStringLiteral("style"),
                                     QStringLiteral("class"),
                                     QStringLiteral("font-size-adjust"),
                                     QStringLiteral("text-rendering")};
    return refused.contains(name);
}

// The lettering of an element, from its parent's and its own attributes.
Lettering inherit(Lettering lettering, const QXmlStreamAttributes& attributes)
{
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QString name = attribute.qualifiedName().toString();
        const QString value = attribute.value().toString().trimmed();
        if (changesLettering(name))
            lettering.refused = name;
        if (name == QLatin1String("font-family")) {
            lettering.families = families(value);
        } else if (name == QLatin1String("font-size")) {
            lettering.size = number(name, value);
            if (lettering.size <= 0)
                fail(QStringLiteral("font-size=\"%1\" is not a size").arg(value));
        } else if (name == QLatin1String("font-weight")) {
            bool ok = false;
            const int weight = value.toInt(&ok);
            if (value == QLatin1String("normal"))
                lettering.weight = QFont::Normal;
            else if (value == QLatin1String("bold"))
                lettering.weight = QFont::Bold;
            else if (ok && weight >= 100 && weight <= 900 && weight % 100 == 0)
                lettering.weight = weight;
            else
                fail(QStringLiteral("font-weight=\"%1\" is not a weight this tool places").arg(value));
        } else if (name == QLatin1String("font-style")) {
            if (value == QLatin1String("normal"))
                lettering.style = QFont::StyleNormal;
            else if (value == QLatin1String("italic"))
                lettering.style = QFont::StyleItalic;
            else if (value == QLatin1String("oblique"))
                lettering.style = QFont::StyleOblique;
            else
                fail(QStringLiteral("font-style=\"%1\" is not a style this tool places").arg(value));
        } else if (name == QLatin1String("text-anchor")) {
            if (value != QLatin1String("start") && value != QLatin1String("middle") && value != QLatin1String("end"))
                fail(QStringLiteral("text-anchor=\"%1\" is not an anchor this tool places").arg(value));
            lettering.anchor = value;
        }
    }
    return lettering;
}

// The font the program draws a face in: the design faces through their substitutes, monospace in the code face.
QFont fontOf(const Lettering& lettering)
{
    QStringList faces;
    for (const QString& family : lettering.families)
        faces << (family == QLatin1String("monospace") ? forms::face::Code : family);
    QFont font;
    font.setFamilies(faces);
    font.setPixelSize(int(LayoutPixels));
    font.setWeight(QFont::Weight(lettering.weight));
    font.setStyle(lettering.style);
    return font;
}

// A text's characters as SVG draws them by default: line breaks dropped, tabs as spaces, runs of spaces as one, none
// at either end.
QString drawnCharacters(QString text)
{
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    text.replace(spaces, QStringLiteral(" "));
    return text.trimmed();
}

QString pathData(const QPainterPath& path)
{
    QString data;
    const auto point = [](const QPointF& at) {
        return QString::number(at.x(), 'f', 3) + QLatin1Char(' ') + QString::number(at.y(), 'f', 3);
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (!data.isEmpty())
            data += QLatin1Char(' ');
        switch (element.type) {
        case QPainterPath::MoveToElement:
            data += QLatin1Char('M') + point(element);
            break;
        case QPainterPath::LineToElement:
            data += QLatin1Char('L') + point(element);
            break;
        case QPainterPath::CurveToElement:
            data += QLatin1Char('C') + point(element) + QLatin1Char(' ') + point(path.elementAt(i + 1)) +
                    QLatin1Char(' ') + point(path.elementAt(i + 2));
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            fail(QStringLiteral("an outline has a curve without its start"));
        }
    }
    return data;
}

// The outlines of a text whose start tag the reader has just read, up to its end tag, as a <path>.
void outlineText(QXmlStreamReader& reader, QXmlStreamWriter& writer, const Lettering& enclosing)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    const Lettering lettering = inherit(enclosing, attributes);
    if (!lettering.refused.isEmpty())
        fail(QStringLiteral("<text> has or inherits %1, which changes its drawing and which this tool does not place")
                 .arg(lettering.refused));
    qreal x = 0;
    qreal y = 0;
    std::optional<QString> fill;
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QString name = attribute.qualifiedName().toString();
        if (name == QLatin1String("x"))
            x = number(name, attribute.value().toString());
        else if (name == QLatin1String("y"))
            y = number(name, attribute.value().toString());
        else if (name == QLatin1String("fill"))
            fill = attribute.value().toString();
        else if (!placesLettering(name))
            fail(QStringLiteral("<text> has an attribute %1 that this tool does not place").arg(name));
    }
    QString characters;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            break;
        if (token == QXmlStreamReader::Characters)
            characters += reader.text();
        else if (token == QXmlStreamReader::StartElement)
            fail(QStringLiteral("<text> holds a <%1>, which this tool does not place").arg(reader.name()));
        else if (token != QXmlStreamReader::Comment)
            fail(QStringLiteral("<text> holds what this tool does not place"));
    }
    const QString text = drawnCharacters(characters);
    const QFont font = fontOf(lettering);
    // Laid out as the renderer lays it out, glyph by glyph, so that each glyph stands where the renderer puts it.
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (line.textLength() != text.size())
        fail(QStringLiteral("\"%1\" does not lay out on one line").arg(text));
    QPainterPath glyphs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        // A face without the weight or slant asked for is drawn thickened or slanted by the painter, which its
        // outlines would not be. The raw font names the weight and slant asked for, its style those of its face.
        const bool boldFace = QFontDatabase::weight(face.familyName(), face.styleName()) >= QFont::DemiBold;
        const bool slantedFace = QFontDatabase::italic(face.familyName(), face.styleName());
        if ((lettering.weight >= QFont::DemiBold) != boldFace || (lettering.style != QFont::StyleNormal) != slantedFace)
            fail(QStringLiteral("\"%1\" has no face of its weight and style in %2 (%3 found)")
                     .arg(text, lettering.families.join(QStringLiteral(", ")), face.familyName()));
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i)
            glyphs.addPath(face.pathForGlyph(indexes[i]).translated(positions[i] - QPointF(0, line.ascent())));
    }
    const qreal advance = line.naturalTextWidth();
    const qreal shift = lettering.anchor == QLatin1String("middle") ? advance / 2
                        : lettering.anchor == QLatin1String("end")  ? advance
                                                                    : 0;
    const qreal scale = lettering.size / LayoutPixels;
    QTransform placed;
    placed.translate(x, y);
    placed.scale(scale, scale);
    placed.translate(-shift, 0);
    writer.writeStartElement(QStringLiteral("path"));
    if (fill)
        writer.writeAttribute(QStringLiteral("fill"), *fill);
    writer.writeAttribute(QStringLiteral("d"), pathData(placed.map(glyphs)));
    writer.writeEndElement();
}

void outline(const QString& sourceFile, const QString& builtFile)
{
    QFile source(sourceFile);
    if (!source.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot be read"));
    QSaveFile built(builtFile);
    if (!built.open(QIODevice::WriteOnly))
        fail(QStringLiteral("cannot write %1").arg(builtFile));
    QXmlStreamReader reader(&source);
    reading = &reader;
    QXmlStreamWriter writer(&built);
    // The lettering each open element has; a <text> takes it from the innermost.
    std::vector<Lettering> open{Lettering{}};
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && reader.name() == QLatin1String("text")) {
            outlineText(reader, writer, open.back());
            continue;
        }
        if (token == QXmlStreamReader::StartElement) {
            if (reader.name() == QLatin1String("tspan") || reader.name() == QLatin1String("textPath"))
                fail(QStringLiteral("<%1> outside a <text>").arg(reader.name()));
            open.push_back(inherit(open.back(), reader.attributes()));
            // Written as read, prefixes and declarations and all, so that the <path>s written without a namespace
            // take the default one of the file, as its <text>s did.
            writer.writeStartElement(reader.qualifiedName().toString());
            for (const QXmlStreamNamespaceDeclaration& declaration : reader.namespaceDeclarations()) {
                const QString prefix = declaration.prefix().toString();
                writer.writeAttribute(prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix,
                                      declaration.namespaceUri().toString());
            }
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            continue;
        }
        if (token == QXmlStreamReader::EndElement)
            open.pop_back();
        writer.writeCurrentToken(reader);
    }
    if (reader.hasError())
        fail(reader.errorString());
    if (!built.commit())
        fail(QStringLiteral("cannot write %1").arg(builtFile));
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: outline_pictures <source.svg> <built.svg>\n");
        return 2;
    }
    forms::registerFontSubstitutes();
    forms::registerCodeFace();
    try {
        outline(arguments[1], arguments[2]);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "%s:%lld: %s\n", qPrintable(arguments[1]), static_cast<long long>(failure.line),
                     qPrintable(failure.message));
        QFile::remove(arguments[2]);
        return 1;
    }
    return 0;
}
