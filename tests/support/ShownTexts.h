// Every text a window shows, walked: its title, the captions and texts of its controls, the items of its lists
// and combo boxes, its menus and their items, and every tooltip, each by the place that shows it. The tests of
// each area compare the walk with the texts written out for their windows, in which a place whose text is
// content or state (a question, a set name, a clock) is named as such: a fixed text that changes and a text
// that no table names both fail. The same walk finds a label or text box that may read its text as rich text.
#pragma once

#include "FakePlatform.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class FormRegistrations;
class Harness;
class QWidget;

namespace shown_texts {

// The place of a window's own title.
inline const QString Caption = QStringLiteral("caption");

// A place of a window that shows a text: Caption, a control or a menu by its object name, an item of a list or
// a combo box as "List1[0]", a tooltip as "Command1.toolTip".
struct Shown {
    QString place;
    QString text;
};

// Every place of the window that holds a text that is not empty, shown now or not (a hidden control and an
// unopened menu hold theirs for later), in the order of the window's tree.
QList<Shown> shownTexts(const QWidget* window);

// The labels that may read their text as rich text (Qt::PlainText is the only format that never does) and the
// text boxes that accept rich text or hold any: a list, a table, a picture, a link, or a run of characters
// in a weight, slant, line, colour, face or size of its own.
QStringList richTextIn(const QWidget* window);

// What a window is to show: each place with its text written out (CR LF read as the LF that a control gives
// back), or named as one whose text is content or state, which the walk takes as it is, empty or not.
class Texts {
public:
    // The window shows these places and no other: every place that the walk finds must be named.
    Texts() = default;
    // Only the places named are compared: a window of another area, whose own tests walk it whole.
    static Texts only() { return Texts(false); }

    Texts& text(const QString& place, const QString& text);
    // Several places of one text each, in the order of the names.
    Texts& texts(const QStringList& places, const QStringList& texts);
    // The items of a list or a combo box, from the first.
    Texts& items(const QString& list, const QStringList& texts);
    // The menu of a display box: "快捷菜单" with its one item "内容不可改动".
    Texts& readOnlyMenu();
    // Content or state, shown as it comes.
    Texts& varies(const QString& place);
    // The place shows no text here.
    Texts& none(const QString& place);

    // Where the window differs: a place that shows another text than the one written out, or none; a place
    // that the table does not name (for a whole table); a label or text box that may show rich text.
    QStringList differences(const QWidget* window) const;

private:
    explicit Texts(bool whole) : m_whole(whole) {}

    bool m_whole = true;
    // The text of each place; no value for content or state; an empty text for a place that shows none.
    QMap<QString, std::optional<QString>> m_places;
};

// The windows of the run that differ from their tables, each by name, and the message boxes of the run that
// differ from those written out, in order, by text, flags and title (a run that opens no box names none). A window
// named must be loaded.
QStringList differences(Harness& run, const QMap<QString, Texts>& windows,
                        const QList<FakePlatform::MessageCall>& boxes = {});

// The rows of a test over the windows of an area (its tables by name): one a window, in the column "window".
void addWindowRows(const QMap<QString, Texts>& area);
// Where a window of an area, shown alone as it loads, differs from its table.
QStringList designDifferences(const QString& window, const QMap<QString, Texts>& area);

// A road through the program and what it leaves: the windows by name with their tables, and the message boxes
// that it opens, in order.
struct Scene {
    std::function<void(Harness&)> steps;
    QMap<QString, Texts> windows;
    QList<FakePlatform::MessageCall> boxes;
};

// Walks the road in a run on the built-in banks and reports where the run differs from the scene. The windows of
// an area (its tables by name) that are on screen at the end and that the scene does not name are compared with
// their tables here, so that a window the road brings up cannot show a text unseen.
QStringList walk(const Scene& scene, const QMap<QString, Texts>& area);

// The test of a row of addWindowRows: its window shows its table as it loads (designDifferences finds nothing).
void verifyDesign(const QMap<QString, Texts>& area);
// The test of a row with the column "scene": the road leaves what the scene says (walk finds nothing).
void verifyScene(const QMap<QString, Texts>& area);

// The windows of a list of registrations by name, sorted.
QStringList namesOf(const FormRegistrations& forms);

}  // namespace shown_texts

Q_DECLARE_METATYPE(shown_texts::Scene)
