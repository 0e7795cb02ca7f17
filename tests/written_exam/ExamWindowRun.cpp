#include "ExamWindowRun.h"

#include "PaperFixture.h"
#include "PaperLook.h"

#include "content/PaperSet.h"
#include "forms/Controls.h"
#include "session/MockExamSession.h"
#include "written_exam/AnswerCard.h"
#include "written_exam/CardLayout.h"
#include "written_exam/WrittenExamProfile.h"
#include "written_exam/WrittenExamWindow.h"

namespace {

const WrittenExamProfile& profileOf(const QString& form)
{
    for (const WrittenExamProfile* profile : WrittenExamProfile::all()) {
        if (profile->window.name() == form)
            return *profile;
    }
    qFatal("no written exam window %s", qPrintable(form));
}

}  // namespace

ExamWindowRun::ExamWindowRun(const QHash<int, QString>& answers, const QHash<int, QStringList>& accepted)
    : ExamWindowRun(QStringLiteral("Form20"), answers, accepted)
{
}

ExamWindowRun::ExamWindowRun(const QString& form, const QHash<int, QString>& answers,
                             const QHash<int, QStringList>& accepted)
    : run(folder.path()), m_form(form), m_profile(&profileOf(form))
{
    const int fillIns = m_profile->layout->fillInCount();
    const QList<int> sets = paper_fixture::setsOfWindow(form);
    paper_fixture::writePaperSet(folder.path(), sets.value(0), fillIns, answers, accepted);
    for (int set : sets.mid(1))
        paper_fixture::writePaperSet(folder.path(), set, fillIns);
}

ExamWindowRun::ExamWindowRun(const QString& form, BuiltInBanks)
    : run(ContentLibrary::builtInRoot()), m_form(form), m_profile(&profileOf(form))
{
}

void ExamWindowRun::setSession(const QString& examType, const QString& studyMode, const QString& paperSetName)
{
    mock_exam_session::setSessionMode(run.registry, examType, studyMode);
    mock_exam_session::setPaperSetName(run.registry, paperSetName);
}

int ExamWindowRun::firstSet() const
{
    return paper_fixture::setsOfWindow(m_form).value(0);
}

QString ExamWindowRun::firstSetName() const
{
    return paper_fixture::setName(firstSet());
}

WrittenExamWindow* ExamWindowRun::openForTraining()
{
    return openForTraining(firstSetName());
}

WrittenExamWindow* ExamWindowRun::openForTraining(const QString& paperSetName)
{
    run.openWrittenPaper(paperSetName, true);
    return window();
}

WrittenExamWindow* ExamWindowRun::openForExam()
{
    return openForExam(firstSetName());
}

WrittenExamWindow* ExamWindowRun::openForExam(const QString& paperSetName)
{
    run.openWrittenPaper(paperSetName, false);
    return window();
}

WrittenExamWindow* ExamWindowRun::openWithSetName(const QString& paperSetName)
{
    mock_exam_session::setPaperSetName(run.registry, paperSetName);
    run.show(m_form);
    return window();
}

WrittenExamWindow* ExamWindowRun::window()
{
    return run.form<WrittenExamWindow>(m_form);
}

void ExamWindowRun::clickCell(int card)
{
    run.click(m_form, window()->profile().layout->cellName(card));
}

void ExamWindowRun::choose(int q, QChar letter)
{
    run.click(m_form, forms::arrayName(CardLayout::bubbleRowName(q), letter.unicode() - u'A' + 1));
}

void ExamWindowRun::typeBlank(int j, const QString& text)
{
    run.type(m_form, CardLayout::blankBoxName(j), text);
}

void ExamWindowRun::typeBlankKeys(int j, const QString& text)
{
    clickCell(PaperSet::ChoiceCount + m_profile->layout->questionOfBlank(j));
    run.typeKeys(m_form, CardLayout::blankBoxName(j), text);
}

void ExamWindowRun::step(int index)
{
    run.click(m_form, forms::arrayName(QStringLiteral("Command1"), index));
}

void ExamWindowRun::handIn()
{
    run.click(m_form, QStringLiteral("Command2"));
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
        if (cellColour(card) == card_look::Current)
            green << card;
    }
    return green;
}

QString ExamWindowRun::promptText()
{
    FormWindow* prompt = run.loaded(QStringLiteral("Form19"));
    return prompt && prompt->isVisible() ? forms::textOf(prompt->findChild<QWidget*>(QStringLiteral("Label1")))
                                         : QString();
}
