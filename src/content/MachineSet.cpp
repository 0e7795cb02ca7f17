/*
 * Turns the TOML file of a machine set into three entries of finished text lines and finds an
 * entry by paper set name. EntryReader appends the tail of the question type to the task lines
 * before it checks the limits, so these hold for the question as shown. A lookup goes from the
 * name to a number, from the number to the set and from there to the entry. The number 0 marks
 * both an unknown name and an empty set.
 */
#include "content/MachineSet.h"

#include "content/ContentLibrary.h"
#include "content/PaperSetNames.h"
#include "content/TomlReader.h"

namespace {

const QString FortyBlanks(40, QLatin1Char(' '));

// The tail has four lines, the first one empty to set it off from the task, which leaves at most
// 66 of the 70 lines for the task itself.
QStringList fillInTail(int n)
{
    return {
        QString(),
        QStringLiteral("请在程序的下划线处填入正确的内容并把下划线删除，使程序得出正确的结果。"),
        QStringLiteral("注意: 源程序存放在考生文件夹下的BLANK%1.C中。").arg(n),
        QStringLiteral("      不得增行或删行,也不得更改程序的结构。"),
    };
}

QString designFileNote(int n)
{
    return QStringLiteral("注意:部分源程序存放在考生文件夹下PROG%1.C文件中.").arg(n);
}

QString designInstruction()
{
    return QStringLiteral("请勿改动主函数main()和其他函数中的任何内容,仅在函数fun()的花括号中填入你编写的若干语句.") +
           FortyBlanks;
}

class EntryReader {
public:
    // The reader is kept by reference and must outlive this object; load declares it first, so it
    // does.
    EntryReader(const TomlReader& reader, int setNumber) : m_reader(reader), m_set(setNumber) {}

    MachineEntry read(std::string_view key, MachineQuestionType type) const
    {
        const toml::table& table = m_reader.table(m_reader.root(), key);
        MachineEntry entry;
        entry.questionLines = lines(table, "task_lines");
        switch (type) {
        case MachineQuestionType::FillIn:
            entry.questionLines << fillInTail(m_set);
            break;
        case MachineQuestionType::Modify:
            entry.questionLines << modifyTail(table);
            break;
        case MachineQuestionType::Design:
            // An empty "spacer" is a value of its own and gives an empty line; the 40 blanks come
            // in when the key is absent. The tail has three lines in either case.
            entry.questionLines << m_reader.optionalText(table, "spacer").value_or(FortyBlanks)
                                << m_reader.optionalText(table, "file_note").value_or(designFileNote(m_set))
                                << designInstruction();
            break;
        }
        entry.answerLines = lines(table, "answer_lines");
        // Counted with the tail: a fill-in task of 66 lines makes 66 + 4 = 70 and passes, one of
        // 67 lines fails.
        if (entry.questionLines.size() > MachineSet::QuestionLineCount)
            m_reader.fail(table, QStringLiteral("the question has %1 lines with its tail, more than %2")
                                     .arg(entry.questionLines.size())
                                     .arg(MachineSet::QuestionLineCount));
        if (entry.answerLines.size() > MachineSet::AnswerLineCount)
            m_reader.fail(*table.get("answer_lines"), QStringLiteral("the answer has %1 lines, more than %2")
                                                          .arg(entry.answerLines.size())
                                                          .arg(MachineSet::AnswerLineCount));
        for (const QString& line : std::as_const(entry.questionLines))
            checkLine(table, line);
        for (const QString& line : std::as_const(entry.answerLines))
            checkLine(*table.get("answer_lines"), line);
        return entry;
    }

private:
    // An empty text still gives one line, an empty one, because split never returns an empty list
    // for a non-empty separator.
    QStringList lines(const toml::table& table, std::string_view key) const
    {
        return m_reader.text(table, key).split(QStringLiteral("\r\n"));
    }

    // Texts of the bank were already split at CR LF, so a CR or LF found here stands alone. The
    // lines of the tail pass through the same check.
    void checkLine(const toml::node& node, const QString& line) const
    {
        if (line.contains(QLatin1Char('\t')) || line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            m_reader.fail(node, QStringLiteral("a line holds a tab or a stray line break: \"%1\"").arg(line));
    }

    // Gives three lines, or two for "plain". "instruction" and "closing_note" are asked for just
    // in the branches that show them. No return follows the last fail, so this function relies on
    // fail not returning.
    QStringList modifyTail(const toml::table& table) const
    {
        const QString tail = m_reader.text(table, "tail");
        if (tail == QLatin1String("source_note"))
            return {QStringLiteral("源程序MODI%1.C存放在考生文件夹中。请改正程序中的错误,使它能计算出正确的结果.")
                        .arg(m_set),
                    FortyBlanks, QStringLiteral("注意: 不要改动main()函数,不得增行或删行,也不得更改程序的结构.")};
        if (tail == QLatin1String("correct_fun"))
            return {QStringLiteral("请改正函数fun()中的错误,使程序能计算出正确的结果."), QString(),
                    QStringLiteral("注意: 不要改动main()函数,不得增加或删行,也不得更改程序的结构.") + FortyBlanks};
        if (tail == QLatin1String("own"))
            return {m_reader.text(table, "instruction"), QString(), m_reader.text(table, "closing_note")};
        if (tail == QLatin1String("plain"))
            return {m_reader.text(table, "instruction"),
                    QStringLiteral("注意：不要改动main函数，不得增行或删行，也不得更改程序的结构！")};
        m_reader.fail(*table.get("tail"), QStringLiteral("unknown tail \"%1\"").arg(tail));
    }

    const TomlReader& m_reader;
    int m_set;
};

}  // namespace

// The number is padded to two digits with zeros: 7 gives "machine_exam/set07.toml".
QString MachineSet::relativePath(int setNumber)
{
    return QStringLiteral("machine_exam/set%1.toml").arg(setNumber, 2, 10, QLatin1Char('0'));
}

const MachineSet& MachineSet::of(ContentLibrary& library, int setNumber)
{
    // Static, so the returned reference stays valid after the call; its number stays 0, which
    // isEmpty reports.
    static const MachineSet none;
    const QString relative = relativePath(setNumber);
    // A set without a bank (a library of fixture banks holds a few sets) has no entry; that is no error.
    if (!library.exists(relative))
        return none;
    return library.record<MachineSet>(relative, [setNumber](const QString& path) { return load(path, setNumber); });
}

MachineSet MachineSet::load(const QString& path, int setNumber)
{
    const TomlReader reader(path);
    const QString name = reader.text(reader.root(), "name");
    // Catches a bank stored under the number of another set, whose questions would otherwise
    // appear under the wrong name.
    if (name != paper_sets::name(setNumber))
        reader.fail(*reader.root().get("name"),
                    QStringLiteral("the bank of %1 is named \"%2\"").arg(paper_sets::name(setNumber), name));
    const EntryReader entries(reader, setNumber);
    MachineSet set;
    set.fillIn = entries.read("fill_in", MachineQuestionType::FillIn);
    set.modify = entries.read("modify", MachineQuestionType::Modify);
    set.design = entries.read("design", MachineQuestionType::Design);
    set.number = setNumber;
    reader.refuseUnknownKeys();
    return set;
}

const MachineEntry* MachineSet::find(ContentLibrary& library, const QString& paperSetName, MachineQuestionType type)
{
    const int n = paper_sets::number(paperSetName, paper_sets::MachineSetCount);
    if (n == 0)
        return nullptr;
    const MachineSet& set = of(library, n);
    // An empty set still has three entries without lines, so it is turned into nullptr here to let
    // the caller tell it from a real question.
    return set.isEmpty() ? nullptr : &set.entry(type);
}

// FillIn leaves the switch for the last return, which gives the function a result on each path.
const MachineEntry& MachineSet::entry(MachineQuestionType type) const
{
    switch (type) {
    case MachineQuestionType::Modify:
        return modify;
    case MachineQuestionType::Design:
        return design;
    case MachineQuestionType::FillIn:
        break;
    }
    return fillIn;
}
