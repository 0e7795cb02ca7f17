#include "forms/Label.h"

#include "forms/Design.h"
#include "forms/Ink.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOption>
#include <QTextLayout>

namespace forms {

namespace {

// The smallest size a text is drawn at to show it whole.
constexpr int SmallestPixelSize = 4;
// The smallest size a learner reads.
constexpr int SmallestReadablePixelSize = 10;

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
    return text;
}

LaidOutText layOutPlainText(const QString& text, const QFont& font, int width, int rows, Qt::Alignment alignment,
                            bool wrap, const QPaintDevice* device, qreal dpr, int pitch)
{
    LaidOutText result;
    result.layout = std::make_unique<QTextLayout>(text, font, device);
    QTextLayout* layout = result.layout.get();
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    QList<QTextLine> lines;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        lines << line;
    }
    layout->endLayout();

    // The first baseline: as far below the top as the font's tall ideographs reach above it, or the first line's
    // own glyphs when they reach higher.
    const InkRows tall = tallGlyphs(font, device, dpr);
    QList<InkRows> ink;
    for (const QTextLine& line : lines)
        ink << inkOf(line, dpr);
    const int first = qMax(-tall.first, ink.isEmpty() || ink.first().isEmpty() ? 0 : -ink.first().first);
    if (pitch <= 0)
        pitch = QFontInfo(font).pixelSize();
    for (int i = 0; i < lines.size(); ++i)
        lines[i].setPosition(QPointF(0, first + i * pitch - lines[i].ascent()));
    const int lastBaseline = first + qMax(0, int(lines.size()) - 1) * pitch;
    result.extent = lastBaseline + qMax(tall.last + 1, ink.isEmpty() || ink.last().isEmpty() ? 0 : ink.last().last + 1);

    // Whole: no line wider than the area (or, if its advance is, none of its ink outside it), and the ink of the
    // last line that has any above the bottom.
    // A centred or right-aligned line wider than the area is drawn from its left: it is not whole either.
    const bool aligned = alignment & (Qt::AlignHCenter | Qt::AlignRight);
    for (int i = 0; i < lines.size() && result.whole; ++i) {
        if (lines[i].naturalTextWidth() <= width)
            continue;
        result.whole = ink[i].isEmpty() || (!aligned && ink[i].left >= 0 && ink[i].right < width);
    }
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        if (ink[i].isEmpty())
            continue;
        result.inkBottom = first + i * pitch + ink[i].last;
        result.whole = result.whole && result.inkBottom < rows;
        break;
    }
    return result;
}

LaidOutText fittedPlainText(const QString& text, const QFont& font, int width, int rows, Qt::Alignment alignment,
                            bool wrap, const QPaintDevice* device, qreal dpr, int smallestPixels, bool captionLines)
{
    // The result kept is the one of the font chosen, the last laid out.
    LaidOutText result;
    fittingFont(
        font,
        [&](const QFont& candidate) {
            result = layOutPlainText(text, candidate, width, rows, alignment, wrap, device, dpr,
                                     captionLines ? captionPitch(candidate, device, dpr) : 0);
            return result.whole;
        },
        smallestPixels);
    return result;
}

void DesignBox::fit(QWidget* control, const std::function<bool(const QSize&)>& readable)
{
    QWidget* container = control->parentWidget();
    if (!container)
        return;
    // A box placed anew since the last fit is the design box from now on.
    if (control->geometry() != m_fitted)
        m_design = control->geometry();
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
    // As little as the text needs: wider first, then taller; or all the space there is.
    for (int w = box.width() + 1; w <= right - box.left() + 1; ++w) {
        if (readable(QSize(w, box.height()))) {
            control->resize(w, box.height());
            m_fitted = control->geometry();
            return;
        }
    }
    const int w = right - box.left() + 1;
    for (int h = box.height() + 1; h <= bottom - box.top() + 1; ++h) {
        if (readable(QSize(w, h))) {
            control->resize(w, h);
            m_fitted = control->geometry();
            return;
        }
    }
    control->resize(w, bottom - box.top() + 1);
    m_fitted = control->geometry();
}

bool Caption::readable(const QWidget& owner, const QString& text, const QRect& area, Qt::Alignment alignment)
{
    const QRect inside = area.adjusted(1, 1, -1, -1);
    QFont font = owner.font();
    const int size = qMin(SmallestReadablePixelSize, QFontInfo(font).pixelSize());
    font.setPixelSize(size);
    return fittedPlainText(plainLines(text), font, inside.width(), inside.height(), alignment, true, &owner,
                           owner.devicePixelRatioF(), size, true)
        .whole;
}

Caption::Caption() = default;
Caption::~Caption() = default;

void Caption::draw(QPainter& painter, const QWidget& owner, const QString& text, const QRect& area,
                   Qt::Alignment alignment, const QColor& colour)
{
    const QRect inside = area.adjusted(1, 1, -1, -1);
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
