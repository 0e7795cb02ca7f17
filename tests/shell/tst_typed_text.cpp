// What the user types stays as typed in every box of the program that takes typing: no box completes a
// text from its list, corrects it or changes it in any other way, and a typed name that is only the
// beginning of a list item is no choice of that item.
#include "TestSupport.h"

#include "session/MockExamSession.h"

#include <QComboBox>

namespace {

// Beginnings of list items: the whole item would follow if the box completed what is typed.
const QString SetPrefix = QStringLiteral("第1");
// Letters of both cases, digits, blanks, brackets, ASCII and typographic quotes, full-width forms.
const QString Mixed = QStringLiteral("第1套 a<B>=\"x\"; “Ｃ”（１）'z'");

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
