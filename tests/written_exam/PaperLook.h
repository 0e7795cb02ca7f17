// What a written exam window shows, written out once for its tests: the colours of the answer card and the
// fixed texts of the question area. The tests compare the screen with these and never with the program's
// own constants, so that a changed colour or text fails a test.
#pragma once

#include <QColor>
#include <QString>

namespace card_look {

// The back colour of the cell of the question on screen: green.
inline const QColor Current(0, 255, 0);
// The back colour of another cell whose question is answered: white.
inline const QColor Answered(255, 255, 255);
// The card's base colour, of an unanswered cell and of an unchosen bubble: pink.
inline const QColor Unanswered(255, 128, 255);
// The back colour of the chosen bubble of a row: black.
inline const QColor Chosen(0, 0, 0);
// After a hand-in, the text colour of the choice cell or blank tag of a right item: red.
inline const QColor Right(255, 0, 0);
// ... and of a wrong item: blue.
inline const QColor Wrong(0, 0, 255);
// The back colour of the blank tags [1] to [20]: light orange.
inline const QColor BlankTag(255, 192, 128);

}  // namespace card_look

namespace paper_texts {

// The question display of a window that shows no question yet.
inline const QString StartPrompt = QStringLiteral("请单击答题卡上的题号（或单击“上一题”、“下一题”按钮）开始做题！\n");
// The section header until the first question is shown.
inline const QString ChoiceHeaderDesign = QStringLiteral(
    "一．选择题（（1）－（40）题每小题1分，（41）－（50）题每空2分，共60分）下列各题（A）、（B）、（C）、（D）"
    "四个选项中，只有一个选项是正确的，请将正确选项填涂在答题卡相应位置上，答在试卷上不得分。");
// The choice header that the previous and next buttons write, and the choice cells of the windows of sets 1-4.
inline const QString ChoiceHeader10 = QStringLiteral(
    "一．选择题（(1)一(10)题每小题2分，(11)-(50)题每小题1分，共60分）下列各题（A）、（B）、（C）、（D）四个"
    "选项中，只有一个选项是正确的。请将正确选项填涂在答题卡相应位置上，答在试卷上不得分。");
// The choice headers that the cells of the 67-question card write.
inline const QString ChoiceHeader40 = QStringLiteral(
    "一．选择题（(1)一(40)题每小题1分，(41)-(50)题每小题2分，共60分）下列各题（A）、（B）、（C）、（D）四个"
    "选项中，只有一个选项是正确的。请将正确选项填涂在答题卡相应位置上，答在试卷上不得分。");
inline const QString ChoiceHeader70 =
    QStringLiteral("一．选择题（每小题2分，共70分）下列各题（A）、（B）、（C）、（D）四个选项中，只有一个选项是正确的。"
                   "请将正确选项填涂在答题卡相应位置上，答在试卷上不得分。");
// The fill-in header, and the one that the cell of fill-in (8) of the 67-question card writes.
inline const QString FillInHeader =
    QStringLiteral("二`填空题（每空2分，共40分） 请将答案分别写在答题卡中序号为[1]至[20]的横线上，答在试卷上不得分。");
inline const QString FillInHeader30 =
    QStringLiteral("二`填空题（每空2分，共30分） 请将答案分别写在答题卡中序号为[1]至[10]的横线上，答在试卷上不得分。");
// The prompts of "上一题" before the first question and of "下一题" past the last.
inline const QString PaperStartPrompt = QStringLiteral("请单击“下一题”按钮！");
inline const QString PaperEndPrompt = QStringLiteral("考题到此全部完毕！");

}  // namespace paper_texts
