// Building controls from their design: a name, a caption and a place in twips relative to the container.
// Every control shows plain text only.
#pragma once

#include "forms/Label.h"

#include <QLabel>
#include <QRadioButton>
#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class QTimer;

namespace forms {

// A place and size in twips.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A label that reports a left click, like the clickable captions, cells and bubbles of the forms.
class ClickableLabel : public Label {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a double click makes no second click.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

// The option button of every window. It takes a click anywhere in its box, as the design's option buttons do (Qt's
// own takes one only on its circle and caption), and draws its caption beside the circle as a Caption: wrapped
// inside its box, and drawn smaller only where the wrapped text still does not fit (never under 10 pixels); where it
// cannot show whole at 10 pixels, its box grows (DesignBox).
class OptionButton : public QRadioButton, public FitsBoxToText {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
    void fitBoxToText() override;

protected:
    bool hitButton(const QPoint& position) const override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The part of a box of a size that the caption is drawn in, beside the circle.
    QRect captionArea(const QSize& size) const;

    Caption m_caption;
    DesignBox m_box;
};

// A straight line from (x1, y1) to (x2, y2) in twips, drawn in a colour and a width in pixels.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, int x1, int y1, int x2, int y2, const QColor& color, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint m_from;
    QPoint m_to;
    QColor m_color;
    int m_width;
};

// Horizontal alignment of a label's or a text box's text: 0 left, 1 right, 2 centred.
enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };
void setAlignment(QWidget* control, int alignment);
int alignment(const QWidget* control);

// The most characters that a box takes from the learner, as many as a one-line box of the desktop takes: typing or
// a paste beyond them is cut off. Every box that takes typing has it: those of addTextBox and addComboBox, and those
// of addMultiLineBox that are not locked.
constexpr int TypingLimit = 32767;

// Every label is a forms::Label (Label.h), which lays its text out as the design's faces did.
Label* addLabel(QWidget* parent, const QString& name, const QString& caption, Box box);
ClickableLabel* addClickableLabel(QWidget* parent, const QString& name, const QString& caption, Box box);
// A single border around a label.
void setLabelBorder(QLabel* label);
QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption, Box box);
// A button drawn in its own back colour.
QPushButton* addColourButton(QWidget* parent, const QString& name, const QString& caption, Box box, const QColor& back);
// A one-line text box the user types into, of TypingLimit characters.
QLineEdit* addTextBox(QWidget* parent, const QString& name, const QString& text, Box box);
// A multi-line text box with a vertical scroll bar; a locked box can be selected and scrolled, not edited. A
// locked box gives the blanks that open a paragraph a line of their own when the word after them does not fit
// on it, so that no line runs out of the box.
QTextEdit* addMultiLineBox(QWidget* parent, const QString& name, const QString& text, Box box, bool locked);
// A frame: its inside shows its back colour, the same as a control in that colour shows.
QGroupBox* addFrame(QWidget* parent, const QString& name, const QString& caption, Box box);
// An OptionButton.
QRadioButton* addOptionButton(QWidget* parent, const QString& name, const QString& caption, Box box);
// A combo box's current item is the item it shows, the first of the text in its field, or none; a key (up, down,
// page up, page down) or a turn of the wheel steps from it to the next item or the one before, which is a pick, and
// its list opens on it. Adding or removing items never changes its text. An editable combo box keeps what is typed
// as it is typed: it never completes it from its list and never adds it to the list; only a pick puts an item's
// text into it. A text that a pick or the program puts into it shows from its beginning. A pick selects the text,
// so that typing after it replaces it.
QComboBox* addComboBox(QWidget* parent, const QString& name, Box box, bool editable);
// Runs the handler with the index of the item when the user picks an item of an editable combo box: from its
// drop-down list, with a key or with the wheel. Typing is no pick, not even a whole item confirmed with Return or
// left by a change of focus.
void onListPick(QComboBox* combo, const std::function<void(int index)>& handler);
// Puts a text that the learner picked in another box into an editable combo box as its own pick puts it: shown
// from its beginning and selected, the box taking the focus of its window, so that typing replaces it.
void takePickedText(QComboBox* combo, const QString& text);
// A list box, without a horizontal scroll bar, that shows every item whole in its row, in the list's font: an
// item too long for one line wraps onto more, and each line has room for the font's tallest glyphs and a pixel
// of space, so that no glyph reaches the next row.
QListWidget* addListBox(QWidget* parent, const QString& name, Box box);
Line* addLine(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, const QColor& color = Qt::black,
              int width = 1);
QTimer* addTimer(QObject* owner, const QString& name, int intervalMs, bool enabled);

// Clears the selection of a group of option buttons, which an exclusive group does not allow by itself.
void clearOptionSelection(const QList<QRadioButton*>& options);

}  // namespace forms
