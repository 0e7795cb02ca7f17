// The runs with scrambled captions (tests/support/ScrambledCaptions.h): what a handler reads of each caption during
// a step of the learner, and what the window shows after it. Run plain, the handler reads the design's texts; run
// scrambled, every caption of every loaded window (a box that takes no typing too) reads a text of its own, what the
// learner typed or picks reads as it is, and after the step each caption shows its text again, but the one that the
// handler wrote.
#include "ScrambledCaptions.h"
#include "TestSupport.h"

#include "forms/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

const QString Other = QStringLiteral("Form9");

// A window with a caption of every kind and the input the learner gives; a click on its button reads them all and
// writes one label.
class CaptionsForm : public FormWindow {
public:
    explicit CaptionsForm(FormRegistry& registry) : FormWindow(registry)
    {
        using namespace forms;
        setDesign(QStringLiteral("title"), 0, 0, 9000, 6000);
        QMenuBar* bar = new QMenuBar(this);
        setMenuBar(bar);
        m_menu = bar->addMenu(QStringLiteral("menu"));
        m_item = m_menu->addAction(QStringLiteral("item"));
        QWidget* area = client();
        m_label = addLabel(area, QStringLiteral("Label1"), QStringLiteral("label"), {120, 120, 1500, 300});
        m_empty = addLabel(area, QStringLiteral("Label2"), QString(), {1800, 120, 1500, 300});
        m_written = addLabel(area, QStringLiteral("Label3"), QStringLiteral("before"), {3600, 120, 1500, 300});
        m_button = addButton(area, QStringLiteral("Command1"), QStringLiteral("button"), {120, 600, 1500, 375});
        m_button->setToolTip(QStringLiteral("tip"));
        m_option = addOptionButton(area, QStringLiteral("Option1"), QStringLiteral("option"), {1800, 600, 1500, 300});
        m_check = new QCheckBox(QStringLiteral("check"), area);
        m_check->setGeometry(twipsRect(3600, 600, 1500, 300));
        m_frame = addFrame(area, QStringLiteral("Frame1"), QStringLiteral("frame"), {120, 1200, 3000, 900});
        m_list = addListBox(area, QStringLiteral("List1"), {120, 2280, 1500, 900});
        m_list->addItems({QStringLiteral("first"), QStringLiteral("second")});
        m_picked = addComboBox(area, QStringLiteral("Combo1"), {1800, 2280, 1500, 300}, true);
        m_picked->addItems({QStringLiteral("one"), QStringLiteral("two")});
        setTextOf(m_picked, QStringLiteral("typed"));
        m_fixed = addComboBox(area, QStringLiteral("Combo2"), {3600, 2280, 1500, 300}, false);
        m_fixed->addItems({QStringLiteral("shown"), QStringLiteral("hidden")});
        m_box = addTextBox(area, QStringLiteral("Text1"), QStringLiteral("input"), {120, 3360, 1500, 300});
        m_shown =
            addMultiLineBox(area, QStringLiteral("Text2"), QStringLiteral("display"), {1800, 3360, 1500, 900}, true);
        m_lines =
            addMultiLineBox(area, QStringLiteral("Text3"), QStringLiteral("lines"), {3600, 3360, 1500, 900}, false);
        connect(m_button, &QPushButton::clicked, this, [this] {
            seen = captions();
            setTextOf(m_written, QStringLiteral("written"));
        });
    }

    // Every caption of the window and of the other window, loaded and out of sight; then the input.
    QStringList captions() const
    {
        return {windowTitle(),           m_menu->title(),
                m_item->text(),          m_label->text(),
                m_empty->text(),         m_written->text(),
                m_button->text(),        m_button->toolTip(),
                m_option->text(),        m_check->text(),
                m_frame->title(),        m_list->item(0)->text(),
                m_list->item(1)->text(), m_fixed->currentText(),
                m_fixed->itemText(1),    registry().loaded(*windowId(Other))->windowTitle(),
                forms::textOf(m_shown)};
    }
    QStringList input() const
    {
        return {forms::textOf(m_box), forms::textOf(m_lines), forms::textOf(m_picked), m_picked->itemText(0),
                m_picked->itemText(1)};
    }

    QStringList seen;

private:
    QMenu* m_menu;
    QAction* m_item;
    QLabel* m_label;
    QLabel* m_empty;
    QLabel* m_written;
    QPushButton* m_button;
    QRadioButton* m_option;
    QCheckBox* m_check;
    QGroupBox* m_frame;
    QListWidget* m_list;
    QComboBox* m_picked;
    QComboBox* m_fixed;
    QLineEdit* m_box;
    QTextEdit* m_shown;
    QTextEdit* m_lines;
};

const QString Captions = QStringLiteral("Form47");

}  // namespace

class ScrambledCaptionsTest : public QObject {
    Q_OBJECT
private slots:
    void aStepReadsScrambledCaptionsAndLeavesTheProgramsOwn()
    {
        Harness run;
        Harness::standIn(run.registry, *windowId(Captions), [](FormRegistry& r) { return new CaptionsForm(r); });
        run.form(Other);
        auto window = static_cast<CaptionsForm*>(run.show(Captions));
        const QStringList design = window->captions();
        QCOMPARE(design, (QStringList{"title", "menu", "item", "label", "", "before", "button", "tip", "option",
                                      "check", "frame", "first", "second", "shown", "hidden", "评析", "display"}));

        run.click(Captions, QStringLiteral("Command1"));
        const QStringList input{"input", "lines", "typed", "one", "two"};
        QCOMPARE(window->input(), input);
        if (scrambled_captions::active()) {
            for (int i = 0; i < design.size(); ++i) {
                QVERIFY2(window->seen[i] != design[i], qPrintable(design[i]));
                QCOMPARE(window->seen.count(window->seen[i]), 1);
            }
        } else {
            QCOMPARE(window->seen, design);
        }
        QStringList after = design;
        after[5] = QStringLiteral("written");
        QCOMPARE(window->captions(), after);
    }
};

EXAM_TEST(ScrambledCaptionsTest)
#include "tst_scrambled_captions.moc"
