// The paper's program of a code blank, made from its question's marks: for the key it is the program that the
// program check of the banks compiles and runs, and a data set changes it as it says.
#include "../content/ProgramCheck.h"
#include "CoreTestSupport.h"

#include "content/ContentLibrary.h"
#include "content/PaperSet.h"
#include "rules/PaperProgram.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QString bankPath(int setNumber)
{
    return ContentLibrary().path(PaperSet::relativePath(setNumber));
}

}  // namespace

class PaperProgramTest : public QObject {
    Q_OBJECT

private slots:
    void keyProgramIsTheCheckedOne_data()
    {
        QTest::addColumn<int>("setNumber");
        for (int n = 1; n <= 10; ++n)
            QTest::newRow(qPrintable(QStringLiteral("set %1").arg(n))) << n;
    }

    // Every blank of a question marked for a fill check has the programs the check makes for its key, and for a
    // typed form, on the paper's data and on each data set, which the check compiles with the system compiler and
    // runs (the blank runner's test runs them too); a blank that stands in words outside the program has none.
    void keyProgramIsTheCheckedOne()
    {
        QFETCH(int, setNumber);
        const QString path = bankPath(setNumber);
        const PaperSet set = PaperSet::load(path);
        int compared = 0;
        for (int j = 1; j <= PaperSet::BlankCount; ++j) {
            const int item = PaperSet::ChoiceCount + j;
            for (const QString& form : {paper_program::keyForm(set, item), QStringLiteral("x+1")}) {
                const QList<program_check::Program> expected = program_check::filledPrograms(path, j, form);
                const QList<paper_program::Program> made = paper_program::programsOf(set, item, form);
                const QString label = QStringLiteral("blank %1 with %2").arg(j).arg(form);
                // A blank of the question that stands in words outside its program has none.
                if (made.isEmpty() && !expected.isEmpty())
                    QVERIFY2(!expected[0].source.contains(QLatin1Char(' ') + form + QLatin1Char(' ')),
                             qPrintable(label));
                if (made.isEmpty())
                    continue;
                QCOMPARE(made.size(), expected.size());
                for (int i = 0; i < made.size(); ++i) {
                    QCOMPARE(made[i].source, expected[i].source);
                    QCOMPARE(made[i].input, expected[i].input);
                    QCOMPARE(made[i].arguments, expected[i].arguments);
                    QCOMPARE(made[i].files, expected[i].files);
                    QCOMPARE(made[i].outputFile, expected[i].outputFile);
                }
                ++compared;
            }
        }
        QVERIFY(compared > 0);
    }

    // Two more data sets of the last question of set 3 (it writes what it reads from its input into a file): one
    // with its input, a file and its own expected output, one with a changed first value and arguments; each a
    // program of its own after the question's programs, and what a data set does not give stays the question's.
    void dataSetsChangeTheProgram()
    {
        QFile bank(bankPath(3));
        QVERIFY(bank.open(QIODevice::ReadOnly));
        QByteArray text = bank.readAll();
        const PaperSet plain = PaperSet::load(bank.fileName());
        QCOMPARE(plain.blanksOf(plain.blankQuestionCount()), (QList<int>{19, 20}));
        const QList<paper_program::Program> own = paper_program::programsOf(plain, 70, QStringLiteral("FORM"));
        QVERIFY(!own.isEmpty());
        const int n = int(own.size());
        text += "\n[[fill_in.data_set]]\nstdin = '''xy#'''\nfiles = { \"data.txt\" = '''a\r\nb''' }\n"
                "expected_output = '''n=2'''\n"
                "\n[[fill_in.data_set]]\narguments = [\"-x\"]\nreplace = [['int ch,n=0;', 'int ch,n=5;']]\n";
        QTemporaryDir folder;
        QFile changed(folder.filePath(QStringLiteral("set03.toml")));
        QVERIFY(changed.open(QIODevice::WriteOnly));
        changed.write(text);
        changed.close();
        const PaperSet set = PaperSet::load(changed.fileName());
        const QList<paper_program::Program> programs = paper_program::programsOf(set, 70, QStringLiteral("FORM"));
        QCOMPARE(programs.size(), n + 2);
        QCOMPARE(programs[0].source, own[0].source);
        QVERIFY(programs[0].source.contains(QStringLiteral(" FORM ")));
        QCOMPARE(programs[0].input, QByteArray("abc#\n"));
        QCOMPARE(programs[n].source, own[0].source);
        QCOMPARE(programs[n].input, QByteArray("xy#\n"));
        QCOMPARE(programs[n].files, (paper_program::Files{{QStringLiteral("data.txt"), QByteArray("a\nb")}}));
        QCOMPARE(programs[n].expectedOutput, std::optional<QString>(QStringLiteral("n=2")));
        QCOMPARE(programs[n + 1].input, own[0].input);
        QCOMPARE(programs[n + 1].arguments, QStringList{QStringLiteral("-x")});
        QCOMPARE(programs[n + 1].expectedOutput, std::nullopt);
        QCOMPARE(programs[n + 1].source,
                 QString(own[0].source).replace(QStringLiteral("int ch,n=0;"), QStringLiteral("int ch,n=5;")));

        // A replacement of a text that does not stand once in the program leaves the blank without a program.
        text.replace("'int ch,n=0;', 'int ch,n=5;'", "'n', 'm'");
        QVERIFY(changed.open(QIODevice::WriteOnly));
        changed.write(text);
        changed.close();
        QVERIFY(paper_program::programsOf(PaperSet::load(changed.fileName()), 70, QStringLiteral("FORM")).isEmpty());
    }

    void noProgram_data()
    {
        QTest::addColumn<int>("setNumber");
        QTest::addColumn<int>("item");
        // Set 1, blank 1: a question in words.
        QTest::newRow("words") << 1 << 51;
        QTest::newRow("no blank") << 1 << 71;
    }

    // A blank whose question has no fill check, or no blank at all, has no program.
    void noProgram()
    {
        QFETCH(int, setNumber);
        QFETCH(int, item);
        const PaperSet set = PaperSet::load(bankPath(setNumber));
        QVERIFY(paper_program::programsOf(set, item, QStringLiteral("1")).isEmpty());
    }
};

EXAM_TEST(PaperProgramTest)
#include "tst_paper_program.moc"
