#include "rules/WindowIds.h"
#include "written_exam/CardLayout.h"
#include "written_exam/WrittenExamProfile.h"

// Window 1: the 68-question card, one choice header and one fill-in header on every number cell, the
// set-name caption a little higher than the design has it, and the focus order backwards.
const WrittenExamProfile& WrittenExamProfile::window1()
{
    static const WrittenExamProfile profile = [] {
        WrittenExamProfile p(WindowId::WrittenExamWindow1);
        p.clientWidth = 10590;
        p.clientHeight = 9900;
        p.layout = &cardLayout68();
        p.cellHeaders = {{1, 50, written_texts::ChoiceHeader10}, {51, 68, written_texts::FillInHeader}};
        p.places = {{QStringLiteral("Label7"), {240, 120, 1575, 255}}};
        // The design's order backwards: "交卷" first, the blanks from the last to the first, the name
        // boxes, the question display and the buttons from "返回" back to "上一题".
        const QStringList forward = designTabOrder();
        p.tabOrder = QStringList(forward.rbegin(), forward.rend());
        return p;
    }();
    return profile;
}
