#include "content/PaperSet.h"

#include "content/ContentLibrary.h"
#include "content/PaperSetReader.h"
#include "content/TomlReader.h"

namespace {

// The files of a question's program: `files = { name = "text" }` or `{ name = [first, last] }`.
QList<PaperProgramFile> programFiles(const TomlReader& reader, const toml::table& entry)
{
    QList<PaperProgramFile> files;
    const toml::table* table = reader.optionalTable(entry, "files");
    if (!table)
        return files;
    for (const auto& [key, value] : *table) {
        PaperProgramFile file;
        file.name = TomlReader::toText(std::string(key.str()));
        if (value.is_array()) {
            const QList<int> range = reader.integers(*table, key.str());
            if (range.size() != 2 || range[0] < 1 || range[1] < range[0])
                reader.fail(value, QStringLiteral("the lines of file \"%1\" must be [first, last]").arg(file.name));
            file.firstLine = range[0];
            file.lastLine = range[1];
        } else {
            file.text = reader.text(*table, key.str());
        }
        files << file;
    }
    return files;
}

// The marks of a fill-in question's program and its data sets.
PaperProgramMarks programMarks(const TomlReader& reader, const toml::table& entry)
{
    PaperProgramMarks marks;
    marks.check = reader.optionalText(entry, "check").value_or(QString());
    if (entry.contains("listing")) {
        const QList<int> range = reader.integers(entry, "listing");
        if (range.isEmpty()) {
            marks.driverAlone = true;
        } else {
            if (range.size() != 2 || range[0] < 1 || range[1] < range[0])
                reader.fail(*entry.get("listing"), QStringLiteral("listing must be [first, last] or []"));
            marks.firstLine = range[0];
            marks.lastLine = range[1];
        }
    }
    marks.driver = reader.optionalText(entry, "driver").value_or(QString());
    if (const toml::node* statements = reader.find(entry, "statements")) {
        if (!statements->is_boolean())
            reader.fail(*statements, QStringLiteral("\"statements\" must be true or false"));
        marks.statements = *statements->value<bool>();
    }
    marks.omitted = reader.optionalTexts(entry, "omitted").value_or(QStringList());
    marks.input = reader.optionalText(entry, "stdin");
    marks.arguments = reader.optionalTexts(entry, "arguments").value_or(QStringList());
    marks.files = programFiles(reader, entry);
    marks.outputFile = reader.optionalText(entry, "output_file").value_or(QString());
    marks.expectedOutput = reader.optionalText(entry, "expected_output");
    for (const toml::table* data : reader.tables(entry, "data_set")) {
        PaperDataSet set;
        set.input = reader.optionalText(*data, "stdin");
        set.arguments = reader.optionalTexts(*data, "arguments");
        set.files = programFiles(reader, *data);
        if (data->contains("replace")) {
            for (const QStringList& change : reader.textLists(*data, "replace")) {
                if (change.size() != 2 || change[0].isEmpty())
                    reader.fail(*data->get("replace"), QStringLiteral("each replacement is [\"old\", \"new\"]"));
                set.replace << qMakePair(change[0], change[1]);
            }
        }
        set.expectedOutput = reader.optionalText(*data, "expected_output");
        marks.dataSets << set;
    }
    return marks;
}

}  // namespace

QString PaperSet::relativePath(int setNumber)
{
    return QStringLiteral("written_exam/set%1.toml").arg(setNumber, 2, 10, QLatin1Char('0'));
}

const PaperSet& PaperSet::of(ContentLibrary& library, int setNumber)
{
    return library.record<PaperSet>(relativePath(setNumber), &PaperSet::load);
}

PaperSet PaperSet::load(const QString& path)
{
    const TomlReader reader(path);
    PaperSet set;
    set.name = reader.text(reader.root(), "name");

    for (const toml::table* entry : reader.checkedTables(reader.root(), "choice")) {
        const int number = reader.integer(*entry, "number");
        if (number != set.choices.size() + 1)
            reader.fail(
                *entry,
                QStringLiteral("choice question %1 where %2 was expected").arg(number).arg(set.choices.size() + 1));
        PaperChoiceQuestion question;
        question.questionText = reader.text(*entry, "question_text");
        question.optionA = reader.text(*entry, "option_a");
        question.optionB = reader.text(*entry, "option_b");
        question.optionC = reader.text(*entry, "option_c");
        question.optionD = reader.text(*entry, "option_d");
        question.answerKey = reader.text(*entry, "answer_key");
        if (question.answerKey.size() != 1 || !QStringLiteral("ABCD").contains(question.answerKey))
            reader.fail(*entry, QStringLiteral("answer_key \"%1\" is not one of A, B, C, D").arg(question.answerKey));
        question.questionAnalysis = reader.text(*entry, "question_analysis");
        set.choices << question;
    }
    if (set.choices.size() != ChoiceCount)
        reader.fail(reader.root(),
                    QStringLiteral("%1 choice questions instead of %2").arg(set.choices.size()).arg(ChoiceCount));

    for (const toml::table* entry : reader.checkedTables(reader.root(), "fill_in")) {
        const int number = reader.integer(*entry, "number");
        if (number != set.blankQuestions.size() + 1)
            reader.fail(*entry, QStringLiteral("fill-in question %1 where %2 was expected")
                                    .arg(number)
                                    .arg(set.blankQuestions.size() + 1));
        PaperBlankQuestion question;
        question.blankQuestionText = reader.text(*entry, "blank_question_text");
        question.blanks = reader.integers(*entry, "blanks");
        const QStringList answers = reader.texts(*entry, "answers");
        if (question.blanks.isEmpty() || answers.size() != question.blanks.size())
            reader.fail(*entry,
                        QStringLiteral("fill-in question %1 needs one answer for each of its blanks").arg(number));
        const QList<BlankMarking> markings =
            paper_set_reader::readBlankMarkings(reader, *entry, question.blanks, number);
        for (int i = 0; i < question.blanks.size(); ++i) {
            const int j = question.blanks[i];
            if (j != set.blankAnswers.size() + 1)
                reader.fail(*entry,
                            QStringLiteral("blank %1 where %2 was expected").arg(j).arg(set.blankAnswers.size() + 1));
            set.blankAnswers << answers[i];
            set.blankMarkings << markings[i];
        }
        question.questionAnalysis = reader.text(*entry, "question_analysis");
        question.program = programMarks(reader, *entry);
        set.blankQuestions << question;
    }
    if (set.blankAnswers.size() != BlankCount)
        reader.fail(reader.root(),
                    QStringLiteral("%1 blanks instead of %2").arg(set.blankAnswers.size()).arg(BlankCount));
    reader.refuseUnknownKeys();
    return set;
}

QString PaperSet::questionText(int q) const
{
    return q >= 1 && q <= choices.size() ? choices[q - 1].questionText : QString();
}

QString PaperSet::option(int q, int letter) const
{
    if (q < 1 || q > choices.size())
        return {};
    const PaperChoiceQuestion& question = choices[q - 1];
    switch (letter) {
    case 0:
        return question.optionA;
    case 1:
        return question.optionB;
    case 2:
        return question.optionC;
    case 3:
        return question.optionD;
    default:
        return {};
    }
}

QString PaperSet::blankQuestionText(int k) const
{
    return k >= 1 && k <= blankQuestions.size() ? blankQuestions[k - 1].blankQuestionText : QString();
}

QString PaperSet::answerKey(int item) const
{
    if (item >= 1 && item <= choices.size())
        return choices[item - 1].answerKey;
    const int j = item - ChoiceCount;
    if (item > ChoiceCount && j <= blankAnswers.size())
        return blankAnswers[j - 1];
    return {};
}

QList<BlankMarking> paper_set_reader::readBlankMarkings(const TomlReader& reader, const toml::table& entry,
                                                        const QList<int>& blanks, int number)
{
    QList<BlankMarking> markings(blanks.size());
    // The index of the blank that a key names among the question's own blanks.
    const auto ownBlank = [&](const toml::node& where, const QString& blank, const QString& what) {
        bool isNumber = false;
        const int j = blank.toInt(&isNumber);
        const qsizetype index = isNumber ? blanks.indexOf(j) : -1;
        if (index < 0)
            reader.fail(where, QStringLiteral("%1 of blank \"%2\", which fill-in question %3 does not own")
                                   .arg(what, blank)
                                   .arg(number));
        return index;
    };
    const auto keyText = [](const toml::key& key) { return TomlReader::toText(std::string(key.str())); };

    if (const toml::table* further = reader.optionalTable(entry, "accepted")) {
        for (const auto& [key, value] : *further) {
            QStringList& accepted =
                markings[ownBlank(value, keyText(key), QStringLiteral("accepted answers"))].accepted;
            accepted = reader.texts(*further, key.str());
            if (accepted.isEmpty() || accepted.contains(QString()))
                reader.fail(value,
                            QStringLiteral("the accepted answers of blank %1 need one text each").arg(keyText(key)));
        }
    }
    const struct {
        const char* key;
        bool BlankMarking::*flag;
    } flags[] = {{"exact", &BlankMarking::exact},
                 {"semicolon_after", &BlankMarking::semicolonAfter},
                 {"expression", &BlankMarking::expression}};
    for (const auto& [key, flag] : flags) {
        if (!entry.contains(key))
            continue;
        const QString what = QStringLiteral("\"%1\"").arg(QLatin1String(key));
        for (const int j : reader.integers(entry, key))
            markings[ownBlank(*entry.get(key), QString::number(j), what)].*flag = true;
    }
    if (const toml::table* lists = reader.optionalTable(entry, "conditions")) {
        for (const auto& [key, value] : *lists) {
            QList<QStringList>& conditions =
                markings[ownBlank(value, keyText(key), QStringLiteral("conditions"))].conditions;
            conditions = reader.textLists(*lists, key.str());
            if (conditions.size() < 2)
                reader.fail(value, QStringLiteral("blank %1 needs two conditions or more").arg(keyText(key)));
            for (const QStringList& forms : std::as_const(conditions)) {
                if (forms.isEmpty() || forms.contains(QString()))
                    reader.fail(value, QStringLiteral("each condition of blank %1 needs one text for each of its forms")
                                           .arg(keyText(key)));
            }
        }
    }
    return markings;
}

BlankMarking PaperSet::blankMarking(int item) const
{
    const int j = item - ChoiceCount;
    return j >= 1 && j <= blankMarkings.size() ? blankMarkings[j - 1] : BlankMarking();
}

QString PaperSet::questionAnalysis(int card) const
{
    if (card >= 1 && card <= choices.size())
        return choices[card - 1].questionAnalysis;
    const int k = card - ChoiceCount;
    if (card > ChoiceCount && k <= blankQuestions.size())
        return blankQuestions[k - 1].questionAnalysis;
    return {};
}

QList<int> PaperSet::blanksOf(int k) const
{
    return k >= 1 && k <= blankQuestions.size() ? blankQuestions[k - 1].blanks : QList<int>();
}

int PaperSet::questionOf(int blank) const
{
    for (int k = 1; k <= blankQuestionCount(); ++k) {
        if (blankQuestions[k - 1].blanks.contains(blank))
            return k;
    }
    return 0;
}
