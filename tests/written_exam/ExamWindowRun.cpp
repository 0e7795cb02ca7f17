/*
 * Operates one written-exam window in a Harness run and reads back what it shows. The window's
 * profile supplies a CardLayout, which turns card, question and blank numbers into control names,
 * so the same calls serve every window that has a profile. A run stands on paper sets written to a
 * temporary folder or on the built-in banks. A test opens the window, then answers and hands in
 * through the harness, and checks the colours of cells, bubbles and tags.
 */
#include "ExamWindowRun.h"

#include "PaperFixture.h"
#include "PaperLook.h"

#include "content/PaperSet.h"
#include "forms/Controls.h"
#include "session/MockExamSession.h"
#include "written_exam/CardLayout.h"
#include "written_exam/WrittenExamProfile.h"
#include "written_exam/WrittenExamWindow.h"

#include <QLineEdit>

namespace {

// An unknown name ends the whole program through qFatal, so m_profile is never null.
const WrittenExamProfile& profileOf(const QString& form)
{
    for (const WrittenExamProfile* profile : WrittenExamProfile::all()) {
        if (profile->window.name() == form)
            return *profile;
    }
    qFatal("no written exam window %s", qPrintable(form));
}

QColor backOf(const QWidget* widget)
{
    // A missing control gives an invalid colour, which equals no real one, so comparisons with it
    // fail without a crash.
    return widget ? forms::backColor(widget) : QColor();
}

QColor foreOf(const QWidget* widget)
{
    return widget ? forms::foreColor(widget) : QColor();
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
    // Only the first set of the window carries the given answers and accepted texts; the others
    // are written with the fixture's defaults. All are on disk before a test can open a window.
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
    // value(0) gives 0 when the window has no sets.
    return paper_fixture::setsOfWindow(m_form).value(0);
}

QString ExamWindowRun::firstSetName() const
{
    return paper_fixture::setName(firstSet());
}

// Counts fill-in questions from 1. If question 2 holds blanks 2 and 3, blank 3 gives 2; a blank of
// no question gives 0.
int ExamWindowRun::questionOfBlank(int j) const
{
    const CardLayout& layout = *m_profile->layout;
    for (int k = 1; k <= layout.fillInCount(); ++k) {
        if (layout.blanksOf(k).contains(j))
            return k;
    }
    return 0;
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

// Shows the window directly, with no opener, and leaves the session's type and mode as they are.
WrittenExamWindow* ExamWindowRun::openWithSetName(const QString& paperSetName)
{
    mock_exam_session::setPaperSetName(run.registry, paperSetName);
    run.show(m_form);
    return window();
}

WrittenExamWindow* ExamWindowRun::window()
{
    // Loads the window when it is not loaded, so a result here does not prove that a road opened
    // it.
    return run.form<WrittenExamWindow>(m_form);
}

void ExamWindowRun::clickCell(int card)
{
    run.click(m_form, m_profile->layout->cellName(card));
}

void ExamWindowRun::choose(int q, QChar letter)
{
    // Bubbles count from 1: 'A' gives 1 and 'C' gives 3. The letter must be a capital.
    run.click(m_form, forms::arrayName(CardLayout::bubbleRowName(q), letter.unicode() - u'A' + 1));
}

void ExamWindowRun::typeBlank(int j, const QString& text)
{
    run.type(m_form, CardLayout::blankBoxName(j), text);
}

void ExamWindowRun::typeBlankKeys(int j, const QString& text)
{
    // Turns to the card of the blank first, since real keys need the box on screen. Fill-in cards
    // follow the choice cards, so question 2 is card ChoiceCount + 2.
    clickCell(PaperSet::ChoiceCount + questionOfBlank(j));
    run.typeKeys(m_form, CardLayout::blankBoxName(j), text);
}

void ExamWindowRun::step(int index)
{
    run.click(m_form, forms::arrayName(QStringLiteral("Command1"), index));
}

void ExamWindowRun::handIn()
{
    run.click(m_form, QStringLiteral("Command2"));
    // Forms that are run are marked once their runs have answered.
    if (WrittenExamWindow* paper = window(); paper && paper->isMarking())
        QTRY_VERIFY_WITH_TIMEOUT(!paper->isMarking(), 120000);
}

QWidget* ExamWindowRun::cell(int card)
{
    return run.control(m_form, m_profile->layout->cellName(card));
}

QWidget* ExamWindowRun::bubble(int q, int index)
{
    return run.control(m_form, forms::arrayName(CardLayout::bubbleRowName(q), index));
}

QWidget* ExamWindowRun::blankTag(int j)
{
    return run.control(m_form, CardLayout::blankTagName(j));
}

QLineEdit* ExamWindowRun::blankBox(int j)
{
    return run.control<QLineEdit>(m_form, CardLayout::blankBoxName(j));
}

QColor ExamWindowRun::cellColour(int card)
{
    return backOf(cell(card));
}

QColor ExamWindowRun::bubbleColour(int q, int index)
{
    return backOf(bubble(q, index));
}

QColor ExamWindowRun::markOf(int item)
{
    // Items past the choices count blanks, not cards: ChoiceCount + 3 is the tag of blank 3,
    // whichever question that blank belongs to.
    return foreOf(item <= PaperSet::ChoiceCount ? cell(item) : blankTag(item - PaperSet::ChoiceCount));
}

QList<int> ExamWindowRun::greenCells()
{
    QList<int> green;
    const int count = m_profile->layout->cardCount();
    for (int card = 1; card <= count; ++card) {
        if (cellColour(card) == card_look::Current)
            green << card;
    }
    return green;
}

QString ExamWindowRun::promptText()
{
    // Uses loaded so that asking for the prompt does not create it. A prompt that is absent,
    // hidden or without text gives an empty string.
    FormWindow* prompt = run.loaded(QStringLiteral("Form19"));
    return prompt && prompt->isVisible() ? forms::textOf(prompt->findChild<QWidget*>(QStringLiteral("Label1")))
                                         : QString();
}
