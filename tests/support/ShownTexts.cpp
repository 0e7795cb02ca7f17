/*
 * Compares the texts that windows show with tables of expected texts and returns each difference
 * as one line, so an empty list means agreement. A window is first flattened into pairs of place
 * and text, which a table then checks in both directions, along with a search for rich text. A
 * single window opened fresh and a whole scene played through the harness both end in the same
 * comparison, which also checks the message boxes that the fake platform recorded. The verify
 * functions turn the list into a test failure that shows all the lines at once.
 */
#include "ShownTexts.h"

#include "TestSupport.h"

#include "forms/Design.h"
#include "forms/FormRegistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>

namespace shown_texts {

namespace {

// A control without a name of its own is told by its kind and the control that holds it.
QString placeOf(const QObject* control)
{
    // The recursion climbs until it meets a named ancestor or runs out of parents: an unnamed
    // QLabel in "panel" becomes "QLabel in panel". Two unnamed siblings of one class get the same
    // place, which Texts::differences reports.
    if (!control->objectName().isEmpty())
        return control->objectName();
    const QObject* holder = control->parent();
    return QStringLiteral("%1 in %2")
        .arg(QString::fromLatin1(control->metaObject()->className()), holder ? placeOf(holder) : QString());
}

bool insideComboBox(const QWidget* widget, const QWidget* window)
{
    // The climb starts at the parent, so a combo box is not inside itself, and stops at the
    // window.
    for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox*>(up))
            return true;
    }
    return false;
}

// What a control shows in words, as the user reads it; the items of a list come apart.
QString wordsOf(const QWidget* control)
{
    if (qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control) ||
        qobject_cast<const QGroupBox*>(control) || qobject_cast<const QLineEdit*>(control) ||
        qobject_cast<const QTextEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control) ||
        qobject_cast<const QComboBox*>(control))
        return forms::textOf(control);
    // Other controls, list widgets among them, give nothing here; shownTexts adds a list's items
    // one by one.
    return {};
}

// The character formats that only rich text gives a run of characters.
bool richFormat(const QTextCharFormat& format)
{
    // What counts is that a property is set, whatever its value: a run given normal weight
    // explicitly is rich as well.
    const int properties[] = {QTextFormat::FontWeight,         QTextFormat::FontItalic,
                              QTextFormat::FontUnderline,      QTextFormat::TextUnderlineStyle,
                              QTextFormat::FontStrikeOut,      QTextFormat::FontOverline,
                              QTextFormat::ForegroundBrush,    QTextFormat::BackgroundBrush,
                              QTextFormat::FontFamilies,       QTextFormat::FontFamily,
                              QTextFormat::FontPointSize,      QTextFormat::FontPixelSize,
                              QTextFormat::FontSizeAdjustment, QTextFormat::TextVerticalAlignment,
                              QTextFormat::AnchorHref,         QTextFormat::IsAnchor};
    for (const int property : properties) {
        if (format.hasProperty(property))
            return true;
    }
    return format.isImageFormat();
}

// Names the first rich content found, or returns an empty string for plain text. Frames are looked
// at first, then each block for a list, a heading or a rule, and last its runs of characters.
QString richContent(const QTextDocument* document)
{
    if (!document->rootFrame()->childFrames().isEmpty())
        return QStringLiteral("a table or a frame");
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.textList())
            return QStringLiteral("a list");
        const QTextBlockFormat paragraph = block.blockFormat();
        if (paragraph.headingLevel() > 0 || paragraph.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            return QStringLiteral("a heading or a rule");
        for (auto run = block.begin(); !run.atEnd(); ++run) {
            if (richFormat(run.fragment().charFormat()))
                return QStringLiteral("a run of its own format at \"%1\"").arg(run.fragment().text().left(20));
        }
    }
    return {};
}

// The message boxes of a run that differ from those written out, in order.
QStringList boxDifferences(const QList<FakePlatform::MessageCall>& shown,
                           const QList<FakePlatform::MessageCall>& expected)
{
    // Boxes are matched by position up to the longer of the two lists, so one box too many in the
    // middle also shifts every box after it. With three shown and two expected, the third is
    // reported as one that no table names.
    QStringList faults;
    const auto describe = [](const FakePlatform::MessageCall& box) {
        return QStringLiteral("\"%1\" (flags %2, title \"%3\")").arg(box.text).arg(box.flags).arg(box.title);
    };
    for (int i = 0; i < qMax(shown.size(), expected.size()); ++i) {
        if (i >= shown.size())
            faults << QStringLiteral("box %1 does not open: %2").arg(i + 1).arg(describe(expected[i]));
        else if (i >= expected.size())
            faults << QStringLiteral("box %1 opens, which no table names: %2").arg(i + 1).arg(describe(shown[i]));
        else if (shown[i].text != expected[i].text || shown[i].flags != expected[i].flags ||
                 shown[i].title != expected[i].title)
            faults
                << QStringLiteral("box %1 shows %2, not %3").arg(i + 1).arg(describe(shown[i]), describe(expected[i]));
    }
    return faults;
}

}  // namespace

QList<Shown> shownTexts(const QWidget* window)
{
    QList<Shown> shown;
    // Empty texts are left out, so a place missing from the result shows nothing.
    // Texts::differences relies on this.
    const auto add = [&shown](const QString& place, const QString& text) {
        if (!text.isEmpty())
            shown.append({place, text});
    };
    add(Caption, window->windowTitle());
    add(Caption + QStringLiteral(".toolTip"), window->toolTip());
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        // Windows within, such as popups, are not part of what this window shows. A menu is such a
        // window too, but its title is wanted.
        if (control->isWindow() && !qobject_cast<const QMenu*>(control))
            continue;
        // The inner parts of a combo box, such as its line edit, would repeat what the box itself
        // gives below.
        if (insideComboBox(control, window))
            continue;
        const QString place = placeOf(control);
        add(place + QStringLiteral(".toolTip"), control->toolTip());
        if (auto menu = qobject_cast<const QMenu*>(control)) {
            add(place, menu->title());
            // The menu's items are not read here; they come with the actions below.
            continue;
        }
        // A combo box gives its current text under its own place, and then each item under an
        // index, as in "box[0]".
        add(place, wordsOf(control));
        if (auto combo = qobject_cast<const QComboBox*>(control)) {
            for (int i = 0; i < combo->count(); ++i)
                add(QStringLiteral("%1[%2]").arg(place).arg(i), combo->itemText(i));
        } else if (auto list = qobject_cast<const QListWidget*>(control)) {
            for (int i = 0; i < list->count(); ++i)
                add(QStringLiteral("%1[%2]").arg(place).arg(i), list->item(i)->text());
        }
    }
    // A menu's own action carries the title already listed under the menu's place, so these
    // actions are set aside to keep it from being listed twice.
    QList<const QAction*> menuTitles;
    for (const QMenu* menu : window->findChildren<QMenu*>())
        menuTitles << menu->menuAction();
    for (const QAction* item : window->findChildren<QAction*>()) {
        // A doubled ampersand in an item's text is drawn as a single one, so "A && B" is listed as
        // "A & B". A single ampersand, which marks a shortcut key, stays in the text.
        if (!item->isSeparator() && !menuTitles.contains(item))
            add(placeOf(item), item->text().replace(QStringLiteral("&&"), QStringLiteral("&")));
    }
    return shown;
}

QStringList richTextIn(const QWidget* window)
{
    QStringList faults;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // Automatic detection is a fault too, as it would let the content decide whether a text is
        // read as rich.
        if (label->textFormat() != Qt::PlainText)
            faults << QStringLiteral("%1 reads its text in format %2, not as plain text")
                          .arg(placeOf(label))
                          .arg(int(label->textFormat()));
    }
    for (const QTextEdit* box : window->findChildren<QTextEdit*>()) {
        // Accepting rich text and holding it are separate faults, so one box can give two lines.
        if (box->acceptRichText())
            faults << QStringLiteral("%1 accepts rich text").arg(placeOf(box));
        const QString rich = richContent(box->document());
        if (!rich.isEmpty())
            faults << QStringLiteral("%1 holds rich text: %2").arg(placeOf(box), rich);
    }
    for (const QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) {
        const QString rich = richContent(box->document());
        if (!rich.isEmpty())
            faults << QStringLiteral("%1 holds rich text: %2").arg(placeOf(box), rich);
    }
    return faults;
}

Texts& Texts::text(const QString& place, const QString& text)
{
    // A second rule for the same place replaces the first, whichever of the methods set it.
    m_places.insert(place, forms::toLf(text));
    return *this;
}

Texts& Texts::texts(const QStringList& places, const QStringList& texts)
{
    // Places without a matching text get an empty one, which means that they are to show nothing.
    // Texts beyond the last place are ignored.
    for (int i = 0; i < places.size(); ++i)
        text(places[i], texts.value(i));
    return *this;
}

Texts& Texts::items(const QString& list, const QStringList& texts)
{
    // The index is written just as shownTexts writes it for list and combo box items; the two must
    // stay alike, or no item would find its rule.
    for (int i = 0; i < texts.size(); ++i)
        text(QStringLiteral("%1[%2]").arg(list).arg(i), texts[i]);
    return *this;
}

Texts& Texts::readOnlyMenu()
{
    return text(QStringLiteral("popmenu"), QStringLiteral("快捷菜单"))
        .text(QStringLiteral("neirong"), QStringLiteral("内容不可改动"));
}

Texts& Texts::varies(const QString& place)
{
    // A rule without a value accepts whatever the place shows, even nothing, and still counts as
    // naming the place.
    m_places.insert(place, std::nullopt);
    return *this;
}

Texts& Texts::none(const QString& place)
{
    // An empty text, unlike a missing value, demands that the place show nothing.
    m_places.insert(place, QString());
    return *this;
}

// Works in two passes: the first takes each shown text and looks for its rule, the second takes
// each rule and looks for its text. Neither alone is enough, since a place that shows nothing
// never turns up in the first.
QStringList Texts::differences(const QWidget* window) const
{
    QStringList faults;
    QMap<QString, QString> found;
    for (const Shown& shown : shownTexts(window)) {
        // A place must be unique to have a rule of its own; only its first text is compared.
        if (found.contains(shown.place)) {
            faults << QStringLiteral("two places are named %1").arg(shown.place);
            continue;
        }
        found.insert(shown.place, shown.text);
        const auto rule = m_places.constFind(shown.place);
        if (rule == m_places.constEnd()) {
            // Unless the table is to cover the whole window, places without a rule are passed
            // over.
            if (m_whole)
                faults << QStringLiteral("%1 shows \"%2\", which no table names").arg(shown.place, shown.text);
        } else if (rule->has_value() && **rule != shown.text) {
            faults << (rule->value().isEmpty()
                           ? QStringLiteral("%1 shows \"%2\" where it is to show nothing").arg(shown.place, shown.text)
                           : QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(shown.place, shown.text, **rule));
        }
    }
    // Rules that accept anything or demand an empty text are met by a place that is absent; the
    // others need it to have been found.
    for (auto rule = m_places.constBegin(); rule != m_places.constEnd(); ++rule) {
        if (rule->has_value() && !rule->value().isEmpty() && !found.contains(rule.key()))
            faults << QStringLiteral("%1 shows nothing, not \"%2\"").arg(rule.key(), **rule);
    }
    // The search for rich text covers the whole window, whatever the table names.
    return faults + richTextIn(window);
}

QStringList differences(Harness& run, const QMap<QString, Texts>& windows,
                        const QList<FakePlatform::MessageCall>& boxes)
{
    QStringList faults;
    for (auto window = windows.constBegin(); window != windows.constEnd(); ++window) {
        const FormWindow* loaded = run.loaded(window.key());
        if (!loaded) {
            faults << QStringLiteral("%1 is not loaded").arg(window.key());
            continue;
        }
        for (const QString& fault : window->differences(loaded))
            faults << window.key() + QStringLiteral(": ") + fault;
    }
    // The boxes belong to the run and not to one window, so they are compared once, after all the
    // windows.
    return faults + boxDifferences(run.platform.messages, boxes);
}

void addWindowRows(const QMap<QString, Texts>& area)
{
    // The column's name and type must match the QFETCH in verifyDesign. Each row is named after
    // its window, so a failure tells which one it was.
    QTest::addColumn<QString>("window");
    for (const QString& name : area.keys())
        QTest::newRow(qPrintable(name)) << name;
}

QStringList designDifferences(const QString& window, const QMap<QString, Texts>& area)
{
    Harness run;
    run.show(window);
    return differences(run, {{window, area.value(window)}});
}

QStringList walk(const Scene& scene, const QMap<QString, Texts>& area)
{
    Harness run;
    scene.steps(run);
    QMap<QString, Texts> windows = scene.windows;
    // The scene's own tables come first. Other windows left visible are held to their table in the
    // area, and those that neither names are not checked. A window that the scene names need only
    // be loaded, not visible.
    for (const QString& name : run.visibleForms()) {
        if (!windows.contains(name) && area.contains(name))
            windows.insert(name, area.value(name));
    }
    return differences(run, windows, scene.boxes);
}

void verifyDesign(const QMap<QString, Texts>& area)
{
    QFETCH(QString, window);
    const QStringList faults = designDifferences(window, area);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void verifyScene(const QMap<QString, Texts>& area)
{
    // The test's data must supply a column "scene" holding a Scene; addWindowRows does not add it.
    QFETCH(Scene, scene);
    const QStringList faults = walk(scene, area);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QStringList namesOf(const FormRegistrations& forms)
{
    QStringList names;
    for (const FormRegistration& registration : forms.list())
        names << registration.window.name();
    // Sorted, so the result does not depend on the order of registration.
    names.sort();
    return names;
}

}  // namespace shown_texts
