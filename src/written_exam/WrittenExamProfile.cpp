/*
 * Holds the header and prompt texts and turns a profile into the data for the cells of its answer
 * card. cellTable joins the card layout with the profile's header ranges, designTabOrder gives the
 * focus order that profiles take as it is or reversed, and all() lists the profiles for
 * registration.
 */
#include "written_exam/WrittenExamProfile.h"

#include "content/PaperSet.h"
#include "written_exam/CardLayout.h"

namespace written_texts {

// These strings are set up at program start and the profiles read them when first asked for, so no
// profile may be requested from another file's static initialisation.
const QString ChoiceHeaderDesign =
    QStringLiteral("一．选择题（（1）－（40）题每小题1分，（41）－（50）题每空2分，共60分）下列各题（A）、（B）、（C）"
                   "、（D）四个选项中，"
                   "只有一个选项是正确的，请将正确选项填涂在答题卡相应位置上，答在试卷上不得分。");
const QString ChoiceHeader10 = QStringLiteral(
    "一．选择题（(1)一(10)题每小题2分，(11)-(50)题每小题1分，共60分）下列各题（A）、（B）、（C）、（D）四个选项中，"
    "只有一个选项是正确的。请将正确选项填涂在答题卡相应位置上，答在试卷上不得分。");
const QString ChoiceHeader40 = QStringLiteral(
    "一．选择题（(1)一(40)题每小题1分，(41)-(50)题每小题2分，共60分）下列各题（A）、（B）、（C）、（D）四个选项中，"
    "只有一个选项是正确的。请将正确选项填涂在答题卡相应位置上，答在试卷上不得分。");
const QString ChoiceHeader70 =
    QStringLiteral("一．选择题（每小题2分，共70分）下列各题（A）、（B）、（C）、（D）四个选项中，只有一个选项是正确的。"
                   "请将正确选项填涂在答题卡相应位置上，答在试卷上不得分。");
const QString FillInHeader30 =
    QStringLiteral("二`填空题（每空2分，共30分） 请将答案分别写在答题卡中序号为[1]至[10]的横线上，答在试卷上不得分。");
const QString FillInHeader =
    QStringLiteral("二`填空题（每空2分，共40分） 请将答案分别写在答题卡中序号为[1]至[20]的横线上，答在试卷上不得分。");
const QString StartPrompt = QStringLiteral("请单击答题卡上的题号（或单击“上一题”、“下一题”按钮）开始做题！\r\n");
const QString PaperStartPrompt = QStringLiteral("请单击“下一题”按钮！");
const QString PaperEndPrompt = QStringLiteral("考题到此全部完毕！");

}  // namespace written_texts

namespace {

// Ranges include both ends and the first match wins: in window 4, card 8 falls in 6 to 12 and gets
// ChoiceHeader70. A card outside the ranges gets an empty header.
QString headerOf(const WrittenExamProfile& profile, int card)
{
    for (const HeaderRange& range : profile.cellHeaders) {
        if (card >= range.first && card <= range.last)
            return range.text;
    }
    return {};
}

}  // namespace

QList<CardCell> cellTable(const WrittenExamProfile& profile)
{
    // The layout pointer is followed unchecked, so a profile must have its layout set before it
    // comes here.
    const CardLayout& layout = *profile.layout;
    QList<CardCell> cells;
    for (int card = 1; card <= layout.cardCount(); ++card) {
        const bool choice = card <= PaperSet::ChoiceCount;
        // Fill-in questions count from 1 again after the choice cards: with 50 of those, card 58
        // is fill-in question 8.
        const int question = choice ? card : card - PaperSet::ChoiceCount;
        // A question can have several blanks, and the focus name is the box of its first one;
        // choice cells have no box and leave it empty.
        const QString focus = choice ? QString() : CardLayout::blankBoxName(layout.firstBlankOf(question));
        cells.append(
            {card, layout.cellName(card), headerOf(profile, card), choice, question, focus, layout.itemsOf(card)});
    }
    return cells;
}

QStringList designTabOrder()
{
    QStringList order{QStringLiteral("Command1_0"), QStringLiteral("Command1_1"), QStringLiteral("Command3"),
                      QStringLiteral("Text18"),     QStringLiteral("Text1"),      QStringLiteral("Text2")};
    for (int j = 1; j <= PaperSet::BlankCount; ++j)
        order << CardLayout::blankBoxName(j);
    order << QStringLiteral("Command2");
    return order;
}

const QList<const WrittenExamProfile*>& WrittenExamProfile::all()
{
    // Each call builds its profile on first use. Window 2 starts as a copy of window 1, and
    // windows 3 and 5 as copies of window 4, so a change to either base reaches its copies unless
    // they override it.
    static const QList<const WrittenExamProfile*> profiles{
        &window1(), &window2(), &window3(), &window4(), &window5(),
    };
    return profiles;
}
