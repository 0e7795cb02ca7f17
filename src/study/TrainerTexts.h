// The fixed texts of the choice and fill-in trainers, the pick from a trainer's "习题类型" box, and the set list and
// the type that every opening of a trainer writes. The chapter browser opens the choice trainer with the same texts.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QComboBox;
class QListWidget;

namespace trainer_texts {

inline const QString TypeChoice = QStringLiteral("选择题");
inline const QString TypeFill = QStringLiteral("填空题");
// The "习题类型" box of the choice and fill-in trainers lists the two types, in this order. A pick goes by the
// item's place in the list; the item's text only shows the type.
enum class ExerciseType { Choice, Fill };
inline const QStringList ExerciseTypeItems{TypeChoice, TypeFill};

// The type at that place of a "习题类型" box, which lists its two types in the order of their enum; none for
// another place.
template <class Type> std::optional<Type> typeAt(int index)
{
    return index == 0 || index == 1 ? std::optional<Type>(Type(index)) : std::nullopt;
}
inline const QString SingleSetItem = QStringLiteral("共一套");

inline const QString StartPromptChoice = QStringLiteral("请单击“下一题”按钮开始做第一套题");
inline const QString ChoiceSetStartMessage = QStringLiteral(
    "如果想重做本套题，请单击“下一题”按钮。单击习题类型下拉三角按钮选择“填空题”可切换到“填空题”训练界面。");
inline const QString ChoiceSetDoneMessage = QStringLiteral("本套选择题已做完！，如果想重做，请单击“上一题”按钮。单击习"
                                                           "题类型下拉三角按钮选择“填空题”可切换到“填空题”训练界面。");
inline const QString VerdictRight = QStringLiteral("正确");
inline const QString VerdictWrong = QStringLiteral("错误");

inline const QString StartPromptFill = QStringLiteral("请单击“下一题”按钮开始做填空题");
inline const QString FillSetStartMessage = QStringLiteral(
    "如果想重做本套题，请单击“下一题”按钮。单击“习题类型”下拉三角按钮选择“选择题”可切换到“选择题”训练界面。"
    "单击“返回”按钮，可选择其它章节进行训练。");
inline const QString FillSetDoneMessage = QStringLiteral(
    "本套填空题已做完！，如果想重做，请单击“上一题”按钮。单击“习题类型”下拉三角按钮选择“选择题”可切换到“选择题”"
    "训练界面。单击“返回”按钮，可选择其它章节进行训练。");

// A trainer's set list as an opening leaves it: the one item "共一套", selected.
void writeSingleSet(QListWidget* list);

// What opens a trainer on a section: the chapter browser, or a pick of the trainer's type in the "习题类型" box of
// the trainer of the other type.
enum class Opening { Browser, TypeSwitch };
// The trainer's own type written into its "习题类型" box by an opening. After a type switch the box stands as the
// pick left the box it was made in: the text selected and with the focus, so that typing replaces it.
void writeType(QComboBox* box, const QString& type, Opening opening);

}  // namespace trainer_texts
