#include "forms/Design.h"

#include "forms/FaceDrawing.h"
#include "forms/Ink.h"
#include "forms/Label.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QTextEdit>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>

namespace forms {

int twips(int value)
{
    // Round half away from zero, so that negative design positions convert like positive ones.
    return value >= 0 ? (value + TwipsPerPixel / 2) / TwipsPerPixel : -((-value + TwipsPerPixel / 2) / TwipsPerPixel);
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

QColor bgr(quint32 stored)
{
    return QColor(int(stored & 0xFF), int((stored >> 8) & 0xFF), int((stored >> 16) & 0xFF));
}

namespace {

// Text boxes and lists paint their inside with Base, buttons with Button, everything else with Window.
QPalette::ColorRole backRole(const QWidget* widget)
{
    if (qobject_cast<const QPushButton*>(widget))
        return QPalette::Button;
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget) ||
        qobject_cast<const QComboBox*>(widget))
        return QPalette::Base;
    return QPalette::Window;
}

QPalette::ColorRole foreRole(const QWidget* widget)
{
    if (qobject_cast<const QPushButton*>(widget))
        return QPalette::ButtonText;
    if (backRole(widget) == QPalette::Base)
        return QPalette::Text;
    return QPalette::WindowText;
}

bool isButtonLike(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) != nullptr;
}

// Buttons and frame titles read "&" as a mnemonic mark: doubled, it shows as itself.
QString escapeMnemonic(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString unescapeMnemonic(const QString& text)
{
    QString plain = text;
    return plain.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

}  // namespace

void setBackColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    const QPalette::ColorRole role = backRole(widget);
    palette.setColor(role, color);
    if (role == QPalette::Base)
        palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    if (role == QPalette::Window) {
        // Option buttons paint their background with Button unless told otherwise.
        widget->setBackgroundRole(QPalette::Window);
        widget->setAutoFillBackground(true);
    }
}

QColor backColor(const QWidget* widget)
{
    return widget->palette().color(backRole(widget));
}

void setForeColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(foreRole(widget), color);
    widget->setPalette(palette);
}

QColor foreColor(const QWidget* widget)
{
    return widget->palette().color(foreRole(widget));
}

namespace {

// A font drawn as its face means it at its size; whatever makes a text that size, its design size or a box that it is
// drawn smaller to fit, and whatever face and style it has, decides it anew.
// The least pixel size at which the brush faces that stand in for 楷体 keep their strokes: smaller, they break or
// merge them in whole pixels (单 reads as 羊, 击 as 去) and fade below the text's contrast in grey.
constexpr int BrushSmallestPixels = 13;

// A font whose Chinese is drawn in 楷体 at fewer pixels than a brush face keeps its strokes in takes the printed face,
// 宋体, in its place: the same text in a face made for that size.
QFont printedWhereBrushBreaks(QFont font)
{
    QStringList families = font.families();
    if (families.isEmpty())
        families << font.family();
    const qsizetype at = families.indexOf(face::Kai);
    if (at < 0 || QFontInfo(font).pixelSize() >= BrushSmallestPixels)
        return font;
    const QStringList brush = QFont::substitutes(face::Kai);
    QStringList printed;
    for (qsizetype i = 0; i < families.size(); ++i) {
        if (i == at)
            printed << face::Song << (at == 0 ? QStringList() : QFont::substitutes(face::Song));
        else if (!brush.contains(families[i]))
            printed << families[i];
    }
    font.setFamilies(printed);
    if (font.styleHint() == QFont::Cursive)
        font.setStyleHint(QFont::Serif);
    return font;
}

QFont drawnAsItsSize(const QFont& font)
{
    return drawnAsItsFaceMeans(printedWhereBrushBreaks(font));
}

}  // namespace

// The code face ships with the program (resources/fonts), registered the first time a control asks for it.
void registerCodeFace()
{
    static const bool registered = [] {
        bool all = true;
        for (const char* file : {":/fonts/DejaVuSansMono.ttf", ":/fonts/DejaVuSansMono-Bold.ttf"})
            all = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 && all;
        if (!all)
            qWarning("The code face could not be loaded from the program's resources: code shows in another face.");
        return all;
    }();
    Q_UNUSED(registered);
}

namespace {

// A font whose Latin letters, digits and marks are those of the code face, its Chinese those of its own face.
QFont codeFont(QFont font)
{
    registerCodeFace();
    QStringList families = font.families();
    if (families.isEmpty())
        families << font.family();
    if (families.first() != face::Code) {
        // The Chinese faces' stand-ins are named too: a glyph that the code face lacks is looked for in the faces
        // that follow it by their own names, not by the names they stand for.
        QStringList faces{face::Code};
        for (const QString& family : std::as_const(families))
            faces << family << QFont::substitutes(family);
        families = faces;
    }
    font.setFamilies(families);
    // Qt's cache of fonts tells two fonts of the same first face apart by its style hint, not by the faces after it:
    // each Chinese face keeps a hint of its own, so that its glyphs are never looked for in another's.
    const QString chinese = families.value(1);
    font.setStyleHint(chinese == face::Kai ? QFont::Cursive : chinese == face::Hei ? QFont::SansSerif : QFont::Serif);
    return drawnAsItsSize(font);
}

// The property that marks a control drawn in the code face.
const char* const CodeFaceProperty = "examCodeFace";

// Gives a control a font, in the code face where it has one.
void giveFont(QWidget* widget, const QFont& font)
{
    widget->setFont(widget->property(CodeFaceProperty).toBool() ? codeFont(font) : font);
}

}  // namespace

void setCodeFace(QWidget* widget)
{
    widget->setProperty(CodeFaceProperty, true);
    giveFont(widget, widget->font());
}

QFont designFont(const QString& face, double points, bool bold, bool underline)
{
    QFont font(face);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setPointSizeF(points);
    return drawnAsItsSize(font);
}

void setDesignFont(QWidget* widget, const QString& face, double points, bool bold, bool underline)
{
    giveFont(widget, designFont(face, points, bold, underline));
}

void setFontSize(QWidget* widget, double points)
{
    QFont font = widget->font();
    font.setPointSizeF(points);
    giveFont(widget, drawnAsItsSize(font));
}

void setFontName(QWidget* widget, const QString& face)
{
    QFont font = widget->font();
    font.setFamilies({face});
    giveFont(widget, drawnAsItsSize(font));
}

void registerFontSubstitutes()
{
    QFont::insertSubstitutions(
        face::Song, {QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC"), QStringLiteral("SimSun")});
    // 楷体_GB2312 is a face of the mainland's standard forms: the faces of the GB 2312 set come first, so that 真 is
    // not drawn as 眞; a character that they lack takes its glyph from the faces after them.
    QFont::insertSubstitutions(face::Kai, {QStringLiteral("AR PL KaitiM GB"), QStringLiteral("KaiTi"),
                                           QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC")});
    QFont::insertSubstitutions(face::Hei, {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("SimHei")});
    // A desktop that has none of a face's stand-ins draws its Chinese in the face that it gives Chinese text of that
    // kind, and its Latin in the first face it falls back to, which may be one made for formulas. That Chinese face
    // then stands in last, so that the Latin of the text is drawn in the letters made to stand beside its ideographs.
    for (const QString& design : {face::Song, face::Kai, face::Hei}) {
        const QStringList standIns = QFont::substitutes(design);
        if (std::any_of(standIns.cbegin(), standIns.cend(),
                        [](const QString& f) { return QFontDatabase::hasFamily(f); }))
            continue;
        QFont font(design);
        font.setStyleHint(design == face::Hei ? QFont::SansSerif : QFont::Serif);
        QTextLayout layout(QStringLiteral("国"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (!runs.isEmpty() && QFontDatabase::hasFamily(runs.first().rawFont().familyName()))
            QFont::insertSubstitution(design, runs.first().rawFont().familyName());
    }
}

QFont windowDefaultFont()
{
    return designFont(face::Song, 9);
}

QFont fittingFont(const QFont& font, const std::function<bool(const QFont&)>& showsWhole, int smallestPixels)
{
    const QFont own = drawnAsItsSize(font);
    if (showsWhole(own))
        return own;
    QFont smaller = own;
    // A text that not even the smallest size shows whole (a typed text of any length) is drawn at that size at once,
    // not after every size between.
    const int ownPixels = QFontInfo(own).pixelSize();
    if (ownPixels - 1 > smallestPixels) {
        QFont smallest = own;
        smallest.setPixelSize(smallestPixels);
        smallest = drawnAsItsSize(smallest);
        if (!showsWhole(smallest))
            return smallest;
    }
    for (int pixels = ownPixels - 1; pixels >= smallestPixels; --pixels) {
        smaller.setPixelSize(pixels);
        smaller = drawnAsItsSize(smaller);
        if (showsWhole(smaller))
            break;
    }
    return smaller;
}

namespace {

// Whether a label's text, laid out in a font as the label lays it out, shows whole with its ink `margin` pixels clear
// of each edge of the label's box.
bool inkClearOfEdges(const QLabel* label, const QFont& font, int margin)
{
    const QRect area =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const qreal dpr = label->devicePixelRatioF();
    const LaidOutText text =
        layOutPlainText(plainLines(label->text()), font, area.width(), label->height() - area.top(), label->alignment(),
                        label->wordWrap(), label, dpr);
    if (!text.whole)
        return false;
    const QRect room = label->rect().adjusted(margin, margin, -margin, -margin);
    for (int i = 0; i < text.layout->lineCount(); ++i) {
        const QTextLine line = text.layout->lineAt(i);
        const InkRows ink = inkOf(line, dpr);
        if (ink.isEmpty())
            continue;
        const int baseline = area.top() + qRound(line.y() + line.ascent());
        if (!room.contains(QRect(QPoint(area.left() + ink.left, baseline + ink.first),
                                 QPoint(area.left() + ink.right, baseline + ink.last))))
            return false;
    }
    return true;
}

}  // namespace

void giveRowOneFont(const QList<QLabel*>& row, const QFont& font, int margin)
{
    constexpr int SmallestReadablePixels = 10;
    // Laid out inside the margin, so that the first line's ink does not start at the box's top.
    for (QLabel* label : row)
        label->setMargin(margin);
    const auto holds = [&](const QFont& candidate) {
        return std::all_of(row.begin(), row.end(),
                           [&](const QLabel* label) { return inkClearOfEdges(label, candidate, margin); });
    };
    QFont shared = fittingFont(font, holds, SmallestReadablePixels);
    // A row whose cells not even 10 pixels of its face hold (a face of wider digits and brackets than the design's)
    // takes a narrower drawing of it at 10 pixels, as little narrower as holds every label: the face's condensed
    // width where the desktop has one, else its glyphs drawn narrower.
    for (int stretch = QFont::Unstretched - 5; !holds(shared) && stretch >= QFont::ExtraCondensed; stretch -= 5) {
        QFont narrower = shared;
        narrower.setStretch(stretch);
        narrower = drawnAsItsSize(narrower);
        if (holds(narrower))
            shared = narrower;
    }
    for (QLabel* label : row)
        label->setFont(shared);
}

QString toLf(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString textOf(const QWidget* widget)
{
    if (!widget)
        return {};
    if (auto label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (isButtonLike(widget))
        return unescapeMnemonic(static_cast<const QAbstractButton*>(widget)->text());
    if (auto box = qobject_cast<const QGroupBox*>(widget))
        return unescapeMnemonic(box->title());
    if (auto line = qobject_cast<const QLineEdit*>(widget))
        return line->text();
    if (auto edit = qobject_cast<const QTextEdit*>(widget))
        return edit->toPlainText();
    if (auto plain = qobject_cast<const QPlainTextEdit*>(widget))
        return plain->toPlainText();
    if (auto combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    if (auto list = qobject_cast<const QListWidget*>(widget))
        return list->currentItem() ? list->currentItem()->text() : QString();
    if (widget->isWindow())
        return widget->windowTitle();
    return {};
}

void setTextOf(QWidget* widget, const QString& text)
{
    if (!widget)
        return;
    if (auto label = qobject_cast<QLabel*>(widget)) {
        label->setTextFormat(Qt::PlainText);
        label->setText(toLf(text));
    } else if (isButtonLike(widget)) {
        static_cast<QAbstractButton*>(widget)->setText(escapeMnemonic(text));
    } else if (auto box = qobject_cast<QGroupBox*>(widget)) {
        box->setTitle(escapeMnemonic(text));
    } else if (auto line = qobject_cast<QLineEdit*>(widget)) {
        line->setText(text);
    } else if (auto edit = qobject_cast<QTextEdit*>(widget)) {
        edit->setPlainText(toLf(text));
    } else if (auto plain = qobject_cast<QPlainTextEdit*>(widget)) {
        plain->setPlainText(toLf(text));
    } else if (auto combo = qobject_cast<QComboBox*>(widget)) {
        // The box's current item is the item it shows: the first of that text, or none, from which a key steps.
        combo->setCurrentIndex(combo->findText(text));
        if (combo->isEditable() && combo->currentText() != text)
            combo->setEditText(text);
    } else if (widget->isWindow()) {
        widget->setWindowTitle(text);
    }
    // A shown control grows where its new text cannot show whole at a readable size; a hidden one when shown.
    if (auto fits = dynamic_cast<FitsBoxToText*>(widget); fits && widget->isVisible())
        fits->fitBoxToText();
}

}  // namespace forms
