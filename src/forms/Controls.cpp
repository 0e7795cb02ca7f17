#include "forms/Controls.h"

#include "forms/Design.h"
#include "forms/Ink.h"

#include <QAbstractItemDelegate>
#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>

namespace forms {

ClickableLabel::ClickableLabel(QWidget* parent) : Label(parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    Label::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    Label::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_pressed = false;
    event->accept();
}

bool OptionButton::hitButton(const QPoint& position) const
{
    return rect().contains(position);
}

QRect OptionButton::captionArea(const QSize& size) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = QRect(QPoint(0, 0), size);
    // An option button has no edge to keep clear of above and below: its caption may take its whole height.
    return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this).adjusted(1, 0, -1, 0);
}

void OptionButton::fitBoxToText()
{
    m_box.fit(this, [this](const QSize& size) {
        return textOf(this).isEmpty() || Caption::readable(*this, textOf(this), captionArea(size), Qt::AlignLeft);
    });
}

void OptionButton::showEvent(QShowEvent* event)
{
    QRadioButton::showEvent(event);
    fitBoxToText();
}

void OptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_RadioButton, option);
    m_caption.draw(painter, *this, textOf(this), captionArea(size()), Qt::AlignLeft,
                   palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
}

namespace {

// The push button of every window: its caption drawn as a Caption, centred, wrapped inside the button, and drawn
// smaller only where the wrapped text still does not fit (never under 10 pixels); where it cannot show whole at
// 10 pixels, its box grows (DesignBox).
class Button : public QPushButton, public FitsBoxToText {
public:
    using QPushButton::QPushButton;

    void fitBoxToText() override
    {
        m_box.fit(this, [this](const QSize& size) {
            return textOf(this).isEmpty() ||
                   Caption::readable(*this, textOf(this), captionArea(size), Qt::AlignHCenter);
        });
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QPushButton::showEvent(event);
        fitBoxToText();
    }
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        m_caption.draw(painter, *this, textOf(this), captionArea(size()), Qt::AlignHCenter,
                       palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    }

private:
    QRect captionArea(const QSize& size) const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.rect = QRect(QPoint(0, 0), size);
        // A pixel clear of the bevel.
        return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(1, 1, -1, -1);
    }

    Caption m_caption;
    DesignBox m_box;
};

}  // namespace

Line::Line(QWidget* parent, int x1, int y1, int x2, int y2, const QColor& color, int width)
    : QWidget(parent), m_color(color), m_width(qMax(1, width))
{
    const QPoint a(twips(x1), twips(y1));
    const QPoint b(twips(x2), twips(y2));
    const int pad = m_width;
    const QRect bounds = QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad);
    setGeometry(bounds);
    m_from = a - bounds.topLeft();
    m_to = b - bounds.topLeft();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(m_color, m_width));
    painter.drawLine(m_from, m_to);
}

namespace {

template <class T> T* named(T* widget, const QString& name, Box box)
{
    widget->setObjectName(name);
    placeTwips(widget, box.left, box.top, box.width, box.height);
    return widget;
}

Qt::Alignment qtAlignment(int alignment)
{
    switch (alignment) {
    case AlignRight:
        return Qt::AlignRight;
    case AlignCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

}  // namespace

void setAlignment(QWidget* control, int alignment)
{
    if (auto label = qobject_cast<QLabel*>(control)) {
        label->setAlignment(qtAlignment(alignment) | Qt::AlignTop);
    } else if (auto edit = qobject_cast<QTextEdit*>(control)) {
        // The default option aligns every paragraph that has no alignment of its own, now and after each new text.
        QTextOption option = edit->document()->defaultTextOption();
        option.setAlignment(qtAlignment(alignment));
        edit->document()->setDefaultTextOption(option);
    } else if (auto line = qobject_cast<QLineEdit*>(control)) {
        line->setAlignment(qtAlignment(alignment) | Qt::AlignVCenter);
    }
}

int alignment(const QWidget* control)
{
    Qt::Alignment value;
    if (auto label = qobject_cast<const QLabel*>(control))
        value = label->alignment();
    else if (auto edit = qobject_cast<const QTextEdit*>(control))
        value = edit->document()->defaultTextOption().alignment();
    else if (auto line = qobject_cast<const QLineEdit*>(control))
        value = line->alignment();
    if (value & Qt::AlignHCenter)
        return AlignCenter;
    if (value & Qt::AlignRight)
        return AlignRight;
    return AlignLeft;
}

namespace {

template <class LabelClass>
LabelClass* addLabelOf(QWidget* parent, const QString& name, const QString& caption, Box box)
{
    auto label = named(new LabelClass(parent), name, box);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextOf(label, caption);
    return label;
}

}  // namespace

Label* addLabel(QWidget* parent, const QString& name, const QString& caption, Box box)
{
    return addLabelOf<Label>(parent, name, caption, box);
}

ClickableLabel* addClickableLabel(QWidget* parent, const QString& name, const QString& caption, Box box)
{
    return addLabelOf<ClickableLabel>(parent, name, caption, box);
}

void setLabelBorder(QLabel* label)
{
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption, Box box)
{
    auto button = named(new Button(parent), name, box);
    setTextOf(button, caption);
    button->setAutoDefault(false);
    return button;
}

QPushButton* addColourButton(QWidget* parent, const QString& name, const QString& caption, Box box, const QColor& back)
{
    QPushButton* button = addButton(parent, name, caption, box);
    setBackColor(button, back);
    return button;
}

QLineEdit* addTextBox(QWidget* parent, const QString& name, const QString& text, Box box)
{
    auto edit = named(new QLineEdit(parent), name, box);
    setCodeFace(edit);
    edit->setMaxLength(TypingLimit);
    edit->setText(text);
    edit->setCursorPosition(0);
    return edit;
}

namespace {

// The smallest size a learner reads.
constexpr int SmallestReadablePixelSize = 10;

// A row of the text area of a multi-line box kept clear above its first line and below its last: the design's boxes
// had a border a pixel wider than the style's.
constexpr int TextAreaInset = 1;

// How the lines of a multi-line box in a font stand: `pitch` pixels apart, the first `top` pixels below the top of
// the document (its first baseline then on a whole pixel).
struct LineSpacing {
    int pitch = 0;
    qreal top = 0;
};

// Where a line stands in a slot of a fixed height, as the text document places it: its baseline below the slot's top,
// and the height the line takes by its face's own measure. Measured once for each font and height.
struct SlotPlace {
    qreal baseline = 0;
    int natural = 0;
};

SlotPlace slotPlace(const QFont& font, int pitch)
{
    static QHash<QString, SlotPlace> known;
    const QString key = font.key() + QLatin1Char('/') + QString::number(pitch);
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    QTextDocument probe;
    probe.setDefaultFont(font);
    probe.setDocumentMargin(0);
    probe.setPlainText(QStringLiteral("国真题答考试Agy"));
    probe.documentLayout()->documentSize();
    const int natural = qCeil(probe.begin().layout()->lineAt(0).height());
    QTextCursor all(&probe);
    all.select(QTextCursor::Document);
    QTextBlockFormat lines;
    lines.setLineHeight(pitch, QTextBlockFormat::FixedHeight);
    all.mergeBlockFormat(lines);
    probe.documentLayout()->documentSize();
    const QTextLine line = probe.begin().layout()->lineAt(0);
    const SlotPlace place{probe.documentLayout()->blockBoundingRect(probe.begin()).top() + line.y() + line.ascent(),
                          natural};
    known.insert(key, place);
    return place;
}

// The lines of a box whose text area is `height` pixels high, in a font: the design's faces set a line a font size
// high, and the box shows as many lines as they did where it can; the lines stand as far apart as the face's own line
// height, or as much less as that takes, but never closer than `closest`, which keeps each line in its own place.
// `reach` is the rows that a line inks, below and above its baseline. A box that then shows fewer lines scrolls.
LineSpacing linesFor(const QFont& font, int height, int closest, const InkRows& reach)
{
    const int size = QFontInfo(font).pixelSize();
    const int lines = qMax(1, (height - 2 * TextAreaInset) / qMax(size, 1));
    const auto spacing = [&](int pitch) {
        const qreal baseline = slotPlace(font, pitch).baseline;
        const int first = qMax(TextAreaInset - reach.first, qCeil(baseline));
        return std::pair{LineSpacing{pitch, first - baseline}, first + (lines - 1) * pitch + reach.last};
    };
    for (int pitch = qMax(closest, slotPlace(font, size).natural); pitch > closest; --pitch) {
        const auto [fit, bottom] = spacing(pitch);
        if (bottom <= height - 1 - TextAreaInset)
            return fit;
    }
    return spacing(closest).first;
}

// A multi-line text box. Its lines stand as the design's faces set them, as many in its height as they showed
// (linesFor): the faces that stand in for them draw taller lines, and a box of the design would show fewer. A locked
// box shows the text that the program puts in it at its font's size, or where that takes more lines than it shows,
// at the largest smaller size (never under 10 pixels) that shows it all at first sight; a text that not even that
// shows stays at its size and scrolls. Its font stays the design's; the document draws in the size chosen.
// In a locked box the blanks that open a paragraph keep their line to themselves when the word after them does not
// fit on it, and the word starts the next one, so that it stays inside the box. Qt keeps the first word of a line on
// it however wide the blanks before it are, and lets it run out of the box; it breaks after blanks only when they are
// wider than the line by themselves. So such blanks are spaced apart (they show nothing) just enough to be; the text
// itself stays as it is. A box that is not locked takes TypingLimit characters: a paste or a drop is cut to the room
// left before it goes in, and whatever else goes past the limit (a key, an input method) loses what it added beyond
// it.
class TextBox : public QTextEdit {
public:
    explicit TextBox(QWidget* parent) : QTextEdit(parent)
    {
        connect(this, &QTextEdit::textChanged, this, &TextBox::keepWithinLimit);
        connect(this, &QTextEdit::textChanged, this, &TextBox::fitText);
    }

protected:
    void insertFromMimeData(const QMimeData* source) override
    {
        const int length = document()->characterCount() - 1;
        const int room = qMax(0, TypingLimit - length + int(textCursor().selectedText().size()));
        QString text = source->text();
        if (text.size() > room)
            text.truncate(room > 0 && text.at(room - 1).isHighSurrogate() ? room - 1 : room);
        QMimeData within;
        within.setText(text);
        QTextEdit::insertFromMimeData(&within);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QTextEdit::resizeEvent(event);
        fitText();
    }
    void changeEvent(QEvent* event) override
    {
        QTextEdit::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::ReadOnlyChange)
            fitText();
    }
    // A line is shown whole or not at all: one that the top or the bottom of the text area would cut (a box scrolled
    // part of a line) is left blank until scrolling brings all of it in. A box too low for any whole line shows what
    // it can. A line's rows are those of its ink: of the font's tallest ideographs, or at an edge of its own.
    void paintEvent(QPaintEvent* event) override
    {
        QTextEdit::paintEvent(event);
        const int height = viewport()->height();
        const int scrolled = verticalScrollBar()->value();
        const qreal dpr = devicePixelRatioF();
        InkRows tall = tallGlyphsInk(document()->defaultFont(), this, dpr);
        if (tall.isEmpty())
            tall = {-QFontInfo(document()->defaultFont()).pixelSize(), 0, 0, -1};
        struct Band {
            int top;
            int bottom;
            bool whole;
        };
        QList<Band> bands;
        QAbstractTextDocumentLayout* layout = document()->documentLayout();
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            const QRectF place = layout->blockBoundingRect(block);
            if (place.bottom() - scrolled + height <= 0 || place.top() - scrolled >= 2 * height || !block.layout())
                continue;
            for (int i = 0; i < block.layout()->lineCount(); ++i) {
                const QTextLine line = block.layout()->lineAt(i);
                const int baseline = qRound(place.top() + line.y() + line.ascent()) - scrolled;
                Band band{baseline + tall.first, baseline + tall.last, true};
                // A line near an edge: its own ink tells (a line of Latin reaches less far, a bracket further).
                const int near = QFontInfo(document()->defaultFont()).pixelSize();
                if (band.bottom >= -near && band.top < height + near &&
                    (band.top < near || band.bottom >= height - near)) {
                    const InkRows own = inkOf(line, dpr, viewport()->width());
                    if (own.isEmpty())
                        continue;
                    band.top = baseline + own.first;
                    band.bottom = baseline + own.last;
                }
                if (band.bottom < 0 || band.top >= height) {
                    if (band.top < height + height / 2 && band.bottom > -height / 2)
                        bands << Band{band.top, band.bottom, false};
                    continue;
                }
                band.whole = band.top >= 0 && band.bottom < height;
                bands << band;
            }
        }
        bool anyWhole = false;
        for (const Band& band : std::as_const(bands))
            anyWhole = anyWhole || (band.whole && band.bottom >= 0 && band.top < height);
        if (!anyWhole)
            return;
        QPainter painter(viewport());
        for (int i = 0; i < bands.size(); ++i) {
            if (bands[i].whole || bands[i].bottom < 0 || bands[i].top >= height)
                continue;
            // Its rows and those between it and its neighbours, less the rows of a whole line beside it.
            int top = i > 0 ? bands[i - 1].bottom + 1 : 0;
            int bottom = i + 1 < bands.size() ? bands[i + 1].top - 1 : height - 1;
            top = qMin(top, bands[i].top);
            bottom = qMax(bottom, bands[i].bottom);
            if (i > 0 && bands[i - 1].whole)
                top = qMax(top, bands[i - 1].bottom + 1);
            if (i + 1 < bands.size() && bands[i + 1].whole)
                bottom = qMin(bottom, bands[i + 1].top - 1);
            top = qMax(top, 0);
            bottom = qMin(bottom, height - 1);
            if (top <= bottom)
                painter.fillRect(QRect(0, top, viewport()->width(), bottom - top + 1), palette().color(QPalette::Base));
        }
    }

private:
    // Takes back what went past the limit: the characters just before the cursor, where they came in, and those at
    // the end for what is left.
    void keepWithinLimit()
    {
        const int excess = document()->characterCount() - 1 - TypingLimit;
        if (isReadOnly() || excess <= 0)
            return;
        QTextCursor cut = textCursor();
        const int end = cut.position();
        int before = qMin(excess, end);
        if (before < end && document()->characterAt(end - before).isLowSurrogate())
            ++before;
        cut.joinPreviousEditBlock();
        cut.setPosition(end - before);
        cut.setPosition(end, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
        if (excess > before) {
            cut.movePosition(QTextCursor::End);
            cut.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, excess - before);
            cut.removeSelectedText();
        }
        cut.endEditBlock();
    }

    // Lays the text out in the size that the box shows it in, and its lines as the design's faces stood them.
    void fitText()
    {
        if (m_busy || document()->textWidth() <= 0)
            return;
        const QScopedValueRollback<bool> guard(m_busy, true);
        const QFont own = font();
        if (!isReadOnly()) {
            drawIn(own);
            return;
        }
        const QFont chosen = fittingFont(
            own,
            [this](const QFont& candidate) {
                drawIn(candidate);
                return showsAll();
            },
            qMin(SmallestReadablePixelSize, QFontInfo(own).pixelSize()));
        if (chosen != own && !showsAll())
            drawIn(own);
    }

    // The text in a font, its lines spaced for it.
    void drawIn(const QFont& drawn)
    {
        QTextDocument* text = document();
        if (text->defaultFont() != drawn)
            text->setDefaultFont(drawn);
        InkRows reach;
        const int closest = closestPitch(&reach);
        const LineSpacing spacing = linesFor(drawn, viewport()->height(), closest, reach);
        // The document ends a pixel below its last line's slot: the text document lets the last line of a paragraph
        // take the height its face gives it, whatever its slot.
        const qreal bottom = TextAreaInset - qMax(0, slotPlace(drawn, spacing.pitch).natural - spacing.pitch);
        QTextFrameFormat frame = text->rootFrame()->frameFormat();
        bool stale = frame.topMargin() != spacing.top || frame.bottomMargin() != bottom;
        for (QTextBlock block = text->begin(); block.isValid() && !stale; block = block.next()) {
            const QTextBlockFormat format = block.blockFormat();
            stale = format.lineHeightType() != QTextBlockFormat::FixedHeight || format.lineHeight() != spacing.pitch;
        }
        if (stale) {
            frame.setTopMargin(spacing.top);
            frame.setBottomMargin(bottom);
            QTextBlockFormat lines;
            lines.setLineHeight(spacing.pitch, QTextBlockFormat::FixedHeight);
            QTextCursor all(text);
            // The learner's steps of undo stay as they were: the spacing goes with the last of them, or, in a text
            // that the program has just put in (none to undo), is no step at all.
            const bool steps = text->isUndoRedoEnabled() && text->availableUndoSteps() > 0;
            if (steps)
                all.joinPreviousEditBlock();
            else
                text->setUndoRedoEnabled(false);
            text->rootFrame()->setFrameFormat(frame);
            all.select(QTextCursor::Document);
            all.mergeBlockFormat(lines);
            if (steps)
                all.endEditBlock();
            else
                text->setUndoRedoEnabled(true);
        }
        layOutLeadingBlanks();
    }

    // How close the lines of the text may stand in the font that the document draws in, so that each stays in its own
    // place: no glyph of a line, in whatever face of the font draws it (an underscore, a "g", a bracket of the code
    // face), reaches into the rows of the next, and a blank row stands between the ideographs of two lines. Each line
    // is measured as the document lays it out (a mark between ideographs may take another face than between letters);
    // the document stands the baselines a pitch apart, but a line's baseline as much higher in its slot as its faces
    // ask for leading. A box that takes typing keeps its lines where they stand whatever is typed: it measures the
    // font, not the text. Sets the rows that a line inks, around its baseline.
    int closestPitch(InkRows* reach) const
    {
        QTextDocument* text = document();
        const QFont drawn = text->defaultFont();
        const qreal dpr = devicePixelRatioF();
        const int size = QFontInfo(drawn).pixelSize();
        InkRows ideographs =
            isReadOnly() ? ideographsInk(text->toPlainText(), drawn, this, dpr) : tallGlyphsInk(drawn, this, dpr);
        if (ideographs.isEmpty())
            ideographs = {-size, 0, 0, -1};
        *reach = united(reachingGlyphsInk(drawn, this, dpr), ideographs);
        int closest = std::max({size, ideographs.last - ideographs.first + 2, reach->last - reach->first + 1});
        if (!isReadOnly())
            return closest;
        text->documentLayout()->documentSize();
        bool first = true;
        qreal leading = 0;
        int bottom = 0;  // the lowest row of ink of the line before, below its baseline
        for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            for (int i = 0; layout && i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const InkRows own = inkOf(line, dpr, viewport()->width());
                *reach = united(*reach, own);
                const qreal raised = qMax(line.leading(), qreal(0)) - leading;
                if (!first) {
                    closest = qMax(closest, qCeil(ideographs.last - ideographs.first + 2 + raised));
                    if (!own.isEmpty())
                        closest = qMax(closest, qCeil(bottom - own.first + 1 + raised));
                }
                first = false;
                leading = qMax(line.leading(), qreal(0));
                bottom = own.isEmpty() ? ideographs.last : qMax(own.last, ideographs.last);
            }
        }
        return closest;
    }

    // Whether all of the text shows in the box unscrolled: the ink of its last line, and the font's tallest
    // ideographs, above the bottom of its text area.
    bool showsAll() const
    {
        QTextDocument* text = document();
        QAbstractTextDocumentLayout* layout = text->documentLayout();
        layout->documentSize();
        const QTextBlock last = text->lastBlock();
        if (!last.layout() || last.layout()->lineCount() == 0)
            return true;
        const QTextLine line = last.layout()->lineAt(last.layout()->lineCount() - 1);
        const InkRows tall = tallGlyphsInk(text->defaultFont(), this, devicePixelRatioF());
        const InkRows own = inkOf(line, devicePixelRatioF(), viewport()->width());
        const int baseline = qRound(layout->blockBoundingRect(last).top() + line.y() + line.ascent());
        const int depth = qMax(tall.isEmpty() ? 0 : tall.last, own.isEmpty() ? 0 : own.last);
        return baseline + depth <= viewport()->height() - 1 - TextAreaInset;
    }

    void layOutLeadingBlanks()
    {
        if (!isReadOnly() || document()->textWidth() <= 0)
            return;
        QTextDocument* text = document();
        for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
            const QString paragraph = block.text();
            int blanks = 0;
            while (blanks < paragraph.size() && paragraph.at(blanks).isSpace())
                ++blanks;
            if (blanks == 0 || blanks == paragraph.size())
                continue;
            QTextCursor run(block);
            run.setPosition(block.position() + blanks, QTextCursor::KeepAnchor);
            QTextCharFormat spacing;
            spacing.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            spacing.setFontLetterSpacing(0);
            if (run.charFormat().fontLetterSpacing() != 0)
                run.mergeCharFormat(spacing);
            text->documentLayout()->documentSize();
            const QTextLayout* layout = block.layout();
            if (layout->lineCount() == 0)
                continue;
            const QTextBlockFormat format = block.blockFormat();
            const QTextFrameFormat frame = text->rootFrame()->frameFormat();
            const qreal lineWidth = text->textWidth() - frame.leftMargin() - frame.rightMargin() - format.leftMargin() -
                                    format.rightMargin() - format.textIndent();
            const QTextLine first = layout->lineAt(0);
            if (first.textLength() <= blanks || first.naturalTextWidth() <= lineWidth)
                continue;
            const qreal blanksWidth = qAbs(first.cursorToX(blanks) - first.cursorToX(0));
            spacing.setFontLetterSpacing(qFloor((lineWidth - blanksWidth) / blanks) + 1);
            run.mergeCharFormat(spacing);
        }
    }

    bool m_busy = false;
};

}  // namespace

QTextEdit* addMultiLineBox(QWidget* parent, const QString& name, const QString& text, Box box, bool locked)
{
    auto edit = named(new TextBox(parent), name, box);
    edit->setAcceptRichText(false);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(QTextEdit::WidgetWidth);
    edit->setReadOnly(locked);
    if (locked)
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTextOf(edit, text);
    return edit;
}

namespace {

// A frame that shows its own back colour inside. The style's panel shades the inside of a group box a little,
// so that a label in the frame's colour would stand out from it as a lighter patch; the inside is painted
// over in the back colour, the edge stays as the style draws it.
class Frame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QGroupBox::paintEvent(event);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
        const int edge = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) + 1;
        const QRect caption = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        const QColor ground = palette().color(QPalette::Window);
        QPainter painter(this);
        int insideTop = frame.top() + edge;
        if (!title().isEmpty()) {
            // The style draws a captioned frame's top edge below the caption, across the first row of what the
            // frame holds; the design's frames draw it through the caption's middle, as a frame without a caption
            // draws its own at its top. That edge goes there instead: the one below is covered by the inside, and
            // the sides down to where the style's own start are drawn anew (the rows of its corners first cleared).
            const int top = caption.center().y();
            const int below = styleTopEdge(option, frame) + CornerRows;
            painter.fillRect(QRect(frame.left(), frame.top(), edge, below - frame.top() + 1), ground);
            painter.fillRect(QRect(frame.right() - edge + 1, frame.top(), edge, below - frame.top() + 1), ground);
            QRegion band(QRect(frame.left(), frame.top(), frame.width(), below - frame.top() + 1));
            band -= caption.adjusted(-2, 0, 2, 0);
            painter.setClipRegion(band);
            if (!m_untitled)
                m_untitled = std::make_unique<QGroupBox>();
            QStyleOptionFrame edgeOption;
            edgeOption.initFrom(this);
            edgeOption.rect =
                QRect(frame.left(), top - UntitledMargin, frame.width(), frame.bottom() - top + UntitledMargin + 1);
            style()->drawPrimitive(QStyle::PE_FrameGroupBox, &edgeOption, &painter, m_untitled.get());
            insideTop = top + edge;
        }
        // The inside of the panel: its frame less the frame's edge, and less the caption.
        QRegion inside(QRect(QPoint(frame.left() + edge, insideTop), frame.bottomRight() - QPoint(edge, edge)));
        if (!title().isEmpty())
            inside -= caption;
        painter.setClipRegion(inside);
        painter.fillRect(rect(), ground);
    }

private:
    // How far below its rectangle's top the style draws the top edge of a frame without a caption, and how many rows
    // the rounded corners of its edges take.
    static constexpr int UntitledMargin = 4;
    static constexpr int CornerRows = 6;

    // The row of the frame's top edge as the style draws it: the first row it inks in a column clear of the corners
    // and of a caption at the left. Found once for each size, caption and font.
    int styleTopEdge(const QStyleOptionGroupBox& option, const QRect& frame) const
    {
        const QString key = QStringLiteral("%1x%2/%3/%4").arg(width()).arg(height()).arg(title(), font().key());
        if (key == m_topEdgeKey)
            return m_topEdge;
        m_topEdgeKey = key;
        m_topEdge = frame.top();
        if (frame.width() < 24 || frame.height() < 4)
            return m_topEdge;
        QImage drawn(size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            QStyleOptionGroupBox edgeOnly = option;
            edgeOnly.subControls = QStyle::SC_GroupBoxFrame;
            style()->drawComplexControl(QStyle::CC_GroupBox, &edgeOnly, &painter, this);
        }
        const int x = frame.right() - 12;
        for (int y = frame.top(); y < frame.top() + frame.height() / 2; ++y) {
            if (qAlpha(drawn.pixel(x, y)) != 0) {
                m_topEdge = y;
                break;
            }
        }
        return m_topEdge;
    }

    mutable QString m_topEdgeKey;
    mutable int m_topEdge = 0;
    // A frame without a caption, for the style to draw an edge as it draws such a frame's.
    mutable std::unique_ptr<QGroupBox> m_untitled;
};

}  // namespace

QGroupBox* addFrame(QWidget* parent, const QString& name, const QString& caption, Box box)
{
    auto frame = named(new Frame(parent), name, box);
    setTextOf(frame, caption);
    return frame;
}

QRadioButton* addOptionButton(QWidget* parent, const QString& name, const QString& caption, Box box)
{
    auto option = named(new OptionButton(parent), name, box);
    setTextOf(option, caption);
    return option;
}

namespace {

// The edit field of every editable combo box. It tells the end of typing (Return, loss of focus), after
// which the box selects a typed item by itself: that is no pick from the list.
class PickOnlyField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    bool finishingEdit() const { return m_finishing; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QScopedValueRollback<bool> guard(m_finishing,
                                               event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
        QLineEdit::keyPressEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        const QScopedValueRollback<bool> guard(m_finishing, true);
        QLineEdit::focusOutEvent(event);
    }

private:
    bool m_finishing = false;
};

// Whether the box's item was just picked from its list (or stepped to with an arrow key): the box's own choice of
// a typed item at the end of typing is none.
bool pickedFromList(const QComboBox* combo)
{
    // A box that takes no typing has no edit field: every activation is a pick.
    const auto field = dynamic_cast<const PickOnlyField*>(combo->lineEdit());
    return !field || !field->finishingEdit();
}

// Selects the text of a box's edit field as a pick leaves it: all of it, the cursor at its beginning.
void selectPicked(QLineEdit* field)
{
    field->setSelection(int(field->text().size()), -int(field->text().size()));
}

// A drop-down box whose current item is the item it shows: the first item of the text in its field, or none when no
// item has that text. A key (up, down, page up, page down) or a turn of the wheel steps from it, and the list opens
// on it. Qt keeps the item last picked or set as the current one while the program writes another text into the
// field or the learner types one, and steps from that; it also puts an item's text into the field when the first
// items come into an empty list, or when items go. Here a change of the list never changes the text.
// Space above and below the ink of a row of a drop-down list.
constexpr int DropDownRowSpace = 2;

// The rows of a drop-down list as the style draws them, each with room above and below its ink: that of the font's
// tallest ideographs and of the row's own text.
class RoomyRows : public QAbstractItemDelegate {
public:
    RoomyRows(QAbstractItemDelegate* style, QObject* parent) : QAbstractItemDelegate(parent), m_style(style) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_style->paint(painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = m_style->sizeHint(option, index);
        const QFont font = option.font;
        const qreal dpr = option.widget ? option.widget->devicePixelRatioF() : 1.0;
        const InkRows tall = tallGlyphsInk(font, option.widget, dpr);
        const InkRows own = inkOf(index.data(Qt::DisplayRole).toString(), font, option.widget, dpr);
        const int top = qMin(tall.isEmpty() ? 0 : tall.first, own.isEmpty() ? 0 : own.first);
        const int bottom = qMax(tall.isEmpty() ? 0 : tall.last, own.isEmpty() ? 0 : own.last);
        size.setHeight(qMax(size.height(), bottom - top + 1 + 2 * DropDownRowSpace + 1));
        return size;
    }

private:
    QAbstractItemDelegate* m_style;
};

class DropDownBox : public QComboBox {
public:
    explicit DropDownBox(QWidget* parent) : QComboBox(parent)
    {
        setItemDelegate(new RoomyRows(itemDelegate(), this));
        const QAbstractItemModel* items = model();
        const auto keep = [this] { m_textBeforeChange = currentText(); };
        connect(items, &QAbstractItemModel::rowsAboutToBeInserted, this, keep);
        connect(items, &QAbstractItemModel::rowsAboutToBeRemoved, this, keep);
        connect(items, &QAbstractItemModel::modelAboutToBeReset, this, keep);
        const auto restore = [this] { restoreText(); };
        connect(items, &QAbstractItemModel::rowsInserted, this, restore);
        connect(items, &QAbstractItemModel::rowsRemoved, this, restore);
        connect(items, &QAbstractItemModel::modelReset, this, restore);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            followShownText();
            break;
        default:
            break;
        }
        QComboBox::keyPressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override
    {
        followShownText();
        QComboBox::wheelEvent(event);
    }
    void showPopup() override
    {
        followShownText();
        QComboBox::showPopup();
    }

private:
    // Makes the item that the box shows its current one, the text staying as it is, as typed.
    void followShownText()
    {
        const QString shown = currentText();
        if (currentIndex() >= 0 && itemText(currentIndex()) == shown)
            return;
        const int item = findText(shown);
        QLineEdit* field = lineEdit();
        if (item >= 0 || !field) {
            // The field already shows the item's text, which stays untouched.
            setCurrentIndex(item);
            return;
        }
        if (currentIndex() < 0)
            return;
        // No item: Qt empties the field when the box holds none, so the text goes back at once, as it stood, the
        // change told to nobody.
        const int cursor = field->cursorPosition();
        const int selectionStart = field->selectionStart();
        const int selectionLength = int(field->selectedText().size());
        const bool modified = field->isModified();
        const QSignalBlocker boxSignals(this);
        const QSignalBlocker fieldSignals(field);
        setCurrentIndex(-1);
        field->setText(shown);
        if (selectionStart >= 0)
            field->setSelection(selectionStart == cursor ? selectionStart + selectionLength : selectionStart,
                                selectionStart == cursor ? -selectionLength : selectionLength);
        else
            field->setCursorPosition(cursor);
        field->setModified(modified);
    }

    void restoreText()
    {
        if (isEditable() && currentText() != m_textBeforeChange) {
            setCurrentIndex(findText(m_textBeforeChange));
            if (currentText() != m_textBeforeChange)
                setEditText(m_textBeforeChange);
        }
        followShownText();
    }

    QString m_textBeforeChange;
};

}  // namespace

QComboBox* addComboBox(QWidget* parent, const QString& name, Box box, bool editable)
{
    auto combo = named(new DropDownBox(parent), name, box);
    if (!editable)
        return combo;
    combo->setEditable(true);
    combo->setLineEdit(new PickOnlyField(combo));
    // What is typed stays as typed: a new edit field gets a completer of the list, which would fill in the
    // rest of an item after a few characters (and let the box match items regardless of case).
    combo->setCompleter(nullptr);
    // Typed text never becomes an item either.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->lineEdit()->setMaxLength(TypingLimit);
    // A text that the program or a pick puts into the field shows from its beginning, as in a desktop combo
    // box; typing, which marks the field modified, keeps its cursor where it types.
    QLineEdit* field = combo->lineEdit();
    QObject::connect(field, &QLineEdit::textChanged, field, [field] {
        if (!field->isModified())
            field->setCursorPosition(0);
    });
    // A pick selects the item's text, so that typing replaces it, as in a desktop combo box; the cursor stays at
    // its beginning.
    QObject::connect(combo, &QComboBox::activated, field, [combo, field] {
        if (pickedFromList(combo))
            selectPicked(field);
    });
    return combo;
}

void takePickedText(QComboBox* combo, const QString& text)
{
    setTextOf(combo, text);
    if (QLineEdit* field = combo->lineEdit()) {
        field->setFocus();
        selectPicked(field);
    }
}

void onListPick(QComboBox* combo, const std::function<void(int index)>& handler)
{
    QObject::connect(combo, &QComboBox::activated, combo, [combo, handler](int index) {
        if (pickedFromList(combo))
            handler(index);
    });
}

namespace {

// The margin the style leaves on either side of an item's text in a list.
int itemTextMargin(const QListWidget* list)
{
    return list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
}

// The width an item's text has in a list: the list's inside less the margins the style leaves around it.
int itemTextWidth(const QListWidget* list)
{
    return list->viewport()->width() - 2 * itemTextMargin(list);
}

// Space above and below the ink of an item, and between its lines.
constexpr int ItemSpace = 1;

// An item's text laid out in its row, in the list's font: wrapped onto more lines where the list is too narrow
// for it (between any two CJK characters, at blanks in Latin text, anywhere in a word longer than a line; the
// lines after the first indented by one ideograph), each line with room above its baseline for the font's
// tallest ideographs (or its own glyphs, should they reach higher) and below it for their lowest ink (or its
// own), a pixel of space above, between and below the lines. The row is as high as that.
class ItemText {
public:
    ItemText(const QListWidget* list, const QString& text) : m_layout(text, list->font(), list)
    {
        const qreal dpr = list->devicePixelRatioF();
        const QFont font = list->font();
        const InkRows tall = tallGlyphsInk(font, list, dpr);
        const int tallAbove = tall.isEmpty() ? QFontMetrics(font).ascent() : -tall.first;
        const int tallBelow = tall.isEmpty() ? QFontMetrics(font).descent() : tall.last + 1;
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_layout.setTextOption(option);
        // The lines after an item's first start one ideograph further in, so that a wrapped item does not read
        // as two.
        const int indent = QFontMetrics(font).horizontalAdvance(QChar(0x3000));
        m_layout.beginLayout();
        int bottom = 0;  // the lowest row of ink so far, below the top of the row
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            const int left = line.lineNumber() == 0 ? 0 : indent;
            line.setLineWidth(qMax(itemTextWidth(list) - left, indent));
            const InkRows own = inkOf(text.mid(line.textStart(), line.textLength()), font, list, dpr);
            const int baseline = bottom + ItemSpace + qMax(tallAbove, own.isEmpty() ? 0 : -own.first);
            line.setPosition(QPointF(left, baseline - line.ascent()));
            bottom = baseline + qMax(tallBelow, own.isEmpty() ? 0 : own.last + 1);
        }
        m_layout.endLayout();
        m_height = qMax(bottom, 0) + ItemSpace;
    }

    int height() const { return m_height; }
    void draw(QPainter* painter, const QPoint& topLeft) const { m_layout.draw(painter, topLeft); }

private:
    QTextLayout m_layout;
    int m_height = 0;
};

// Draws each item of a list whole in its row, as ItemText lays it out.
class WholeItems : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize shown = QStyledItemDelegate::sizeHint(option, index);
        auto list = qobject_cast<const QListWidget*>(option.widget);
        if (!list)
            return shown;
        return QSize(qMin(shown.width(), list->viewport()->width()),
                     ItemText(list, index.data(Qt::DisplayRole).toString()).height());
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto list = qobject_cast<const QListWidget*>(option.widget);
        if (!list) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const ItemText text(list, item.text);
        const QStyle* style = list->style();
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, list);
        // The row's back, selection and focus as the style draws them, then the text.
        item.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, list);
        const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled)  ? QPalette::Disabled
                                           : !(item.state & QStyle::State_Active) ? QPalette::Inactive
                                                                                  : QPalette::Normal;
        painter->save();
        painter->setClipRect(item.rect);
        painter->setPen(item.palette.color(group, item.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                      : QPalette::Text));
        text.draw(painter, QPoint(area.left() + itemTextMargin(list), item.rect.top()));
        painter->restore();
    }
};

}  // namespace

QListWidget* addListBox(QWidget* parent, const QString& name, Box box)
{
    auto list = named(new QListWidget(parent), name, box);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setItemDelegate(new WholeItems(list));
    return list;
}

Line* addLine(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, const QColor& color, int width)
{
    auto line = new Line(parent, x1, y1, x2, y2, color, width);
    line->setObjectName(name);
    return line;
}

QTimer* addTimer(QObject* owner, const QString& name, int intervalMs, bool enabled)
{
    auto timer = new QTimer(owner);
    timer->setObjectName(name);
    timer->setInterval(intervalMs);
    if (enabled)
        timer->start();
    return timer;
}

void clearOptionSelection(const QList<QRadioButton*>& options)
{
    for (QRadioButton* option : options) {
        const bool exclusive = option->autoExclusive();
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(exclusive);
    }
}

}  // namespace forms
