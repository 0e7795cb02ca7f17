#include "rules/WindowIds.h"
#include "written_exam/CardLayout.h"
#include "written_exam/WrittenExamProfile.h"

// Window 4: the 67-question card, whose number cells write headers by range, and a wider Label2 (the line of
// the exam's time and marks).
const WrittenExamProfile& WrittenExamProfile::window4()
{
    static const WrittenExamProfile profile = [] {
        using namespace written_texts;
        WrittenExamProfile p(WindowId::WrittenExamWindow4);
        p.clientWidth = 10590;
        p.clientHeight = 9780;
        p.layout = &cardLayout67();
        // The choice cells (6) to (12) announce 2 points a question, the other choice cells the split of
        // 1 and 2 points; the cell of fill-in (8) announces ten blanks and 30 points.
        p.cellHeaders = {
            {1, 5, ChoiceHeader40}, {6, 12, ChoiceHeader70},  {13, 50, ChoiceHeader40},
            {51, 57, FillInHeader}, {58, 58, FillInHeader30}, {59, 67, FillInHeader},
        };
        p.places = {{QStringLiteral("Label2"), {3720, 600, 3015, 375}}};
        p.tabOrder = designTabOrder();
        return p;
    }();
    return profile;
}
