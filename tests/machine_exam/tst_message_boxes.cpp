// Message boxes as the desktop shows them: Qt's own Chinese captions of the standard buttons and the keys
// that answer them, around the program's texts, icons, titles and default buttons.
#include "MachineRun.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace {

const QString Login = QStringLiteral("Form14");
const QString Bar = QStringLiteral("Form32");

// What a message box shows: its buttons' captions from left to right (a mnemonic's "&" is drawn as the
// underline of its letter), the caption of its default button, its title and icon.
struct ShownBox {
    QStringList captions;
    QString defaultCaption;
    QString title;
    int icon = QMessageBox::NoIcon;
};

ShownBox read(const QMessageBox& box)
{
    QList<QAbstractButton*> buttons = box.buttons();
    std::sort(buttons.begin(), buttons.end(), [&box](QAbstractButton* a, QAbstractButton* b) {
        return a->mapTo(&box, QPoint()).x() < b->mapTo(&box, QPoint()).x();
    });
    ShownBox shown;
    for (QAbstractButton* button : buttons)
        shown.captions << button->text();
    shown.defaultCaption = box.defaultButton() ? box.defaultButton()->text() : QString();
    shown.title = box.windowTitle();
    shown.icon = box.icon();
    return shown;
}

}  // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void buttonsSpeakChinese_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("defaultCaption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QStringList>("visible");  // the windows on screen once the box is answered

        const QStringList okCancel{QStringLiteral("确定"), QStringLiteral("取消")};
        const QStringList yesNo{QStringLiteral("是(&Y)"), QStringLiteral("否(&N)")};
        const QString handInTitle = QStringLiteral("全国计算机等级考试_信息提示");
        const QStringList handedIn{QStringLiteral("Form16"), QStringLiteral("Form38")};
        const QStringList examGoesOn{QStringLiteral("Form16"), Bar};
        QTest::newRow("hand-in confirmation, Enter") << "hand-in" << int(Qt::Key_Return) << okCancel << "确定"
                                                     << handInTitle << int(QMessageBox::Question) << handedIn;
        QTest::newRow("hand-in confirmation, Escape") << "hand-in" << int(Qt::Key_Escape) << okCancel << "确定"
                                                      << handInTitle << int(QMessageBox::Question) << examGoesOn;
        const QStringList leftForTheMenu{QStringLiteral("Form33")};
        const QStringList loginStays{Login};
        QTest::newRow("number not found, Y") << "not found" << int(Qt::Key_Y) << yesNo << "否(&N)"
                                             << "" << int(QMessageBox::Warning) << leftForTheMenu;
        QTest::newRow("number not found, N") << "not found" << int(Qt::Key_N) << yesNo << "否(&N)"
                                             << "" << int(QMessageBox::Warning) << loginStays;
        QTest::newRow("number not found, Enter") << "not found" << int(Qt::Key_Return) << yesNo << "否(&N)"
                                                 << "" << int(QMessageBox::Warning) << loginStays;
    }

    void buttonsSpeakChinese()
    {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(QStringList, captions);
        QFETCH(QString, defaultCaption);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QStringList, visible);
        MachineRun run;
        ShownBox shown;
        QString text;
        run.platform.meetRealBox = [&](QMessageBox& realBox) {
            shown = read(realBox);
            text = realBox.text();
            QTest::keyClick(&realBox, Qt::Key(key));
        };
        if (box == QLatin1String("hand-in")) {
            run.startExam(QStringLiteral("第14套"));
            run.click(Bar, QStringLiteral("Label6"));
        } else {
            run.registry.show(Login);
            run.typeKeys(Login, QStringLiteral("Text1"), QStringLiteral("12345"));
            run.click(Login, QStringLiteral("Label1"));
        }
        QCOMPARE(run.platform.messages.size(), 1);
        QCOMPARE(text, run.platform.messages[0].text);
        QCOMPARE(shown.captions, captions);
        QCOMPARE(shown.defaultCaption, defaultCaption);
        QCOMPARE(shown.title, title);
        QCOMPARE(shown.icon, icon);
        QCOMPARE(run.visibleForms(), visible);
    }
};

EXAM_TEST(MessageBoxTest)
#include "tst_message_boxes.moc"
