// The way into the machine exam: splash, login with the candidate number, the draw, the start screen.
#include "MachineRun.h"

#include "exam_settings.h"
#include "forms/Controls.h"

#include <QLineEdit>
#include <QTimer>

namespace mb = platform::mb;

namespace {

const QString Splash = QStringLiteral("Form12");
const QString Login = QStringLiteral("Form14");
const QString Start = QStringLiteral("Form15");

// The confirmed login: the right number and Yes.
void confirmLogin(MachineRun& run)
{
    run.registry.show(Login);
    run.type(Login, QStringLiteral("Text1"), settings::simulatedCandidateNumber());
    run.platform.messageAnswers.enqueue(mb::Yes);
    run.click(Login, QStringLiteral("Label1"));
}

}  // namespace

class MachineEntryTest : public QObject {
    Q_OBJECT
private slots:
    void splashLeadsToTheLoginOrBackToTheMenu()
    {
        MachineRun run;
        run.registry.show(Splash);
        run.click(Splash, QStringLiteral("Label2"));
        QCOMPARE(run.visibleForms(), QStringList{Login});
        QCOMPARE(run.text(Login, QStringLiteral("Label1")), QStringLiteral("考号验证"));

        run.registry.show(Splash);
        run.click(Splash, QStringLiteral("Label1"));
        QVERIFY(!run.registry.isLoaded(Splash));
        QVERIFY(run.visibleForms().contains(QStringLiteral("Form33")));
    }

    void loginChecksTheNumberExactly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("checkCaption");  // empty: the login has closed for the mock-exam menu
        QTest::addColumn<QString>("name");

        const QString number = settings::simulatedCandidateNumber();
        const QString confirmation = QStringLiteral("您输入的准考证号是：") + number +
                                     QStringLiteral("\n您的姓名是：模拟者\n您的身份证号是：") +
                                     settings::simulatedIdCardNumber() + QStringLiteral("\n请问是否正确？");
        const QString loginTitle = QStringLiteral("全国计算机等级考试");
        auto notFound = [](const QString& typed) {
            return QStringLiteral("准考证号：") + typed + QStringLiteral("不存在，退出登录系统吗？");
        };
        const int notFoundFlags = mb::YesNo | mb::Exclamation | mb::DefaultButton2;
        QCOMPARE(notFoundFlags, 308);

        QTest::newRow("right number, Yes") << number << int(mb::Yes) << confirmation << 52 << loginTitle << "抽取试题"
                                           << "模拟者";
        QTest::newRow("right number, No") << number << int(mb::No) << confirmation << 52 << loginTitle << "考号验证"
                                          << "模拟者";
        QTest::newRow("empty") << "" << int(mb::Ok) << "准考证号不能为空，请重新登录！" << 48 << ""
                               << "考号验证"
                               << "";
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
        QString fullWidth;
        for (QChar digit : number)
            fullWidth += QChar(digit.unicode() - '0' + 0xFF10);
        QTest::newRow("full-width digits, No") << fullWidth << int(mb::No) << notFound(fullWidth) << notFoundFlags << ""
                                               << "考号验证"
                                               << "";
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
        run.registry.show(Login);
        run.type(Login, QStringLiteral("Text1"), typed);
        run.platform.messageAnswers.enqueue(answer);
        run.click(Login, QStringLiteral("Label1"));

        QCOMPARE(run.platform.messages.size(), 1);
        QCOMPARE(run.platform.messages[0].text, message);
        QCOMPARE(run.platform.messages[0].flags, flags);
        QCOMPARE(run.platform.messages[0].title, title);
        if (checkCaption.isEmpty()) {
            QVERIFY(!run.registry.isLoaded(Login));
            QVERIFY(run.visibleForms().contains(QStringLiteral("Form33")));
            return;
        }
        QCOMPARE(run.visibleForms(), QStringList{Login});
        QCOMPARE(run.text(Login, QStringLiteral("Label1")), checkCaption);
        QCOMPARE(run.text(Login, QStringLiteral("Label2")),
                 checkCaption == QStringLiteral("抽取试题") ? QStringLiteral("重输考号") : QStringLiteral("退出登录"));
        QCOMPARE(run.text(Login, QStringLiteral("Label3")), name);
        QCOMPARE(run.text(Login, QStringLiteral("Label4")),
                 name.isEmpty() ? QString() : settings::simulatedIdCardNumber());
        // The check never clears what was typed; the focus is back in the number box.
        QCOMPARE(run.text(Login, QStringLiteral("Text1")), typed);
        QCOMPARE(run.form(Login)->focusWidget(), run.control(Login, QStringLiteral("Text1")));
    }

    void reentryResetsUntilAWrongNumberLeaves()
    {
        MachineRun run;
        confirmLogin(run);
        run.click(Login, QStringLiteral("Label2"));
        QCOMPARE(run.text(Login, QStringLiteral("Label1")), QStringLiteral("考号验证"));
        QCOMPARE(run.text(Login, QStringLiteral("Label2")), QStringLiteral("重输考号"));
        QCOMPARE(run.text(Login, QStringLiteral("Label3")), QString());
        QCOMPARE(run.text(Login, QStringLiteral("Label4")), QString());
        QCOMPARE(run.text(Login, QStringLiteral("Text1")), settings::simulatedCandidateNumber());
        // In re-entry the second button only resets again.
        run.click(Login, QStringLiteral("Label2"));
        QCOMPARE(run.visibleForms(), QStringList{Login});

        run.type(Login, QStringLiteral("Text1"), QStringLiteral("1"));
        run.platform.messageAnswers.enqueue(mb::Yes);
        run.click(Login, QStringLiteral("Label1"));
        QVERIFY(!run.registry.isLoaded(Login));
        QVERIFY(run.visibleForms().contains(QStringLiteral("Form33")));
    }

    void drawWritesOneOfFortySetsAndTheSession_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("set");
        QTest::newRow("lowest") << 0.0 << "第1套";
        QTest::newRow("middle") << 0.5 << "第21套";
        QTest::newRow("highest") << 0.999999 << "第40套";
    }

    void drawWritesOneOfFortySetsAndTheSession()
    {
        QFETCH(double, fraction);
        QFETCH(QString, set);
        MachineRun run;
        run.setSession(QStringLiteral("上机"), QStringLiteral("训练"), QStringLiteral("第7套"));
        confirmLogin(run);
        // What is typed after the confirmation does not matter any more.
        run.type(Login, QStringLiteral("Text1"), QStringLiteral("x"));
        run.click(Login, QStringLiteral("Label1"));

        QVERIFY(!run.control(Login, QStringLiteral("Label1"))->isVisible());
        QVERIFY(!run.control(Login, QStringLiteral("Label2"))->isVisible());
        QWidget* banner = run.control(Login, QStringLiteral("Label5"));
        QCOMPARE(forms::textOf(banner), QStringLiteral("正在抽取试题，请等待……"));
        QCOMPARE(banner->font().pointSizeF(), 20.0);
        QCOMPARE(forms::alignment(banner), int(forms::AlignCenter));
        QCOMPARE(banner->geometry(), forms::twipsRect(240, 5520, 8755, 615));
        QVERIFY(run.timerRuns(Login, QStringLiteral("Timer1")));
        QCOMPARE(run.registry.get(Login)->findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 8000);
        QCOMPARE(run.platform.messages.size(), 1);

        run.platform.randomFractions.enqueue(fraction);
        run.fireTimer(Login, QStringLiteral("Timer1"));
        QCOMPARE(run.platform.randomizeCalls, 1);
        QCOMPARE(run.paperSetName(), set);
        QCOMPARE(run.text(QStringLiteral("Form10"), QStringLiteral("Label3")), QStringLiteral("上机"));
        QCOMPARE(run.text(QStringLiteral("Form10"), QStringLiteral("Label4")), QStringLiteral("考试"));
        QVERIFY(!run.registry.isLoaded(Login));
        QCOMPARE(run.visibleForms(), QStringList{Start});
    }
};

EXAM_TEST(MachineEntryTest)
#include "tst_machine_entry.moc"
