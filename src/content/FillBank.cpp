/*
 * Parses the fill-in bank in one pass: study_bank::read calls back for sections and for questions,
 * and both callbacks fill the same local FillBank. A section's callback has to come before those
 * of its questions, because each question is appended to the last section stored.
 */
#include "content/FillBank.h"

#include "content/ContentLibrary.h"
#include "content/StudyBank.h"

const FillBank& FillBank::of(ContentLibrary& library)
{
    return library.record<FillBank>(RelativePath, &FillBank::load);
}

FillBank FillBank::load(const QString& folder)
{
    FillBank bank;
    study_bank::read(
        folder,
        [&bank](const TomlReader&, const QString& chapter, const QString& caption, const toml::table&) {
            FillSection section;
            section.chapter = chapter;
            section.caption = caption;
            bank.m_sections << section;
        },
        [&bank](const TomlReader& reader, const toml::table& table) {
            FillSection& section = bank.m_sections.last();
            FillQuestion question;
            // Numbered by position: with no question stored yet the count is 0, so the first gets
            // 1.
            question.number = section.count() + 1;
            question.blankQuestionText = reader.text(table, "blank_question_text");
            question.answer = reader.text(table, "answer");
            // Looking for LF alone is enough, since the CR LF of a multi-line text contains it.
            if (question.answer.contains(QLatin1Char('\n')))
                reader.fail(table, QStringLiteral("answer must be one line"));
            section.questions << question;
        });
    return bank;
}

const FillSection* FillBank::findSection(const QString& chapter, const QString& section) const
{
    return study_bank::find(m_sections, chapter, section);
}
