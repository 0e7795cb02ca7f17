#include "forms/Label.h"

#include "forms/Design.h"
#include "forms/Ink.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOption>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>

namespace forms {

namespace {

// The smallest size a text is drawn at to show it whole.
constexpr int SmallestPixelSize = 4;
// The smallest size a learner reads.
constexpr int SmallestReadablePixelSize = 10;
// A caption of this many characters or fewer ("评析", "填空题", "返回") is one word or two: it is never split over
// two lines, but drawn smaller where it does not fit on one.
constexpr int UnsplitCaption = 4;
// How many characters a break goes back at most to fall between two words rather than inside one: a short word.
constexpr int ShortWord = 4;

// How far above the baseline the tallest glyphs of a font reach, and how far below it they reach, in pixels.
InkRows tallGlyphs(const QFont& font, const QPaintDevice* device, qreal dpr)
{
    InkRows ink = tallGlyphsInk(font, device, dpr);
    if (ink.isEmpty())
        ink = {-QFontInfo(font).pixelSize(), 0, 0, -1};
    return ink;
}

// How far apart the lines of a control's caption are: a font size, as a label's, or where the font's tall
// ideographs take as many rows or more, one blank row between them, so that two lines never touch.
int captionPitch(const QFont& font, const QPaintDevice* device, qreal dpr)
{
    const InkRows tall = tallGlyphs(font, device, dpr);
    return qMax(QFontInfo(font).pixelSize(), tall.last - tall.first + 2);
}

// The property of a container that a fit grew: its height before.
constexpr char DesignHeight[] = "forms_designHeight";
// The property of a container that grows for the text of a control inside it.
constexpr char GrowsForText[] = "forms_growsForText";

bool isIdeograph(QChar c)
{
    return c.script() == QChar::Script_Han;
}

// An ideograph, or a mark of Chinese text: its punctuation, quotes, ellipsis and dash, and the full-width forms.
bool isChinese(QChar c)
{
    const char16_t u = c.unicode();
    return isIdeograph(c) || (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF00 && u <= 0xFFEF) ||
           (u >= 0x2018 && u <= 0x201F) || u == 0x2026 || u == 0x2014;
}

// Whether a line of Chinese that ends after `before` ends between two words: after a mark or a blank, or after the
// particle and the conjunctions that close a phrase (的, 和, 与, 及, 或).
bool endsPhrase(QChar before)
{
    return before.isSpace() || (isChinese(before) && !isIdeograph(before)) ||
           QStringView(u"的和与及或").contains(before);
}

// A Latin letter or a digit: a part of a word that it makes with the ideographs beside it ("C语言", "二级C").
bool isLatinLetterOrDigit(QChar c)
{
    return c.isLetterOrNumber() && (c.script() == QChar::Script_Latin || c.script() == QChar::Script_Common);
}

// Whether a position lies inside a word where Chinese meets Latin: between an ideograph and a Latin letter or digit
// that touches it, in either order.
bool joinsWord(const QString& text, int position)
{
    if (position <= 0 || position >= text.size())
        return false;
    const QChar before = text.at(position - 1);
    const QChar after = text.at(position);
    return (isIdeograph(before) && isLatinLetterOrDigit(after)) || (isLatinLetterOrDigit(before) && isIdeograph(after));
}

// The breaks of a text between words that its script allows (Unicode's line breaking: never before a closing mark,
// never after an opening one), as QTextLayout keeps to them; but none inside a word of Chinese and Latin, which
// Unicode would break.
class BreakOpportunities {
public:
    explicit BreakOpportunities(const QString& text) : m_text(text), m_finder(QTextBoundaryFinder::Line, text) {}
    bool at(int position)
    {
        if (joinsWord(m_text, position))
            return false;
        m_finder.setPosition(position);
        return m_finder.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity;
    }

private:
    QString m_text;
    QTextBoundaryFinder m_finder;
};

// Where a typographer of Chinese ends a line that the width would end at `end`, inside a paragraph that goes on to
// `paragraphEnd` (its last character): where the width breaks a run of ideographs, and a break between two words lies
// at most a short word back, there (`words`); and never so that the paragraph's last line holds one character alone.
int typographersBreak(const QString& text, BreakOpportunities& breaks, int start, int end, int paragraphEnd, bool words)
{
    // A line that the width ends inside a word of Chinese and Latin ends at the last break before it, where there is
    // one on the line.
    if (joinsWord(text, end)) {
        for (int at = end - 1; at > start; --at) {
            if (breaks.at(at)) {
                end = at;
                break;
            }
        }
    }
    if (words && isIdeograph(text.at(end - 1)) && isIdeograph(text.at(end))) {
        for (int at = end - 1; at > start && at >= end - ShortWord; --at) {
            const QChar before = text.at(at - 1);
            if ((endsPhrase(before) || !isIdeograph(before)) && breaks.at(at))
                return at;
        }
    }
    if (paragraphEnd - end == 1 && !text.at(end).isSpace() && end - start > 2 && breaks.at(end - 1))
        return end - 1;
    return end;
}

// The lines of a text laid out as layOutLines lays them out.
struct Lines {
    QList<QTextLine> lines;
    bool movedForWords = false;
    bool stoppedBelow = false;  // text is left that would stand below the area
};

}  // namespace

LaidOutText::LaidOutText() = default;
LaidOutText::~LaidOutText() = default;
LaidOutText::LaidOutText(LaidOutText&&) noexcept = default;
LaidOutText& LaidOutText::operator=(LaidOutText&&) noexcept = default;

QString plainLines(QString text)
{
    for (QChar& c : text) {
        if (c == QLatin1Char('\n'))
            c = QChar::LineSeparator;
        else if (c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    }
    // A run of two blanks or more between two characters of Chinese is where the design ended a line: its blanks
    // filled the line up in the design's face. It is a line break, so that no hole stands inside a line in another
    // face.
    for (qsizetype i = 1; i + 2 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char(' ') || text.at(i + 1) != QLatin1Char(' ') || !isChinese(text.at(i - 1)))
            continue;
        qsizetype end = i;
        while (end < text.size() && text.at(end) == QLatin1Char(' '))
            ++end;
        if (end < text.size() && isChinese(text.at(end)))
            text.replace(i, end - i, QChar::LineSeparator);
        i = i + 1;
    }
    return text;
}

namespace {

// Lays the lines of a text out, each as wide as `width` (a caption of a few characters as wide as it is), broken as
// typographersBreak says (words or not), until a line would start below `rows` lines `pitch` apart.
// The most characters from `start` on, up to `end`, that a line `width` wide holds (one at least), by the advances of
// its characters one by one: the time it takes grows with the line, never with the text.
int fillingColumns(const QString& text, const QFontMetricsF& metrics, int start, int end, int width)
{
    qreal advance = 0;
    int at = start;
    while (at < end) {
        const int size = text.at(at).isHighSurrogate() && at + 1 < end ? 2 : 1;
        advance += metrics.horizontalAdvance(text.mid(at, size));
        if (advance > width)
            break;
        at += size;
    }
    return qMax(1, at - start);
}

// With `longWords`, a word longer than a whole line (a path, a typed run of letters) is broken: a line fills up to
// its width, where a line ending before such a word would stand short, ending after a separator or a blank should
// one lie at most a short word back, else where the width ends it.
Lines layOutLines(QTextLayout& layout, int width, int rows, int pitch, int tallTop, bool wrap, bool words,
                  bool longWords)
{
    const QString text = layout.text();
    BreakOpportunities breaks(text);
    const QFontMetricsF metrics(layout.font());
    Lines result;
    layout.beginLayout();
    int paragraphStart = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const int start = line.textStart();
        if (start > 0 && text.at(start - 1) == QChar::LineSeparator)
            paragraphStart = start;
        int paragraphEnd = int(text.indexOf(QChar::LineSeparator, start));
        if (paragraphEnd < 0)
            paragraphEnd = int(text.size());
        while (paragraphEnd > start && text.at(paragraphEnd - 1).isSpace())
            --paragraphEnd;
        // A caption of a few characters stays on one line, however wide.
        const QString paragraph = text.mid(paragraphStart, paragraphEnd - paragraphStart);
        const bool unsplit =
            wrap && start == paragraphStart && QString(paragraph).remove(QLatin1Char(' ')).size() <= UnsplitCaption;
        line.setLineWidth(unsplit ? qMax(qreal(width), metrics.horizontalAdvance(paragraph) + 1) : width);
        if (longWords && wrap && !unsplit && start + line.textLength() < paragraphEnd) {
            const int end = start + line.textLength();
            int nextBreak = end + 1;
            while (nextBreak < paragraphEnd && !breaks.at(nextBreak))
                ++nextBreak;
            const bool longWordNext = metrics.horizontalAdvance(text.mid(end, nextBreak - end)) > width;
            const bool insideWord = !breaks.at(end) && !isIdeograph(text.at(end - 1));
            if (longWordNext || insideWord) {
                const int fill = start + fillingColumns(text, metrics, start, paragraphEnd, width);
                int at = fill;
                for (int back = fill; back > start && back >= fill - ShortWord; --back) {
                    if (breaks.at(back)) {
                        at = back;
                        break;
                    }
                }
                if (at > end || insideWord)
                    line.setNumColumns(at - start, width);
            }
        }
        const int end = start + line.textLength();
        if (wrap && !unsplit && end < paragraphEnd && end > start) {
            const int better = typographersBreak(text, breaks, start, end, paragraphEnd, words);
            if (better != end)
                line.setNumColumns(better - start, width);
            result.movedForWords =
                result.movedForWords ||
                (words && better != typographersBreak(text, breaks, start, end, paragraphEnd, false));
        }
        result.lines << line;
        // A line whose tallest glyphs would start below the area is not drawn, nor anything after it.
        const int baseline = -tallTop + int(result.lines.size() - 1) * pitch;
        if (baseline + tallTop >= rows && line.textStart() + line.textLength() < text.size()) {
            result.stoppedBelow = true;
            break;
        }
    }
    layout.endLayout();
    return result;
}

}  // namespace

namespace {

LaidOutText layOut(const QString& text, const QFont& font, int width, int rows, Qt::Alignment alignment, bool wrap,
                   const QPaintDevice* device, qreal dpr, int pitch, bool beginningOnly, bool longWords)
{
    const InkRows tall = tallGlyphs(font, device, dpr);
    // A text far longer than the area can show is laid out from its beginning only, as far as surely fills the area
    // (every glyph that shows takes a pixel or more): the time it takes grows with the area, never with the text.
    // Should that beginning show whole (a text of characters that take no room), all of it is laid out.
    const qsizetype room = qsizetype(qMax(rows, 0) / qMax(pitch, 1) + 2) * (qMax(width, 0) + 2) * 2;
    QString shown = text;
    if (beginningOnly && text.size() > room) {
        qsizetype cut = room;
        if (text.at(cut - 1).isHighSurrogate())
            ++cut;
        shown = text.left(cut);
    }

    LaidOutText result;
    const auto lay = [&](const QString& laid, bool words, Lines* lines) {
        result.layout = std::make_unique<QTextLayout>(laid, font, device);
        QTextOption option(alignment & Qt::AlignHorizontal_Mask);
        option.setWrapMode(!wrap       ? QTextOption::ManualWrap
                           : longWords ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                       : QTextOption::WordWrap);
        result.layout->setTextOption(option);
        *lines = layOutLines(*result.layout, width, rows, pitch, tall.first, wrap, words, longWords);
    };
    Lines lines;
    lay(shown, true, &lines);
    if (lines.movedForWords) {
        // A break moved back between words must not cost a line: then the width's own breaks stand.
        Lines plain;
        LaidOutText withWords = std::move(result);
        lay(shown, false, &plain);
        if (plain.lines.size() >= lines.lines.size()) {
            result = std::move(withWords);
        } else {
            lines = plain;
        }
    }

    // The first baseline: as far below the top as the font's tall ideographs reach above it, or the first line's
    // own glyphs when they reach higher.
    QList<InkRows> ink;
    for (const QTextLine& line : std::as_const(lines.lines))
        ink << inkOf(line, dpr, line.naturalTextWidth() > width + 4 * pitch ? width : -1);
    // A text of Latin alone broken inside its words (a path) stands in the rows of its own ink: no ideograph of it
    // needs the room of the tall ones.
    const bool ownRows =
        longWords && std::none_of(shown.cbegin(), shown.cend(), isChinese) && !ink.isEmpty() && !ink.first().isEmpty();
    const int first = ownRows ? -ink.first().first
                              : qMax(-tall.first, ink.isEmpty() || ink.first().isEmpty() ? 0 : -ink.first().first);
    for (int i = 0; i < lines.lines.size(); ++i)
        lines.lines[i].setPosition(QPointF(0, first + i * pitch - lines.lines[i].ascent()));
    const int lastBaseline = first + qMax(0, int(lines.lines.size()) - 1) * pitch;
    result.extent = lastBaseline +
                    qMax(ownRows ? 0 : tall.last + 1, ink.isEmpty() || ink.last().isEmpty() ? 0 : ink.last().last + 1);

    // Whole: no line wider than the area (or, if its advance is, none of its ink outside it), and the ink of the
    // last line that has any above the bottom.
    // A centred or right-aligned line wider than the area is drawn from its left: it is not whole either.
    const bool aligned = alignment & (Qt::AlignHCenter | Qt::AlignRight);
    result.whole = !lines.stoppedBelow;
    for (int i = 0; i < lines.lines.size() && result.whole; ++i) {
        if (lines.lines[i].naturalTextWidth() <= width)
            continue;
        result.whole = ink[i].isEmpty() || (!aligned && ink[i].left >= 0 && ink[i].right < width);
    }
    for (int i = int(lines.lines.size()) - 1; i >= 0; --i) {
        if (ink[i].isEmpty())
            continue;
        result.inkBottom = first + i * pitch + ink[i].last;
        result.whole = result.whole && result.inkBottom < rows;
        break;
    }
    if (result.whole && shown.size() < text.size())
        return layOut(text, font, width, rows, alignment, wrap, device, dpr, pitch, false, longWords);
    return result;
}

}  // namespace

LaidOutText layOutPlainText(const QString& text, const QFont& font, int width, int rows, Qt::Alignment alignment,
                            bool wrap, const QPaintDevice* device, qreal dpr, int pitch)
{
    return layOut(text, font, width, rows, alignment, wrap, device, dpr,
                  pitch > 0 ? pitch : QFontInfo(font).pixelSize(), true, false);
}

LaidOutText fittedPlainText(const QString& text, const QFont& font, int width, int rows, Qt::Alignment alignment,
                            bool wrap, const QPaintDevice* device, qreal dpr, int smallestPixels, bool captionLines)
{
    // The result kept is the one of the font chosen, the last laid out.
    LaidOutText result;
    fittingFont(
        font,
        [&](const QFont& candidate) {
            const int size = QFontInfo(candidate).pixelSize();
            // A caption's lines stay as far apart as its font needs for them never to touch, whatever the box: a
            // box of any height draws it alike at a size. A word longer than a line breaks before its glyphs get
            // smaller.
            const int pitch = captionLines ? captionPitch(candidate, device, dpr) : size;
            for (const bool longWords : {false, true}) {
                if (longWords && !wrap)
                    continue;
                result = layOut(text, candidate, width, rows, alignment, wrap, device, dpr, pitch, true, longWords);
                if (result.whole)
                    return true;
            }
            return false;
        },
        smallestPixels);
    return result;
}

void growWithText(QWidget* container)
{
    container->setProperty(GrowsForText, true);
}

void DesignBox::fit(QWidget* control, const std::function<bool(const QSize&)>& readable)
{
    QWidget* container = control->parentWidget();
    if (!container)
        return;
    // A box placed anew since the last fit is the design box from now on.
    if (control->geometry() != m_fitted)
        m_design = control->geometry();
    // A container that an earlier fit grew is back at its own height: the text now may need less.
    if (const QVariant height = container->property(DesignHeight); height.isValid())
        container->resize(container->width(), height.toInt());
    const QRect box = m_design;
    control->setGeometry(box);
    m_fitted = box;
    if (readable(box.size()))
        return;
    // The free space: inside the container's contents (a frame's inside), up to the nearest control to the right of
    // the box and then below the box so widened. Controls that the design box already covers (a frame behind it)
    // stay covered.
    const QRect inside = container->contentsRect();
    QList<QRect> others;
    for (QObject* child : container->children()) {
        auto sibling = qobject_cast<QWidget*>(child);
        if (sibling && sibling != control && !sibling->isHidden() && !sibling->geometry().intersects(box))
            others << sibling->geometry();
    }
    int right = qMax(box.right(), inside.right());
    for (const QRect& other : others) {
        if (other.top() <= box.bottom() && other.bottom() >= box.top() && other.left() > box.right())
            right = qMin(right, other.left() - 1);
    }
    int bottom = qMax(box.bottom(), inside.bottom());
    for (const QRect& other : others) {
        if (other.left() <= right && other.right() >= box.left() && other.top() > box.bottom())
            bottom = qMin(bottom, other.top() - 1);
    }
    // As little as the text needs: wider first, then taller; or all the space there is. A box that shows its text at
    // a size shows it in any larger one: the least is found by halving.
    const auto least = [&](int from, int to, const std::function<QSize(int)>& box) {
        while (from < to) {
            const int middle = from + (to - from) / 2;
            if (readable(box(middle)))
                to = middle;
            else
                from = middle + 1;
        }
        return from;
    };
    const int widest = right - box.left() + 1;
    const int tallest = bottom - box.top() + 1;
    QSize fitted(widest, tallest);
    if (widest > box.width() && readable(QSize(widest, box.height())))
        fitted = QSize(least(box.width() + 1, widest, [&](int w) { return QSize(w, box.height()); }), box.height());
    else if (tallest > box.height() && readable(QSize(widest, tallest)))
        fitted = QSize(widest, least(box.height() + 1, tallest, [&](int h) { return QSize(widest, h); }));
    else if (bottom == inside.bottom() && container->property(GrowsForText).toBool() && container->parentWidget()) {
        // Not even all the room of its container shows the text, and nothing stands below the box in it: a
        // container that may (growWithText) grows down into the free space below it in its own, as far as the text
        // needs.
        QWidget* outer = container->parentWidget();
        const QRect frame = container->geometry();
        int below = outer->contentsRect().bottom();
        for (QObject* child : outer->children()) {
            auto sibling = qobject_cast<QWidget*>(child);
            if (sibling && sibling != container && !sibling->isHidden() && sibling->geometry().top() > frame.bottom() &&
                sibling->geometry().left() <= frame.right() && sibling->geometry().right() >= frame.left())
                below = qMin(below, sibling->geometry().top() - 1);
        }
        const int room = below - frame.bottom();
        if (room > 0 && readable(QSize(widest, tallest + room))) {
            const int extra = least(1, room, [&](int more) { return QSize(widest, tallest + more); });
            if (!container->property(DesignHeight).isValid())
                container->setProperty(DesignHeight, frame.height());
            container->resize(frame.width(), frame.height() + extra);
            fitted = QSize(widest, tallest + extra);
        }
    }
    control->resize(fitted);
    m_fitted = control->geometry();
}

bool Caption::readable(const QWidget& owner, const QString& text, const QRect& inside, Qt::Alignment alignment)
{
    QFont font = owner.font();
    const int size = qMin(SmallestReadablePixelSize, QFontInfo(font).pixelSize());
    font.setPixelSize(size);
    return fittedPlainText(plainLines(text), font, inside.width(), inside.height(), alignment, true, &owner,
                           owner.devicePixelRatioF(), size, true)
        .whole;
}

Caption::Caption() = default;
Caption::~Caption() = default;

void Caption::draw(QPainter& painter, const QWidget& owner, const QString& text, const QRect& inside,
                   Qt::Alignment alignment, const QColor& colour)
{
    const QFont font = owner.font();
    const qreal dpr = owner.devicePixelRatioF();
    const QString key = QStringList{text,
                                    font.key(),
                                    QString::number(inside.width()),
                                    QString::number(inside.height()),
                                    QString::number(int(alignment)),
                                    QString::number(dpr)}
                            .join(QChar::Null);
    if (!m_text.layout || key != m_key) {
        m_key = key;
        m_text = fittedPlainText(plainLines(text), font, inside.width(), inside.height(), alignment, true, &owner, dpr,
                                 qMin(SmallestReadablePixelSize, QFontInfo(font).pixelSize()), true);
    }
    // Centred in the area's height, as far as the ink of its last line stays inside it.
    const int room = inside.height() - m_text.extent;
    const int below = m_text.inkBottom < 0 ? room : inside.height() - 1 - m_text.inkBottom;
    const int offset = qMax(0, qMin(room / 2, below));
    painter.save();
    painter.setPen(colour);
    painter.setClipRect(inside);
    m_text.layout->draw(&painter, QPointF(inside.left(), inside.top() + offset));
    painter.restore();
}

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

const QTextLayout& Label::laidOut(const QRect& area) const
{
    const QString key = QStringList{text(),
                                    font().key(),
                                    QString::number(area.width()),
                                    QString::number(height() - area.top()),
                                    QString::number(int(alignment())),
                                    QString::number(wordWrap()),
                                    QString::number(devicePixelRatioF())}
                            .join(QChar::Null);
    if (m_layout && key == m_layoutKey)
        return *m_layout;
    m_layoutKey = key;
    // A text the box cannot hold is drawn at the largest smaller size that shows it whole (or the smallest tried).
    // Glyphs that reach below their line may cover the lower border.
    m_layout = fittedPlainText(plainLines(text()), font(), area.width(), height() - area.top(), alignment(), wordWrap(),
                               this, devicePixelRatioF(), SmallestPixelSize)
                   .layout;
    return *m_layout;
}

bool Label::readableIn(const QSize& size) const
{
    QRect area = textRect();
    area.setRight(area.right() + size.width() - width());
    QFont readable = font();
    if (QFontInfo(readable).pixelSize() > SmallestReadablePixelSize)
        readable.setPixelSize(SmallestReadablePixelSize);
    return fittedPlainText(plainLines(text()), readable, area.width(), size.height() - area.top(), alignment(),
                           wordWrap(), this, devicePixelRatioF(), QFontInfo(readable).pixelSize())
        .whole;
}

void Label::fitBoxToText()
{
    m_box.fit(this, [this](const QSize& size) { return text().isEmpty() || readableIn(size); });
}

void Label::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    fitBoxToText();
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
