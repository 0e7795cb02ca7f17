// The paper's program of a code blank, made from its question's marks: for the key it is the program that the
// program check of the banks compiles and runs, a data set changes it as it says, and the cases drawn from what it
// reads (c_reader/DrawnCases.h) are further runs of it or programs of their own; the bank refuses such marks that it
// cannot read whole.
#include "../content/ProgramCheck.h"
#include "CoreTestSupport.h"

#include "c_reader/CChecks.h"
#include "c_reader/DrawnCases.h"
#include "c_reader/MarkedText.h"
#include "c_reader/PaperProgram.h"
#include "content/ContentError.h"
#include "content/ContentLibrary.h"
#include "content/PaperSet.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(PaperDrawnValue)

namespace {

QString bankPath(int setNumber)
{
    return ContentLibrary().path(PaperSet::relativePath(setNumber));
}

// A question of one blank that reads a number and sums the first elements of an array of its listing.
PaperSet fixtureSet(const PaperCases& cases, const std::optional<PaperLeaves>& leaves = std::nullopt)
{
    PaperSet set;
    set.name = QStringLiteral("fixture");
    PaperBlankQuestion question;
    question.blankQuestionText = QStringList{QStringLiteral("1.以下程序求数组前n个元素之和，请填空。"),
                                             QStringLiteral("main()"),
                                             QStringLiteral("{  int a[4]={5,1,4,2}, i, n, s=0;"),
                                             QStringLiteral("   scanf(“%d”,&n);"),
                                             QStringLiteral("   for(i=0;i<n;i++) ____【1】____;"),
                                             QStringLiteral("   printf(“%d\\n”, s);"),
                                             QStringLiteral("}")}
                                     .join(QStringLiteral("\r\n"));
    question.blanks = {1};
    question.program.check = QStringLiteral("fill");
    question.program.input = QStringLiteral("4");
    question.program.cases = cases;
    question.program.leaves = leaves;
    set.blankQuestions << question;
    set.blankAnswers << QStringLiteral("s+=a[i]");
    set.blankMarkings << BlankMarking();
    return set;
}

PaperDrawnValue value(const QString& name, PaperDrawnValue::Kind kind, qint64 low, qint64 high)
{
    PaperDrawnValue drawn;
    drawn.name = name;
    drawn.kind = kind;
    drawn.low = low;
    drawn.high = high;
    return drawn;
}

// The standard inputs of the cases drawn from one value, "${v}" the input.
QStringList inputsOf(PaperDrawnValue drawn, int sample)
{
    PaperCases cases;
    cases.input = QStringLiteral("${v}");
    drawn.name = QStringLiteral("v");
    cases.values << drawn;
    cases.sample = sample;
    QStringList inputs;
    for (const drawn_cases::Case& one : drawn_cases::draw(cases, 1))
        inputs << *one.input;
    return inputs;
}

// Set 3's bank with `marks` in place of the cases and leaves of its last question.
QString setWithLastMarks(const QTemporaryDir& folder, const QByteArray& marks)
{
    QFile bank(bankPath(3));
    if (!bank.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = bank.readAll();
    text.truncate(text.lastIndexOf("\n[fill_in.cases]"));
    QFile changed(folder.filePath(QStringLiteral("set03.toml")));
    if (!changed.open(QIODevice::WriteOnly))
        return {};
    changed.write(text + "\n" + marks + "\n");
    return changed.fileName();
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
    // runs (the blank runner's test runs them too), the form's operations that C may leave undefined checked
    // (c_reader/CChecks.h, whose own tests hold the checks); a blank that stands in words outside the program has none.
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
                // The drawn cases come after the question's own data and its data sets.
                QVERIFY(made.size() >= expected.size());
                const auto checked =
                    canonical_c::checkedIn(paper_scoring::placeOf(set, item), paper_scoring::markedForms(form));
                for (int i = 0; i < expected.size(); ++i) {
                    QString source = expected[i].source;
                    if (checked)
                        source = checked->checks + source.replace(QLatin1Char(' ') + form + QLatin1Char(' '),
                                                                  QLatin1Char(' ') + checked->text + QLatin1Char(' '));
                    QCOMPARE(made[i].source, source);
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

    void boundaries_data()
    {
        using Kind = PaperDrawnValue::Kind;
        QTest::addColumn<PaperDrawnValue>("drawn");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QList<int>>("sizes");  // of a text (bytes) or an array (values)
        QTest::newRow("whole numbers") << value({}, Kind::Int, -5, 9)
                                       << QStringList{"-5", "-4", "-1", "0", "1", "8", "9"} << QList<int>{};
        QTest::newRow("whole numbers from 2")
            << value({}, Kind::Int, 2, 10000) << QStringList{"2", "3", "9999", "10000"} << QList<int>{};
        QTest::newRow("the limits of int") << value({}, Kind::Int, -2147483648LL, 2147483647)
                                           << QStringList{"-2147483648", "2147483647", "-1", "0", "1"} << QList<int>{};
        QTest::newRow("the limits of long")
            << value({}, Kind::Int, -9223372036854775807LL - 1, 9223372036854775807LL)
            << QStringList{"-9223372036854775808", "-9223372036854775807", "9223372036854775806", "9223372036854775807"}
            << QList<int>{};
        PaperDrawnValue divisors = value({}, Kind::Int, -5, 10000000);
        divisors.also = {6891885};
        QTest::newRow("a boundary inside the bounds")
            << divisors << QStringList{"-5", "0", "6891885", "10000000"} << QList<int>{};
        PaperDrawnValue real = value({}, Kind::Real, -20, 120);
        real.decimals = 1;
        QTest::newRow("decimals") << real << QStringList{"-2.0", "-0.1", "0.0", "0.1", "1.0", "12.0"} << QList<int>{};
        real.smallest = 1.2e-38;
        real.largest = 1.7e38;
        QTest::newRow("decimals to the limits of float")
            << real << QStringList{"-2.0", "12.0", "1.2e-38", "-1.2e-38", "1e+20", "-1e+20", "1.7e+38", "-1.7e+38"}
            << QList<int>{};
        PaperDrawnValue positive = value({}, Kind::Real, 5, 100);
        positive.decimals = 1;
        positive.smallest = 2.2e-308;
        positive.largest = 1e154;
        QTest::newRow("positive decimals to the limits of double")
            << positive << QStringList{"0.5", "10.0", "2.2e-308", "1e+78", "1e+154"} << QList<int>{};
        PaperDrawnValue text = value({}, Kind::Text, 0, 0);
        text.alphabet = QStringList{"a", "中", "\n"};
        text.fewest = 0;
        text.most = 3;
        QTest::newRow("text") << text << QStringList{"", "a", "中", "\n", "aaa", "a\na", "\na\n", "aa\n", "\naa"}
                              << QList<int>{0, 1, 2, 3};
        text.alphabet = QStringList{"a", "b"};
        text.most = 4095;
        QTest::newRow("long text")
            << text << QStringList{"", "a", "b", QString(4095, 'a'), QString(4094, 'a') + 'b', 'b' + QString(4094, 'a')}
            << QList<int>{0, 1, 2, 90, 4094, 4095};
        text.alphabet = QStringList{"中", "a"};
        text.fewest = 1;
        text.most = 7;
        QTest::newRow("text in bytes") << text << QStringList{"中", "a", "中中", "中a中", "中中a", "a中中"}
                                       << QList<int>{1, 2, 3, 7};
        PaperDrawnValue ints = value({}, Kind::Ints, -3, 7);
        ints.fewest = 2;
        ints.most = 4;
        QTest::newRow("array") << ints << QStringList{"-3 -3 -3 -3", "-3 0 3 7", "7 3 0 -3", "7 7 7 7"}
                               << QList<int>{2, 3, 4};
        ints.fewest = 0;
        ints.most = 70000;
        QTest::newRow("long array") << ints << QStringList{""} << QList<int>{0, 1, 2, 374, 69999, 70000};
        PaperDrawnValue choice = value({}, Kind::OneOf, 0, 0);
        choice.alternatives = QStringList{"x", "y z"};
        QTest::newRow("choice") << choice << QStringList{"x", "y z"} << QList<int>{};
    }

    // Each kind of value gives its boundaries (the bounds and the numbers beside them, -1, 0 and 1, and those that
    // it names besides; the magnitudes of its reach; the empty text, each character alone, one repeated, all in
    // turn, one character at either end of a run of another; an array all the smallest, rising, falling, all the
    // largest) and its sizes (no, one and two bytes or values, one between, and the most and one less), no case
    // twice and no value outside its bounds.
    void boundaries()
    {
        QFETCH(PaperDrawnValue, drawn);
        QFETCH(QStringList, taken);
        QFETCH(QList<int>, sizes);
        const QStringList inputs = inputsOf(drawn, 20);
        for (const QString& boundary : std::as_const(taken))
            QVERIFY2(inputs.contains(boundary),
                     qPrintable(boundary.left(40) + QStringLiteral(" in ") + inputs.join('|').left(400)));
        QSet<int> sized;
        for (const QString& input : inputs) {
            if (drawn.kind == PaperDrawnValue::Kind::Int)
                QVERIFY(input.toLongLong() >= drawn.low && input.toLongLong() <= drawn.high);
            if (drawn.kind == PaperDrawnValue::Kind::Text) {
                const int bytes = int(input.toUtf8().size());
                QVERIFY2(bytes >= drawn.fewest && bytes <= drawn.most, qPrintable(input.left(40)));
                sized << bytes;
            }
            if (drawn.kind == PaperDrawnValue::Kind::Ints) {
                const QStringList numbers = input.isEmpty() ? QStringList() : input.split(' ');
                QVERIFY(numbers.size() >= drawn.fewest && numbers.size() <= drawn.most);
                for (const QString& n : numbers)
                    QVERIFY(n.toLongLong() >= drawn.low && n.toLongLong() <= drawn.high);
                sized << int(numbers.size());
            }
        }
        for (const int size : std::as_const(sizes))
            QVERIFY2(sized.contains(size), qPrintable(QString::number(size)));
        QCOMPARE(QSet<QString>(inputs.cbegin(), inputs.cend()).size(), inputs.size());
    }

    // Two values side by side give ties and each next to the other on both sides; an array in rising order stays so.
    void valuesTogether()
    {
        PaperCases cases;
        cases.input = QStringLiteral("${a} ${b}");
        cases.values << value(QStringLiteral("a"), PaperDrawnValue::Kind::Int, -9, 9)
                     << value(QStringLiteral("b"), PaperDrawnValue::Kind::Int, -9, 9);
        cases.sample = 0;
        QStringList inputs;
        for (const drawn_cases::Case& one : drawn_cases::draw(cases, 7))
            inputs << *one.input;
        for (const char* pair : {"0 0", "-9 -9", "-1 0", "0 -1", "9 8", "8 9", "9 -9"})
            QVERIFY2(inputs.contains(QLatin1String(pair)),
                     qPrintable(pair + QStringLiteral(" in ") + inputs.join('|')));

        PaperDrawnValue ordered = value({}, PaperDrawnValue::Kind::Ints, -50, 50);
        ordered.fewest = 1;
        ordered.most = 6;
        ordered.rising = true;
        for (const QString& input : inputsOf(ordered, 20)) {
            QList<int> numbers;
            for (const QString& n : input.split(' '))
                numbers << n.toInt();
            QVERIFY2(std::is_sorted(numbers.cbegin(), numbers.cend()), qPrintable(input));
        }
    }

    // In the program a value is written as C reads it: a negative number in brackets (the smallest int as an int), a
    // text with its quotes, backslashes and control characters escaped, an array with commas; its length in bytes and
    // its count where the template asks for them.
    void valuesInTheProgram()
    {
        PaperCases cases;
        cases.replace = {{QStringLiteral("x"), QStringLiteral("${n}|${t}|${t.length}|${v}|${v.size}")}};
        PaperDrawnValue t = value(QStringLiteral("t"), PaperDrawnValue::Kind::Text, 0, 0);
        t.alphabet = QStringList{"\"", "\\", "\n", "中", "\x01"};
        t.fewest = t.most = 7;
        PaperDrawnValue v = value(QStringLiteral("v"), PaperDrawnValue::Kind::Ints, -3, -3);
        v.fewest = v.most = 2;
        cases.values << value(QStringLiteral("n"), PaperDrawnValue::Kind::Int, -2147483648LL, -2147483648LL) << t << v;
        cases.sample = 0;
        QStringList texts;
        for (const drawn_cases::Case& one : drawn_cases::draw(cases, 3))
            texts << one.replace[0].second;
        QVERIFY2(texts.contains(QStringLiteral("(-2147483647-1)|\\\"\\\\\\n中\\001|7|(-3),(-3)|2")),
                 qPrintable(texts.join('\n')));
    }

    // The same cases on every draw with the same seed, others with another; a question's seed is made from its set
    // and its first blank when the bank gives none, the same at every load.
    void drawsAreSeeded()
    {
        PaperCases cases;
        cases.input = QStringLiteral("${v}");
        cases.values << value(QStringLiteral("v"), PaperDrawnValue::Kind::Int, -1000000, 1000000);
        const auto inputs = [&](quint64 seed) {
            QStringList all;
            for (const drawn_cases::Case& one : drawn_cases::draw(cases, seed))
                all << *one.input;
            return all;
        };
        QCOMPARE(inputs(5), inputs(5));
        QVERIFY(inputs(5) != inputs(6));
        const PaperSet set = PaperSet::load(bankPath(7));
        QCOMPARE(drawn_cases::seedOf(set, 6), drawn_cases::seedOf(PaperSet::load(bankPath(7)), 6));
        QVERIFY(drawn_cases::seedOf(set, 6) != drawn_cases::seedOf(set, 15));
        QVERIFY(drawn_cases::seedOf(set, 6) != drawn_cases::seedOf(PaperSet::load(bankPath(10)), 6));
    }

    // Cases that change only the input are further runs of the program of the question's own data; cases that
    // change the program are programs of their own, with the input of their case and no expected output.
    void casesBecomeRunsOrPrograms()
    {
        PaperCases reads;
        reads.input = QStringLiteral("${n}");
        reads.values << value(QStringLiteral("n"), PaperDrawnValue::Kind::Int, 0, 4);
        reads.sample = 0;
        const QList<paper_program::Program> runs = paper_program::programsOf(fixtureSet(reads), 51, "s+=a[i]");
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].input, QByteArray("4\n"));
        QStringList inputs;
        for (const paper_program::Run& run : runs[0].moreRuns)
            inputs << QString::fromUtf8(run.input);
        QCOMPARE(inputs, (QStringList{"0\n", "1\n", "3\n"}));

        PaperCases changes = reads;
        changes.replace = {{QStringLiteral("{5,1,4,2}"), QStringLiteral("{${n},1,4,${n}}")}};
        const QList<paper_program::Program> programs = paper_program::programsOf(fixtureSet(changes), 51, "s+=a[i]");
        QCOMPARE(programs.size(), 5);
        QSet<QString> sources;
        for (const paper_program::Program& program : programs.mid(1)) {
            const QString n = QString::fromUtf8(program.input).trimmed();
            QVERIFY2(program.source.contains(QStringLiteral("a[4]={%1,1,4,%1}").arg(n)), qPrintable(program.source));
            QVERIFY(program.moreRuns.isEmpty());
            QVERIFY(!program.expectedOutput);
            sources << program.source;
        }
        QCOMPARE(sources.size(), 4);
    }

    // What the blanks leave behind is shown at the end of main, before its closing brace or the return that ends
    // it, after the leaves' own changes; a change whose old text is not there leaves the blank without a program.
    void leavesShowAtMainsEnd()
    {
        PaperCases reads;
        reads.input = QStringLiteral("${n}");
        reads.values << value(QStringLiteral("n"), PaperDrawnValue::Kind::Int, 0, 0);
        const PaperLeaves leaves{{{QStringLiteral("s=0;"), QStringLiteral("s=0,k=0;")}},
                                 QStringLiteral("fprintf(stderr,\"%d\",a[0]);")};
        const QList<paper_program::Program> programs =
            paper_program::programsOf(fixtureSet(reads, leaves), 51, "s+=a[i]");
        QCOMPARE(programs.size(), 1);
        QVERIFY2(programs[0].source.contains(QStringLiteral("s=0,k=0;")), qPrintable(programs[0].source));
        QVERIFY2(programs[0].source.endsWith(QStringLiteral("s);\n{ fprintf(stderr,\"%d\",a[0]); }\n}\n")),
                 qPrintable(programs[0].source));

        const QString withReturn =
            QStringLiteral("int f(){ return 1; }\nint main(void)\n{  int s=0; /* } */ char c='}';\n   return s; }");
        QCOMPARE(paper_program::withLeaves(withReturn, PaperLeaves{{}, QStringLiteral("g();")}),
                 std::optional<QString>(QStringLiteral("int f(){ return 1; }\nint main(void)\n{  int s=0; /* } */ "
                                                       "char c='}';\n   { g(); }\nreturn s; }")));
        QCOMPARE(paper_program::withLeaves(QStringLiteral("int f(){}"), PaperLeaves{{}, QStringLiteral("g();")}),
                 std::nullopt);
        QVERIFY(paper_program::programsOf(fixtureSet(reads, PaperLeaves{{{QStringLiteral("t=1;"), QString()}}, {}}), 51,
                                          "s+=a[i]")
                    .isEmpty());
    }

    void refusedMarks_data()
    {
        QTest::addColumn<QByteArray>("marks");
        QTest::addColumn<QString>("fault");
        const QByteArray cases = "[fill_in.cases]\nstdin = '''${t}#'''\n";
        QTest::newRow("no kind") << cases + "value.t = { float = [1, 2] }"
                                 << "needs one kind";
        QTest::newRow("two kinds") << cases + "value.t = { int = [1, 2], one_of = ['a'] }"
                                   << "needs one kind";
        QTest::newRow("a key of no kind") << cases + "value.t = { int = [1, 2], step = 2 }"
                                          << "unknown key \"step\"";
        QTest::newRow("bounds the wrong way") << cases + "value.t = { int = [3, 1] }"
                                              << "low <= high";
        QTest::newRow("a character twice") << cases + "value.t = { text = 'aba', length = [0, 2] }"
                                           << "each once";
        QTest::newRow("too many decimals") << cases + "value.t = { real = [0, 1], decimals = 9 }"
                                           << "0 to 6";
        QTest::newRow("no value") << cases << "need a value";
        QTest::newRow("a name of no value") << cases + "value.u = { int = [1, 2] }"
                                            << "names no value";
        QTest::newRow("a value in no template") << cases + "value.t = { int = [1, 2] }\nvalue.u = { int = [1, 2] }"
                                                << "stands in no template";
        QTest::newRow("the size of a number")
            << QByteArray("[fill_in.cases]\nstdin = '''${t.size}'''\nvalue.t = { int = [1, 2] }") << "names no value";
        QTest::newRow("an open placeholder")
            << QByteArray("[fill_in.cases]\nstdin = '''${t'''\nvalue.t = { int = [1, 2] }") << "closing";
        QTest::newRow("an unknown key of the cases") << cases + "count = 3\nvalue.t = { int = [1, 2] }"
                                                     << "unknown key \"count\"";
        QTest::newRow("empty leaves") << QByteArray("[fill_in.leaves]\n") << "needs replace or at_end";
    }

    // The loader refuses cases and leaves that it cannot read whole, naming what is wrong; the same bank with sound
    // marks loads.
    void refusedMarks()
    {
        QFETCH(QByteArray, marks);
        QFETCH(QString, fault);
        QTemporaryDir folder;
        const QString path = setWithLastMarks(folder, marks);
        QVERIFY(!path.isEmpty());
        try {
            PaperSet::load(path);
            QFAIL("the bank loaded");
        } catch (const ContentError& error) {
            QVERIFY2(error.message().contains(fault), qPrintable(error.message()));
        }
        PaperSet::load(setWithLastMarks(folder, "[fill_in.cases]\nstdin = '''${t}#'''\nvalue.t = { int = [1, 2] }"));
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
