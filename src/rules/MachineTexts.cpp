/*
 * Builds the exam's display texts by cutting or padding the given lines to a fixed count and
 * joining them with CR LF. questionText puts the title, the folder note and an empty line before
 * them, while answerText adds no header.
 */
#include "rules/MachineTexts.h"

namespace machine_texts {

namespace {

// The lines 1..count, each taken from `lines` where it has one and empty after it.
QStringList numberedLines(const QStringList& lines, int count)
{
    // mid drops the lines past the count, so the loop below adds empty ones only to a shorter
    // list.
    QStringList result = lines.mid(0, count);
    while (result.size() < count)
        result << QString();
    return result;
}

}  // namespace

QString candidateFolderName(const QString& candidateNumber)
{
    // Below eight characters the two parts overlap: "123456" gives "12343456".
    return candidateNumber.left(4) + candidateNumber.right(4);
}

QString sectionTitle(MachineQuestionType type)
{
    switch (type) {
    case MachineQuestionType::Modify:
        return QStringLiteral("二、程序修改题（1小题，计40分）");
    case MachineQuestionType::Design:
        return QStringLiteral("三、程序设计题（1小题，计30分）");
    case MachineQuestionType::FillIn:
        break;
    }
    return QStringLiteral("一、程序填空题（1小题，计30分）");
}

QString folderNote(const QString& folderName)
{
    return QStringLiteral("注意下面出现的“考生文件夹”均为C：\\WEXAM\\") + folderName;
}

QString questionText(MachineQuestionType type, const QString& folderName, const QStringList& questionLines)
{
    const QStringList header{sectionTitle(type), folderNote(folderName), QString()};
    return (header + numberedLines(questionLines, MachineSet::QuestionLineCount)).join(QStringLiteral("\r\n"));
}

QString answerText(const QStringList& answerLines)
{
    return numberedLines(answerLines, MachineSet::AnswerLineCount).join(QStringLiteral("\r\n"));
}

}  // namespace machine_texts
