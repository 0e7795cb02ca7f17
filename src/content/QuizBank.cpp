/*
 * Assembles the quiz of each chapter from choice bank questions, the quiz's own questions and text
 * changes. load first resolves every source and collects the own questions, then deals both out
 * over the numbers 1..N, and applies the changes last, when the numbering is final. The lookups by
 * caption and number then work on the finished chapters, without going back to the choice bank.
 */
#include "content/QuizBank.h"

#include "content/ChoiceBank.h"
#include "content/ContentLibrary.h"
#include "content/QuizBankReader.h"
#include "content/TomlReader.h"

#include <QMap>

const QuizBank& QuizBank::of(ContentLibrary& library)
{
    // The choice bank is requested inside the loader, so it is fetched when the loader runs and
    // not on every call here.
    return library.record<QuizBank>(RelativePath,
                                    [&library](const QString& path) { return load(path, ChoiceBank::of(library)); });
}

std::optional<QString> QuizBank::renumbered(const QString& questionText, int k)
{
    QStringList lines = questionText.split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        // The empty test must come first, since line[0] needs a character. Lines above the
        // numbered one, such as a figure, are passed over and kept as they are.
        if (line.isEmpty() || !line[0].isDigit())
            continue;
        qsizetype end = 0;
        while (end < line.size() && line[end].isDigit())
            ++end;
        // An old full stop is swallowed and a new one always written, so for k = 3 both "12.x" and
        // "12x" become "3.x". Without this step the first would become "3..x".
        if (end < line.size() && line[end] == QLatin1Char('.'))
            ++end;
        line.replace(0, end, QString::number(k) + QLatin1Char('.'));
        return lines.join(QStringLiteral("\r\n"));
    }
    // An empty text ends here too, as it splits into a single empty line.
    return std::nullopt;
}

QuizBank QuizBank::load(const QString& path, const ChoiceBank& choices)
{
    const TomlReader reader(path);
    QuizBank bank;
    for (const toml::table* entry : reader.tables(reader.root(), "chapter")) {
        QuizChapter chapter;
        chapter.caption = quiz_banks::newCaption(reader, *entry, bank.m_chapters);

        // The source questions in quiz order.
        struct Source {
            const ChoiceQuestion* question;
            const toml::table* table;
        };
        // Each source keeps the table that named it, so that a question without a numbered line
        // can be reported at that place further down.
        QList<Source> sources;
        for (const toml::table* run : reader.tables(*entry, "sources")) {
            const QString section = reader.text(*run, "section");
            for (int number : reader.integers(*run, "numbers")) {
                const ChoiceQuestion* question = choices.question(chapter.caption, section, number);
                if (!question)
                    reader.fail(*run, QStringLiteral("the choice bank has no question %1 of \"%2\" in \"%3\"")
                                          .arg(number)
                                          .arg(section, chapter.caption));
                sources << Source{question, run};
            }
        }

        QMap<int, QuizQuestion> own;
        for (const toml::table* row : reader.tables(*entry, "own")) {
            const int number = reader.integer(*row, "number");
            // The upper limit cannot be tested yet, because N also depends on how many own
            // questions follow; the numbering loop below finds a number that is too high.
            if (number < 1 || own.contains(number))
                reader.fail(*row, QStringLiteral("own question %1 is out of place").arg(number));
            own.insert(number, QuizQuestion{reader.text(*row, "question_text"),
                                            {reader.text(*row, "option_a"), reader.text(*row, "option_b"),
                                             reader.text(*row, "option_c"), reader.text(*row, "option_d")}});
        }

        // Every source and every own question takes one number, so N is the sum of both.
        const int count = int(sources.size() + own.size());
        if (count == 0)
            reader.fail(*entry, QStringLiteral("chapter \"%1\" has no questions").arg(chapter.caption));
        qsizetype next = 0;
        for (int k = 1; k <= count; ++k) {
            if (own.contains(k)) {
                chapter.questions << own.value(k);
                continue;
            }
            // If all own numbers lie within 1..N, the sources fill the remaining places exactly.
            // With 9 sources and an own question 12, N is 10: the sources go to 1..9, place 10 has
            // nothing left, and the last key of the sorted map, 12, is reported.
            if (next == sources.size())
                reader.fail(*entry, QStringLiteral("own question %1 lies beyond the %2 questions of the chapter")
                                        .arg(own.lastKey())
                                        .arg(count));
            const Source& source = sources[next++];
            const std::optional<QString> text = renumbered(source.question->questionText, k);
            if (!text)
                reader.fail(*source.table, QStringLiteral("the source of question %1 has no numbered line").arg(k));
            chapter.questions << QuizQuestion{*text, source.question->options};
        }

        // Changes run in bank order on the renumbered text, so a later change to the same field
        // sees the result of an earlier one. readChanges has held the number within 1..count,
        // which keeps the index valid.
        for (const TextChange& change : quiz_banks::readChanges(reader, *entry, count)) {
            if (!change.apply(chapter.questions[change.number - 1]))
                reader.fail(
                    change.line,
                    QStringLiteral("the piece to replace does not occur once in question %1").arg(change.number));
        }
        bank.m_chapters << chapter;
    }
    reader.refuseUnknownKeys();
    return bank;
}

const QuizChapter* QuizBank::chapter(const QString& caption) const
{
    return quiz_banks::byCaption(m_chapters, caption);
}

const QuizQuestion* QuizBank::question(const QString& caption, int k) const
{
    const QuizChapter* found = chapter(caption);
    // The range test runs before the access, so question 0 or N + 1 gives nullptr. The pointer
    // leads into this bank and must not outlive it.
    return found && k >= 1 && k <= found->questions.size() ? &found->questions[k - 1] : nullptr;
}

int QuizBank::count(const QString& caption) const
{
    const QuizChapter* found = chapter(caption);
    return found ? int(found->questions.size()) : 0;
}
