// Every text a window shows stands whole inside its design box, legible, in the face actually used: run in four
// setups of the faces (EXAM_TEST_FACES): those the README installs, Noto CJK alone, WenQuanYi Zen Hei alone, and
// WenQuanYi Zen Hei with DejaVu, each a fontconfig setup of its own (FONTCONFIG_FILE, set by CTest).
// A label grabbed at its design size shows, pixel for pixel, the text ink that it shows in the font it draws the
// text in (read from its pixels) when given three times the height, and a label that does not wrap or whose text
// takes one line also when given three times the width; an option button or a button shows the same ink as in a
// roomy box (three times as high; a button also three times as wide) in the font it draws in, and none at the edge of
// its box; no line of a text box runs past its text area, nor shows where its top or bottom cuts it; a list shows every
// item whole in its row, without a horizontal scroll bar; a drop-down list leaves room above and below the ink of its
// rows; a combo box shows the beginning of its text; every question number leaves a gap inside its cell; a label in its
// frame's colour shows no patch on the frame. Every character of a small text keeps every stroke of its outline. Every
// text is drawn at 10 pixels or more, and where its colour stands out from its ground by 4.5:1 (WCAG), so do its
// darkest strokes (by as much as its colour where that is 3:1 or more and less than 4.5:1). Checked on every window in
// its design state and in the states the roads bring the windows to. Texts longer than their box are drawn smaller,
// just enough to show whole.
#include "PaperFixture.h"
#include "ShippedSettings.h"
#include "TestSupport.h"

#include "content/ChapterTable.h"
#include "content/QuizBank.h"
#include "forms/Controls.h"
#include "quiz/QuizGrids.h"
#include "rules/WindowIds.h"
#include "session/MockExamSession.h"
#include "study/ExerciseTrainer.h"
#include "written_exam/CardLayout.h"
#include "written_exam/WrittenExamProfile.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionViewItem>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>

namespace {

using Scene = std::function<void(Harness&)>;

const QString Notice = QStringLiteral("Form46");

// The smallest pixel size tried when reading the size a text is drawn at.
constexpr int SmallestPixelSize = 4;
// The smallest pixel size a learner reads.
constexpr int ReadablePixelSize = 10;
// The contrast that WCAG asks of text.
constexpr double TextContrast = 4.5;
constexpr double LargeTextContrast = 3;

// The pixels of a label, grabbed at a size, that hold text ink: those that differ from the same grab without the
// text, so that back colour and border are no ink.
struct Ink {
    QImage pixels;  // 255 where there is ink, 0 elsewhere
    QList<bool> rows;
    QList<bool> columns;
    int count = 0;

    // The box around the ink, empty when there is none.
    QRect bounds() const
    {
        const int top = int(rows.indexOf(true));
        const int left = int(columns.indexOf(true));
        if (top < 0)
            return {};
        return QRect(QPoint(left, top), QPoint(int(columns.lastIndexOf(true)), int(rows.lastIndexOf(true))));
    }
};

// A control grabbed at a size with its text and without it; its size and text stay as they were.
struct Shot {
    QImage with;
    QImage without;
};

Shot shotOf(QWidget* control, const QSize& size)
{
    const QSize design = control->size();
    auto label = qobject_cast<QLabel*>(control);
    auto button = qobject_cast<QAbstractButton*>(control);
    const QString text = label ? label->text() : button->text();
    const auto setText = [&](const QString& shown) { label ? label->setText(shown) : button->setText(shown); };
    control->resize(size);
    Shot shot{control->grab().toImage(), QImage()};
    setText(QString());
    shot.without = control->grab().toImage();
    setText(text);
    control->resize(design);
    return shot;
}

// The same control grabbed in a font, its own font restored after.
Shot shotIn(QWidget* control, const QFont& font, const QSize& size)
{
    const QFont own = control->font();
    control->setFont(font);
    const Shot shot = shotOf(control, size);
    control->setFont(own);
    return shot;
}

Ink inkFrom(const Shot& shot, const QSize& size)
{
    const QImage& withText = shot.with;
    const QImage& without = shot.without;
    Ink ink{QImage(size, QImage::Format_Grayscale8), QList<bool>(size.height(), false),
            QList<bool>(size.width(), false)};
    ink.pixels.fill(0);
    const int width = qMin(withText.width(), size.width());
    for (int y = 0; y < qMin(withText.height(), size.height()); ++y) {
        const auto shown = reinterpret_cast<const QRgb*>(withText.constScanLine(y));
        const auto bare = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        if (std::equal(shown, shown + width, bare))
            continue;
        ink.rows[y] = true;
        uchar* marks = ink.pixels.scanLine(y);
        for (int x = 0; x < width; ++x) {
            if (shown[x] == bare[x])
                continue;
            ink.columns[x] = true;
            marks[x] = 255;
            ++ink.count;
        }
    }
    return ink;
}

Ink inkOf(QLabel* label, const QSize& size)
{
    return inkFrom(shotOf(label, size), size);
}

// The relative luminance of a colour and the contrast of two, as WCAG defines them.
double luminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor& one, const QColor& other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

// The colour a control draws its text in, as its palette holds it.
QColor textColour(const QWidget* control)
{
    return control->palette().color(control->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                    control->foregroundRole());
}

// The darkest strokes of a text stand out from its ground by 4.5:1, or where its colour stands out less but by 3:1 or
// more (the least that WCAG asks of any text), by as much as its colour does, give or take the rounding of a level:
// the ink pixel that stands out most from the ground beside it, there without the text.
QString faintInk(const QColor& text, const QList<QPair<QColor, QColor>>& inkOnGround)
{
    if (inkOnGround.isEmpty())
        return {};
    QHash<QRgb, int> grounds;
    for (const auto& [ink, ground] : inkOnGround)
        ++grounds[ground.rgb()];
    const QColor ground = QColor::fromRgb(
        std::max_element(grounds.constKeyValueBegin(), grounds.constKeyValueEnd(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first);
    if (contrast(text, ground) < LargeTextContrast)
        return {};
    const double wanted = qMin(TextContrast, contrast(text, ground)) - 0.01;
    double strongest = 0;
    for (const auto& [ink, beneath] : inkOnGround)
        strongest = qMax(strongest, contrast(ink, beneath));
    if (strongest >= wanted)
        return {};
    return QStringLiteral("its strongest strokes stand out by %1:1 from %2, its colour %3 by %4:1")
        .arg(strongest, 0, 'f', 2)
        .arg(ground.name(), text.name())
        .arg(contrast(text, ground), 0, 'f', 2);
}

QString faint(QWidget* control, const Ink& ink, const Shot& shot)
{
    QList<QPair<QColor, QColor>> pixels;
    for (int y = 0; y < ink.pixels.height(); ++y) {
        const uchar* marks = ink.pixels.constScanLine(y);
        for (int x = 0; x < ink.pixels.width(); ++x) {
            if (marks[x] != 0)
                pixels << qMakePair(shot.with.pixelColor(x, y), shot.without.pixelColor(x, y));
        }
    }
    return faintInk(textColour(control), pixels);
}

QString faint(QLabel* label)
{
    const Shot shot = shotOf(label, label->size());
    return faint(label, inkFrom(shot, label->size()), shot);
}

QString tooSmall(const QFont& font)
{
    const int pixels = QFontInfo(font).pixelSize();
    return pixels < ReadablePixelSize ? QStringLiteral("drawn at %1 pixels").arg(pixels) : QString();
}

// A font at a pixel size, as a text of that size is drawn in it: a small text without antialiasing or antialiased,
// hinted or not, as its face keeps its strokes.
QFont drawnAt(QFont font, int pixels)
{
    if (QFontInfo(font).pixelSize() != pixels)
        font.setPixelSize(pixels);
    return forms::fittingFont(
        font, [](const QFont&) { return true; }, pixels);
}

// The ink of a mask, cut to the box around it.
QImage inkPicture(const Ink& ink)
{
    return ink.pixels.copy(ink.bounds());
}

QRect inkBounds(const QImage& image);

// A glyph drawn alone in black on a transparent image three sizes square, its origin a size in from the left and two
// from the top.
// The printable ASCII characters.
const QString Ascii = [] {
    QString all;
    for (char c = ' '; c <= '~'; ++c)
        all += QLatin1Char(c);
    return all;
}();

// The face that every character of a text is drawn in, or "several faces".
QString faceOf(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QSet<QString> faces;
    for (const QGlyphRun& run : layout.glyphRuns())
        faces << run.rawFont().familyName().toLower();
    return faces.size() == 1 ? *faces.cbegin() : QStringLiteral("several faces");
}

QImage drawnAlone(const QString& glyph, const QFont& font, int size)
{
    QImage image(3 * size, 3 * size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(size, 2 * size), glyph);
    return image;
}

// A text drawn in a brush face (AR PL KaitiM GB, AR PL UKai CN, KaiTi) in fewer than 13 pixels: its whole-pixel
// strokes break and merge there (单 reads as 羊, 击 as 去, 查看 is lost), and in grey they fade below the text's
// contrast. The faces of the Chinese that the font draws, not those it names, are read.
QString brushTooSmall(const QString& text, const QFont& font)
{
    const int size = QFontInfo(font).pixelSize();
    if (size >= 13)
        return {};
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString face = run.rawFont().familyName();
        if (face.contains(QLatin1String("Kai"), Qt::CaseInsensitive))
            return QStringLiteral("drawn in the brush face %1 at %2 pixels").arg(face).arg(size);
    }
    return {};
}

// The strokes that a small text (9 points, 12 pixels or less) loses: each of its characters drawn alone in the font
// it is drawn in, against the same character drawn antialiased without hinting at the same place. Ink of that outline
// (a quarter of a pixel or more) that the drawn glyph does not come within a pixel of is lost, the drawn glyph laid
// on the outline where it is drawn or centre to centre (a bitmap strike may place a full-width colon off its outline),
// give or take a pixel either way. More than three such pixels (the length of a small stroke) are a lost stroke.
QString lostStrokes(const QString& text, const QFont& font)
{
    const int size = QFontInfo(font).pixelSize();
    if (size > 12)
        return {};
    const auto inked = [](const QImage& image, int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qAlpha(image.pixel(x, y)) >= 64;
    };
    QFont outlineFont = font;
    outlineFont.setStyleStrategy(QFont::PreferAntialias);
    outlineFont.setHintingPreference(QFont::PreferNoHinting);
    static QHash<QString, bool> known;
    QString lost;
    for (const QChar c : text) {
        if (c.isSpace() || lost.contains(c))
            continue;
        const QString key = font.key() + QLatin1Char('/') + QString::number(size) + QLatin1Char('/') +
                            QString::number(font.styleStrategy()) + QString::number(font.hintingPreference()) + c;
        if (!known.contains(key)) {
            const QImage outline = drawnAlone(QString(c), outlineFont, size);
            const QImage glyph = drawnAlone(QString(c), font, size);
            const QRect want = inkBounds(outline);
            const QRect have = inkBounds(glyph);
            int fewest = want.isEmpty() ? 0 : have.isEmpty() ? 4 : outline.width() * outline.height();
            const QPoint centres =
                have.isEmpty() || want.isEmpty()
                    ? QPoint()
                    : (have.topLeft() + have.bottomRight() - want.topLeft() - want.bottomRight()) / 2;
            for (const QPoint place : {QPoint(), centres}) {
                for (int dy = place.y() - 1; dy <= place.y() + 1 && fewest > 3; ++dy) {
                    for (int dx = place.x() - 1; dx <= place.x() + 1 && fewest > 3; ++dx) {
                        int pixels = 0;
                        for (int y = 0; y < outline.height(); ++y) {
                            for (int x = 0; x < outline.width(); ++x) {
                                bool near = !inked(outline, x, y);
                                for (int ny = y - 1; ny <= y + 1 && !near; ++ny) {
                                    for (int nx = x - 1; nx <= x + 1 && !near; ++nx)
                                        near = inked(glyph, nx + dx, ny + dy);
                                }
                                pixels += near ? 0 : 1;
                            }
                        }
                        fewest = qMin(fewest, pixels);
                    }
                }
            }
            known.insert(key, fewest > 3);
        }
        if (known.value(key))
            lost += c;
    }
    if (lost.isEmpty())
        return {};
    return QStringLiteral("%1 lose strokes in %2 at %3 pixels").arg(lost, QFontInfo(font).family()).arg(size);
}

// What an option button or a button hides of its caption: ink outside its box (a button: at its edge), or ink that
// differs from that of a roomy box (three times as high; a button three times as wide too) in each pixel size of its
// font from its own down; else the size it draws in, when under 10 pixels; else faint strokes.
QString captionCut(QAbstractButton* button)
{
    const Shot shot = shotOf(button, button->size());
    const Ink shown = inkFrom(shot, button->size());
    if (shown.count == 0)
        return {};
    const QRect bounds = shown.bounds();
    // A push button keeps its caption a pixel clear of its bevel; an option button, which has no edge, inside its box.
    const bool option = qobject_cast<QRadioButton*>(button) != nullptr;
    if (!button->rect().adjusted(option ? 0 : 1, option ? 0 : 1, option ? 0 : -1, option ? 0 : -1).contains(bounds))
        return QStringLiteral("ink from (%1, %2) to (%3, %4) at the edge of its box of %5 x %6")
            .arg(bounds.left())
            .arg(bounds.top())
            .arg(bounds.right())
            .arg(bounds.bottom())
            .arg(button->width())
            .arg(button->height());
    const QSize roomy(option ? button->width() : 3 * button->width(), 3 * button->height());
    const QImage picture = inkPicture(shown);
    for (int pixels = QFontInfo(button->font()).pixelSize(); pixels >= SmallestPixelSize; --pixels) {
        const QFont font = drawnAt(button->font(), pixels);
        const Ink whole = inkFrom(shotIn(button, font, roomy), roomy);
        if (inkPicture(whole) != picture)
            continue;
        const QString small = tooSmall(font);
        if (!small.isEmpty())
            return small;
        if (const QString lost = lostStrokes(forms::textOf(button), font); !lost.isEmpty())
            return lost;
        return faint(button, shown, shot);
    }
    return QStringLiteral("shows %1 ink pixels, at no size of its font as in a roomy box").arg(shown.count);
}

// A drop-down list leaves two pixels or more above and below the ink of each row: the tallest ideographs and the
// row's own text, drawn in the list's font.
QString rowsCramped(QComboBox* combo)
{
    QAbstractItemView* view = combo->view();
    const QFont font = view->font();
    if (const QString small = tooSmall(font); !small.isEmpty())
        return small;
    for (int row = 0; row < combo->count(); ++row) {
        const QString text = QStringLiteral("国真题答考试") + combo->itemText(row);
        QImage picture(QFontMetrics(font).horizontalAdvance(text) + 20, 6 * QFontInfo(font).pixelSize(),
                       QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            painter.setFont(font);
            painter.drawText(QPoint(10, 3 * QFontInfo(font).pixelSize()), text);
        }
        const int ink = inkBounds(picture).height();
        const int height = view->sizeHintForRow(row);
        if (height < ink + 4)
            return QStringLiteral("row \"%1\" is %2 pixels high for %3 rows of ink")
                .arg(combo->itemText(row))
                .arg(height)
                .arg(ink);
    }
    return {};
}

// The ink of a label's text drawn in a font in a box of a size. A framed label without an indent of its own
// indents by half an "x" of its font: that of its own font, whatever font it draws in.
Ink inkIn(forms::Label* label, const QFont& font, const QSize& size)
{
    const QFont own = label->font();
    const int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        label->setIndent(label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin());
    label->setFont(font);
    const Ink ink = inkOf(label, size);
    label->setFont(own);
    label->setIndent(indent);
    return ink;
}

// How much further right a box three times a label's width draws its text: it grows to the right of a
// left-aligned text, on both sides of a centred one, to the left of a right-aligned one.
int wideShift(const QLabel* label)
{
    const Qt::Alignment alignment = label->alignment();
    return alignment & Qt::AlignRight ? 2 * label->width() : alignment & Qt::AlignHCenter ? label->width() : 0;
}

// The ink of a roomy box is that of the design box, `shift` columns further right: the same pixels and none
// outside.
bool sameInk(const Ink& shown, const Ink& roomy, int shift)
{
    return roomy.count == shown.count &&
           roomy.pixels.copy(QRect(QPoint(shift, 0), shown.pixels.size())) == shown.pixels;
}

// Where the ink of a roomy box first differs from that of the design box, `shift` columns further right.
QString inkDifference(const Ink& shown, const Ink& roomy, int shift)
{
    const int height = int(shown.rows.size());
    const int width = int(shown.columns.size());
    for (int y = 0; y < roomy.rows.size(); ++y) {
        if (y < height && shown.rows[y] != roomy.rows[y])
            return QStringLiteral("ink row %1 of %2 differs from the roomy box").arg(y).arg(height);
        if (y >= height && roomy.rows[y])
            return QStringLiteral("ink in row %1, below the box of %2 rows").arg(y).arg(height);
    }
    for (int x = 0; x < roomy.columns.size(); ++x) {
        const int own = x - shift;
        const bool inside = own >= 0 && own < width;
        if (inside && shown.columns[own] != roomy.columns[x])
            return QStringLiteral("ink column %1 of %2 differs from the roomy box").arg(own).arg(width);
        if (!inside && roomy.columns[x])
            return QStringLiteral("ink in column %1, outside the box of %2 columns").arg(own).arg(width);
    }
    return sameInk(shown, roomy, shift) ? QString() : QStringLiteral("ink pixels differ from the roomy box");
}

// How a label draws its text, read from its pixels: in the size of its font at which the same label in a roomy
// box (three times as high and, when `wide`, three times as wide) draws the same ink, and none outside the design
// box. Sizes are tried from the font's own down; should the roomy box draw a larger size smaller too (none
// between fits it either), the smallest of the sizes in a row that match is the one drawn.
struct Drawing {
    QFont font;  // the label's font, or a smaller pixel size of it
    Ink roomy;   // the ink of the roomy box in that font
    bool found;  // false: no size draws the same ink; font and roomy are then the label's own
};

Drawing drawingOf(forms::Label* label, const Ink& shown, bool wide)
{
    const QSize roomySize((wide ? 3 : 1) * label->width(), 3 * label->height());
    const int shift = wide ? wideShift(label) : 0;
    const QFont own = drawnAt(label->font(), QFontInfo(label->font()).pixelSize());
    Drawing drawing{own, inkIn(label, own, roomySize), false};
    if (sameInk(shown, drawing.roomy, shift))
        drawing.found = true;
    for (int pixels = QFontInfo(own).pixelSize() - 1; pixels >= SmallestPixelSize; --pixels) {
        const QFont smaller = drawnAt(own, pixels);
        Ink roomy = inkIn(label, smaller, roomySize);
        if (!sameInk(shown, roomy, shift)) {
            if (drawing.found)
                break;
            continue;
        }
        drawing = Drawing{smaller, std::move(roomy), true};
    }
    return drawing;
}

// The font a label draws its text in, read from its pixels: its own, or a smaller pixel size of it.
QFont shownFont(forms::Label* label)
{
    return drawingOf(label, inkOf(label, label->size()), !label->wordWrap()).font;
}

// Each glyph of each set that a font can show (all where `shows` is empty), drawn alone in the font, that is as near to
// the drawing of another glyph of its set at four times the size (scaled down to the font's size) as to its own: "5
// reads as S".
QStringList misreadGlyphs(const QFont& font, const QList<QStringList>& sets, const QString& shows = {})
{
    const int size = QFontInfo(font).pixelSize();
    // The glyph's coverage, each pixel 0 to 255.
    const auto coverage = [](const QImage& image) {
        QList<int> values;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                values << qAlpha(image.pixel(x, y));
        }
        return values;
    };
    constexpr int Scale = 4;
    QFont large = font;
    large.setPixelSize(Scale * size);
    large.setStyleStrategy(QFont::PreferAntialias);
    large.setHintingPreference(QFont::PreferNoHinting);
    const auto reference = [&](const QString& glyph) {
        return coverage(drawnAlone(glyph, large, Scale * size)
                            .scaled(3 * size, 3 * size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };
    // How far a glyph drawn small is from a reference: the least sum of differences in coverage over placements
    // within a pixel of each other.
    const auto distance = [size](const QList<int>& drawn, const QList<int>& other) {
        const int side = 3 * size;
        qint64 least = std::numeric_limits<qint64>::max();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                qint64 sum = 0;
                for (int y = 1; y + 1 < side; ++y) {
                    for (int x = 1; x + 1 < side; ++x)
                        sum += qAbs(drawn[y * side + x] - other[(y + dy) * side + x + dx]);
                }
                least = qMin(least, sum);
            }
        }
        return least;
    };
    QStringList faults;
    for (const QStringList& set : sets) {
        QList<QList<int>> references;
        for (const QString& glyph : set)
            references << reference(glyph);
        for (int i = 0; i < set.size(); ++i) {
            if (!shows.isEmpty() && !shows.contains(set[i]))
                continue;
            const QList<int> drawn = coverage(drawnAlone(set[i], font, size));
            const qint64 own = distance(drawn, references[i]);
            for (int j = 0; j < set.size(); ++j) {
                if (j != i && distance(drawn, references[j]) <= own)
                    faults << QStringLiteral("%1 reads as %2").arg(set[i], set[j]);
            }
        }
    }
    return faults;
}

// What the design box hides of a label's text; empty when the label shows all of it. The label draws the ink
// that the same label draws in a roomy box in the font it draws the text in, so that a text drawn smaller to fit
// its box is compared with itself: three times as high, and three times as wide where the text does not wrap
// (a label that elides, at its own width). A wrapped text on one line draws the same ink three times as wide too.
QString hiddenInk(forms::Label* label)
{
    const QSize design = label->size();
    const Ink shown = inkOf(label, design);
    const bool wide = !label->wordWrap();
    const int shift = wide ? wideShift(label) : 0;
    const Drawing drawing = drawingOf(label, shown, wide);
    if (!drawing.found) {
        const QString where = inkDifference(shown, drawing.roomy, shift);
        return QStringLiteral("at no size from %1 to %2 pixels as in a roomy box; at its own, %3")
            .arg(QFontInfo(label->font()).pixelSize())
            .arg(SmallestPixelSize)
            .arg(where);
    }
    if (!label->wordWrap() || label->text().contains(QLatin1Char('\n')))
        return {};
    // Three times as wide, a wrapped text of more lines takes fewer, and its ink other rows.
    const Ink wider = inkIn(label, drawing.font, QSize(3 * design.width(), 3 * design.height()));
    if (wider.rows != drawing.roomy.rows || sameInk(shown, wider, wideShift(label)))
        return {};
    return QStringLiteral("on one line, three times as wide: %1").arg(inkDifference(shown, wider, wideShift(label)));
}

// A label in the colour of the frame it stands in shows no patch: beside it, the frame shows the same colour.
QString patchOn(QLabel* label, QGroupBox* frame, QHash<QGroupBox*, QImage>& grabs)
{
    if (!label->autoFillBackground() || forms::backColor(label) != forms::backColor(frame))
        return {};
    if (!grabs.contains(frame))
        grabs.insert(frame, frame->grab().toImage());
    const QImage shown = grabs.value(frame);
    const QRect inside = frame->rect().adjusted(4, 4, -4, -4);
    const int middle = label->geometry().center().y();
    for (const QPoint beside : {QPoint(label->x() - 2, middle), QPoint(label->geometry().right() + 2, middle)}) {
        bool covered = !inside.contains(beside);
        for (QWidget* sibling : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            covered = covered || (sibling->isVisible() && sibling->geometry().contains(beside));
        if (!covered && shown.pixelColor(beside) != forms::backColor(frame))
            return QStringLiteral("the frame beside it shows %1, the label %2")
                .arg(shown.pixelColor(beside).name(), forms::backColor(label).name());
    }
    return {};
}

// The number cells of the quiz windows' answer sheet and of the review grid: the number's ink stays two pixels
// inside each edge of its cell, so that neighbouring numbers stand apart.
QString numberCellCrowded(FormWindow* window, QLabel* label)
{
    const QString form = window->objectName();
    const bool review = form == QLatin1String("Form3");
    const bool quiz = form == QLatin1String("Form4") || form == QLatin1String("Form29");
    bool numberCell = false;
    for (int n = 1; n <= quiz_grids::Cells; ++n) {
        numberCell = numberCell || (review && label->objectName() == quiz_grids::reviewNumberCell(n)) ||
                     (quiz && label->objectName() == quiz_grids::sheetNumberLabel(n));
    }
    if (!numberCell || label->text().isEmpty())
        return {};
    const QRect ink = inkOf(label, label->size()).bounds();
    const QRect room = label->rect().adjusted(2, 2, -2, -2);
    if (!room.contains(ink))
        return QStringLiteral("ink from (%1, %2) to (%3, %4) in a cell of %5 x %6")
            .arg(ink.left())
            .arg(ink.top())
            .arg(ink.right())
            .arg(ink.bottom())
            .arg(label->width())
            .arg(label->height());
    return {};
}

// The lines of a text box that run past its text area.
QString lineOutside(QTextEdit* box)
{
    QTextDocument* text = box->document();
    text->documentLayout()->documentSize();
    const qreal area = text->textWidth() - 2 * text->documentMargin();
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            if (line.x() < 0 || line.x() + line.naturalTextWidth() > area)
                return QStringLiteral("line %1 of paragraph %2 spans %3 to %4 of a text area %5 wide")
                    .arg(i)
                    .arg(block.blockNumber())
                    .arg(line.x())
                    .arg(line.x() + line.naturalTextWidth())
                    .arg(area);
        }
    }
    return {};
}

// The rows of a text box's viewport that each line of its text inks, drawn alone where the box lays it out, from the
// top of the viewport as the box is scrolled; an empty range for a line without ink. With `ideographs`, the rows that
// the ideographs of each line ink.
QList<std::pair<int, int>> lineInkRows(QTextEdit* box, bool ideographs = false)
{
    QList<std::pair<int, int>> rows;
    const int scrolled = box->verticalScrollBar()->value();
    QAbstractTextDocumentLayout* layout = box->document()->documentLayout();
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QRectF place = layout->blockBoundingRect(block);
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            const int reach = qCeil(line.height()) * 2;
            QImage image(qCeil(line.naturalTextWidth()) + 2 * reach, 4 * reach, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            const qreal top = place.top() + line.y() - scrolled;
            {
                QPainter painter(&image);
                painter.setPen(Qt::black);
                const QPointF at(reach - line.x(), reach + (top - qFloor(top)) - line.y());
                if (!ideographs) {
                    line.draw(&painter, at);
                } else {
                    const QString text = block.text();
                    for (int c = line.textStart(); c < line.textStart() + line.textLength(); ++c) {
                        if (text.at(c).script() != QChar::Script_Han)
                            continue;
                        for (const QGlyphRun& run : line.glyphRuns(c, 1))
                            painter.drawGlyphRun(at, run);
                    }
                }
            }
            const QRect ink = inkBounds(image);
            if (ink.isEmpty())
                rows << std::pair{1, 0};
            else
                rows << std::pair{qFloor(top) + ink.top() - reach, qFloor(top) + ink.bottom() - reach};
        }
    }
    return rows;
}

// Each line of a text box stands in its own place: no glyph of it reaches into the rows that the next line inks (an
// underscore or a "g" over the line below), and a blank row stands between the ideographs of two lines.
QString linesIntrude(QTextEdit* box)
{
    const QList<std::pair<int, int>> rows = lineInkRows(box);
    const QList<std::pair<int, int>> ideographs = lineInkRows(box, true);
    for (int line = 0; line + 1 < rows.size(); ++line) {
        const auto [top, bottom] = rows[line];
        const auto [nextTop, nextBottom] = rows[line + 1];
        if (top <= bottom && nextTop <= nextBottom && bottom >= nextTop)
            return QStringLiteral("line %1 inks rows %2 to %3, the next line from row %4")
                .arg(line + 1)
                .arg(top)
                .arg(bottom)
                .arg(nextTop);
        const auto [ownTop, ownBottom] = ideographs[line];
        const auto [belowTop, belowBottom] = ideographs[line + 1];
        if (ownTop <= ownBottom && belowTop <= belowBottom && ownBottom + 1 >= belowTop)
            return QStringLiteral("the ideographs of line %1 ink rows %2 to %3, those of the next from row %4")
                .arg(line + 1)
                .arg(ownTop)
                .arg(ownBottom)
                .arg(belowTop);
    }
    return {};
}

// A text box shows a line whole or not at all: where the top or the bottom of its text area would cut the ink of a
// line, the rows of that ink show nothing but the box's ground (but those where a line shown whole has ink).
QString lineCutByEdge(QTextEdit* box)
{
    QWidget* area = box->viewport();
    const QImage shown = area->grab().toImage();
    const QColor ground = box->palette().color(QPalette::Base);
    const int height = area->height();
    const QList<std::pair<int, int>> rows = lineInkRows(box);
    QList<bool> wholeRow(height, false);
    for (const auto& [top, bottom] : rows) {
        if (top <= bottom && top >= 0 && bottom < height) {
            for (int y = top; y <= bottom; ++y)
                wholeRow[y] = true;
        }
    }
    for (int line = 0; line < rows.size(); ++line) {
        const auto [top, bottom] = rows[line];
        if (top > bottom || bottom < 0 || top >= height || (top >= 0 && bottom < height))
            continue;
        for (int y = qMax(0, top); y <= qMin(height - 1, bottom); ++y) {
            if (wholeRow[y])
                continue;
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixelColor(x, y) != ground)
                    return QStringLiteral("line %1, its ink from row %2 to %3 of a text area %4 high, shows ink at "
                                          "(%5, %6)")
                        .arg(line)
                        .arg(top)
                        .arg(bottom)
                        .arg(height)
                        .arg(x)
                        .arg(y);
            }
        }
    }
    return {};
}

// The box around the ink of an image: its pixels that are not transparent.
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

// An item of a list as the list paints it into a place of its row's width and a height, that place standing
// below an empty one as high as the row, on a transparent image four times as high as the row.
QImage paintedItem(QListWidget* list, int row, int height)
{
    const QRect place = list->visualItemRect(list->item(row));
    // The list's own options of its items, less what marks one item: selection, focus and the mouse.
    struct ItemOptions : QListWidget {
        static QStyleOptionViewItem of(const QListWidget* list)
        {
            QStyleOptionViewItem option;
            (list->*&ItemOptions::initViewItemOption)(&option);
            return option;
        }
    };
    QStyleOptionViewItem option = ItemOptions::of(list);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected | QStyle::State_MouseOver);
    option.rect = QRect(0, place.height(), place.width(), height);
    QImage image(place.width(), 4 * place.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    list->itemDelegate()->paint(&painter, option, list->model()->index(row, 0));
    return image;
}

// The items of a list that it cannot show whole: a horizontal scroll bar, a font under 11 pixels, an item whose
// ink leaves its row or is cut by it (it differs from the ink it paints in a row three times as high), or an
// item drawn smaller than its text on one line in the list's font (a long one may take more lines instead).
QString itemCut(QListWidget* list)
{
    if (list->horizontalScrollBar()->isVisible())
        return QStringLiteral("a horizontal scroll bar");
    if (QFontInfo(list->font()).pixelSize() < 11)
        return QStringLiteral("drawn at %1 pixels").arg(QFontInfo(list->font()).pixelSize());
    for (int row = 0; row < list->count(); ++row) {
        const QString text = list->item(row)->text();
        const QRect place = list->visualItemRect(list->item(row));
        const QImage inRow = paintedItem(list, row, place.height());
        const QImage roomy = paintedItem(list, row, 3 * place.height());
        const QRect ink = inkBounds(inRow);
        const QRect roomyInk = inkBounds(roomy);
        if (roomyInk.isEmpty())
            continue;
        if (ink.top() < place.height() || ink.bottom() >= 2 * place.height())
            return QStringLiteral("\"%1\" has ink in rows %2 to %3 of its row of %4")
                .arg(text)
                .arg(ink.top() - place.height())
                .arg(ink.bottom() - place.height())
                .arg(place.height());
        if (inRow.copy(ink) != roomy.copy(roomyInk))
            return QStringLiteral("\"%1\" shows %2 of %3 rows of ink in its row of %4")
                .arg(text)
                .arg(ink.height())
                .arg(roomyInk.height())
                .arg(place.height());
        QImage oneLine(QFontMetrics(list->font()).horizontalAdvance(text) + 20, 3 * place.height(),
                       QImage::Format_ARGB32_Premultiplied);
        oneLine.fill(Qt::transparent);
        {
            QPainter painter(&oneLine);
            painter.setFont(list->font());
            painter.drawText(QPoint(10, 2 * place.height()), text);
        }
        const QColor base = list->palette().color(QPalette::Base);
        QList<QPair<QColor, QColor>> pixels;
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            for (int x = ink.left(); x <= ink.right(); ++x) {
                const QColor shown = inRow.pixelColor(x, y);
                if (shown.alpha() == 0)
                    continue;
                const double a = shown.alphaF();
                pixels << qMakePair(QColor::fromRgbF(shown.redF() * a + base.redF() * (1 - a),
                                                     shown.greenF() * a + base.greenF() * (1 - a),
                                                     shown.blueF() * a + base.blueF() * (1 - a)),
                                    base);
            }
        }
        if (const QString fault = faintInk(list->palette().color(QPalette::Text), pixels); !fault.isEmpty())
            return QStringLiteral("\"%1\": %2").arg(text, fault);
        if (roomyInk.height() < inkBounds(oneLine).height())
            return QStringLiteral("\"%1\" is drawn %2 rows high, on one line in the list's font %3")
                .arg(text)
                .arg(roomyInk.height())
                .arg(inkBounds(oneLine).height());
    }
    return {};
}

// An editable combo box shows the beginning of its text: moving the cursor there changes nothing on screen but
// the selection that a pick leaves, which stays.
QString comboShowsNotItsBeginning(QComboBox* combo)
{
    QLineEdit* field = combo->lineEdit();
    if (!field || field->text().isEmpty())
        return {};
    const int cursor = field->cursorPosition();
    const int start = field->selectionStart();
    const int length = field->selectionLength();
    field->deselect();
    const QImage shown = field->grab().toImage();
    field->home(false);
    const bool moved = field->grab().toImage() != shown;
    if (start < 0)
        field->setCursorPosition(cursor);
    else
        field->setSelection(cursor == start ? start + length : start, cursor == start ? -length : length);
    if (moved)
        return QStringLiteral("shows \"%1\" from elsewhere than its beginning").arg(field->text());
    return {};
}

// The texts of the windows on screen that do not show whole. Every label must be a forms::Label.
QStringList textsCut(Harness& run)
{
    QStringList faults;
    for (const QString& name : run.visibleForms()) {
        FormWindow* window = run.loaded(name);
        QHash<QGroupBox*, QImage> frames;
        const auto report = [&faults, &name](QWidget* control, const QString& text, const QString& fault) {
            if (!fault.isEmpty())
                faults << QStringLiteral("%1.%2 \"%3\": %4").arg(name, control->objectName(), text, fault);
        };
        for (QLabel* label : window->findChildren<QLabel*>()) {
            auto laidOut = qobject_cast<forms::Label*>(label);
            if (!laidOut) {
                report(label, label->text(), QStringLiteral("not a forms::Label"));
                continue;
            }
            if (label->text().trimmed().isEmpty() || !label->isVisibleTo(window))
                continue;
            report(label, label->text(), hiddenInk(laidOut));
            const QFont shown = shownFont(laidOut);
            report(label, label->text(), tooSmall(shown));
            report(label, label->text(), lostStrokes(label->text(), shown));
            report(label, label->text(), brushTooSmall(label->text(), shown));
            report(label, label->text(), faint(label));
            report(label, label->text(), numberCellCrowded(window, label));
            if (auto frame = qobject_cast<QGroupBox*>(label->parentWidget()))
                report(label, label->text(), patchOn(label, frame, frames));
        }
        for (QTextEdit* box : window->findChildren<QTextEdit*>()) {
            if (!box->isVisibleTo(window))
                continue;
            report(box, box->toPlainText().left(20), lineOutside(box));
            report(box, box->toPlainText().left(20), lineCutByEdge(box));
            report(box, box->toPlainText().left(20), linesIntrude(box));
            report(box, box->toPlainText().left(20), tooSmall(box->font()));
            report(box, box->toPlainText().left(20), lostStrokes(box->toPlainText(), box->font()));
            report(box, box->toPlainText().left(20), brushTooSmall(box->toPlainText(), box->font()));
        }
        for (QListWidget* list : window->findChildren<QListWidget*>()) {
            if (!list->isVisibleTo(window))
                continue;
            report(list, QString(), itemCut(list));
            for (int row = 0; row < list->count(); ++row)
                report(list, list->item(row)->text(), lostStrokes(list->item(row)->text(), list->font()));
        }
        for (QComboBox* combo : window->findChildren<QComboBox*>()) {
            if (!combo->isVisibleTo(window))
                continue;
            report(combo, combo->currentText(), comboShowsNotItsBeginning(combo));
            report(combo, combo->currentText(), tooSmall(combo->font()));
            report(combo, QString(), rowsCramped(combo));
            for (int row = 0; row < combo->count(); ++row)
                report(combo, combo->itemText(row), lostStrokes(combo->itemText(row), combo->view()->font()));
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->isVisibleTo(window) && !forms::textOf(button).trimmed().isEmpty()) {
                report(button, forms::textOf(button), captionCut(button));
                report(button, forms::textOf(button), brushTooSmall(forms::textOf(button), button->font()));
            }
        }
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (!box->isVisibleTo(window))
                continue;
            report(box, box->text().left(20), tooSmall(box->font()));
            report(box, box->text().left(20), lostStrokes(box->text(), box->font()));
        }
    }
    return faults;
}

// A written exam window in training on its first set, with a number cell clicked and then a step button
// (0 "上一题", 1 "下一题") when one is given.
void clickCell(Harness& run, const WrittenExamProfile& profile, int card, int step = -1)
{
    run.openWrittenPaper(paper_fixture::setName(paper_fixture::setsOfWindow(profile.window.name()).value(0)), true);
    run.click(profile.window.name(), profile.layout->cellName(card));
    if (step >= 0)
        run.click(profile.window.name(), forms::arrayName(QStringLiteral("Command1"), step));
}

// The chapter browser's "本章节同步习题训练" on a chapter and a section of its list.
void trainFromBrowser(Harness& run, int chapter, int section)
{
    run.openBrowserOn(chapter, section);
    run.click(QStringLiteral("Form2"), QStringLiteral("Command1"));
}

// The choice trainer that the browser opens on a chapter, at the section's first question: the hint closed and
// "下一题" pressed.
void firstQuestionFromBrowser(Harness& run, const Chapter& chapter, int section)
{
    trainFromBrowser(run, chapter.index, section);
    run.click(QStringLiteral("Form58"), QStringLiteral("Command1"));
    run.click(chapter.host == HostGroup::A ? QStringLiteral("Form6") : QStringLiteral("Form31"),
              QStringLiteral("cmd_1"));
}

// Clicks a step button of a trainer until the notice window comes up.
void stepToNotice(Harness& run, const QString& form, const QString& button)
{
    for (int click = 0; click < 100 && !run.visibleForms().contains(Notice); ++click)
        run.click(form, button);
}

// A chapter picked in the first quiz window, as a click in its drop-down list picks it.
void pickQuiz(Harness& run, const QString& caption)
{
    const QString first = QStringLiteral("Form4");
    run.show(first);
    run.choose(first, QStringLiteral("Combo1"), caption);
}

// A quiz of a chapter with every question answered "A", marked by "评析".
void markQuiz(Harness& run, const Chapter& chapter)
{
    pickQuiz(run, chapter.caption);
    const QString quiz = chapter.host == HostGroup::A ? QStringLiteral("Form4") : QStringLiteral("Form29");
    const int count = QuizBank::of(run.content).count(chapter.caption);
    for (int k = 1; k <= count; ++k) {
        run.click(quiz, QStringLiteral("cmd_1"));
        run.click(quiz, forms::arrayName(QStringLiteral("Optbutton"), 0));
    }
    run.click(quiz, QStringLiteral("Command1"));
}

// The steps of the machine exam from the splash: login, draw, start, hand-in with the password hint, the
// password, and "是" of the review prompt.
const Scene MachineExamSteps[] = {
    [](Harness& run) {
        run.show(QStringLiteral("Form12"));
        run.click(QStringLiteral("Form12"), QStringLiteral("Label2"));
        run.type(QStringLiteral("Form14"), QStringLiteral("Text1"), shipped::CandidateNumber);
        run.platform.messageAnswers.enqueue(platform::mb::Yes);
        run.click(QStringLiteral("Form14"), QStringLiteral("Label1"));
    },
    [](Harness& run) {
        run.click(QStringLiteral("Form14"), QStringLiteral("Label1"));
        run.fireTimer(QStringLiteral("Form14"), QStringLiteral("Timer1"));
    },
    [](Harness& run) { run.click(QStringLiteral("Form15"), QStringLiteral("Label1")); },
    [](Harness& run) {
        run.platform.messageAnswers.enqueue(platform::mb::Ok);
        run.click(QStringLiteral("Form32"), QStringLiteral("Label6"));
        run.fireTimer(QStringLiteral("Form38"), QStringLiteral("Timer2"));
    },
    [](Harness& run) {
        run.type(QStringLiteral("Form38"), QStringLiteral("Text1"), shipped::InvigilatorPassword);
        run.click(QStringLiteral("Form38"), QStringLiteral("Command1"));
    },
    [](Harness& run) { run.click(QStringLiteral("Form39"), QStringLiteral("Command1")); },
};

// The machine exam through its first steps.
void machineExam(Harness& run, int steps)
{
    for (int i = 0; i < steps; ++i)
        MachineExamSteps[i](run);
}

}  // namespace

Q_DECLARE_METATYPE(Scene)

class LabelTextTest : public QObject {
    Q_OBJECT
private slots:
    // The test means something only in the faces of its setup: the design's faces render in them.
    void initTestCase()
    {
        struct Face {
            QString face;
            QString renders;
        };
        const QString setup = qEnvironmentVariable("EXAM_TEST_FACES", QStringLiteral("installed"));
        QList<Face> faces;
        QString package;
        if (setup == QLatin1String("installed")) {
            faces = {{forms::face::Song, QStringLiteral("AR PL UMing CN")},
                     {forms::face::Kai, QStringLiteral("AR PL KaitiM GB")},
                     {forms::face::Hei, QStringLiteral("Noto Sans CJK SC")}};
            package = QStringLiteral("fonts-arphic-uming, fonts-arphic-gkai00mp and fonts-noto-cjk");
        } else if (setup == QLatin1String("noto")) {
            faces = {{forms::face::Song, QStringLiteral("Noto Serif CJK SC")},
                     {forms::face::Kai, QStringLiteral("Noto Serif CJK SC")},
                     {forms::face::Hei, QStringLiteral("Noto Sans CJK SC")}};
            package = QStringLiteral("fonts-noto-cjk");
        } else {
            QVERIFY2(setup == QLatin1String("wqy") || setup == QLatin1String("wqy_dejavu"), qPrintable(setup));
            faces = {{forms::face::Song, QStringLiteral("WenQuanYi Zen Hei")},
                     {forms::face::Kai, QStringLiteral("WenQuanYi Zen Hei")},
                     {forms::face::Hei, QStringLiteral("WenQuanYi Zen Hei")}};
            package = setup == QLatin1String("wqy") ? QStringLiteral("fonts-wqy-zenhei")
                                                    : QStringLiteral("fonts-wqy-zenhei and fonts-dejavu-core");
        }
        for (const Face& entry : faces) {
            const QString family = QFontInfo(forms::designFont(entry.face, 12)).family();
            QVERIFY2(family == entry.renders,
                     qPrintable(QStringLiteral("%1 renders in %2, not %3 (faces: %4): install %5")
                                    .arg(entry.face, family, entry.renders, setup, package)));
        }
    }

    void everyTextShowsWhole_data()
    {
        QTest::addColumn<Scene>("scene");
        ContentLibrary content;
        QStringList windows = windowNames();
        windows.sort();
        for (const QString& name : windows)
            QTest::addRow("%s", qPrintable(name)) << Scene([name](Harness& run) { QVERIFY(run.show(name)); });

        // Written papers: every set handed in from training, and the hint of "重做错题"; a timed exam in every
        // window, handed in; the section header of every range of number cells and of the steps.
        for (int set = 1; set <= paper_fixture::WrittenSetCount; ++set) {
            QTest::addRow("written training, 第%d套 handed in", set) << Scene([set](Harness& run) {
                run.openWrittenPaper(paper_fixture::setName(set), true);
                run.click(paper_fixture::windowOfSet(set), QStringLiteral("Command2"));
            });
        }
        QTest::addRow("written training, 重做错题") << Scene([](Harness& run) {
            run.openWrittenPaper(paper_fixture::setName(1), true);
            run.click(paper_fixture::windowOfSet(1), QStringLiteral("Command2"));
            run.click(QStringLiteral("Form49"), QStringLiteral("Command1"));
        });
        for (const WrittenExamProfile* profile : WrittenExamProfile::all()) {
            const int set = paper_fixture::setsOfWindow(profile->window.name()).value(0);
            QTest::addRow("timed written exam, 第%d套", set)
                << Scene([set](Harness& run) { run.openWrittenPaper(paper_fixture::setName(set), false); });
            QTest::addRow("timed written exam, 第%d套 handed in", set) << Scene([set](Harness& run) {
                run.openWrittenPaper(paper_fixture::setName(set), false);
                run.click(paper_fixture::windowOfSet(set), QStringLiteral("Command2"));
            });
        }
        // A question whose code puts an underscore over the next line: "函数my_cmp()".
        QTest::addRow("written training, 第2套, (12)") << Scene([](Harness& run) {
            run.openWrittenPaper(paper_fixture::setName(2), true);
            run.click(paper_fixture::windowOfSet(2), WrittenExamProfile::all().first()->layout->cellName(50 + 12));
        });
        for (const WrittenExamProfile* profile : WrittenExamProfile::all()) {
            const QByteArray form = profile->window.name().toUtf8();
            for (const HeaderRange& range : profile->cellHeaders) {
                QTest::addRow("%s, cell %d", form.constData(), range.first)
                    << Scene([profile, range](Harness& run) { clickCell(run, *profile, range.first); });
            }
            QTest::addRow("%s, before the first question", form.constData())
                << Scene([profile](Harness& run) { clickCell(run, *profile, 1, 0); });
            QTest::addRow("%s, on to the fill-in questions", form.constData())
                << Scene([profile](Harness& run) { clickCell(run, *profile, 50, 1); });
            QTest::addRow("%s, past the last question", form.constData())
                << Scene([profile](Harness& run) { clickCell(run, *profile, profile->layout->cardCount(), 1); });
        }

        // Study: the browser on every chapter, the trainers on every section, the trainers' notices; the
        // quiz of every chapter marked, the quiz notices and prompts.
        for (const Chapter& chapter : ChapterTable::of(content).chapters()) {
            const int index = chapter.index;
            QTest::addRow("browser on %s", qPrintable(chapter.caption)) << Scene([index](Harness& run) {
                run.show(QStringLiteral("Form2"));
                run.click(QStringLiteral("Form2"), forms::arrayName(QStringLiteral("Optton"), index));
            });
            for (int section = 0; section < chapter.sections.size(); ++section) {
                QTest::addRow("trainer of %s, %s", qPrintable(chapter.caption), qPrintable(chapter.sections[section]))
                    << Scene([index, section](Harness& run) { trainFromBrowser(run, index, section); });
                if (chapter.sections[section] != QStringLiteral("程序实例")) {
                    QTest::addRow("trainer of %s, %s, first question", qPrintable(chapter.caption),
                                  qPrintable(chapter.sections[section]))
                        << Scene([chapter, section](Harness& run) { firstQuestionFromBrowser(run, chapter, section); });
                } else {
                    QTest::addRow("program trainer of %s", qPrintable(chapter.caption))
                        << Scene([index, section](Harness& run) {
                               trainFromBrowser(run, index, section);
                               run.choose(QStringLiteral("Form7"), QStringLiteral("Combo3"), QStringLiteral("编程题"));
                           });
                }
            }
            QTest::addRow("quiz on %s picked", qPrintable(chapter.caption))
                << Scene([chapter](Harness& run) { pickQuiz(run, chapter.caption); });
            QTest::addRow("quiz on %s marked", qPrintable(chapter.caption))
                << Scene([chapter](Harness& run) { markQuiz(run, chapter); });
        }
        for (const QString& button : {QStringLiteral("cmd_0"), QStringLiteral("cmd_1")}) {
            QTest::addRow("choice trainer, notice of %s", qPrintable(button)) << Scene([button](Harness& run) {
                trainFromBrowser(run, 0, 0);
                stepToNotice(run, QStringLiteral("Form6"), button);
            });
        }
        for (const QString& button : {QStringLiteral("Command1_0"), QStringLiteral("Command1_1")}) {
            QTest::addRow("fill-in trainer, notice of %s", qPrintable(button)) << Scene([button](Harness& run) {
                trainFromBrowser(run, 0, 0);
                run.choose(QStringLiteral("Form6"), QStringLiteral("Combo3"), QStringLiteral("填空题"));
                stepToNotice(run, QStringLiteral("Form5"), button);
            });
        }
        QTest::addRow("quiz, done notice") << Scene([](Harness& run) {
            pickQuiz(run, QStringLiteral("程序设计基本概念"));
            stepToNotice(run, QStringLiteral("Form4"), QStringLiteral("cmd_1"));
        });
        for (const QString& form : {QStringLiteral("Form4"), QStringLiteral("Form29")}) {
            QTest::addRow("%s, marked with no chapter", qPrintable(form)) << Scene([form](Harness& run) {
                run.show(form);
                run.click(form, QStringLiteral("Command1"));
            });
            QTest::addRow("%s, stepped with no chapter", qPrintable(form)) << Scene([form](Harness& run) {
                run.show(form);
                run.click(form, QStringLiteral("cmd_0"));
            });
        }

        for (int steps = 1; steps <= int(std::size(MachineExamSteps)); ++steps)
            QTest::addRow("machine exam, %d steps", steps) << Scene([steps](Harness& run) { machineExam(run, steps); });
        QTest::addRow("machine training") << Scene([](Harness& run) {
            mock_exam_session::setSessionMode(run.registry, mock_exam_session::ExamType::Machine,
                                              mock_exam_session::StudyMode::Training);
            mock_exam_session::setPaperSetName(run.registry, QStringLiteral("第17套"));
            run.show(QStringLiteral("Form10"));
            run.click(QStringLiteral("Form10"), QStringLiteral("Command2"));
        });
    }

    void everyTextShowsWhole()
    {
        QFETCH(Scene, scene);
        Harness run;
        scene(run);
        const QStringList faults = textsCut(run);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Code, paths, typed answers and the answer card: each glyph that C's readers confuse with others of its set, drawn
    // alone as the box draws it, is nearer to its own drawing at four times the size (scaled down to the box's size)
    // than to that of any other glyph of its set; each glyph that the box can show (a path shows ASCII, the card its
    // digits, brackets and the letters of its bubbles). Code, paths and typed answers draw their Latin in the code
    // face, which ships with the program, and their Chinese in the box's own Chinese face.
    void eachGlyphReadsAsItself_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shows");
        const QList<QPair<QString, QString>> boxes = {
            {"Form9", "Text1"},                                  // an analysis
            {"Form47", "Text1"},                                 // a model answer
            {"Form20", "Text18"},                                // a written question
            {"Form16", "Text1"},                                 // a machine question
            {"Form16", "Label6"},                                // the candidate's folder
            {"Form4", "Text2"},                                  // a quiz question
            {"Form4", "Optbutton_0"}, {"Form6", "Optbutton_3"},  // options, which often are code
            {"Form3", "Text2"},                                  // the review of a marked quiz
            {"Form5", "Text2"},       {"Form5", "Text1"},       {"Form6", "Text2"},
            {"Form31", "Text2"},      {"Form7", "Text2"},       {"Form7", "Text1"},
            {"Form7", "Text3"},       {"Form8", "Text1"},       {"Form14", "Text1"},  // the typed candidate
                                                                                      // number
        };
        for (const auto& [form, control] : boxes) {
            const QString shows = control == QLatin1String("Label6") ? Ascii : QString();
            QTest::addRow("%s.%s", qPrintable(form), qPrintable(control)) << form << control << shows;
        }
        // The answer card: a choice's number, a bubble and a blank's tag.
        const QString card = QStringLiteral("0123456789()[]ABCD");
        QTest::addRow("card number") << "Form20" << CardLayout::choiceCellName(8) << card;
        QTest::addRow("card bubble") << "Form20" << QStringLiteral("%1_2").arg(CardLayout::bubbleRowName(8)) << card;
        QTest::addRow("card tag") << "Form20" << CardLayout::blankTagName(1) << card;
    }

    void eachGlyphReadsAsItself()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, shows);
        Harness run;
        QVERIFY(run.show(form));
        QWidget* box = run.control(form, control);
        QVERIFY(box);
        auto label = qobject_cast<forms::Label*>(box);
        const QFont font = label ? shownFont(label) : box->font();
        const int size = QFontInfo(font).pixelSize();
        if (!form.startsWith(QLatin1String("Form20")) || control == QLatin1String("Text18")) {
            QCOMPARE(faceOf(QStringLiteral("#include float l1O0"), font), QStringLiteral("dejavu sans mono"));
            QFont chinese = font;
            QStringList faces = font.families();
            faces.removeAll(QStringLiteral("DejaVu Sans Mono"));
            QVERIFY(!faces.isEmpty());
            chinese.setFamilies(faces);
            QCOMPARE(faceOf(QStringLiteral("题程序"), font), faceOf(QStringLiteral("题程序"), chinese));
        }
        const QList<QStringList> sets = {
            {"1", "l", "I", "|"}, {"0", "O", "o"}, {"(", "[", "{"}, {"8", "B"},
            {"″", "\"", "ˆ"},     {";", ":"},      {"%", "X", "x"},
        };
        const QStringList faults = misreadGlyphs(font, sets, shows);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 at %2 pixels: %3")
                                                  .arg(QFontInfo(font).family())
                                                  .arg(size)
                                                  .arg(faults.join(QStringLiteral(", ")))));
    }

    // The texts whose face, size and weight lose or fill strokes in whole pixels: each of their glyphs that breaks or
    // merges, drawn alone as the label draws it, is nearer to its own drawing at four times the size than to that of
    // the glyph it would then read as. A bold strike of AR PL UMing fills the rings of its % and the counter of its 0
    // (0% reads 0X); its strike at 16 pixels loses the curve of its 5.
    void aTextKeepsItsStrokes_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QList<QStringList>>("sets");
        const QList<QStringList> percent = {{"%", "X", "x"}, {"0", "O"}};
        const QList<QStringList> five = {{"5", "S", "6"}};
        QTest::addRow("training result rate") << "Form49"
                                              << "Label11" << percent;
        QTest::addRow("last minutes notice") << "Form17"
                                             << "Label1" << five;
        QTest::addRow("last minutes alarm") << "Form32"
                                            << "Label2" << five;
    }

    void aTextKeepsItsStrokes()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QList<QStringList>, sets);
        Harness run;
        QVERIFY(run.show(form));
        auto label = run.control<forms::Label>(form, control);
        QVERIFY(label);
        const QFont font =
            label->text().isEmpty() ? drawnAt(label->font(), QFontInfo(label->font()).pixelSize()) : shownFont(label);
        QString shows;
        for (const QStringList& set : sets)
            shows += set.first();
        const QStringList faults = misreadGlyphs(font, sets, shows);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 at %2 pixels%3: %4")
                                                  .arg(QFontInfo(font).family())
                                                  .arg(QFontInfo(font).pixelSize())
                                                  .arg(font.bold() ? QStringLiteral(", bold") : QString())
                                                  .arg(faults.join(QStringLiteral(", ")))));
    }

    // Each face of the design draws its Latin letters, digits and marks in the face that draws its Chinese, whose
    // letters are made to stand beside its ideographs: never in a face that a desktop without the design's stand-ins
    // falls back to first (one made for formulas).
    void eachFaceDrawsItsLatinWithItsChinese()
    {
        for (const QString& face : {forms::face::Song, forms::face::Kai, forms::face::Hei}) {
            for (const double points : {9.0, 12.0}) {
                const QFont font = forms::designFont(face, points);
                QCOMPARE(faceOf(QStringLiteral("Agy 5%, (x)"), font), faceOf(QStringLiteral("题程序"), font));
            }
        }
    }

    // Each row of numbers or tags reads as one: every label of it drawn in one pixel size and weight, its ink whole
    // inside its cell and off the cell's border. The answer card's choice numbers, bubbles and blank tags, the quiz
    // card's numbers and those of its review.
    void aRowOfNumbersReadsAsOne_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("row");
        QStringList numbers;
        QStringList bubbles;
        for (int q = 1; q <= PaperSet::ChoiceCount; ++q) {
            numbers << CardLayout::choiceCellName(q);
            for (int index = 0; index < 4; ++index)
                bubbles << forms::arrayName(CardLayout::bubbleRowName(q), index + 1);
        }
        QStringList tags;
        for (int j = 1; j <= PaperSet::BlankCount; ++j)
            tags << CardLayout::blankTagName(j);
        const Scene card = [](Harness& run) { run.show(QStringLiteral("Form20")); };
        QTest::addRow("card numbers") << card << "Form20" << numbers;
        QTest::addRow("card bubbles") << card << "Form20" << bubbles;
        QTest::addRow("card tags") << card << "Form20" << tags;
        QStringList sheet;
        QStringList review;
        for (int q = 1; q <= quiz_grids::Cells; ++q) {
            sheet << quiz_grids::sheetNumberLabel(q);
            review << quiz_grids::reviewNumberCell(q);
        }
        QTest::addRow("quiz card") << Scene([](Harness& run) { run.show(QStringLiteral("Form4")); }) << "Form4"
                                   << sheet;
        QTest::addRow("quiz review") << Scene([](Harness& run) {
            markQuiz(run, ChapterTable::of(run.content).chapters().first());
        }) << "Form3" << review;
    }

    void aRowOfNumbersReadsAsOne()
    {
        QFETCH(Scene, scene);
        QFETCH(QString, form);
        QFETCH(QStringList, row);
        Harness run;
        scene(run);
        QSet<QString> looks;
        QStringList faults;
        for (const QString& name : std::as_const(row)) {
            auto label = qobject_cast<forms::Label*>(run.control(form, name));
            QVERIFY(label);
            const QFont font = shownFont(label);
            looks << QStringLiteral("%1 pixels, weight %2").arg(QFontInfo(font).pixelSize()).arg(font.weight());
            // Whole inside the cell, and off its border where it draws one.
            const QRect ink = inkOf(label, label->size()).bounds();
            if (!label->contentsRect().contains(ink))
                faults << QStringLiteral("%1 \"%2\": ink from (%3, %4) to (%5, %6) in a cell of %7 x %8")
                              .arg(name, label->text())
                              .arg(ink.left())
                              .arg(ink.top())
                              .arg(ink.right())
                              .arg(ink.bottom())
                              .arg(label->width())
                              .arg(label->height());
        }
        QVERIFY2(looks.size() == 1, qPrintable(QStringList(looks.begin(), looks.end()).join(QStringLiteral("; "))));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A row of cells as narrow as the answer card's (240 twips) that not even 10 pixels of its face hold, a face of
    // wider digits and brackets than the design's (the code face the widest), reads at 10 pixels all the same: in a
    // narrower drawing of the face, one for the whole row, each label whole inside its cell and off its edges.
    void aRowTooNarrowForItsFaceStaysReadable_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QStringList>("texts");
        for (const QString& face : {forms::face::Code, forms::face::Song, forms::face::Kai, forms::face::Hei}) {
            QTest::addRow("%s, numbers", qPrintable(face)) << face << QStringList{"(1)", "(2)", "(3)", "(4)"};
            QTest::addRow("%s, bubbles", qPrintable(face)) << face << QStringList{"[A]", "[B]", "[C]", "[D]"};
        }
    }

    void aRowTooNarrowForItsFaceStaysReadable()
    {
        QFETCH(QString, face);
        QFETCH(QStringList, texts);
        forms::registerCodeFace();
        QWidget window;
        window.resize(80, 40);
        QList<QLabel*> row;
        for (int i = 0; i < texts.size(); ++i)
            row << forms::addLabel(&window, QStringLiteral("Label%1").arg(i), texts[i], {240 * i, 0, 240, 360});
        forms::giveRowOneFont(row, forms::designFont(face, 9), 1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSet<QString> looks;
        QStringList faults;
        for (QLabel* each : std::as_const(row)) {
            auto label = qobject_cast<forms::Label*>(each);
            const QFont font = shownFont(label);
            looks << QStringLiteral("%1 pixels, weight %2, width %3")
                         .arg(QFontInfo(font).pixelSize())
                         .arg(font.weight())
                         .arg(font.stretch());
            const QRect ink = inkOf(label, label->size()).bounds();
            for (const QString& fault :
                 {tooSmall(font), hiddenInk(label),
                  label->contentsRect().contains(ink) ? QString() : QStringLiteral("ink outside its cell")}) {
                if (!fault.isEmpty())
                    faults << QStringLiteral("\"%1\": %2").arg(label->text(), fault);
            }
        }
        QVERIFY2(looks.size() == 1, qPrintable(QStringList(looks.begin(), looks.end()).join(QStringLiteral("; "))));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // 楷体 draws the mainland's standard forms: 真 of "全真模拟" is not drawn as its traditional form 眞.
    void kaiDrawsTheStandardForms()
    {
        const QFont kai = forms::designFont(forms::face::Kai, 12);
        const int size = QFontInfo(kai).pixelSize();
        QVERIFY2(drawnAlone(QStringLiteral("真"), kai, size) != drawnAlone(QStringLiteral("眞"), kai, size),
                 qPrintable(QFontInfo(kai).family()));
    }

    // The pictures carry their lettering as outlines, so that drawing one loads no face, and each draws in its window
    // as its source does with the lettering drawn in the program's faces (the design faces through their substitutes,
    // monospace in the code face): only the edges of the glyphs may differ, by their antialiasing.
    void picturesDrawTheirLetteringAsOutlines()
    {
        struct Picture {
            QString name;
            QString window;
        };
        const QList<Picture> pictures{{QStringLiteral("main_menu"), QStringLiteral("Form59")},
                                      {QStringLiteral("machine_splash"), QStringLiteral("Form12")},
                                      {QStringLiteral("machine_login"), QStringLiteral("Form14")},
                                      {QStringLiteral("machine_start"), QStringLiteral("Form15")},
                                      {QStringLiteral("answer_window"), QStringLiteral("Form47")},
                                      {QStringLiteral("choice_trainer"), QStringLiteral("Form6")}};
        // The built pictures are outlined in the faces the machine has: the other setups lack some of them.
        const bool installedFaces =
            qEnvironmentVariable("EXAM_TEST_FACES", QStringLiteral("installed")) == QLatin1String("installed");
        forms::registerCodeFace();
        const auto drawn = [](const QByteArray& svg, const QSize& size) {
            QSvgRenderer renderer(svg);
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter, QRectF(QPointF(0, 0), size));
            return image;
        };
        Harness run;
        for (const Picture& picture : pictures) {
            QFile builtFile(QStringLiteral(":/pictures/%1.svg").arg(picture.name));
            QFile sourceFile(QStringLiteral("%1/../resources/pictures/%2.svg").arg(testSourceDir(), picture.name));
            QVERIFY2(builtFile.open(QIODevice::ReadOnly) && sourceFile.open(QIODevice::ReadOnly),
                     qPrintable(picture.name));
            const QByteArray built = builtFile.readAll();
            QVERIFY2(!built.contains("<text") && built.contains("<svg"), qPrintable(picture.name));
            if (!installedFaces)
                continue;
            const QByteArray source = sourceFile.readAll().replace("font-family=\"monospace\"",
                                                                   "font-family=\"" + forms::face::Code.toUtf8() + '"');
            const QSize size = run.show(picture.window)->centralWidget()->size();
            const QImage fromSource = drawn(source, size);
            const QImage fromBuilt = drawn(built, size);
            // The glyphs of a face are filled by the face's own rasteriser, the outlines by the painter's: their edges
            // differ by up to 15 levels of 255, and a sharp corner here and there by more (3 pixels of a picture). A
            // text placed a quarter of a pixel away differs by more along the edges of its glyphs (some 2000 pixels of
            // the main menu), one in another face or weight more still.
            int differing = 0;
            for (int y = 0; y < size.height(); ++y) {
                for (int x = 0; x < size.width(); ++x) {
                    const QRgb a = fromSource.pixel(x, y);
                    const QRgb b = fromBuilt.pixel(x, y);
                    differing += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                           std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))}) > 16;
                }
            }
            QVERIFY2(differing <= 4, qPrintable(QStringLiteral("%1 at %2 x %3: %4 pixels differ from the source's")
                                                    .arg(picture.name)
                                                    .arg(size.width())
                                                    .arg(size.height())
                                                    .arg(differing)));
        }
    }

    // The lettering of the pictures that a learner reads stands out from the picture beneath it by 4.5:1: the colour of
    // each text against every pixel of the ground under its ink, the ground drawn without that text. A text drawn faint
    // on purpose, at an opacity of its own or of its group (the code behind a title), is decoration.
    void picturesLetteringStandsOut()
    {
        const auto drawn = [](const QString& svg) {
            QSvgRenderer renderer(svg.toUtf8());
            QImage image(renderer.defaultSize(), QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            renderer.render(&painter);
            return image;
        };
        const auto attribute = [](const QString& attributes, const QString& name) {
            const QRegularExpression pattern(QStringLiteral("(?<![-\\w])%1=\"([^\"]*)\"").arg(name));
            return pattern.match(attributes).captured(1);
        };
        static const QRegularExpression tags(QStringLiteral("<(/?)(g|text)\\b([^>]*)>"));
        QStringList faults;
        const QDir folder(QStringLiteral("%1/../resources/pictures").arg(testSourceDir()));
        const QStringList pictures = folder.entryList({QStringLiteral("*.svg")});
        QVERIFY(pictures.contains(QStringLiteral("machine_splash.svg")));
        for (const QString& name : pictures) {
            QFile file(folder.filePath(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            const QString source = QString::fromUtf8(file.readAll());
            const QImage whole = drawn(source);
            QStringList groups;  // the attributes of the groups open here, innermost last
            for (auto tag = tags.globalMatch(source); tag.hasNext();) {
                const QRegularExpressionMatch match = tag.next();
                const bool closing = !match.captured(1).isEmpty();
                if (match.captured(2) == QLatin1String("g")) {
                    if (closing)
                        groups.removeLast();
                    else if (!match.captured(3).endsWith(QLatin1Char('/')))
                        groups << match.captured(3);
                    continue;
                }
                if (closing)
                    continue;
                QString fill = attribute(match.captured(3), QStringLiteral("fill"));
                bool faint = !attribute(match.captured(3), QStringLiteral("opacity")).isEmpty();
                for (const QString& group : std::as_const(groups)) {
                    faint = faint || !attribute(group, QStringLiteral("opacity")).isEmpty();
                    if (!attribute(match.captured(3), QStringLiteral("fill")).isEmpty())
                        continue;
                    if (const QString own = attribute(group, QStringLiteral("fill")); !own.isEmpty())
                        fill = own;
                }
                const qsizetype end = source.indexOf(QStringLiteral("</text>"), match.capturedStart()) + 7;
                const QString text = source.mid(match.capturedEnd(), end - 7 - match.capturedEnd());
                if (faint)
                    continue;
                const QColor colour(fill.isEmpty() ? QStringLiteral("#000000") : fill);
                const QImage ground = drawn(QString(source).remove(match.capturedStart(), end - match.capturedStart()));
                double least = std::numeric_limits<double>::max();
                for (int y = 0; y < whole.height(); ++y) {
                    for (int x = 0; x < whole.width(); ++x) {
                        if (whole.pixel(x, y) != ground.pixel(x, y))
                            least = qMin(least, contrast(colour, ground.pixelColor(x, y)));
                    }
                }
                if (least < TextContrast)
                    faults << QStringLiteral("%1 \"%2\": %3 stands out by %4:1")
                                  .arg(name, text, colour.name())
                                  .arg(least, 0, 'f', 2);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The analysis of every question of every written set, as "试题分析" shows it after a hand-in, shows each of its
    // lines whole or not at all.
    void everyAnalysisShowsWholeLines()
    {
        for (int set = 1; set <= paper_fixture::WrittenSetCount; ++set) {
            Harness run;
            const QString window = paper_fixture::windowOfSet(set);
            run.openWrittenPaper(paper_fixture::setName(set), true);
            run.click(window, QStringLiteral("Command2"));
            run.click(QStringLiteral("Form49"), QStringLiteral("Command2"));
            const WrittenExamProfile* profile = nullptr;
            for (const WrittenExamProfile* each : WrittenExamProfile::all())
                profile = each->window.name() == window ? each : profile;
            QVERIFY(profile);
            for (int card = 1; card <= profile->layout->cardCount(); ++card) {
                run.click(window, profile->layout->cellName(card));
                auto box = qobject_cast<QTextEdit*>(run.control(QStringLiteral("Form9"), QStringLiteral("Text1")));
                QVERIFY(box);
                const QString cut = lineCutByEdge(box);
                QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("第%1套, question %2: ").arg(set).arg(card) + cut));
            }
        }
    }

    // A text box of more lines than it holds, its height no multiple of a line, scrolled pixel by pixel from its top
    // to its end: no line is ever cut by its edge, and at its end its last line shows whole.
    void aTextBoxShowsEachLineWholeOrNotAtAll()
    {
        QWidget window;
        QStringList lines;
        for (int line = 1; line <= 12; ++line)
            lines << QStringLiteral("第%1行：指针p指向数组a的首元素，所以选项D正确。").arg(line);
        QTextEdit* box = forms::addMultiLineBox(&window, QStringLiteral("Text1"), lines.join(QLatin1Char('\n')),
                                                {0, 0, 9000, 1000}, true);
        forms::setDesignFont(box, forms::face::Song, 12);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QScrollBar* scroll = box->verticalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        for (int at = 0; at <= scroll->maximum(); ++at) {
            scroll->setValue(at);
            QVERIFY2(lineCutByEdge(box).isEmpty(), qPrintable(QStringLiteral("at %1: ").arg(at) + lineCutByEdge(box)));
        }
        const QTextBlock last = box->document()->lastBlock();
        const QRectF place = box->document()->documentLayout()->blockBoundingRect(last);
        const QRectF line = last.layout()->lineAt(last.layout()->lineCount() - 1).rect().translated(place.topLeft());
        const QImage shown = box->viewport()->grab().toImage();
        QRect ink;
        for (int y = qCeil(line.top()) - scroll->value(); y < qFloor(line.bottom()) - scroll->value(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixelColor(x, y) != box->palette().color(QPalette::Base))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(ink.width() > 100, "the last line does not show at the end of the box");
    }

    // An option too long for one line wraps inside its box and shows its end: option D of the first question on
    // "传给main函数的参数" ends in the words the question turns on. Without its last words the option shows other ink.
    void aLongOptionShowsItsEnd()
    {
        Harness run;
        const Chapter* chapter = ChapterTable::of(run.content).byCaption(QStringLiteral("对函数的进一步讨论"));
        QVERIFY(chapter);
        const int section = int(chapter->sections.indexOf(QStringLiteral("传给main函数的参数")));
        QVERIFY(section >= 0);
        firstQuestionFromBrowser(run, *chapter, section);
        auto option =
            run.control<QRadioButton>(QStringLiteral("Form31"), forms::arrayName(QStringLiteral("Optbutton"), 3));
        QVERIFY(option && option->isVisible());
        const QString text = forms::textOf(option);
        const QString end = QStringLiteral("字必须是argv。");
        QVERIFY2(text.endsWith(end), qPrintable(text));
        QVERIFY2(captionCut(option).isEmpty(), qPrintable(captionCut(option)));
        // Wrapped, it fits its box at its own size, so it is not drawn smaller: its ink is that of the same
        // caption in its own font in a box three times as high.
        const QSize roomy(option->width(), 3 * option->height());
        QCOMPARE(inkPicture(inkFrom(shotOf(option, option->size()), option->size())),
                 inkPicture(inkFrom(shotIn(option, option->font(), roomy), roomy)));
        const QImage whole = option->grab().toImage();
        forms::setTextOf(option, text.chopped(int(end.size())));
        const QImage cut = option->grab().toImage();
        forms::setTextOf(option, text);
        QVERIFY(whole != cut);
    }

    // A box that cannot hold its text at 10 pixels grows into the free space beside it: it keeps its top left
    // corner, covers no other control, and its text then shows whole at 10 pixels or more. A text that fits keeps
    // its design box.
    void aBoxTooSmallGrowsIntoFreeSpace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("grows");
        QTest::newRow("a long path") << QStringLiteral("/home/learner/exam/candidates/35807953/第1套") << true;
        QTest::newRow("a short path") << QStringLiteral("C:\\WEXAM\\35807953") << false;
    }

    void aBoxTooSmallGrowsIntoFreeSpace()
    {
        QFETCH(QString, text);
        QFETCH(bool, grows);
        QWidget window;
        window.resize(600, 200);
        const forms::Box design{150, 150, 2400, 255};
        forms::Label* label = forms::addLabel(&window, QStringLiteral("Label1"), text, design);
        forms::setDesignFont(label, forms::face::Song, 10.5);
        label->setWordWrap(false);
        // Neighbours to the right of the box and below it, and one above it that it never reaches.
        forms::Label* right =
            forms::addLabel(&window, QStringLiteral("Label2"), QStringLiteral("右"), {7500, 150, 600, 255});
        forms::Label* below =
            forms::addLabel(&window, QStringLiteral("Label3"), QStringLiteral("下"), {150, 1200, 600, 255});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect box = forms::twipsRect(design.left, design.top, design.width, design.height);
        QCOMPARE(label->pos(), box.topLeft());
        QCOMPARE(label->geometry() != box, grows);
        for (QWidget* other : {static_cast<QWidget*>(right), static_cast<QWidget*>(below)})
            QVERIFY2(!label->geometry().intersects(other->geometry()), qPrintable(other->objectName()));
        QVERIFY2(hiddenInk(label).isEmpty(), qPrintable(hiddenInk(label)));
        QVERIFY2(tooSmall(shownFont(label)).isEmpty(), qPrintable(tooSmall(shownFont(label))));
    }

    // A text that fits keeps the label's font, whatever the box's height; one that does not is drawn at the
    // largest smaller size that shows it whole.
    void onlyATextTooLongForItsBoxIsDrawnSmaller_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("smaller");

        const QString hint = QStringLiteral("单击“评析”按钮可查看试题答案和试题评析！");
        const QString chapter = QStringLiteral("C语言中用户标识符的作用域和存储类");
        QTest::newRow("one line that fits") << hint << forms::face::Kai << 12.0 << false << QSize(24000, 255) << false;
        QTest::newRow("two lines that fit")
            << chapter << forms::face::Kai << 14.25 << true << QSize(2895, 690) << false;
        QTest::newRow("one line too wide") << hint << forms::face::Kai << 12.0 << false << QSize(3615, 255) << true;
        QTest::newRow("too wide, wrapped onto too many lines")
            << chapter << forms::face::Kai << 14.25 << true << QSize(2895, 375) << true;
        QTest::newRow("too tall for its one line")
            << QStringLiteral("做对题数：") << forms::face::Song << 14.25 << true << QSize(1455, 255) << true;
    }

    void onlyATextTooLongForItsBoxIsDrawnSmaller()
    {
        QFETCH(QString, text);
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(bool, wrap);
        QFETCH(QSize, box);
        QFETCH(bool, smaller);
        QWidget window;
        const auto make = [&](const QString& name, const QFont& font) {
            forms::Label* label = forms::addLabel(&window, name, text, {0, 0, box.width(), box.height()});
            label->setFont(font);
            label->setWordWrap(wrap);
            return label;
        };
        forms::Label* label = make(QStringLiteral("Label1"), forms::designFont(face, points));
        const int own = QFontInfo(label->font()).pixelSize();
        const QFont read = shownFont(label);
        const int shown = QFontInfo(read).pixelSize();
        QVERIFY2(hiddenInk(label).isEmpty(), qPrintable(hiddenInk(label)));
        // The font read from the label's pixels, told apart from its own drawing: a plain QLabel draws the text in
        // it, in a box three times as high, in the columns of the ink of the label's first line, its upper half (as
        // far as the shorter first line reaches: the label may break a line between words where a plain one breaks
        // inside it, and sets its lines closer).
        QLabel plain(&window);
        plain.setTextFormat(Qt::PlainText);
        plain.setWordWrap(wrap);
        plain.setAlignment(label->alignment());
        plain.setFont(read);
        plain.setText(text);
        plain.setGeometry(label->x(), label->y(), label->width(), 3 * label->height());
        const int half = QFontInfo(read).pixelSize() / 2;
        const auto firstLineColumns = [half](const Ink& ink) {
            QList<bool> columns(ink.pixels.width(), false);
            const int top = int(ink.rows.indexOf(true));
            for (int y = top; y >= 0 && y < top + half && y < ink.rows.size(); ++y) {
                const uchar* marks = ink.pixels.constScanLine(y);
                for (int x = 0; x < ink.pixels.width(); ++x)
                    columns[x] = columns[x] || marks[x] != 0;
            }
            return columns;
        };
        const QList<bool> plainColumns = firstLineColumns(inkOf(&plain, plain.size()));
        const QList<bool> columns = firstLineColumns(inkOf(label, label->size()));
        const qsizetype reach = qMin(plainColumns.lastIndexOf(true), columns.lastIndexOf(true)) + 1;
        QVERIFY(reach > 0);
        QCOMPARE(plainColumns.first(reach), columns.first(reach));
        if (!smaller) {
            QCOMPARE(read, label->font());
            // The same text in a box three times as tall shows the same pixels.
            forms::Label* tall = make(QStringLiteral("Label2"), label->font());
            tall->resize(label->width(), 3 * label->height());
            QCOMPARE(tall->grab().toImage().copy(label->rect()), label->grab().toImage());
            return;
        }
        QVERIFY2(shown < own, qPrintable(QStringLiteral("drawn at %1 px, its font's own size").arg(shown)));
        // One pixel larger does not show whole: that size is drawn smaller again.
        QFont larger = label->font();
        larger.setPixelSize(shown + 1);
        forms::Label* tooLarge = make(QStringLiteral("Label2"), larger);
        QVERIFY(QFontInfo(shownFont(tooLarge)).pixelSize() <= shown);
    }

    // A box of the design that showed its whole text at first sight shows it so in every face: its lines stand as
    // close as the design's faces set them, or the text is drawn smaller, never under 10 pixels. Only a text whose
    // lines, each in its own place, do not all fit even at 10 pixels (in Noto CJK, the 指针 quiz's figures of
    // underscores and bars) scrolls instead, from its top, at the box's own size: the same box at 10 pixels scrolls
    // too.
    void aQuestionShowsWholeAtFirstSight_data()
    {
        ContentLibrary content;
        const bool hostA = ChapterTable::of(content).byCaption(QStringLiteral("字符串"))->host == HostGroup::A;
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        for (int question : {1, 15}) {
            QTest::addRow("written 第1套, question %d", question) << Scene([question](Harness& run) {
                run.openWrittenPaper(paper_fixture::setName(1), true);
                const WrittenExamProfile* profile = WrittenExamProfile::all().first();
                run.click(paper_fixture::windowOfSet(1), profile->layout->cellName(question));
            }) << paper_fixture::windowOfSet(1) << "Text18";
        }
        QTest::newRow("the review's conclusion on 指针") << Scene([](Harness& run) {
            markQuiz(run, *ChapterTable::of(run.content).byCaption(QStringLiteral("指针")));
        }) << "Form3"
                                                         << "Text1";
        QTest::newRow("字符串 trainer, question 4") << Scene([](Harness& run) {
            const Chapter* chapter = ChapterTable::of(run.content).byCaption(QStringLiteral("字符串"));
            const int section = int(chapter->sections.indexOf(QStringLiteral("用于字符串处理的函数")));
            QVERIFY(section >= 0);
            trainFromBrowser(run, chapter->index, section);
            run.click(QStringLiteral("Form58"), QStringLiteral("Command1"));
            for (int step = 0; step < 4; ++step)
                run.click(chapter->host == HostGroup::A ? QStringLiteral("Form6") : QStringLiteral("Form31"),
                          QStringLiteral("cmd_1"));
        }) << (hostA ? "Form6" : "Form31") << "Text2";
        for (int question = 5; question <= 8; ++question) {
            QTest::addRow("指针 quiz, question %d", question) << Scene([question](Harness& run) {
                pickQuiz(run, QStringLiteral("指针"));
                for (int step = 0; step < question; ++step)
                    run.click(QStringLiteral("Form4"), QStringLiteral("cmd_1"));
            }) << "Form4"
                                                              << "Text2";
        }
    }

    void aQuestionShowsWholeAtFirstSight()
    {
        QFETCH(Scene, scene);
        QFETCH(QString, form);
        QFETCH(QString, box);
        Harness run;
        scene(run);
        auto edit = qobject_cast<QTextEdit*>(run.control(form, box));
        QVERIFY(edit && edit->isVisible());
        QVERIFY(!edit->toPlainText().trimmed().isEmpty());
        QCOMPARE(edit->verticalScrollBar()->value(), 0);
        QVERIFY2(lineCutByEdge(edit).isEmpty(), qPrintable(lineCutByEdge(edit)));
        // A line whose ink reaches the last row of the text area or below it (the box keeps that row clear) does not
        // show at first sight.
        const auto below = [](QTextEdit* shown) {
            const QList<std::pair<int, int>> rows = lineInkRows(shown);
            for (int line = 0; line < rows.size(); ++line) {
                const auto [top, bottom] = rows[line];
                if (top <= bottom && (top < 0 || bottom >= shown->viewport()->height() - 1))
                    return QStringLiteral("line %1 of %2 inks rows %3 to %4 of a text area %5 high")
                        .arg(line + 1)
                        .arg(rows.size())
                        .arg(top)
                        .arg(bottom)
                        .arg(shown->viewport()->height());
            }
            return QString();
        };
        if (const QString hidden = below(edit); !hidden.isEmpty()) {
            QCOMPARE(QFontInfo(edit->document()->defaultFont()).pixelSize(), QFontInfo(edit->font()).pixelSize());
            QWidget window;
            QTextEdit* small = forms::addMultiLineBox(
                &window, QStringLiteral("Text1"), edit->toPlainText(),
                {0, 0, forms::TwipsPerPixel * edit->width(), forms::TwipsPerPixel * edit->height()}, true);
            QFont font = edit->font();
            font.setPixelSize(10);
            small->setFont(font);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY2(!below(small).isEmpty(), qPrintable(hidden + QStringLiteral(", but at 10 pixels all shows")));
            return;
        }
        QVERIFY2(tooSmall(edit->document()->defaultFont()).isEmpty(),
                 qPrintable(tooSmall(edit->document()->defaultFont())));
    }

    // The candidate folder under a long home folder shows whole at 10 pixels or more: its path wraps, breaking the
    // long name, and its box and frame grow into the room below them.
    void aLongFolderPathStaysReadable()
    {
        Harness run;
        run.platform.candidateRootPath =
            QStringLiteral("/home/") + QString(54, QLatin1Char('a')) + QStringLiteral("/wexam");
        QVERIFY(run.show(QStringLiteral("Form16")));
        auto label = qobject_cast<forms::Label*>(run.control(QStringLiteral("Form16"), QStringLiteral("Label6")));
        QVERIFY(label);
        QVERIFY(forms::textOf(label).size() >= 75);
        QVERIFY2(hiddenInk(label).isEmpty(), qPrintable(hiddenInk(label)));
        QVERIFY2(tooSmall(shownFont(label)).isEmpty(), qPrintable(tooSmall(shownFont(label))));
        QWidget* question = run.control(QStringLiteral("Form16"), QStringLiteral("Text1"));
        QVERIFY(!label->parentWidget()->geometry().intersects(question->geometry()));
    }

    // A text far longer than its box is laid out only as far as the box shows: a typed text of 100,000 characters
    // takes no more of the layout than one of 10,000.
    void aLongTextIsLaidOutAsFarAsItShows()
    {
        const QFont font = forms::designFont(forms::face::Song, 12);
        for (bool wrap : {true, false}) {
            QList<qsizetype> laid;
            for (const QString& letter : {QStringLiteral("x"), QStringLiteral("题")}) {
                for (int length : {10000, 100000}) {
                    const forms::LaidOutText text =
                        forms::layOutPlainText(letter.repeated(length), font, 200, 40, Qt::AlignLeft, wrap, nullptr, 1);
                    QVERIFY(!text.whole);
                    laid << text.layout->text().size();
                }
            }
            QCOMPARE(laid[1], laid[0]);
            QCOMPARE(laid[3], laid[2]);
        }
    }

    // The design's blanks that filled a line up in its face are where it ended the line; other blanks stay.
    void paddingBlanksAreLineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lines");
        const QString lf = QString(QChar::LineSeparator);
        QTest::newRow("between ideographs") << QStringLiteral("用2B铅笔涂      写在答题卡上")
                                            << QStringLiteral("用2B铅笔涂") + lf + QStringLiteral("写在答题卡上");
        QTest::newRow("before a mark") << QStringLiteral("相应位置     上，")
                                       << QStringLiteral("相应位置") + lf + QStringLiteral("上，");
        QTest::newRow("one blank") << QStringLiteral("第1套 笔试") << QStringLiteral("第1套 笔试");
        QTest::newRow("between letters") << QStringLiteral("int  x;") << QStringLiteral("int  x;");
        QTest::newRow("opening a paragraph")
            << QStringLiteral("说明：\n    本部分") << QStringLiteral("说明：") + lf + QStringLiteral("    本部分");
    }

    void paddingBlanksAreLineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(QString, lines);
        QCOMPARE(forms::plainLines(text), lines);
    }

    // Lines break between words: a caption of a word or two stays whole, and a line that the width would end inside
    // a word ends before it where that costs no line.
    void linesBreakBetweenWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns");  // how many ideographs the width holds
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("填空题") << QStringLiteral("填空题") << 2 << QStringList{QStringLiteral("填空题")};
        QTest::newRow("评析") << QStringLiteral("评析") << 1 << QStringList{QStringLiteral("评析")};
        QTest::newRow("after a mark") << QStringLiteral("单击题号，查看试题评析") << 7
                                      << QStringList{QStringLiteral("单击题号，"), QStringLiteral("查看试题评析")};
        QTest::newRow("no lone last character") << QStringLiteral("程序设计基本概念") << 7
                                                << QStringList{QStringLiteral("程序设计基本"), QStringLiteral("概念")};
        // Where the width ends a line inside a run of ideographs, the break between words that lies back is not one
        // between a Latin letter and an ideograph; and where the width ends a line there, it ends at a break before.
        QTest::newRow("not inside C语言") << QStringLiteral("考试二级C语言程序设计") << 7
                                          << QStringList{QStringLiteral("考试二级C语言"), QStringLiteral("程序设计")};
        QTest::newRow("not inside 二级C") << QStringLiteral("等级考试二级C语言") << 6
                                          << QStringList{QStringLiteral("等级考试二"), QStringLiteral("级C语言")};
    }

    void linesBreakBetweenWords()
    {
        QFETCH(QString, text);
        QFETCH(int, columns);
        QFETCH(QStringList, lines);
        const QFont font = forms::designFont(forms::face::Song, 12);
        const int width = qCeil(QFontMetricsF(font).horizontalAdvance(QStringLiteral("国").repeated(columns))) + 1;
        const forms::LaidOutText laid =
            forms::layOutPlainText(text, font, width, 1000, Qt::AlignLeft, true, nullptr, 1);
        QStringList shown;
        for (int i = 0; i < laid.layout->lineCount(); ++i) {
            const QTextLine line = laid.layout->lineAt(i);
            shown << text.mid(line.textStart(), line.textLength()).trimmed();
        }
        QCOMPARE(shown, lines);
    }

    // A bold option of small ideographs wraps rather than drawing so small that it takes one line, where its strokes
    // fill in: two lines of ink with a blank row between them, as in a box three times as high at the size it draws in,
    // at 10 pixels or more and every stroke kept.
    void aBoldOptionWrapsBeforeItShrinks()
    {
        Harness run;
        QVERIFY(run.show(QStringLiteral("Form2")));
        QRadioButton* option = nullptr;
        for (QRadioButton* each : run.form(QStringLiteral("Form2"))->findChildren<QRadioButton*>()) {
            if (forms::textOf(each) == QStringLiteral("编译预处理和动态存储分配"))
                option = each;
        }
        QVERIFY(option);
        QVERIFY(option->font().bold());
        QVERIFY2(captionCut(option).isEmpty(), qPrintable(captionCut(option)));
        const Ink shown = inkFrom(shotOf(option, option->size()), option->size());
        int lines = 0;
        for (int y = 0; y < shown.rows.size(); ++y)
            lines += shown.rows[y] && (y == 0 || !shown.rows[y - 1]) ? 1 : 0;
        QCOMPARE(lines, 2);
    }
};

EXAM_TEST(LabelTextTest)
#include "tst_label_text.moc"
