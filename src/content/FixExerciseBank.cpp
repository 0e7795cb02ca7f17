/*
 * Parses the error-correction exercises and composes the two texts shown for each. While load
 * walks the entries, it hands the key reader a lookup in the exercises stored so far, and it uses
 * answerText itself to find an entry with nothing to show. The pairing of wrong and corrected
 * statements that load enforces is what lets answerText test just one of them.
 */
#include "content/FixExerciseBank.h"

#include "content/ChapterTable.h"
#include "content/ContentLibrary.h"
#include "content/ExerciseKeyReader.h"
#include "content/TomlReader.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

}  // namespace

const QString FixExerciseBank::FooterFirstLine =
    QStringLiteral("提示：启动C程序，新建一个C文件，在其内输入上面源程序，进行调试，并修改程序中的错误。");
// The three full-width spaces take the width of "提示：", so this line starts under the text of the
// first.
const QString FixExerciseBank::FooterSecondLine =
    QStringLiteral("　　　不要轻易看评析，当自己经过努力调试改对后或最终没有改对时，再看评析！");

// Each program line brings its break in front of it, so the last one ends without a break. Of the
// three breaks that follow, the first ends that line and the other two make the empty lines.
QString FixExercise::exerciseText() const
{
    QString text = fixTitle;
    for (const QString& line : exerciseLines)
        text += CrLf + line;
    return text + CrLf + CrLf + CrLf + FixExerciseBank::FooterFirstLine + CrLf + FixExerciseBank::FooterSecondLine;
}

QString FixExercise::answerText() const
{
    if (wrongStatements.isEmpty())
        return fixExplanation;
    QString text = wrongStatements + CrLf + correctedStatements;
    if (!fixExplanation.isEmpty())
        text += CrLf + fixExplanation;
    return text;
}

// The loader needs the chapter table besides the path, so a lambda carries the table into the
// one-argument loader that the library takes.
const FixExerciseBank& FixExerciseBank::of(ContentLibrary& library)
{
    const ChapterTable& chapters = ChapterTable::of(library);
    return library.record<FixExerciseBank>(RelativePath,
                                           [&chapters](const QString& path) { return load(path, chapters); });
}

FixExerciseBank FixExerciseBank::load(const QString& path, const ChapterTable& chapters)
{
    const TomlReader reader(path);
    FixExerciseBank bank;
    for (const toml::table* entry : reader.checkedTables(reader.root(), "exercise")) {
        FixExercise exercise;
        exercise.fixTitle = reader.text(*entry, "fix_title");
        // The title is read first because the key is checked against it. The exercise joins the
        // bank at the end of the loop body, so the lookup sees earlier entries and not this one.
        exercise.key =
            exercise_keys::read(reader, *entry, chapters, &FixExerciseBank::listedSets, exercise.fixTitle,
                                [&bank](const ExerciseKey& key) { return findByKey(bank.m_exercises, key); });
        exercise.exerciseLines = reader.text(*entry, "exercise_lines").split(CrLf);
        exercise.wrongStatements = reader.optionalText(*entry, "wrong_statements").value_or(QString());
        exercise.correctedStatements = reader.optionalText(*entry, "corrected_statements").value_or(QString());
        exercise.fixExplanation = reader.optionalText(*entry, "fix_explanation").value_or(QString());
        // Comparing the two tests with != fails when exactly one text is empty; an absent key and
        // an empty text count alike here.
        if (exercise.wrongStatements.isEmpty() != exercise.correctedStatements.isEmpty())
            reader.fail(*entry, QStringLiteral("wrong and corrected statements come together"));
        if (!exercise.wrongStatements.isEmpty() && !exercise.wrongStatements.startsWith(QStringLiteral("错误语句：")))
            reader.fail(*entry, QStringLiteral("the wrong statements must start with \"错误语句：\""));
        if (!exercise.correctedStatements.isEmpty() &&
            !exercise.correctedStatements.startsWith(QStringLiteral("改正语句：")))
            reader.fail(*entry, QStringLiteral("the corrected statements must start with \"改正语句：\""));
        // Without statements the answer is the explanation alone, so this fails when all three
        // texts are empty.
        if (exercise.answerText().isEmpty())
            reader.fail(*entry, QStringLiteral("an exercise without errors needs its explanation"));
        bank.m_exercises << exercise;
    }
    reader.refuseUnknownKeys();
    return bank;
}

// The index counts from 0: a title starting with "5_1." belongs to index 4, which lists 2 sets.
// Index 0, 14 and numbers outside the table list none.
int FixExerciseBank::listedSets(int chapterIndex)
{
    switch (chapterIndex) {
    case 1:
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 13:
        return 2;
    case 2:
    case 5:
    case 11:
    case 12:
    case 15:
        return 1;
    default:
        return 0;
    }
}

const FixExercise* FixExerciseBank::find(const QString& chapterCaption, int setIndex) const
{
    return findByKey(m_exercises, {chapterCaption, setIndex});
}
