// What the user types stays as typed in every box of the program that takes typing: no box completes a
// text from its list, corrects it or changes it in any other way, and a typed name that is only the
// beginning of a list item is no choice of that item. Every such box takes as many characters as a one-line box
// of the desktop, and a long paste is cut to them at once.
#include "TestSupport.h"

#include "session/MockExamSession.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextEdit>

namespace {

// Beginnings of list items: the whole item would follow if the box completed what is typed.
const QString SetPrefix = QStringLiteral("第1");
// Letters of both cases, digits, blanks, brackets, ASCII and typographic quotes, full-width forms.
const QString Mixed = QStringLiteral("第1套 a<B>=\"x\"; “Ｃ”（１）'z'");

// The most characters that a box takes, as a one-line box of the desktop takes them.
constexpr int Limit = 32767;

// The windows with boxes that take typing.
const QStringList TypingWindows{"Form3",  "Form4",  "Form5",  "Form6",  "Form7",  "Form8",
                                "Form9",  "Form10", "Form14", "Form20", "Form21", "Form22",
                                "Form23", "Form24", "Form29", "Form31", "Form38"};

const QStringList WrittenExamWindows{"Form20", "Form21", "Form22", "Form23", "Form24"};

// The boxes of a window that take typing, shown or not: the one-line boxes, the fields of the combo boxes (by their
// box, which takes the keys) and the multi-line boxes that are not locked.
QList<QWidget*> typingBoxes(const QWidget* window)
{
    QList<QWidget*> boxes;
    for (QLineEdit* line : window->findChildren<QLineEdit*>()) {
        if (line->isReadOnly())
            continue;
        auto combo = qobject_cast<QComboBox*>(line->parentWidget());
        boxes << (combo ? static_cast<QWidget*>(combo) : line);
    }
    for (QTextEdit* edit : window->findChildren<QTextEdit*>()) {
        if (!edit->isReadOnly())
            boxes << edit;
    }
    return boxes;
}

// Puts a window on screen as the learner reaches it: the paper-set window by "确定" on written training, with ten
// sets in its list; any other window by itself. Returns whether it is on screen.
bool showWindow(Harness& run, const QString& window)
{
    if (window != QLatin1String("Form10"))
        return run.show(window) != nullptr;
    run.show(QStringLiteral("Form33"));
    run.click(QStringLiteral("Form33"), QStringLiteral("Command4"));
    return run.form(window)->isVisible();
}

}  // namespace

class TypedTextTest : public QObject {
    Q_OBJECT
private slots:
    void typedTextStaysAsTyped_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("confirm");  // a button pressed after typing, which must open nothing

        // The paper-set window, reached by "确定" on written training: ten sets in its list.
        QTest::newRow("Form10 set prefix") << "Form10"
                                           << "Combo1" << SetPrefix << "Command2";
        QTest::newRow("Form10 mixed") << "Form10"
                                      << "Combo1" << Mixed << "Command2";
        // The quiz windows' chapter fields; a lower-case letter where the caption has a capital.
        QTest::newRow("Form4 chapter prefix") << "Form4"
                                              << "Combo1"
                                              << "c程序"
                                              << "";
        QTest::newRow("Form4 mixed") << "Form4"
                                     << "Combo1" << Mixed << "";
        QTest::newRow("Form29 chapter prefix") << "Form29"
                                               << "Combo1"
                                               << "c语言"
                                               << "";
        QTest::newRow("Form29 mixed") << "Form29"
                                      << "Combo1" << Mixed << "";
        // The trainers' "习题类型" boxes.
        const struct {
            const char* window;
            const char* prefix;
        } typeBoxes[] = {{"Form5", "选择"}, {"Form6", "填"}, {"Form31", "选"}, {"Form7", "编程"}, {"Form8", "改"}};
        for (const auto& entry : typeBoxes) {
            QTest::addRow("%s type prefix", entry.window)
                << QString::fromLatin1(entry.window) << "Combo3" << QString::fromUtf8(entry.prefix) << "";
            QTest::addRow("%s type mixed", entry.window)
                << QString::fromLatin1(entry.window) << "Combo3" << Mixed << "";
        }
        // One-line boxes: the machine exam's candidate number and password, a blank of each written exam
        // window, the trainers' answer, verdict and wrong-statement boxes.
        const struct {
            const char* window;
            const char* box;
        } lineBoxes[] = {{"Form14", "Text1"},  {"Form38", "Text1"},  {"Form20", "Text3"},  {"Form21", "Text17"},
                         {"Form22", "Text19"}, {"Form23", "Text23"}, {"Form24", "Text12"}, {"Form5", "Text1"},
                         {"Form6", "Text1"},   {"Form31", "Text1"},  {"Form7", "Text1"}};
        for (const auto& entry : lineBoxes) {
            QTest::addRow("%s %s", entry.window, entry.box)
                << QString::fromLatin1(entry.window) << QString::fromLatin1(entry.box) << Mixed << "";
        }
        // Multi-line boxes that are not locked: the corrected statement, the analysis pop-up, the conclusion
        // of the quiz review.
        QTest::newRow("Form7 Text3") << "Form7"
                                     << "Text3" << Mixed << "";
        QTest::newRow("Form9 Text1") << "Form9"
                                     << "Text1" << Mixed << "";
        QTest::newRow("Form3 Text1") << "Form3"
                                     << "Text1" << Mixed << "";
    }

    void typedTextStaysAsTyped()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, confirm);
        Harness run;
        QVERIFY(showWindow(run, window));
        if (window == QLatin1String("Form10"))
            QCOMPARE(run.control<QComboBox>(window, box)->count(), 10);
        // The hand-in screen shows its password box when its processing is done.
        if (window == QLatin1String("Form38"))
            run.fireTimer(window, QStringLiteral("Timer2"));
        QCOMPARE(run.visibleForms(), QStringList{window});

        run.typeKeys(window, box, text);
        QCOMPARE(run.text(window, box), text);
        // The paper-set window's box shows the session's set, which follows what is typed.
        if (window == QLatin1String("Form10"))
            QCOMPARE(mock_exam_session::paperSetName(run.registry), text);

        if (!confirm.isEmpty()) {
            const QStringList loaded = run.loadedForms();
            run.click(window, confirm);
            QCOMPARE(run.loadedForms(), loaded);
            QCOMPARE(run.visibleForms(), QStringList{window});
            QCOMPARE(run.text(window, box), text);
        }
    }

    // Every window with a box that takes typing is in the list that the paste walks.
    void typingWindowsAreListed()
    {
        QStringList found;
        for (const QString& window : windowNames()) {
            Harness run;
            if (!typingBoxes(run.form(window)).isEmpty())
                found << window;
        }
        found.sort();
        QStringList listed = TypingWindows;
        listed.sort();
        QCOMPARE(found, listed);
    }

    // A text of two million characters pasted into each box that takes typing, all that it holds replaced, leaves
    // the first 32,767 of them there, within moments; a key after it adds nothing and takes a moment too. Of the
    // twenty blanks of a written exam window, which its answer card makes alike, the first and the last: a box full
    // of text takes a moment to lay out, and a hundred of them would hold the tests up.
    void longPasteIsCutToTheLimit_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& window : TypingWindows)
            QTest::newRow(qPrintable(window)) << window;
    }

    void longPasteIsCutToTheLimit()
    {
        QFETCH(QString, window);
        Harness run;
        QVERIFY(showWindow(run, window));
        if (window == QLatin1String("Form38"))
            run.fireTimer(window, QStringLiteral("Timer2"));
        QWidget* shown = run.form(window);
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        const QString pasted = QStringLiteral("int a=1; 考生 ").repeated(2000000 / 12);
        QApplication::clipboard()->setText(pasted);
        const QList<QWidget*> boxes = typingBoxes(shown);
        QVERIFY(!boxes.isEmpty());
        const bool writtenExam = WrittenExamWindows.contains(window);
        for (QWidget* box : boxes) {
            const QString name = box->objectName();
            if (writtenExam && name != QLatin1String("Text3") && name != QLatin1String("Text23"))
                continue;
            QVERIFY2(box->isVisible(), qPrintable(name));
            box->setFocus(Qt::OtherFocusReason);
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(focused == box || focused == box->focusProxy(), qPrintable(name));
            QElapsedTimer took;
            took.start();
            QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
            QVERIFY2(took.elapsed() < 3000, qPrintable(QStringLiteral("%1: %2 ms").arg(name).arg(took.elapsed())));
            QCOMPARE(forms::textOf(box), pasted.left(Limit));
            took.start();
            QTest::keyClick(focused, Qt::Key_Z);
            QCoreApplication::processEvents();
            QVERIFY2(took.elapsed() < 1000, qPrintable(QStringLiteral("%1: %2 ms").arg(name).arg(took.elapsed())));
            QCOMPARE(forms::textOf(box), pasted.left(Limit));
        }
    }

    // After a pick from the drop-down list of an editable box, the box's text is selected, so that what is typed
    // next replaces it, as in a desktop combo box; typing after that stays as typed.
    void typingAfterAPickReplacesTheItem_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("holder");  // the window whose box holds the item after the pick
        QTest::newRow("Form10 set") << "Form10"
                                    << "Combo1"
                                    << "第9套"
                                    << "第3套"
                                    << "Form10";
        QTest::newRow("Form4 chapter") << "Form4"
                                       << "Combo1"
                                       << "顺序结构"
                                       << "c程序"
                                       << "Form4";
        QTest::newRow("Form29 chapter") << "Form29"
                                        << "Combo1"
                                        << "文件"
                                        << "3" + Mixed << "Form29";
        // A chapter that the other quiz window holds: that window takes it, as a pick leaves it in its own box.
        QTest::newRow("Form4, a chapter of Form29") << "Form4"
                                                    << "Combo1"
                                                    << "软件工程基础"
                                                    << "ab"
                                                    << "Form29";
        QTest::newRow("Form29, a chapter of Form4") << "Form29"
                                                    << "Combo1"
                                                    << "顺序结构"
                                                    << "cd"
                                                    << "Form4";
        QTest::newRow("Form6 exercise type") << "Form6"
                                             << "Combo3"
                                             << "选择题"
                                             << "填"
                                             << "Form6";
    }

    void typingAfterAPickReplacesTheItem()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, item);
        QFETCH(QString, typed);
        QFETCH(QString, holder);
        Harness run;
        QVERIFY(showWindow(run, window));
        QCOMPARE(run.visibleForms(), QStringList{window});

        run.pickFromList(window, box, item);
        QCOMPARE(run.visibleForms(), QStringList{holder});
        QCOMPARE(run.text(holder, box), item);
        QVERIFY(QTest::qWaitForWindowActive(run.form(holder)));
        run.typeHere(typed);
        QCOMPARE(run.text(holder, box), typed);
        if (window == QLatin1String("Form10"))
            QCOMPARE(mock_exam_session::paperSetName(run.registry), typed);
        // Typing on goes on where it stands.
        run.typeHere(QStringLiteral("z"));
        QCOMPARE(run.text(holder, box), typed + QLatin1Char('z'));
    }
};

EXAM_TEST(TypedTextTest)
#include "tst_typed_text.moc"
