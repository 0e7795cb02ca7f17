// The trainers' "习题类型" boxes on a real desktop: a pick from the list that opens the trainer of the other type,
// and the keys typed next, as the learner presses them; the arrow keys and the wheel, which step from the type the
// box shows. The window manager decides which window has the keyboard.
#include "DesktopSteps.h"
#include "TestSupport.h"
#include "WindowManager.h"

#include "content/ChapterTable.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>

namespace wm = window_manager;

namespace {

using desktop_steps::waitOnScreen;

// The chapter browser's "本章节同步习题训练" on a chapter and section, its hint closed by "关闭提示": the trainer on
// screen.
void openTrainer(Harness& run, const QString& chapter, const QString& section, const QString& trainer)
{
    const Chapter* entry = ChapterTable::of(run.content).byCaption(chapter);
    QVERIFY(entry);
    run.openBrowserOn(entry->index, int(entry->sections.indexOf(section)));
    waitOnScreen(run, QStringLiteral("Form2"));
    wm::click(run.control(QStringLiteral("Form2"), QStringLiteral("Command1")));
    WM_TRY_VERIFY(run.isLoaded(QStringLiteral("Form58")));
    waitOnScreen(run, QStringLiteral("Form58"));
    wm::click(run.control(QStringLiteral("Form58"), QStringLiteral("Command1")));
    WM_TRY_COMPARE(run.visibleForms(), QStringList{trainer});
}

// The first or the last item of a type box's list picked with the keyboard: the box clicked into, its list opened
// with F4, the item reached with Home or End and taken with Return.
void pickType(Harness& run, const QString& form, bool last)
{
    waitOnScreen(run, form);
    auto box = run.control<QComboBox>(form, QStringLiteral("Combo3"));
    wm::click(box);
    WM_TRY_VERIFY(box->hasFocus());
    wm::pressKeys(QStringLiteral("F4"));
    WM_TRY_VERIFY(box->view()->isVisible());
    wm::pressKeys(last ? QStringLiteral("End") : QStringLiteral("Home"));
    wm::pressKeys(QStringLiteral("Return"));
}

}  // namespace

class DesktopTypeBoxTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    // The trainer that a pick opens comes up in front with the keyboard, its type box selected: the keys typed
    // next replace the type. There and back, and there again.
    void typingAfterASwitchReplacesTheType_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("other");
        QTest::newRow("Form31 and Form5") << "Form31"
                                          << "数据结构与算法"
                                          << "算法"
                                          << "Form5";
        QTest::newRow("Form6 and Form5") << "Form6"
                                         << "程序设计基本概念"
                                         << "算法"
                                         << "Form5";
        QTest::newRow("Form7 and Form8") << "Form7"
                                         << "循环结构"
                                         << "程序实例"
                                         << "Form8";
    }

    void typingAfterASwitchReplacesTheType()
    {
        QFETCH(QString, form);
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(QString, other);
        Harness run;
        openTrainer(run, chapter, section, form);
        // The first trainer's type is the first item of both lists, the other's the last.
        const struct {
            QString from;
            QString to;
            bool last;
            QString typed;
        } switches[] = {{form, other, true, QStringLiteral("ab")},
                        {other, form, false, QStringLiteral("cd")},
                        {form, other, true, QStringLiteral("ef")}};
        for (const auto& step : switches) {
            pickType(run, step.from, step.last);
            WM_TRY_COMPARE(run.visibleForms(), QStringList{step.to});
            WM_TRY_VERIFY(wm::isActive(run.form(step.to)));
            wm::typeText(step.typed);
            WM_TRY_COMPARE(run.text(step.to, QStringLiteral("Combo3")), step.typed);
        }
    }

    // The arrow keys in the box clicked into, or the wheel turned over it, step from the type it shows: from 选择题
    // to 填空题, which opens the fill-in trainer, whose 填空题 is its last; from there back to 选择题, the first.
    void arrowsAndWheelStepFromTheShownType_data()
    {
        QTest::addColumn<bool>("wheel");
        QTest::newRow("arrow keys") << false;
        QTest::newRow("wheel") << true;
    }

    void arrowsAndWheelStepFromTheShownType()
    {
        QFETCH(bool, wheel);
        Harness run;
        openTrainer(run, QStringLiteral("指针"), QStringLiteral("变量的地址和指针"), QStringLiteral("Form6"));
        const struct {
            QString from;
            bool down;
            QString to;
            QString shows;
        } steps[] = {{QStringLiteral("Form6"), true, QStringLiteral("Form5"), QStringLiteral("填空题")},
                     {QStringLiteral("Form5"), true, QStringLiteral("Form5"), QStringLiteral("填空题")},
                     {QStringLiteral("Form5"), false, QStringLiteral("Form6"), QStringLiteral("选择题")},
                     {QStringLiteral("Form6"), false, QStringLiteral("Form6"), QStringLiteral("选择题")},
                     {QStringLiteral("Form6"), true, QStringLiteral("Form5"), QStringLiteral("填空题")}};
        for (const auto& step : steps) {
            waitOnScreen(run, step.from);
            auto box = run.control<QComboBox>(step.from, QStringLiteral("Combo3"));
            if (wheel) {
                wm::turnWheel(box, step.down);
            } else {
                wm::click(box);
                WM_TRY_VERIFY(box->hasFocus());
                wm::pressKeys(step.down ? QStringLiteral("Down") : QStringLiteral("Up"));
            }
            // A step that changes no window has been taken once every request made so far has reached the program.
            if (step.to == step.from)
                wm::settle(run.form(step.from));
            WM_TRY_COMPARE(run.visibleForms(), QStringList{step.to});
            WM_TRY_COMPARE(run.text(step.to, QStringLiteral("Combo3")), step.shows);
        }
    }
};

EXAM_TEST(DesktopTypeBoxTest)
#include "tst_desktop_type_boxes.moc"
