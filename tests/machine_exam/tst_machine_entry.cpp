// The way into the machine exam: splash, login with the candidate number, the draw, the start screen.
#include "MachineRun.h"
#include "ShippedSettings.h"

#include "forms/Controls.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

namespace mb = platform::mb;

namespace {

// Drives the windows Form12, Form14 and Form15 on a fake platform and compares what the user would
// see: visible windows, captions, message boxes and the drawn set. Box answers and random
// fractions are queued on run.platform before the click or timer tick that uses them up, so those
// lines cannot be swapped. A slot ending in _data fills the table from which its namesake fetches
// a row. The login's first button changes its job with its state: one click checks the number, and
// after a confirmed check the next click starts the draw, which Timer1 completes.
const QString Splash = QStringLiteral("Form12");
const QString Login = QStringLiteral("Form14");
const QString Start = QStringLiteral("Form15");

// The confirmed login: the right number and Yes.
void confirmLogin(MachineRun& run)
{
    run.show(Login);
    run.type(Login, QStringLiteral("Text1"), shipped::CandidateNumber);
    // The box opens and is answered within the click, so the answer must be queued first.
    // Afterwards Label1 reads "抽取试题": one more click on it starts the draw, and platform.messages
    // already holds one entry.
    run.platform.messageAnswers.enqueue(mb::Yes);
    run.click(Login, QStringLiteral("Label1"));
}

}  // namespace

// The test slots build a MachineRun of their own for each row, so no login, session or queued
// answer passes from one row to the next. QCOMPARE and QVERIFY return from the slot when they
// fail, so later steps may rely on earlier checks.
class MachineEntryTest : public QObject {
    Q_OBJECT
private slots:
    void splashLeadsToTheLoginOrBackToTheMenu()
    {
        MachineRun run;
        run.show(Splash);
        run.click(Splash, QStringLiteral("Label2"));
        QCOMPARE(run.visibleForms(), QStringList{Login});
        QCOMPARE(run.text(Login, QStringLiteral("Label1")), QStringLiteral("考号验证"));

        // The login from the first half is still open here. That is why the check below asks
        // whether Form33 is among the visible windows and does not compare the whole list.
        run.show(Splash);
        run.click(Splash, QStringLiteral("Label1"));
        QVERIFY(!run.isLoaded(Splash));
        QVERIFY(run.visibleForms().contains(QStringLiteral("Form33")));
    }

    // The columns pair an input and an answer with the one box expected and the state of the login
    // afterwards. An empty checkCaption stands for a closed login, so the name column has no
    // meaning in those rows.
    void loginChecksTheNumberExactly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("checkCaption");  // empty: the login has closed for the mock-exam menu
        QTest::addColumn<QString>("name");

        // What was typed stands in the box between the marks of a first-strong isolate, cut after 40 characters.
        const auto isolated = [](const QString& typed) {
            // A text of exactly 40 characters stays whole; from 41 on, the first 40 and an
            // ellipsis remain. The ellipsis stands inside the closing mark, so it belongs to the
            // isolated part.
            return QChar(0x2068) + (typed.size() > 40 ? typed.left(40) + QChar(0x2026) : typed) + QChar(0x2069);
        };
        const QString number = shipped::CandidateNumber;
        const QString confirmation = QStringLiteral("您输入的准考证号是：") + isolated(number) +
                                     QStringLiteral("\n您的姓名是：模拟者\n您的身份证号是：") + shipped::IdCardNumber +
                                     QStringLiteral("\n请问是否正确？");
        const QString loginTitle = QStringLiteral("全国计算机等级考试");
        auto notFound = [isolated](const QString& typed) {
            return QStringLiteral("准考证号：") + isolated(typed) + QStringLiteral("不存在，退出登录系统吗？");
        };
        const int notFoundFlags = mb::YesNo | mb::Exclamation | mb::DefaultButton2;
        // The sum is checked as a plain number too: 4 for Yes and No, 48 for the exclamation icon
        // and 256 for the second button as default make 308. The default is thus No, which keeps
        // the login open. The confirmation's 52 is the same sum without the 256.
        QCOMPARE(notFoundFlags, 308);

        QTest::newRow("right number, Yes") << number << int(mb::Yes) << confirmation << 52 << loginTitle << "抽取试题"
                                           << "模拟者";
        // Answering No leaves the name and the ID number on screen, but the first button still
        // checks and does not draw.
        QTest::newRow("right number, No") << number << int(mb::No) << confirmation << 52 << loginTitle << "考号验证"
                                          << "模拟者";
        QTest::newRow("empty") << "" << int(mb::Ok) << "准考证号不能为空，请重新登录！" << 48 << ""
                               << "考号验证"
                               << "";
        // Blanks are not trimmed away: three of them count as a wrong number and get the question
        // with Yes and No, not the box for an empty field. The rows with a blank before or after
        // the right number pin the same exact comparison.
        QTest::newRow("blanks only, No") << "   " << int(mb::No) << notFound("   ") << notFoundFlags << ""
                                         << "考号验证"
                                         << "";
        const QString leading = QLatin1Char(' ') + number;
        QTest::newRow("leading blank, No") << leading << int(mb::No) << notFound(leading) << notFoundFlags << ""
                                           << "考号验证"
                                           << "";
        const QString trailing = number + QLatin1Char(' ');
        QTest::newRow("trailing blank, Yes") << trailing << int(mb::Yes) << notFound(trailing) << notFoundFlags << ""
                                             << ""
                                             << "";
        // Shifts each ASCII digit to its full-width form: "3" is 0x33, less 0x30 for "0" gives 3,
        // plus 0xFF10 gives 0xFF13. A comparison by digit value would accept this number; the
        // login must refuse it.
        QString fullWidth;
        for (QChar digit : number)
            fullWidth += QChar(digit.unicode() - '0' + 0xFF10);
        QTest::newRow("full-width digits, No") << fullWidth << int(mb::No) << notFound(fullWidth) << notFoundFlags << ""
                                               << "考号验证"
                                               << "";
        // The markup must arrive in the box text as typed, and %1 must survive, which it would not
        // if the typed text became the pattern of a later arg() call. The first part has 14
        // characters, so 26 of the 300 nines are left before the ellipsis.
        const QString odd = QStringLiteral("<b>%1</b>&amp;") + QString(300, QLatin1Char('9'));
        QTest::newRow("long markup, Yes") << odd << int(mb::Yes) << notFound(odd) << notFoundFlags << ""
                                          << ""
                                          << "";
    }

    void loginChecksTheNumberExactly()
    {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(int, flags);
        QFETCH(QString, title);
        QFETCH(QString, checkCaption);
        QFETCH(QString, name);
        MachineRun run;
        run.show(Login);
        run.type(Login, QStringLiteral("Text1"), typed);
        run.platform.messageAnswers.enqueue(answer);
        run.click(Login, QStringLiteral("Label1"));

        QCOMPARE(run.platform.messages.size(), 1);
        QCOMPARE(run.platform.messages[0].text, message);
        QCOMPARE(run.platform.messages[0].flags, flags);
        QCOMPARE(run.platform.messages[0].title, title);
        // The closed login has no controls left to read, so these rows end here, before the
        // comparisons of its captions.
        if (checkCaption.isEmpty()) {
            QVERIFY(!run.isLoaded(Login));
            QVERIFY(run.visibleForms().contains(QStringLiteral("Form33")));
            return;
        }
        QCOMPARE(run.visibleForms(), QStringList{Login});
        QCOMPARE(run.text(Login, QStringLiteral("Label1")), checkCaption);
        // The second button follows the first: once the draw is on offer it leads back to typing
        // the number, otherwise it leaves the login.
        QCOMPARE(run.text(Login, QStringLiteral("Label2")),
                 checkCaption == QStringLiteral("抽取试题") ? QStringLiteral("重输考号") : QStringLiteral("退出登录"));
        QCOMPARE(run.text(Login, QStringLiteral("Label3")), name);
        QCOMPARE(run.text(Login, QStringLiteral("Label4")), name.isEmpty() ? QString() : shipped::IdCardNumber);
        // The check never clears what was typed; the focus is back in the number box.
        QCOMPARE(run.text(Login, QStringLiteral("Text1")), typed);
        QCOMPARE(run.form(Login)->focusWidget(), run.control(Login, QStringLiteral("Text1")));
    }

    // A pasted number shows in the real box as the learner can see it, apart from the box's own words: each
    // character that cannot be seen stands as its code, so that the number never looks like another, and no
    // direction control acts; the one isolate around it is closed and the box's words read as written; a long one
    // is cut, never inside a code, so that the box and its buttons stay on the screen.
    void pastedNumberStandsApartInTheRealBox_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>(
            "shown");  // the pasted text as the box shows it; each code, "<U+200B>", reads as written
        const QString number = shipped::CandidateNumber;
        QTest::newRow("a zero-width space after the number") << number + QChar(0x200B) << "358026417953<U+200B>";
        QTest::newRow("a zero-width space inside") << QStringLiteral("358026\u200B417953") << "358026<U+200B>417953";
        QTest::newRow("the zero-width non-joiner and joiner")
            << QStringLiteral("3580\u200C2641\u200D7953") << "3580<U+200C>2641<U+200D>7953";
        QTest::newRow("the byte order mark") << QChar(0xFEFF) + number << "<U+FEFF>358026417953";
        QTest::newRow("a word joiner and a soft hyphen")
            << QStringLiteral("3580\u20602641\u00AD7953") << "3580<U+2060>2641<U+00AD>7953";
        QTest::newRow("a tab and a bell") << QStringLiteral("3580\t2641\a7953") << "3580<U+0009>2641<U+0007>7953";
        QTest::newRow("the line and paragraph separators")
            << QStringLiteral("3580\u20282641\u20297953") << "3580<U+2028>2641<U+2029>7953";
        QTest::newRow("a variation selector and a Hangul filler")
            << QStringLiteral("3580\uFE0F2641\u31647953") << "3580<U+FE0F>2641<U+3164>7953";
        // In UTF-16 this sign is a surrogate pair, yet it must show as one code with five hex
        // digits, not as two codes of four. The next row is a pair as well, but visible, and stays
        // as it is.
        QTest::newRow("a tag, beyond the first plane")
            << QStringLiteral("358026417953\U000E0041") << "358026417953<U+E0041>";
        QTest::newRow("a sign beyond the first plane, which shows")
            << QStringLiteral("358026417953\U0001F600") << "358026417953\U0001F600";
        const QString digits = QStringLiteral("1234567890");
        QTest::newRow("a right-to-left override") << QChar(0x202E) + digits << "<U+202E>1234567890";
        QTest::newRow("a right-to-left mark and embedding")
            << QChar(0x200F) + digits + QChar(0x202B) << "<U+200F>1234567890<U+202B>";
        QTest::newRow("the end of an isolate, then an override")
            << QString(QChar(0x2069)) + QChar(0x202E) + QStringLiteral("12345abc") << "<U+2069><U+202E>12345abc";
        // Cycles through U+2066, U+2067 and U+2068. A code such as <U+2066> is 8 characters long,
        // so five of them fill the 40 and the other five give way to the ellipsis, together with
        // the digits.
        QString open;
        for (int i = 0; i < 10; ++i)
            open += QChar(0x2066 + i % 3);
        QTest::newRow("ten isolates left open") << open + digits << "<U+2066><U+2067><U+2068><U+2066><U+2067>…";
        QTest::newRow("the left-to-right and Arabic letter marks, a pop")
            << QString(QChar(0x200E)) + QChar(0x061C) + digits + QChar(0x202C) << "<U+200E><U+061C>1234567890<U+202C>";
        const QString hebrew = QStringLiteral("\u05E9\u05DC\u05D5\u05DD123");
        QTest::newRow("right-to-left letters") << hebrew << hebrew;
        QTest::newRow("right-to-left letters and a zero-width space")
            << hebrew + QChar(0x200B) << hebrew + QStringLiteral("<U+200B>");
        // 32 nines and a code of 8 make exactly 40, so nothing is cut. The next row has one nine
        // more: 33 + 8 = 41, so the whole code goes and the ellipsis follows the nines directly.
        QTest::newRow("forty characters shown, the last eight a code")
            << QString(32, QLatin1Char('9')) + QChar(0x200B)
            << QString(32, QLatin1Char('9')) + QStringLiteral("<U+200B>");
        QTest::newRow("a code that would pass the fortieth character")
            << QString(33, QLatin1Char('9')) + QChar(0x200B) << QString(33, QLatin1Char('9')) + QChar(0x2026);
        QTest::newRow("16,383 characters") << QChar(0x202E) + QString(16382, QLatin1Char('9'))
                                           << "<U+202E>" + QString(32, QLatin1Char('9')) + QChar(0x2026);
    }

    void pastedNumberStandsApartInTheRealBox()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        MachineRun run;
        run.show(Login);
        QGuiApplication::clipboard()->setText(pasted);
        // The paste below goes to whichever widget holds the focus, so the number box must have it
        // by then. The comparison after the paste proves that the text landed there, with its
        // invisible characters unchanged: the codes belong to the message, not to the field.
        run.typeKeys(Login, QStringLiteral("Text1"), QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(run.text(Login, QStringLiteral("Text1")), pasted);

        QString text;
        QString fault;
        // Runs inside the click below, while the box is open. It only records what it sees,
        // because a failing QCOMPARE in here would leave the lambda and not the test. The N key
        // answers No, which closes the box and keeps the login.
        run.platform.meetRealBox = [&](QMessageBox& box) {
            text = box.text();
            fault = boxFault(box);
            QTest::keyClick(&box, Qt::Key_N);
        };
        run.click(Login, QStringLiteral("Label1"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Each code stands in a left-to-right isolate of its own.
        static const QRegularExpression code(QStringLiteral("(<U\\+[0-9A-F]{4,6}>)"));
        // Turns the readable expectation into the real one: <U+200B> becomes U+2066, the code,
        // U+2069. These marks do not count towards the 40 characters, since the row that fills
        // them exactly is shown without an ellipsis.
        shown.replace(code, QChar(0x2066) + QStringLiteral("\\1") + QChar(0x2069));
        QCOMPARE(text, QStringLiteral("准考证号：") + QChar(0x2068) + shown + QChar(0x2069) +
                           QStringLiteral("不存在，退出登录系统吗？"));
        QCOMPARE(run.visibleForms(), QStringList{Login});
    }

    void reentryResetsUntilAWrongNumberLeaves()
    {
        MachineRun run;
        confirmLogin(run);
        // The second button after a confirmed check empties the name and the ID number and puts
        // the check back on the first button, but keeps the typed number. Its own caption stays
        // "重输考号", unlike after a No to the confirmation, where it reads "退出登录".
        run.click(Login, QStringLiteral("Label2"));
        QCOMPARE(run.text(Login, QStringLiteral("Label1")), QStringLiteral("考号验证"));
        QCOMPARE(run.text(Login, QStringLiteral("Label2")), QStringLiteral("重输考号"));
        QCOMPARE(run.text(Login, QStringLiteral("Label3")), QString());
        QCOMPARE(run.text(Login, QStringLiteral("Label4")), QString());
        QCOMPARE(run.text(Login, QStringLiteral("Text1")), shipped::CandidateNumber);
        // In re-entry the second button only resets again.
        run.click(Login, QStringLiteral("Label2"));
        QCOMPARE(run.visibleForms(), QStringList{Login});

        run.type(Login, QStringLiteral("Text1"), QStringLiteral("1"));
        run.platform.messageAnswers.enqueue(mb::Yes);
        run.click(Login, QStringLiteral("Label1"));
        QVERIFY(!run.isLoaded(Login));
        QVERIFY(run.visibleForms().contains(QStringLiteral("Form33")));
    }

    void drawWritesOneOfFortySetsAndTheSession_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("set");
        // The set is int(fraction * 40) + 1: 0.0 gives 1, 0.5 gives 20 + 1 = 21, and 0.999999
        // gives int(39.99996) + 1 = 40. The outer rows pin both ends of the range.
        QTest::newRow("lowest") << 0.0 << "第1套";
        QTest::newRow("middle") << 0.5 << "第21套";
        QTest::newRow("highest") << 0.999999 << "第40套";
    }

    void drawWritesOneOfFortySetsAndTheSession()
    {
        QFETCH(double, fraction);
        QFETCH(QString, set);
        MachineRun run;
        // The session starts with values that no row expects, training and set 7, so a draw that
        // failed to write the mode or the set would show.
        run.setSession(QStringLiteral("上机"), QStringLiteral("训练"), QStringLiteral("第7套"));
        confirmLogin(run);
        // What is typed after the confirmation does not matter any more.
        run.type(Login, QStringLiteral("Text1"), QStringLiteral("x"));
        run.click(Login, QStringLiteral("Label1"));

        // With both buttons hidden, the user cannot start a second draw or go back to typing while
        // the timer runs.
        QVERIFY(!run.control(Login, QStringLiteral("Label1"))->isVisible());
        QVERIFY(!run.control(Login, QStringLiteral("Label2"))->isVisible());
        QWidget* banner = run.control(Login, QStringLiteral("Label5"));
        QCOMPARE(forms::textOf(banner), QStringLiteral("正在抽取试题，请等待……"));
        QCOMPARE(banner->font().pointSizeF(), 20.0);
        QCOMPARE(forms::alignment(banner), int(forms::AlignCenter));
        QCOMPARE(banner->geometry(), forms::twipsRect(240, 5520, 8755, 615));
        QVERIFY(run.timerRuns(Login, QStringLiteral("Timer1")));
        QCOMPARE(run.form(Login)->findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 8000);
        // Still the one box of the confirmation: neither the changed number nor the start of the
        // draw asked again.
        QCOMPARE(run.platform.messages.size(), 1);

        run.platform.randomFractions.enqueue(fraction);
        run.fireTimer(Login, QStringLiteral("Timer1"));
        QCOMPARE(run.platform.randomizeCalls, 1);
        QCOMPARE(run.paperSetName(), set);
        QCOMPARE(run.sessionMode(), (QStringList{"上机", "考试"}));
        QVERIFY(!run.isLoaded(Login));
        QCOMPARE(run.visibleForms(), QStringList{Start});
    }

    // The draw is guarded as the written-paper draw is: one draw, and none after the login has gone.
    void oneDrawPerLogin_data()
    {
        QTest::addColumn<bool>("closedBeforeTheDraw");
        QTest::newRow("a tick on its way after the draw") << false;
        QTest::newRow("the login closed before the draw") << true;
    }

    void oneDrawPerLogin()
    {
        QFETCH(bool, closedBeforeTheDraw);
        MachineRun run;
        // A second window stays in sight throughout, so the list at the end tells whether the
        // start screen joined it or not.
        run.show(QStringLiteral("Form59"));
        confirmLogin(run);
        // The timer is a child of the login and is fetched while the form is loaded, as it could
        // not be looked up after the close. The pointer is used until the late tick, so nothing in
        // between may delete the form for good.
        QTimer* timer = run.form(Login)->findChild<QTimer*>(QStringLiteral("Timer1"));
        run.click(Login, QStringLiteral("Label1"));
        QVERIFY(timer->isActive());
        if (closedBeforeTheDraw) {
            run.form(Login)->close();
            QVERIFY(!run.isLoaded(Login));
            QVERIFY(!timer->isActive());
        } else {
            run.platform.randomFractions.enqueue(0.5);
            run.fireTimer(Login, QStringLiteral("Timer1"));
        }
        // Bait for a second draw: if the late tick drew, it would take this 0.0 and write set 1
        // over set 21. In the closed row the name reads set 1 either way, so there the count of
        // random calls and the absent Form15 decide.
        run.platform.randomFractions.enqueue(0.0);
        emitTimeout(timer);  // a tick already on its way

        QCOMPARE(run.platform.randomCalls, closedBeforeTheDraw ? 0 : 1);
        QCOMPARE(run.paperSetName(), QStringLiteral("第%1套").arg(closedBeforeTheDraw ? 1 : 21));
        QCOMPARE(run.visibleForms(), closedBeforeTheDraw ? QStringList{"Form59"} : (QStringList{"Form15", "Form59"}));
    }
};

// The class with Q_OBJECT is defined in this source and not in a header, so its moc output has to
// be included below, after the class.
EXAM_TEST(MachineEntryTest)
#include "tst_machine_entry.moc"
