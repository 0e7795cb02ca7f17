// The main menu: its three ways on, "退出" and the two links.
#include "ShippedSettings.h"
#include "StandIns.h"
#include "TestSupport.h"

#include "forms/Controls.h"

// Drives the main menu window Form59 by control name and checks where each button and link leads.
// Every test builds its own Harness, shows the menu, clicks, and then compares either the lists of
// visible and loaded windows or the calls that run.platform recorded: process ends, opened links
// and messages. The data-driven tests take their buttons and outcomes from the function of the
// same name ending in _data. The last test pins the look of the window.
class MainMenuTest : public QObject {
    Q_OBJECT
private slots:
    void buttonsLeadOnAndUnloadTheMenu_data()
    {
        // The row tag does double duty: it names the row and is the caption expected on that
        // button, so a tag must match the caption character for character.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::newRow("同步训练") << "Command1"
                                  << "Form2";
        QTest::newRow("测验评析") << "Command2"
                                  << "Form4";
        QTest::newRow("模拟考试") << "Command4"
                                  << "Form33";
    }

    void buttonsLeadOnAndUnloadTheMenu()
    {
        QFETCH(QString, button);
        QFETCH(QString, target);
        Harness run;
        // The target needs a window in place before the click, because the button leads straight
        // to it.
        addPlainStandIn(run, target);
        run.show(QStringLiteral("Form59"));
        run.click(QStringLiteral("Form59"), button);
        QCOMPARE(run.visibleForms(), QStringList{target});
        // The loaded list holds the target alone, which proves that the menu was unloaded; a menu
        // that was only hidden would still be listed here.
        QCOMPARE(run.loadedForms(), QStringList{target});
        // Shown again, the menu comes back in its design state: each row is named by its button's caption.
        run.show(QStringLiteral("Form59"));
        QCOMPARE(run.text(QStringLiteral("Form59"), button), QString::fromUtf8(QTest::currentDataTag()));
    }

    void quitEndsTheProgramWithHiddenWindowsLoaded()
    {
        Harness run;
        run.show(QStringLiteral("Form59"));
        // form() brings the two windows in without showing them, so quitting has to deal with
        // windows that the user cannot see.
        run.form(QStringLiteral("Form9"));
        run.form(QStringLiteral("Form19"));
        run.click(QStringLiteral("Form59"), QStringLiteral("Command3"));
        QCOMPARE(run.platform.endProcessCalls, 1);
        QVERIFY(run.loadedForms().isEmpty());
        QVERIFY(run.platform.messages.isEmpty());
    }

    void linksOpenTheSiteAndTheMail_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("the desktop opens them") << true;
        QTest::newRow("no browser or mail program") << false;
    }

    void linksOpenTheSiteAndTheMail()
    {
        QFETCH(bool, opens);
        Harness run;
        run.show(QStringLiteral("Form59"));
        QCOMPARE(run.text(QStringLiteral("Form59"), QStringLiteral("Label2")),
                 QStringLiteral("霁川网址：") + shipped::SiteAddress);
        QCOMPARE(run.text(QStringLiteral("Form59"), QStringLiteral("Label5")),
                 QStringLiteral("联系邮箱：") + shipped::ContactAddress);
        // Set before the first click, since the outcome of each opening decides whether a message
        // follows.
        run.platform.openSucceeds = opens;
        run.click(QStringLiteral("Form59"), QStringLiteral("Label2"));
        run.click(QStringLiteral("Form59"), QStringLiteral("Label5"));
        // The web link is clicked again after the mail link, so the recorded order is web, mail,
        // web, and a link that worked only once would leave two calls instead of three.
        run.click(QStringLiteral("Form59"), QStringLiteral("Label2"));
        // A failed QCOMPARE returns from the test, so the indexing below is reached only with
        // three entries present.
        QCOMPARE(run.platform.openCalls.size(), 3);
        const auto& web = run.platform.openCalls[0];
        QCOMPARE(web.target, QStringLiteral("http://") + shipped::SiteAddress);
        QCOMPARE(web.showCommand, 3);
        QCOMPARE(web.ownerName, QString());
        const auto& mail = run.platform.openCalls[1];
        QCOMPARE(mail.target, QStringLiteral("mailto:") + shipped::ContactAddress);
        QCOMPARE(mail.showCommand, 0);
        // The mail call names the menu as its owner, while the web call above carries an empty
        // owner name.
        QCOMPARE(mail.ownerName, QStringLiteral("Form59"));
        QCOMPARE(run.platform.openCalls[2].target, web.target);
        // A link that leads nowhere says so, with the address to use instead; the menu stays as it was.
        QCOMPARE(run.platform.messages.size(), opens ? 0 : 3);
        if (!opens) {
            // Messages follow the order of the clicks, so index 0 belongs to the web link and
            // index 1 to the mail link.
            QVERIFY(run.platform.messages[0].text.contains(web.target));
            QVERIFY(run.platform.messages[1].text.contains(shipped::ContactAddress));
            for (const auto& message : run.platform.messages) {
                QCOMPARE(message.flags, 48);
                QCOMPARE(message.title, shipped::ApplicationTitle);
            }
        }
        QCOMPARE(run.visibleForms(), QStringList{QStringLiteral("Form59")});
    }

    void design()
    {
        Harness run;
        FormWindow* menu = run.show(QStringLiteral("Form59"));
        QCOMPARE(menu->windowTitle(), QStringLiteral("霁川信息技术教育软件系列"));
        // Expected sizes pass through forms::twipsRect, so the test states the design in twips and
        // does not fix a pixel scale itself.
        QCOMPARE(menu->centralWidget()->size(), forms::twipsRect(0, 0, 7245, 6555).size());
        QWidget* web = run.control(QStringLiteral("Form59"), QStringLiteral("Label2"));
        QCOMPARE(forms::backColor(web), QColor(255, 192, 128));
        QCOMPARE(forms::foreColor(web), QColor(0, 0, 192));
        QVERIFY(web->font().underline());
        QCOMPARE(web->font().family(), QStringLiteral("宋体"));
        QCOMPARE(web->cursor().shape(), Qt::PointingHandCursor);
        QWidget* study = run.control(QStringLiteral("Form59"), QStringLiteral("Command1"));
        QCOMPARE(forms::backColor(study), QColor(255, 255, 192));
        QCOMPARE(study->font().family(), QStringLiteral("楷体_GB2312"));
        QCOMPARE(study->geometry(), forms::twipsRect(1200, 4200, 1335, 495));
        QCOMPARE(forms::backColor(run.control(QStringLiteral("Form59"), QStringLiteral("Command3"))),
                 QColor(255, 128, 0));
    }
};

EXAM_TEST(MainMenuTest)
#include "tst_main_menu.moc"
