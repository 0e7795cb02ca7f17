// Every label shows the whole of its text inside its design box, in the faces that stand in for the design's:
// grabbed at its design size it holds all the text ink that it holds when it is given three times the height.
// Checked on every window in its design state and in the states the roads bring the windows to.
#include "TestSupport.h"

#include "content/ChapterTable.h"
#include "content/PaperSet.h"
#include "content/PaperSetNames.h"
#include "content/QuizBank.h"
#include "exam_settings.h"
#include "forms/Controls.h"
#include "session/ExamWindows.h"
#include "session/MockExamSession.h"
#include "study/TrainerTexts.h"
#include "written_exam/CardLayout.h"
#include "written_exam/WrittenExamProfile.h"

#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QListWidget>

#include <functional>

namespace {

using Scene = std::function<void(Harness&)>;

const QString Notice = QStringLiteral("Form46");

// The rows of a label, grabbed at a size, that hold text ink: the pixels that differ from the same grab
// without the text, so that back colour and border are no ink.
QList<bool> inkRows(QLabel* label, const QSize& size)
{
    const QSize design = label->size();
    const QString text = label->text();
    label->resize(size);
    const QImage withText = label->grab().toImage();
    label->setText(QString());
    const QImage without = label->grab().toImage();
    label->setText(text);
    label->resize(design);

    QList<bool> rows(size.height(), false);
    for (int y = 0; y < qMin(withText.height(), size.height()); ++y) {
        for (int x = 0; x < withText.width() && !rows[y]; ++x)
            rows[y] = withText.pixel(x, y) != without.pixel(x, y);
    }
    return rows;
}

// What the design box hides of a label's text; empty when the label shows all of it.
QString hiddenInk(QLabel* label)
{
    const int height = label->height();
    const QList<bool> design = inkRows(label, label->size());
    const QList<bool> roomy = inkRows(label, QSize(label->width(), 3 * height));
    for (int y = 0; y < height; ++y) {
        if (design[y] != roomy[y])
            return QStringLiteral("ink row %1 of %2 differs from the roomy box").arg(y).arg(height);
    }
    for (int y = height; y < roomy.size(); ++y) {
        if (roomy[y])
            return QStringLiteral("ink in row %1, below the box of %2 rows").arg(y).arg(height);
    }
    return {};
}

// The labels of the windows on screen that do not show all of their text. Every label must be a forms::Label.
// A text whose lines, one font size each, are taller than the box could not show whole in the design's own
// faces either; no layout shows it without another box or font, so it is not compared.
QStringList labelsCutOff(Harness& run)
{
    QStringList faults;
    for (const QString& name : run.visibleForms()) {
        FormWindow* window = run.registry.loaded(name);
        for (QLabel* label : window->findChildren<QLabel*>()) {
            const QString where = QStringLiteral("%1.%2 \"%3\"").arg(name, label->objectName(), label->text());
            auto laidOut = qobject_cast<forms::Label*>(label);
            if (!laidOut) {
                faults << where + QStringLiteral(": not a forms::Label");
                continue;
            }
            if (label->text().trimmed().isEmpty() || !label->isVisibleTo(window) ||
                laidOut->lineCount() * QFontInfo(label->font()).pixelSize() > label->height())
                continue;
            const QString fault = hiddenInk(label);
            if (!fault.isEmpty())
                faults << where + QStringLiteral(": ") + fault;
        }
    }
    return faults;
}

// A written paper opened as the shell opens it: by the paper-set window's "确定" for training, by the exam
// notes' "开始考试并计时" for a timed exam.
void openWrittenPaper(Harness& run, int set, bool training)
{
    mock_exam_session::setSessionMode(run.registry, mock_exam_session::Written,
                                      training ? mock_exam_session::Training : mock_exam_session::Exam);
    mock_exam_session::setPaperSetName(run.registry, paper_sets::name(set));
    const QString opener = training ? QStringLiteral("Form10") : QStringLiteral("Form35");
    run.registry.show(opener);
    run.click(opener, training ? QStringLiteral("Command2") : QStringLiteral("Command1"));
}

QString writtenExamWindow(int set)
{
    return exam_windows::examWindowForSet(paper_sets::name(set));
}

// A written exam window in training on its first set, with a number cell clicked and then a step button
// (0 "上一题", 1 "下一题") when one is given.
void clickCell(Harness& run, const WrittenExamProfile& profile, int card, int step = -1)
{
    openWrittenPaper(run, profile.paperSets.first(), true);
    run.click(profile.formName, profile.layout->cellName(card));
    if (step >= 0)
        run.click(profile.formName, forms::arrayName(QStringLiteral("Command1"), step));
}

// The chapter browser's "本章节同步习题训练" on a chapter and a section of its list.
void trainFromBrowser(Harness& run, int chapter, int section)
{
    const QString browser = QStringLiteral("Form2");
    run.registry.show(browser);
    run.click(browser, forms::arrayName(QStringLiteral("Optton"), chapter));
    run.control<QListWidget>(browser, QStringLiteral("List1"))->setCurrentRow(section);
    run.click(browser, QStringLiteral("Command1"));
}

// Clicks a step button of a trainer until the notice window comes up.
void stepToNotice(Harness& run, const QString& form, const QString& button)
{
    for (int click = 0; click < 100 && !run.visibleForms().contains(Notice); ++click)
        run.click(form, button);
}

// A chapter picked in the first quiz window, as a click in its drop-down list picks it.
void pickQuiz(Harness& run, const QString& caption)
{
    const QString first = QStringLiteral("Form4");
    run.registry.show(first);
    auto box = run.control<QComboBox>(first, QStringLiteral("Combo1"));
    const int index = box->findText(caption, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// A quiz of a chapter with every question answered "A", marked by "评析".
void markQuiz(Harness& run, const Chapter& chapter)
{
    pickQuiz(run, chapter.caption);
    const QString quiz = chapter.host == HostGroup::A ? QStringLiteral("Form4") : QStringLiteral("Form29");
    const int count = QuizBank::of(run.content).count(chapter.caption);
    for (int k = 1; k <= count; ++k) {
        run.click(quiz, QStringLiteral("cmd_1"));
        run.click(quiz, forms::arrayName(QStringLiteral("Optbutton"), 0));
    }
    run.click(quiz, QStringLiteral("Command1"));
}

// The machine exam from the splash through as many of its steps as named: login, draw, start, hand-in with
// the password hint, the password, and "是" of the review prompt.
void machineExam(Harness& run, int steps)
{
    const std::function<void()> step[] = {
        [&run] {
            run.registry.show(QStringLiteral("Form12"));
            run.click(QStringLiteral("Form12"), QStringLiteral("Label2"));
            run.type(QStringLiteral("Form14"), QStringLiteral("Text1"), settings::simulatedCandidateNumber());
            run.platform.messageAnswers.enqueue(platform::mb::Yes);
            run.click(QStringLiteral("Form14"), QStringLiteral("Label1"));
        },
        [&run] {
            run.click(QStringLiteral("Form14"), QStringLiteral("Label1"));
            QMetaObject::invokeMethod(run.form(QStringLiteral("Form14")), "onTimer1Tick");
        },
        [&run] { run.click(QStringLiteral("Form15"), QStringLiteral("Label1")); },
        [&run] {
            run.platform.messageAnswers.enqueue(platform::mb::Ok);
            run.click(QStringLiteral("Form32"), QStringLiteral("Label6"));
            QMetaObject::invokeMethod(run.form(QStringLiteral("Form38")), "onTimer2Tick");
        },
        [&run] {
            run.type(QStringLiteral("Form38"), QStringLiteral("Text1"), settings::invigilatorPassword());
            run.click(QStringLiteral("Form38"), QStringLiteral("Command1"));
        },
        [&run] { run.click(QStringLiteral("Form39"), QStringLiteral("Command1")); },
    };
    for (int i = 0; i < steps; ++i)
        step[i]();
}

}  // namespace

Q_DECLARE_METATYPE(Scene)

class LabelTextTest : public QObject {
    Q_OBJECT
private slots:
    // The test means something only in the faces that stand in for the design's.
    void initTestCase()
    {
        const struct {
            QString face;
            QString renders;
            const char* package;
        } faces[] = {{forms::face::Song, QStringLiteral("AR PL UMing CN"), "fonts-arphic-uming"},
                     {forms::face::Kai, QStringLiteral("AR PL UKai CN"), "fonts-arphic-ukai"},
                     {forms::face::Hei, QStringLiteral("Noto Sans CJK SC"), "fonts-noto-cjk"}};
        for (const auto& entry : faces) {
            const QString family = QFontInfo(forms::designFont(entry.face, 12)).family();
            QVERIFY2(family == entry.renders,
                     qPrintable(QStringLiteral("%1 renders in %2, not %3: install %4")
                                    .arg(entry.face, family, entry.renders, QString::fromLatin1(entry.package))));
        }
    }

    void everyLabelShowsAllItsText_data()
    {
        QTest::addColumn<Scene>("scene");
        Harness names;

        for (const QString& name : names.registry.registeredForms())
            QTest::addRow("%s", qPrintable(name)) << Scene([name](Harness& run) { run.registry.show(name); });

        // Written papers: every set handed in from training, and the hint of "重做错题"; a timed exam in every
        // window, handed in; the section header of every range of number cells and of the steps.
        for (int set = 1; set <= 10; ++set) {
            QTest::addRow("written training, 第%d套 handed in", set) << Scene([set](Harness& run) {
                openWrittenPaper(run, set, true);
                run.click(writtenExamWindow(set), QStringLiteral("Command2"));
            });
        }
        QTest::addRow("written training, 重做错题") << Scene([](Harness& run) {
            openWrittenPaper(run, 1, true);
            run.click(writtenExamWindow(1), QStringLiteral("Command2"));
            run.click(QStringLiteral("Form49"), QStringLiteral("Command1"));
        });
        for (int set = 1; set <= 10; set += 2) {
            QTest::addRow("timed written exam, 第%d套", set)
                << Scene([set](Harness& run) { openWrittenPaper(run, set, false); });
            QTest::addRow("timed written exam, 第%d套 handed in", set) << Scene([set](Harness& run) {
                openWrittenPaper(run, set, false);
                run.click(writtenExamWindow(set), QStringLiteral("Command2"));
            });
        }
        for (const WrittenExamProfile* profile : writtenExamProfiles()) {
            const QByteArray form = profile->formName.toUtf8();
            for (const HeaderRange& range : profile->cellHeaders) {
                QTest::addRow("%s, cell %d", form.constData(), range.first)
                    << Scene([profile, range](Harness& run) { clickCell(run, *profile, range.first); });
            }
            QTest::addRow("%s, before the first question", form.constData())
                << Scene([profile](Harness& run) { clickCell(run, *profile, 1, 0); });
            QTest::addRow("%s, on to the fill-in questions", form.constData())
                << Scene([profile](Harness& run) { clickCell(run, *profile, PaperSet::ChoiceCount, 1); });
            QTest::addRow("%s, past the last question", form.constData())
                << Scene([profile](Harness& run) { clickCell(run, *profile, profile->layout->cardCount(), 1); });
        }

        // Study: the browser on every chapter, the trainers on every section, the trainers' notices; the
        // quiz of every chapter marked, the quiz notices and prompts.
        for (const Chapter& chapter : ChapterTable::of(names.content).chapters()) {
            const int index = chapter.index;
            QTest::addRow("browser on %s", qPrintable(chapter.caption)) << Scene([index](Harness& run) {
                run.registry.show(QStringLiteral("Form2"));
                run.click(QStringLiteral("Form2"), forms::arrayName(QStringLiteral("Optton"), index));
            });
            for (int section = 0; section < chapter.sections.size(); ++section) {
                QTest::addRow("trainer of %s, %s", qPrintable(chapter.caption), qPrintable(chapter.sections[section]))
                    << Scene([index, section](Harness& run) { trainFromBrowser(run, index, section); });
            }
            QTest::addRow("quiz on %s marked", qPrintable(chapter.caption))
                << Scene([chapter](Harness& run) { markQuiz(run, chapter); });
        }
        for (const QString& button : {QStringLiteral("cmd_0"), QStringLiteral("cmd_1")}) {
            QTest::addRow("choice trainer, notice of %s", qPrintable(button)) << Scene([button](Harness& run) {
                trainFromBrowser(run, 0, 0);
                stepToNotice(run, QStringLiteral("Form6"), button);
            });
        }
        for (const QString& button : {QStringLiteral("Command1_0"), QStringLiteral("Command1_1")}) {
            QTest::addRow("fill-in trainer, notice of %s", qPrintable(button)) << Scene([button](Harness& run) {
                trainFromBrowser(run, 0, 0);
                run.choose(QStringLiteral("Form6"), QStringLiteral("Combo3"), trainer_texts::TypeFill);
                stepToNotice(run, QStringLiteral("Form5"), button);
            });
        }
        QTest::addRow("quiz, done notice") << Scene([](Harness& run) {
            pickQuiz(run, QStringLiteral("程序设计基本概念"));
            stepToNotice(run, QStringLiteral("Form4"), QStringLiteral("cmd_1"));
        });
        for (const QString& form : {QStringLiteral("Form4"), QStringLiteral("Form29")}) {
            QTest::addRow("%s, marked with no chapter", qPrintable(form)) << Scene([form](Harness& run) {
                run.registry.show(form);
                run.click(form, QStringLiteral("Command1"));
            });
            QTest::addRow("%s, stepped with no chapter", qPrintable(form)) << Scene([form](Harness& run) {
                run.registry.show(form);
                run.click(form, QStringLiteral("cmd_0"));
            });
        }

        for (int steps = 1; steps <= 6; ++steps)
            QTest::addRow("machine exam, %d steps", steps) << Scene([steps](Harness& run) { machineExam(run, steps); });
        QTest::addRow("machine training") << Scene([](Harness& run) {
            mock_exam_session::setSessionMode(run.registry, mock_exam_session::Machine, mock_exam_session::Training);
            mock_exam_session::setPaperSetName(run.registry, QStringLiteral("第17套"));
            run.registry.show(QStringLiteral("Form10"));
            run.click(QStringLiteral("Form10"), QStringLiteral("Command2"));
        });
    }

    void everyLabelShowsAllItsText()
    {
        QFETCH(Scene, scene);
        Harness run;
        scene(run);
        const QStringList faults = labelsCutOff(run);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

EXAM_TEST(LabelTextTest)
#include "tst_label_text.moc"
