#include "ScrambledCaptions.h"

#include "forms/FormRegistry.h"
#include "forms/FormWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTextEdit>

namespace scrambled_captions {

namespace {

enum class Kind { Title, ToolTip, Label, Button, Frame, Shown, ShownLines, ListItem, ComboItem, MenuItem };

// A caption scrambled for the step: where it is, its own text and the text that stands in for it.
struct Scrambled {
    QPointer<QObject> owner;
    Kind kind;
    int row;
    QString own;
    QString standIn;
};

QString captionOf(QObject* owner, Kind kind, int row)
{
    switch (kind) {
    case Kind::Title:
        return static_cast<QWidget*>(owner)->windowTitle();
    case Kind::ToolTip:
        return static_cast<QWidget*>(owner)->toolTip();
    case Kind::Label:
        return static_cast<QLabel*>(owner)->text();
    case Kind::Button:
        return static_cast<QAbstractButton*>(owner)->text();
    case Kind::Frame:
        return static_cast<QGroupBox*>(owner)->title();
    case Kind::Shown:
        return static_cast<QLineEdit*>(owner)->text();
    case Kind::ShownLines:
        return static_cast<QTextEdit*>(owner)->toPlainText();
    case Kind::ListItem: {
        const QListWidgetItem* item = static_cast<QListWidget*>(owner)->item(row);
        return item ? item->text() : QString();
    }
    case Kind::ComboItem:
        return static_cast<QComboBox*>(owner)->itemText(row);
    case Kind::MenuItem:
        return static_cast<QAction*>(owner)->text();
    }
    return {};
}

void setCaption(QObject* owner, Kind kind, int row, const QString& text)
{
    switch (kind) {
    case Kind::Title:
        static_cast<QWidget*>(owner)->setWindowTitle(text);
        break;
    case Kind::ToolTip:
        static_cast<QWidget*>(owner)->setToolTip(text);
        break;
    case Kind::Label:
        static_cast<QLabel*>(owner)->setText(text);
        break;
    case Kind::Button:
        static_cast<QAbstractButton*>(owner)->setText(text);
        break;
    case Kind::Frame:
        static_cast<QGroupBox*>(owner)->setTitle(text);
        break;
    case Kind::Shown:
        static_cast<QLineEdit*>(owner)->setText(text);
        break;
    case Kind::ShownLines:
        static_cast<QTextEdit*>(owner)->setPlainText(text);
        break;
    case Kind::ListItem:
        if (QListWidgetItem* item = static_cast<QListWidget*>(owner)->item(row))
            item->setText(text);
        break;
    case Kind::ComboItem:
        static_cast<QComboBox*>(owner)->setItemText(row, text);
        break;
    case Kind::MenuItem:
        static_cast<QAction*>(owner)->setText(text);
        break;
    }
}

QList<Scrambled>& scrambled()
{
    static QList<Scrambled> list;
    return list;
}

int& depth()
{
    static int steps = 0;
    return steps;
}

// Each caption of a step gets a stand-in of its own, short enough to fit where its caption fits.
void scramble(QObject* owner, Kind kind, int row = -1)
{
    const QString standIn = QStringLiteral("‹") + QString::number(scrambled().size() + 1, 36) + QStringLiteral("›");
    scrambled().append({owner, kind, row, captionOf(owner, kind, row), standIn});
    setCaption(owner, kind, row, standIn);
}

void scrambleToolTip(QWidget* widget)
{
    if (!widget->toolTip().isEmpty())
        scramble(widget, Kind::ToolTip);
}

void scrambleControl(QWidget* control)
{
    scrambleToolTip(control);
    if (auto label = qobject_cast<QLabel*>(control)) {
        // A picture is no caption: a text would take its place.
        if (label->pixmap().isNull() && label->picture().isNull() && !label->movie())
            scramble(label, Kind::Label);
    } else if (qobject_cast<QAbstractButton*>(control)) {
        scramble(control, Kind::Button);
    } else if (qobject_cast<QGroupBox*>(control)) {
        scramble(control, Kind::Frame);
    } else if (auto line = qobject_cast<QLineEdit*>(control)) {
        // A box that takes no typing only shows what the program wrote in it.
        if (line->isReadOnly())
            scramble(line, Kind::Shown);
    } else if (auto edit = qobject_cast<QTextEdit*>(control)) {
        if (edit->isReadOnly())
            scramble(edit, Kind::ShownLines);
    } else if (auto list = qobject_cast<QListWidget*>(control)) {
        for (int row = 0; row < list->count(); ++row)
            scramble(list, Kind::ListItem, row);
    } else if (auto combo = qobject_cast<QComboBox*>(control)) {
        // A pick puts the item's text into an editable box, where it is input; a box that takes no typing shows
        // the item picked as its caption.
        if (!combo->isEditable()) {
            for (int row = 0; row < combo->count(); ++row)
                scramble(combo, Kind::ComboItem, row);
        }
    }
}

void scrambleWindow(FormWindow* window)
{
    scramble(window, Kind::Title);
    scrambleToolTip(window);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // The windows within (a menu, whose texts are those of its items; the list of a drop-down box) hold no
        // caption of their own.
        if (!control->isWindow())
            scrambleControl(control);
    }
    for (QAction* item : window->findChildren<QAction*>()) {
        if (!item->isSeparator())
            scramble(item, Kind::MenuItem);
    }
}

void scrambleLoadedWindows()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto window = qobject_cast<FormWindow*>(widget);
        if (window && window->registry().loaded(window->id()) == window)
            scrambleWindow(window);
    }
}

// Gives each caption that still shows its stand-in its own text back; a caption that the program wrote keeps
// what it wrote.
void restoreCaptions()
{
    for (const Scrambled& caption : std::as_const(scrambled())) {
        if (caption.owner && captionOf(caption.owner, caption.kind, caption.row) == caption.standIn)
            setCaption(caption.owner, caption.kind, caption.row, caption.own);
    }
    scrambled().clear();
}

}  // namespace

bool active()
{
    static const bool scrambling = qEnvironmentVariable("EXAM_TEST_CAPTIONS") == QLatin1String("scrambled");
    return scrambling;
}

Step::Step()
{
    if (!active())
        return;
    m_outermost = depth()++ == 0;
    if (m_outermost)
        scrambleLoadedWindows();
}

Step::~Step()
{
    if (!active())
        return;
    --depth();
    if (m_outermost)
        restoreCaptions();
}

}  // namespace scrambled_captions
