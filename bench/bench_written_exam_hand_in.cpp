// How long a hand-in of a written paper takes when every blank holds the longest text its box takes: 20 blanks of
// 32,767 characters, each a letter inside 16,383 pairs of nested brackets (as a learner might paste), marked by the
// exam window's own "交卷". The set is 第6套, whose blanks take further right forms of every kind: accepted answers,
// one ";" more, conditions in any order. A text this long is past what the reader of C reads (canonical_c::MaxLength),
// so the code blanks are marked by the folding alone here. The marking of one blank must take time in proportion to
// its text: the baseline, measured in the same run, is the same hand-in with texts an eighth as long (2,047 pairs of
// brackets). Runs offscreen; prints the processor time of the first hand-in and the medians of the hand-ins after it,
// the long and the short texts in turn, and fails when the long texts' median is not below Budget times the short
// ones'.
//
// Then the hand-in that waits for its runs: 第6套 with a form in each of its nine code blanks that only a run decides,
// and 第3套 with a form in each code blank that only a run decides, those of its statement blanks running without end,
// each marked on the desktop platform's runner, each time in a fresh process of this benchmark (so that no judgement is
// kept from before) on every processor and on one. It prints the wall time of each from the click to the marked card,
// and the longest that the window's thread went without handling its events meanwhile, and holds no budget on them:
// the hand-in waits for every run, and a busy or small machine takes longer.
//
//     build/bench/bench_written_exam_hand_in [hand-ins]
#include "BenchProgram.h"
#include "OnOneProcessor.h"

#include "content/ContentLibrary.h"
#include "content/PaperSet.h"
#include "content/PaperSetNames.h"
#include "forms/FormRegistry.h"
#include "platform/ProgramRunner.h"
#include "rules/PaperScoring.h"
#include "written_exam/CardLayout.h"
#include "written_exam/HandIn.h"
#include "written_exam/WrittenExamWindow.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Eight times the text: time in proportion to it takes some eight times (five to ten, as the fixed part of a hand-in
// and the caches weigh), and a marking that grows with the square of the text some sixty.
constexpr double Budget = 20.0;
constexpr int Set = 6;
constexpr int LongLayers = 16383;
constexpr int ShortLayers = 2047;

// A letter inside brackets nested that deep: LongLayers fill the box.
QString nestedBrackets(int layers)
{
    return QString(layers, QLatin1Char('(')) + QLatin1Char('a') + QString(layers, QLatin1Char(')'));
}

// Puts the text into every blank's box, found by its name as the learner finds it on screen.
void fillBlanks(WrittenExamWindow& window, const QString& text)
{
    for (int j = 1; j <= PaperSet::BlankCount; ++j) {
        auto box = window.findChild<QLineEdit*>(CardLayout::blankBoxName(j));
        if (!box)
            qFatal("no box of blank %d", j);
        box->setText(text);
        if (box->text() != text)
            qFatal("blank %d does not hold the whole text", j);
    }
}

double handInOnce(QPushButton& handIn)
{
    const bench::Clock clock;
    handIn.click();
    return clock.elapsedMs();
}

using Forms = QList<QPair<int, QString>>;

// 第6套's nine code blanks, each with a form that only a run decides.
constexpr int RightSet = 6;
const Forms RightForms{
    {6, "printf(\"a=%d,b=%d\",a,b+a-a);"},
    {7, "fabs(a-b)<c&&fabs(b-c)<a&&fabs(a-c)<b"},
    {12, "p+n+a-a"},
    {15, "i*2<20"},
    {16, "j%3>0"},
    {17, "return 1-1"},
    {18, "return i>a/2"},
    {19, "ch=(char)(ch+1)"},
    {20, "putchar(10)"},
};

// 第3套's code blanks, each with a form that only a run decides; the statement blanks' forms loop without end.
constexpr int SlowSet = 3;
const Forms SlowForms{
    {8, "p=(struct aa *)malloc(sizeof(struct aa));for(;;);"},
    {9, "+6.6f"},
    {10, "b=i+1;for(;;)"},
    {13, "a[i][j]+b[i][j]*1"},
    {14, "(int)strlen(str)-1"},
    {17, "(char)0"},
    {18, "s+1-1"},
    {19, "\"a1.dat\",\"wb\""},
    {20, "n++;for(;;);"},
};

// One hand-in, in milliseconds: its wall time from "交卷" to the marked card, and the longest that the window's thread
// went without handling its events meanwhile (a timer of its own ticks every five).
struct HandInTimes {
    double wall = -1;
    double held = -1;
};

HandInTimes handInOfForms(bench::Program& program, int setNumber, const Forms& forms)
{
    auto [form, window, handIn] = program.showExam(setNumber);
    hand_in::Answers answers;
    answers.bubbles.fill(0, PaperSet::ChoiceCount);
    for (int j = 1; j <= PaperSet::BlankCount; ++j)
        answers.blanks << QString();
    for (const auto& [j, text] : forms) {
        auto box = window.findChild<QLineEdit*>(CardLayout::blankBoxName(j));
        if (!box)
            qFatal("no box of blank %d", j);
        box->setText(text);
        answers.blanks[j - 1] = text;
    }
    const PaperSet& set = PaperSet::of(program.content, setNumber);
    // Each blank's form is asked, against the key and the bank's further right forms that print otherwise.
    QSet<int> asked;
    for (const blank_run::Ask& ask : hand_in::formsToRun(answers, set, paper_scoring::WordedTable::of(program.content)))
        asked << ask.item;
    if (asked.size() != forms.size())
        qFatal("a form is decided without a run: %d of %d asked", int(asked.size()), int(forms.size()));
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    qint64 held = 0;
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, [&] { held = std::max(held, sinceTick.restart()); });
    clock.start();
    sinceTick.start();
    ticks.start();
    handIn.click();
    while (window.isMarking())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    held = std::max(held, sinceTick.elapsed());
    return {double(clock.elapsed()), double(held)};
}

}  // namespace

// The times of the hand-in of a set's forms in a fresh process of this benchmark, on the first processor alone or on
// every one; negative where it did not answer.
HandInTimes handInApart(int setNumber, bool oneProcessor)
{
    const QString self = QCoreApplication::applicationFilePath();
    std::optional<OnOneProcessor> one;
    if (oneProcessor)
        one.emplace();
    QProcess apart;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("EXAM_BENCH_HAND_IN_OF"), QString::number(setNumber));
    apart.setProcessEnvironment(environment);
    apart.start(self, {});
    one.reset();
    if (!apart.waitForFinished(-1) || apart.exitCode() != 0)
        return {};
    const QList<QByteArray> figures = apart.readAllStandardOutput().trimmed().split(' ');
    bool wall = false;
    bool held = false;
    HandInTimes times{figures.value(0).toDouble(&wall), figures.value(1).toDouble(&held)};
    return wall && held ? times : HandInTimes{};
}

int main(int argc, char* argv[])
{
    bench::Program program(argc, argv);
    if (qEnvironmentVariableIsSet("EXAM_BENCH_HAND_IN_OF")) {
        const int setNumber = qEnvironmentVariableIntValue("EXAM_BENCH_HAND_IN_OF");
        const HandInTimes times = handInOfForms(program, setNumber, setNumber == RightSet ? RightForms : SlowForms);
        QTextStream(stdout) << times.wall << " " << times.held << "\n";
        return 0;
    }
    const int handIns = program.count(20);

    auto [form, window, handIn] = program.showExam(Set);

    const QString longText = nestedBrackets(LongLayers);
    const QString shortText = nestedBrackets(ShortLayers);
    if (longText.size() != 32767)
        qFatal("the long text does not fill the box");
    fillBlanks(window, longText);
    const double first = handInOnce(handIn);
    std::vector<double> longTimes;
    std::vector<double> shortTimes;
    for (int i = 0; i < handIns; ++i) {
        fillBlanks(window, longText);
        longTimes.push_back(handInOnce(handIn));
        fillBlanks(window, shortText);
        shortTimes.push_back(handInOnce(handIn));
    }
    const double ratio = bench::median(longTimes) / bench::median(shortTimes);

    QTextStream out(stdout);
    out << Qt::fixed << qSetRealNumberPrecision(1);
    out << form.name() << " on " << paper_sets::name(Set) << ", 20 blanks of " << longText.size() << " and of "
        << shortText.size() << " characters each, " << handIns << " hand-ins of each after the first:\n";
    out << "  marked: first " << first << " ms, median " << bench::median(longTimes) << " ms, of the short texts "
        << bench::median(shortTimes) << " ms\n";
    out << "  the long texts take " << ratio << " times the short ones (budget " << Budget << ")\n";

    const int processors = QThread::idealThreadCount();
    for (const int setNumber : {RightSet, SlowSet}) {
        out << paper_sets::name(setNumber) << ", "
            << (setNumber == RightSet
                    ? QStringLiteral("%1 code blanks that need a run").arg(RightForms.size())
                    : QStringLiteral("%1 code blanks that need a run, three of them without end").arg(SlowForms.size()))
            << ", marked in a fresh process:\n";
        for (const bool one : {false, true}) {
            const HandInTimes times = handInApart(setNumber, one);
            out << "  on " << (one ? 1 : processors) << (one ? " processor" : " processors") << " in " << times.wall
                << " ms of wall time, the window's thread held at most " << times.held << " ms at a time\n";
        }
    }
    return bench::verdict(ratio < Budget);
}
