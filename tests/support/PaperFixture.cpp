/*
 * Builds small exam papers as TOML files whose texts, keys and answers are computed from the set
 * and question numbers alone. A test can therefore call the same small functions to learn what a
 * window should show, with no second copy of the texts. writePaperSet puts their results together
 * into one file per set, and the two window functions convert between a window's place in the
 * ordered list and its pair of sets.
 */
#include "PaperFixture.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace paper_fixture {

QString setName(int setNumber)
{
    return QStringLiteral("第%1套").arg(setNumber);
}

namespace {

const QStringList WrittenExamWindows{"Form20", "Form21", "Form22", "Form23", "Form24"};

}  // namespace

// An unknown window has index -1, which makes first -1 and the result empty. Form22 has index 2
// and gives sets 5 and 6.
QList<int> setsOfWindow(const QString& window)
{
    const int first = 2 * int(WrittenExamWindows.indexOf(window)) + 1;
    return first > 0 ? QList<int>{first, first + 1} : QList<int>{};
}

QString windowOfSet(int setNumber)
{
    // Integer division puts both sets of a pair on one index: 5 and 6 give 2, Form22. Past set 10
    // the index is out of range and the name is empty.
    return WrittenExamWindows.value((setNumber - 1) / 2);
}

QString choiceKey(int q)
{
    // Question 4 gives D and question 5 starts again at A.
    return QString(QChar(u'A' + (q - 1) % 4));
}

QString blankAnswer(int j)
{
    return QStringLiteral("答案%1").arg(j);
}

QString questionText(int setNumber, int q)
{
    return QStringLiteral("%1.第%2套选择题%1（）。").arg(q).arg(setNumber);
}

QString blankQuestionText(int setNumber, int k)
{
    return QStringLiteral("%1.第%2套填空题%1").arg(k).arg(setNumber);
}

QString analysis(int setNumber, int card)
{
    return QStringLiteral("第%1套第%2题的分析").arg(setNumber).arg(card);
}

namespace {

// A TOML basic string.
QString quoted(QString text)
{
    // Backslashes are doubled first; the other way round, those put before quotes would be doubled
    // too. Line breaks are not escaped, so an answer must stay on one line.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

void writePaperSet(const QString& root, int setNumber, int fillInCount, const QHash<int, QString>& expected,
                   const QHash<int, QStringList>& accepted)
{
    QDir().mkpath(root + QStringLiteral("/written_exam"));
    // The papers' table of worded answers, empty: the fixture blanks have their own forms alone.
    QFile table(root + QStringLiteral("/written_exam/worded_answers.toml"));
    // A table that is already there stays as it is, so sets written under one root share it.
    if (!table.exists() && table.open(QIODevice::WriteOnly))
        table.write("# No worded answers.\n");
    // The number is padded to two digits: set 3 becomes set03.toml.
    QFile file(root + QStringLiteral("/written_exam/set%1.toml").arg(setNumber, 2, 10, QLatin1Char('0')));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // Declared after the file, so it is destroyed first and flushes while the file is still open.
    QTextStream out(&file);
    out << "name = \"第" << setNumber << "套\"\n";
    for (int q = 1; q <= 50; ++q) {
        // The first ten questions mark options as "(A) ", the others with full-width brackets and
        // no space.
        const bool fullWidth = q > 10;
        out << "\n[[choice]]\nnumber = " << q << "\n";
        out << "question_text = '''" << questionText(setNumber, q) << "'''\n";
        for (int letter = 0; letter < 4; ++letter) {
            const QChar name(u'A' + letter);
            const QString prefix = fullWidth ? QStringLiteral("（%1）").arg(name) : QStringLiteral("(%1) ").arg(name);
            out << "option_" << name.toLower() << " = '''" << prefix << "选项" << q << name << "'''\n";
        }
        out << "answer_key = \"" << choiceKey(q) << "\"\n";
        out << "question_analysis = '''" << analysis(setNumber, q) << "'''\n";
    }
    // Either way the set has 20 blanks: 16 + 2 × 2 with 18 questions, 14 + 3 × 2 with 17.
    const int twoBlankQuestions = fillInCount == 18 ? 2 : 3;
    int blank = 1;
    for (int k = 1; k <= fillInCount; ++k) {
        const int blanks = k > fillInCount - twoBlankQuestions ? 2 : 1;
        QString text = blankQuestionText(setNumber, k);
        QStringList numbers;
        QStringList answers;
        QStringList further;
        // The blank number runs on across questions, so it is not reset here.
        for (int i = 0; i < blanks; ++i, ++blank) {
            text += QStringLiteral("____【%1】____").arg(blank);
            numbers << QString::number(blank);
            answers << quoted(expected.value(blank, blankAnswer(blank)));
            if (accepted.contains(blank)) {
                QStringList forms;
                for (const QString& form : accepted.value(blank))
                    forms << quoted(form);
                further << QStringLiteral("%1 = [%2]").arg(blank).arg(forms.join(QStringLiteral(", ")));
            }
        }
        out << "\n[[fill_in]]\nnumber = " << k << "\n";
        out << "blank_question_text = '''" << text << "'''\n";
        out << "blanks = [" << numbers.join(QStringLiteral(", ")) << "]\n";
        out << "answers = [" << answers.join(QStringLiteral(", ")) << "]\n";
        if (!further.isEmpty())
            out << "accepted = { " << further.join(QStringLiteral(", ")) << " }\n";
        // Fill-in cards follow the 50 choice questions: k = 1 is card 51.
        out << "question_analysis = '''" << analysis(setNumber, 50 + k) << "'''\n";
    }
}

}  // namespace paper_fixture
