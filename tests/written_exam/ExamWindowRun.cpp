#include "ExamWindowRun.h"

#include "PaperFixture.h"

#include "forms/Controls.h"
#include "written_exam/AnswerCard.h"
#include "written_exam/CardLayout.h"
#include "written_exam/WrittenExamWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace {

const QString ExamForm = QStringLiteral("Form20");

// A window of the shell reduced to the controls the exam window reads and writes.
class ShellStandIn : public FormWindow {
public:
    ShellStandIn(FormRegistry& registry, const QString& name, const QStringList& labels, bool paperSetBox)
        : FormWindow(registry, name)
    {
        setDesign(name, 0, 0, 4000, 3000);
        int top = 0;
        for (const QString& label : labels) {
            forms::addLabel(client(), label, QString(), {0, top, 2000, 255});
            top += 255;
        }
        if (paperSetBox)
            forms::addComboBox(client(), QStringLiteral("Combo1"), {0, top, 2000, 300}, true);
    }
};

void registerStandIn(FormRegistry& registry, const QString& name, const QStringList& labels, bool paperSetBox = false)
{
    registry.registerForm(name, [name, labels, paperSetBox](FormRegistry& r) {
        return new ShellStandIn(r, name, labels, paperSetBox);
    });
}

}  // namespace

ExamWindowRun::ExamWindowRun(const QHash<int, QString>& answers) : run(folder.path())
{
    paper_fixture::writePaperSet(folder.path(), 1, 18, answers);
    paper_fixture::writePaperSet(folder.path(), 2, 18);
    registerStandIn(run.registry, QStringLiteral("Form10"), {QStringLiteral("Label3"), QStringLiteral("Label4")}, true);
    registerStandIn(run.registry, QStringLiteral("Form34"), {});
    registerStandIn(run.registry, QStringLiteral("Form13"),
                    {QStringLiteral("Label2"), QStringLiteral("Label4"), QStringLiteral("Label6"), QStringLiteral("Label8")});
    registerStandIn(run.registry, QStringLiteral("Form49"),
                    {QStringLiteral("Label7"), QStringLiteral("Label8"), QStringLiteral("Label9"), QStringLiteral("Label10"),
                     QStringLiteral("Label11")});
    setSession(QStringLiteral("模拟"), QStringLiteral("考试"), QStringLiteral("第1套"));
}

void ExamWindowRun::setSession(const QString& examType, const QString& studyMode, const QString& paperSetName)
{
    forms::setTextOf(run.control(QStringLiteral("Form10"), QStringLiteral("Label3")), examType);
    forms::setTextOf(run.control(QStringLiteral("Form10"), QStringLiteral("Label4")), studyMode);
    forms::setTextOf(run.control(QStringLiteral("Form10"), QStringLiteral("Combo1")), paperSetName);
}

WrittenExamWindow* ExamWindowRun::openForTraining(const QString& paperSetName)
{
    setSession(QStringLiteral("笔试"), QStringLiteral("训练"), paperSetName);
    run.registry.show(ExamForm);
    WrittenExamWindow* exam = window();
    exam->control<QTimer>(QStringLiteral("Timer1"))->stop();
    exam->control<QTimer>(QStringLiteral("Timer2"))->stop();
    forms::setTextOf(exam->control(QStringLiteral("Command2")), QStringLiteral("评析"));
    forms::setTextOf(exam->control(QStringLiteral("Label132")), QStringLiteral("笔试训练模式"));
    const QStringList clock{QStringLiteral("不限"), QString(), QStringLiteral("时间")};
    for (int i = 0; i < 3; ++i) {
        QWidget* label = exam->control(QStringLiteral("Label%1").arg(129 + i));
        forms::setFontSize(label, 10);
        forms::setTextOf(label, clock[i]);
    }
    run.registry.hide(QStringLiteral("Form10"));
    return exam;
}

WrittenExamWindow* ExamWindowRun::openForExam(const QString& paperSetName)
{
    setSession(QStringLiteral("笔试"), QStringLiteral("考试"), paperSetName);
    run.registry.show(ExamForm);
    WrittenExamWindow* exam = window();
    forms::setTextOf(exam->control(QStringLiteral("Label7")), QStringLiteral("笔试考试"));
    forms::setTextOf(exam->control(QStringLiteral("Label133")), QStringLiteral("模拟考场"));
    return exam;
}

WrittenExamWindow* ExamWindowRun::window()
{
    return run.registry.get<WrittenExamWindow>(ExamForm);
}

void ExamWindowRun::clickCell(int card)
{
    run.click(ExamForm, window()->profile().layout->cellName(card));
}

void ExamWindowRun::choose(int q, QChar letter)
{
    run.click(ExamForm, forms::arrayName(CardLayout::bubbleRowName(q), letter.unicode() - u'A' + 1));
}

void ExamWindowRun::typeBlank(int j, const QString& text)
{
    run.type(ExamForm, CardLayout::blankBoxName(j), text);
}

void ExamWindowRun::step(int index)
{
    run.click(ExamForm, forms::arrayName(QStringLiteral("Command1"), index));
}

void ExamWindowRun::handIn()
{
    run.click(ExamForm, QStringLiteral("Command2"));
}

QColor ExamWindowRun::cellColour(int card)
{
    return forms::backColor(window()->card().cell(card));
}

QColor ExamWindowRun::bubbleColour(int q, int index)
{
    return forms::backColor(window()->card().bubble(q, index));
}

QList<int> ExamWindowRun::greenCells()
{
    QList<int> green;
    const int count = window()->profile().layout->cardCount();
    for (int card = 1; card <= count; ++card) {
        if (cellColour(card) == card_colours::Current)
            green << card;
    }
    return green;
}

QString ExamWindowRun::promptText()
{
    FormWindow* prompt = run.registry.loaded(QStringLiteral("Form19"));
    return prompt && prompt->isVisible() ? forms::textOf(prompt->control(QStringLiteral("Label1"))) : QString();
}
