// Captions only show what the program holds. The runs with scrambled captions (ScrambledCaptions.h) give every
// caption a text that no decision expects; here, wherever a decision could be taken on a caption read back (the
// chosen bubble of the answer card, what the timer bar's and the login's label buttons do, the session that the
// paper-set window shows, the section chosen in the chapter browser, the chapter and section of a trainer, the
// type picked from a trainer's "习题类型" list, whose items those runs leave as what a pick enters), each road is
// walked twice: as it is, and with those captions overwritten by a wrong text, the caption of another value where
// there is one. The next action must do the same both times, and what it does is written out beside the road.
// The written exam window's Label132, the quiz window's answer sheet, the review window's chapter and the choice
// trainer's captions have the same test beside the rest of their window's (tst_hand_in, tst_quiz_windows,
// tst_trainers).
#include "ShippedSettings.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QListWidget>

namespace mb = platform::mb;

namespace {

// A caption to overwrite: the control's own, or the text of an item of its list.
struct Caption {
    QString form;
    QString control;
    QString text;
    int item = -1;
};

struct Road {
    const char* name;
    // The way to the window, as the learner goes.
    std::function<void(Harness&)> arrive;
    QList<Caption> captions;
    // The next action, and what the learner sees after it.
    std::function<QStringList(Harness&)> act;
    QStringList seen;
};

void overwrite(Harness& run, const Caption& caption)
{
    QWidget* control = run.control(caption.form, caption.control);
    if (caption.item < 0)
        forms::setTextOf(control, caption.text);
    else if (auto list = qobject_cast<QListWidget*>(control))
        list->item(caption.item)->setText(caption.text);
    else if (auto box = qobject_cast<QComboBox*>(control))
        box->setItemText(caption.item, caption.text);
    else
        QFAIL(qPrintable(QStringLiteral("%1 of %2 has no items").arg(caption.control, caption.form)));
}

// Picks the item at that place of a combo box's drop-down list, as the learner does.
void pickItem(Harness& run, const QString& form, const QString& name, int index)
{
    auto box = run.control<QComboBox>(form, name);
    QVERIFY(box && index < box->count());
    box->setCurrentIndex(index);
    emit box->activated(index);
}

QString visible(const Harness& run)
{
    return run.visibleForms().join(QLatin1Char(' '));
}

QString firstLine(Harness& run, const QString& form, const QString& name)
{
    return run.text(form, name).section(QLatin1Char('\n'), 0, 0);
}

QString foreColour(Harness& run, const QString& form, const QString& name)
{
    return forms::foreColor(run.control(form, name)).name();
}

QString backColour(Harness& run, const QString& form, const QString& name)
{
    return forms::backColor(run.control(form, name)).name();
}

const QString Card = QStringLiteral("Form20");

// Paper set 1 on the written exam window, questions (1) and (2) answered: (1) by "[A]", its key, and (2) by
// "[B]", where its key is "D".
void answerTwoChoices(Harness& run, bool training)
{
    run.openWrittenPaper(QStringLiteral("第1套"), training);
    run.click(Card, QStringLiteral("Label8"));
    run.click(Card, QStringLiteral("Label38_1"));
    run.click(Card, QStringLiteral("Label9"));
    run.click(Card, QStringLiteral("Label39_2"));
}

// The login on screen, from the splash's "开始登录".
void openLogin(Harness& run)
{
    run.show(QStringLiteral("Form12"));
    run.click(QStringLiteral("Form12"), QStringLiteral("Label2"));
}

// The login with the simulated candidate number confirmed.
void confirmLogin(Harness& run)
{
    openLogin(run);
    run.type(QStringLiteral("Form14"), QStringLiteral("Text1"), shipped::CandidateNumber);
    run.platform.messageAnswers.enqueue(mb::Yes);
    run.click(QStringLiteral("Form14"), QStringLiteral("Label1"));
}

// A timed machine exam on the set drawn first, 第1套: the exam window and the timer bar.
void startMachineExam(Harness& run)
{
    confirmLogin(run);
    run.click(QStringLiteral("Form14"), QStringLiteral("Label1"));
    run.fireTimer(QStringLiteral("Form14"), QStringLiteral("Timer1"));
    run.click(QStringLiteral("Form15"), QStringLiteral("Label1"));
}

// Machine training on 第1套, opened from the paper-set window.
void startMachineTraining(Harness& run)
{
    run.chooseMockExam(QStringLiteral("Option2_1"), QStringLiteral("Option1_0"));
    run.click(QStringLiteral("Form10"), QStringLiteral("Command2"));
}

// The trainer that the chapter browser opens on a chapter and a row of its section list.
void openTrainer(Harness& run, int chapter, int section)
{
    run.openBrowserOn(chapter, section);
    run.click(QStringLiteral("Form2"), QStringLiteral("Command1"));
}

const QList<Road>& roads()
{
    static const QList<Road> list{
        {"the chosen bubbles at a hand-in in training",
         [](Harness& run) { answerTwoChoices(run, true); },
         {{Card, QStringLiteral("Label38_1"), QStringLiteral("[D]")},
          {Card, QStringLiteral("Label38_4"), QStringLiteral("[A]")},
          {Card, QStringLiteral("Label39_2"), QStringLiteral("[D]")},
          {Card, QStringLiteral("Label39_4"), QStringLiteral("[B]")}},
         [](Harness& run) {
             run.click(Card, QStringLiteral("Command2"));
             return run.texts(QStringLiteral("Form49"),
                              {QStringLiteral("Label7"), QStringLiteral("Label8"), QStringLiteral("Label9"),
                               QStringLiteral("Label10"), QStringLiteral("Label11")}) +
                    QStringList{foreColour(run, Card, QStringLiteral("Label8")),
                                foreColour(run, Card, QStringLiteral("Label9"))};
         },
         {"1", "1", "68", "70", " 1%", "#ff0000", "#0000ff"}},
        {"a chosen bubble without its caption in a timed exam",
         [](Harness& run) { answerTwoChoices(run, false); },
         {{Card, QStringLiteral("Label38_1"), QString()}},
         [](Harness& run) {
             // A jump recolours the whole card: an answered question's cell is white.
             run.click(Card, QStringLiteral("Label10"));
             const QString cell = backColour(run, Card, QStringLiteral("Label8"));
             run.click(Card, QStringLiteral("Command2"));
             return QStringList{cell} +
                    run.texts(QStringLiteral("Form13"), {QStringLiteral("Label2"), QStringLiteral("Label4"),
                                                         QStringLiteral("Label6"), QStringLiteral("Label8")}) +
                    QStringList{foreColour(run, Card, QStringLiteral("Label8"))};
         },
         {"#ffffff", "1", "1", "68", "1", "#ff0000"}},
        {"the login's 考号验证",
         openLogin,
         {{QStringLiteral("Form14"), QStringLiteral("Label1"), QStringLiteral("抽取试题")}},
         [](Harness& run) {
             run.click(QStringLiteral("Form14"), QStringLiteral("Label1"));
             return QStringList{run.platform.messages.value(0).text, visible(run),
                                run.timerRuns(QStringLiteral("Form14"), QStringLiteral("Timer1")) ? "drawing" : "idle"};
         },
         {"准考证号不能为空，请重新登录！", "Form14", "idle"}},
        {"the login's 抽取试题",
         confirmLogin,
         {{QStringLiteral("Form14"), QStringLiteral("Label1"), QStringLiteral("考号验证")}},
         [](Harness& run) {
             run.click(QStringLiteral("Form14"), QStringLiteral("Label1"));
             const QStringList drawing{QString::number(run.platform.messages.size()),
                                       run.text(QStringLiteral("Form14"), QStringLiteral("Label5"))};
             run.fireTimer(QStringLiteral("Form14"), QStringLiteral("Timer1"));
             return drawing + QStringList{visible(run)};
         },
         {"1", "正在抽取试题，请等待……", "Form15"}},
        {"the login's 退出登录",
         openLogin,
         {{QStringLiteral("Form14"), QStringLiteral("Label2"), QStringLiteral("重输考号")}},
         [](Harness& run) {
             run.click(QStringLiteral("Form14"), QStringLiteral("Label2"));
             return QStringList{visible(run)};
         },
         {"Form33"}},
        {"the login's 重输考号",
         confirmLogin,
         {{QStringLiteral("Form14"), QStringLiteral("Label2"), QStringLiteral("退出登录")}},
         [](Harness& run) {
             run.click(QStringLiteral("Form14"), QStringLiteral("Label2"));
             return QStringList{visible(run)} +
                    run.texts(QStringLiteral("Form14"), {QStringLiteral("Label1"), QStringLiteral("Label3")});
         },
         {"Form14", "考号验证", ""}},
        {"the timer bar's 隐藏窗口",
         startMachineExam,
         {{QStringLiteral("Form32"), QStringLiteral("Label1"), QStringLiteral("显示窗口")}},
         [](Harness& run) {
             run.click(QStringLiteral("Form32"), QStringLiteral("Label1"));
             return QStringList{visible(run), run.text(QStringLiteral("Form32"), QStringLiteral("Label1"))};
         },
         {"Form32", "显示窗口"}},
        {"the timer bar's 交卷",
         startMachineExam,
         {{QStringLiteral("Form32"), QStringLiteral("Label6"), QStringLiteral("退出")}},
         [](Harness& run) {
             run.platform.messageAnswers.enqueue(mb::Cancel);
             run.click(QStringLiteral("Form32"), QStringLiteral("Label6"));
             return QStringList{run.platform.messages.last().text, visible(run)};
         },
         {"确认要交卷吗？若要交卷，则考生不能再次进入！", "Form16 Form32"}},
        {"the timer bar's 退出 in machine training",
         startMachineTraining,
         {{QStringLiteral("Form32"), QStringLiteral("Label6"), QStringLiteral("交卷")}},
         [](Harness& run) {
             run.click(QStringLiteral("Form32"), QStringLiteral("Label6"));
             return QStringList{QString::number(run.platform.messages.size()), visible(run)};
         },
         {"0", "Form10"}},
        {"the paper-set window's 笔试 训练",
         [](Harness& run) { run.chooseMockExam(QStringLiteral("Option2_0"), QStringLiteral("Option1_0")); },
         {{QStringLiteral("Form10"), QStringLiteral("Label3"), QStringLiteral("上机")},
          {QStringLiteral("Form10"), QStringLiteral("Label4"), QStringLiteral("考试")}},
         [](Harness& run) {
             run.click(QStringLiteral("Form10"), QStringLiteral("Command2"));
             const QStringList opened{visible(run), run.text(Card, QStringLiteral("Label132"))};
             run.click(Card, QStringLiteral("Command3"));
             return opened + QStringList{visible(run)};
         },
         {"Form20", "笔试训练模式", "Form10"}},
        {"the paper-set window's 上机 训练",
         [](Harness& run) { run.chooseMockExam(QStringLiteral("Option2_1"), QStringLiteral("Option1_0")); },
         {{QStringLiteral("Form10"), QStringLiteral("Label3"), QStringLiteral("笔试")},
          {QStringLiteral("Form10"), QStringLiteral("Label4"), QStringLiteral("训练")}},
         [](Harness& run) {
             run.click(QStringLiteral("Form10"), QStringLiteral("Command2"));
             return QStringList{visible(run), run.text(QStringLiteral("Form32"), QStringLiteral("Label6"))};
         },
         {"Form16 Form32", "退出"}},
        {"the chapter browser's 程序实例",
         [](Harness& run) { run.openBrowserOn(1, 7); },
         {{QStringLiteral("Form2"), QStringLiteral("List1"), QStringLiteral("常量、变量和标识符"), 7}},
         [](Harness& run) {
             run.click(QStringLiteral("Form2"), QStringLiteral("Command1"));
             return QStringList{visible(run)} +
                    run.texts(QStringLiteral("Form7"), {QStringLiteral("Label3"), QStringLiteral("Label4")});
         },
         {"Form58 Form7", "C程序设计的初步知识", "程序实例"}},
        {"the chapter browser's section beside 程序实例",
         [](Harness& run) { run.openBrowserOn(1, 1); },
         {{QStringLiteral("Form2"), QStringLiteral("List1"), QStringLiteral("程序实例"), 1}},
         [](Harness& run) {
             run.click(QStringLiteral("Form2"), QStringLiteral("Command1"));
             return QStringList{visible(run)} +
                    run.texts(QStringLiteral("Form6"), {QStringLiteral("Label3"), QStringLiteral("Label4")});
         },
         {"Form58 Form6", "C程序设计的初步知识", "常量、变量和标识符"}},
        {"the choice trainer's 习题类型 list",
         [](Harness& run) { openTrainer(run, 0, 1); },
         {{QStringLiteral("Form6"), QStringLiteral("Combo3"), QStringLiteral("填空题"), 0},
          {QStringLiteral("Form6"), QStringLiteral("Combo3"), QStringLiteral("选择题"), 1}},
         [](Harness& run) {
             pickItem(run, QStringLiteral("Form6"), QStringLiteral("Combo3"), 1);
             return QStringList{visible(run)} +
                    run.texts(QStringLiteral("Form5"), {QStringLiteral("Label6"), QStringLiteral("Label3")});
         },
         {"Form5 Form58", "程序设计基本概念", "算法"}},
        {"the fill-in trainer's captions and 习题类型 list",
         [](Harness& run) {
             openTrainer(run, 0, 1);
             pickItem(run, QStringLiteral("Form6"), QStringLiteral("Combo3"), 1);
         },
         {{QStringLiteral("Form5"), QStringLiteral("Label6"), QStringLiteral("数组")},
          {QStringLiteral("Form5"), QStringLiteral("Label3"), QStringLiteral("一维数组")},
          {QStringLiteral("Form5"), QStringLiteral("Combo3"), QStringLiteral("填空题"), 0},
          {QStringLiteral("Form5"), QStringLiteral("Combo3"), QStringLiteral("选择题"), 1}},
         [](Harness& run) {
             pickItem(run, QStringLiteral("Form5"), QStringLiteral("Combo3"), 0);
             return QStringList{visible(run)} +
                    run.texts(QStringLiteral("Form6"), {QStringLiteral("Label3"), QStringLiteral("Label4")});
         },
         {"Form58 Form6", "程序设计基本概念", "算法"}},
        {"the error-correction trainer's chapter and 习题类型 list",
         [](Harness& run) { openTrainer(run, 1, 7); },
         {{QStringLiteral("Form7"), QStringLiteral("Label3"), QStringLiteral("顺序结构")},
          {QStringLiteral("Form7"), QStringLiteral("Combo3"), QStringLiteral("编程题"), 0},
          {QStringLiteral("Form7"), QStringLiteral("Combo3"), QStringLiteral("改错题"), 1}},
         [](Harness& run) {
             run.control<QListWidget>(QStringLiteral("Form7"), QStringLiteral("List1"))->setCurrentRow(1);
             const QString exercise = firstLine(run, QStringLiteral("Form7"), QStringLiteral("Text2"));
             pickItem(run, QStringLiteral("Form7"), QStringLiteral("Combo3"), 1);
             return QStringList{exercise, visible(run), run.text(QStringLiteral("Form8"), QStringLiteral("Label3"))};
         },
         {"2_2.下列程序的功能是计算长、宽、高分别为2.0、3.0、4.0的长方体的体积并输出。请找出程序中的错误并改正。",
          "Form58 Form8", "C程序设计的初步知识"}},
    };
    return list;
}

}  // namespace

class CaptionsShowValuesTest : public QObject {
    Q_OBJECT
private slots:
    void nextActionDoesTheSame_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<bool>("overwritten");
        for (int i = 0; i < roads().size(); ++i) {
            const QByteArray name(roads()[i].name);
            QTest::newRow(name.constData()) << i << false;
            QTest::newRow((name + ", captions overwritten").constData()) << i << true;
        }
    }

    void nextActionDoesTheSame()
    {
        QFETCH(int, road);
        QFETCH(bool, overwritten);
        const Road& walk = roads()[road];
        Harness run;
        walk.arrive(run);
        if (overwritten) {
            for (const Caption& caption : walk.captions)
                overwrite(run, caption);
        }
        QCOMPARE(walk.act(run), walk.seen);
    }
};

EXAM_TEST(CaptionsShowValuesTest)
#include "tst_captions_show_values.moc"
