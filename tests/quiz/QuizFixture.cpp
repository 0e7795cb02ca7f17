/*
 * Builds a throwaway content root on disk and judges a review text line by line. The constructor
 * mixes the program's own tables with small fixture banks, so a test can overwrite one file of the
 * root and load it while the originals stay as they are. The checker takes its expectations from
 * one library: the question from the quiz bank, the key letter from the key table, the arrangement
 * and changes of the options from the review layout. It stops at the first fault and returns it as
 * text for the failure message.
 */
#include "QuizFixture.h"

#include "content/ContentLibrary.h"
#include "content/QuizBank.h"
#include "content/QuizKeyTable.h"
#include "content/QuizReviewLayout.h"

#include <QDir>
#include <QFile>

QuizFixture::QuizFixture()
{
    // QFile::copy creates no folders, so the folder of each target is made first. This loop also
    // makes quiz/, on which the copy of bank.toml at the end relies.
    for (const char* bank : {"study/chapters.toml", "quiz/keys.toml", "quiz/review.toml", "quiz/syllabus.toml"}) {
        const QString relative = QString::fromLatin1(bank);
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile::copy(ContentLibrary::builtInRoot() + QLatin1Char('/') + relative, path(relative));
    }
    const QDir choices(QStringLiteral(EXAM_FIXTURES "/choice"));
    QDir().mkpath(path(QStringLiteral("study/choice")));
    for (const QString& name : choices.entryList({QStringLiteral("*.toml")}, QDir::Files))
        QFile::copy(choices.filePath(name), path(QStringLiteral("study/choice/") + name));
    QFile::copy(QStringLiteral(EXAM_FIXTURES "/quiz/bank.toml"), path(QStringLiteral("quiz/bank.toml")));
}

QString QuizFixture::path(const QString& relative) const
{
    return QDir(m_dir.path()).filePath(relative);
}

void QuizFixture::write(const QString& relative, const QString& text) const
{
    // QFile::copy carries over the permissions of its source, and a copy of a read-only file could
    // not be opened for writing. With the old file removed, a new one is created.
    QFile file(path(relative));
    file.remove();
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
}

QString reviewTextFault(ContentLibrary& library, const QString& caption, int n, const QString& text)
{
    const QuizQuestion* question = QuizBank::of(library).question(caption, n);
    const QuizKeyEntry* entry = QuizKeyTable::of(library).byCaption(caption);
    if (!question || !entry)
        return QStringLiteral("no question %1 of %2").arg(n).arg(caption);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Splitting leaves an empty entry for a doubled break, for one at the end and for an empty
    // text.
    if (lines.contains(QString()))
        return QStringLiteral("an empty line, or a line break at the end");
    if (text.contains(QLatin1Char('\n')) && text.count(QLatin1Char('\n')) != text.count(QStringLiteral("\r\n")))
        return QStringLiteral("a line break that is not CR LF");
    const int questionLines = int(question->questionText.split(QStringLiteral("\r\n")).size());
    const QuizReviewLayout& layout = QuizReviewLayout::of(library);
    const bool onePerLine = layout.options(caption, n).onePerLine;
    const QStringList letters{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    const int optionLines = onePerLine ? 4 : 2;
    // A question of one line with two option lines makes 1 + 2 + 1 = 4 lines, the last being the
    // key line.
    if (lines.size() != questionLines + optionLines + 1)
        return QStringLiteral("%1 lines instead of %2").arg(lines.size()).arg(questionLines + optionLines + 1);
    bool numbered = false;
    for (int i = 0; i < questionLines; ++i)
        numbered = numbered || lines[i].startsWith(QString::number(n) + QLatin1Char('.'));
    if (!numbered)
        return QStringLiteral("no line begins with the number");
    for (int i = 0; i < optionLines; ++i) {
        const QString& line = lines[questionLines + i];
        const QStringList shown = onePerLine ? QStringList{letters[i]} : letters.mid(2 * i, 2);
        // A line may begin with one blank.
        const qsizetype start = line.startsWith(QLatin1Char(' ')) ? 1 : 0;
        qsizetype at = 0;
        for (const QString& letter : shown) {
            // An option begins "(A)" .. "(D)"; one caption of the bank lacks its ")" ("(C  4").
            at = line.indexOf(QLatin1Char('(') + letter, at);
            // The first letter must stand at `start` and the second must not; the second search
            // goes on from where the first letter was found, so (B) before (A) is a fault.
            if (at < 0 || (at == start) != (letter == shown.first()))
                return QStringLiteral("option line \"%1\" does not hold (%2) where it should").arg(line, letter);
        }
    }
    // The options are the quiz's, as the review changes them, apart from blanks and ideographic spaces.
    QuizQuestion reviewed = *question;
    // The changes go into a copy, so the question in the bank keeps its text.
    for (const TextChange& change : layout.changes(caption, n))
        change.apply(reviewed);
    QString options;
    for (const QString& option : reviewed.options)
        options += option;
    const auto withoutGaps = [](QString text) { return text.remove(QLatin1Char(' ')).remove(QChar(0x3000)); };
    if (withoutGaps(lines.mid(questionLines, optionLines).join(QString())) != withoutGaps(options))
        return QStringLiteral("the option lines do not hold the options of the question");
    if (lines.last() != QStringLiteral("正确答案：") + entry->key(n))
        return QStringLiteral("the last line is \"%1\", the key %2").arg(lines.last(), entry->key(n));
    return {};
}
