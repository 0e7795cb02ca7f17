/*
 * Builds the choice bank through two callbacks given to the shared study reader: one opens a
 * section, the other adds a question to the section opened last. The order of those calls
 * therefore decides where a question lands. Lookups afterwards go by exact chapter and section
 * caption, optionally limited to one host group, and then by question number.
 */
#include "content/ChoiceBank.h"

#include "content/ContentLibrary.h"
#include "content/StudyBank.h"

const ChoiceBank& ChoiceBank::of(ContentLibrary& library)
{
    return library.record<ChoiceBank>(RelativePath, &ChoiceBank::load);
}

ChoiceBank ChoiceBank::load(const QString& folder)
{
    ChoiceBank bank;
    study_bank::read(
        folder,
        [&bank](const TomlReader& reader, const QString& chapter, const QString& caption, const toml::table& table) {
            ChoiceSection section;
            section.chapter = chapter;
            section.caption = caption;
            section.figure = reader.optionalText(table, "figure").value_or(QString());
            bank.m_sections << section;
        },
        [&bank](const TomlReader& reader, const toml::table& table) {
            // A section must already have been opened, since last() needs a non-empty list. The
            // reference is taken anew for each question because appending a section can move the
            // stored ones.
            ChoiceSection& section = bank.m_sections.last();
            ChoiceQuestion question;
            // Counted before the question is appended, so the first question of a section gets 1.
            question.number = section.count() + 1;
            const QString stem = reader.text(table, "question_text");
            question.questionText = section.figure.isEmpty() ? stem : section.figure + QStringLiteral("\r\n") + stem;
            // Used for the options and the analysis; the stem is read without it because it may
            // span several lines.
            const auto oneLine = [&](std::string_view key) {
                const QString text = reader.text(table, key);
                if (text.contains(QLatin1Char('\n')))
                    reader.fail(
                        table,
                        QStringLiteral("%1 must be one line").arg(QLatin1String(key.data(), qsizetype(key.size()))));
                return text;
            };
            const std::string_view optionKeys[] = {"option_a", "option_b", "option_c", "option_d"};
            for (size_t k = 0; k < 4; ++k)
                question.options[k] = oneLine(optionKeys[k]);
            const QString key = reader.text(table, "answer_key");
            question.answerKey = keyIndex(key);
            // "C" gives 2, while "E" or "AB" gives -1 and is refused, so a stored key can index
            // options directly.
            if (question.answerKey < 0)
                reader.fail(table, QStringLiteral("answer_key \"%1\" is not one of A, B, C, D").arg(key));
            // Without this key the optional stays empty, which callers can tell apart from a text
            // that is present.
            if (reader.find(table, "question_analysis"))
                question.questionAnalysis = oneLine("question_analysis");
            section.questions << question;
        });
    return bank;
}

const ChoiceSection* ChoiceBank::findSection(const QString& chapter, const QString& section) const
{
    return study_bank::find(m_sections, chapter, section);
}

const ChoiceSection* ChoiceBank::findSection(const ChapterTable& chapters, HostGroup host, const QString& chapter,
                                             const QString& section) const
{
    const Chapter* entry = chapters.byCaption(chapter);
    if (!entry || entry->host != host)
        return nullptr;
    return findSection(chapter, section);
}

const ChoiceQuestion* ChoiceBank::question(const QString& chapter, const QString& section, int n) const
{
    const ChoiceSection* found = findSection(chapter, section);
    return found ? found->question(n) : nullptr;
}

int ChoiceBank::keyIndex(const QString& letter)
{
    // The length test is needed because indexOf searches for substrings: "BC" would be found at 1
    // and an empty string at 0. The search is case-sensitive, so "b" gives -1.
    if (letter.size() != 1)
        return -1;
    return int(QStringLiteral("ABCD").indexOf(letter));
}
