// The looks of the shell's windows: captions, client sizes, and the places, colours and fonts of the
// controls that carry them.
#include "TestSupport.h"

#include "forms/Controls.h"

#include <QTimer>

// Two tables hold the design in twips, and each row is checked against a window of its own
// Harness, so no row sees what another has changed. The expected pixels come from
// forms::twipsRect, which keeps the tables free of values that depend on the screen.
class ShellDesignTest : public QObject {
    Q_OBJECT
private slots:
    // One row for each window that is checked: its name in the registry, its caption and the size
    // of its client area without frame or menu bar.
    void windows_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");  // twips
        // A twip is 1/1440 inch, so at 96 dots per inch 15 twips make a pixel. This window is then
        // 6780 / 15 = 452 pixels wide and 4635 / 15 = 309 high.
        QTest::newRow("mock-exam menu") << "Form33"
                                        << "模拟考试" << QSize(6780, 4635);
        QTest::newRow("paper sets") << "Form10"
                                    << "全国计算机等级考试全真模拟" << QSize(10200, 7560);
        QTest::newRow("draw") << "Form34"
                              << "笔试考试" << QSize(6165, 3615);
        QTest::newRow("notes") << "Form35"
                               << "考试注意事项" << QSize(7680, 5055);
        QTest::newRow("exam result") << "Form13"
                                     << "笔试考试结果" << QSize(5565, 4005);
        QTest::newRow("training result") << "Form49"
                                         << "笔试训练结果" << QSize(5595, 4065);
    }

    // Shows the window before it is measured, so that the size checked is the one it has on
    // screen.
    void windows()
    {
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        Harness run;
        // show() hands back the window itself, so caption and client area are read from it without
        // another look-up by name.
        FormWindow* window = run.registry.show(form);
        QCOMPARE(window->windowTitle(), title);
        // The menu bar of the mock-exam menu sits above its client area.
        QCOMPARE(window->client()->size(), forms::twipsRect(0, 0, size.width(), size.height()).size());
    }

    // Each row names a control by its form and its own name, since names such as "Label1" and
    // "Command2" occur on more than one form. The columns are fetched by name in the test, so a
    // renamed column has to change in both places.
    void controls_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box");    // twips, relative to the container
        QTest::addColumn<QColor>("back");  // invalid: not checked
        QTest::addColumn<QColor>("fore");
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        // A default-constructed QColor is invalid. The test asks isValid() and leaves out the
        // comparison, so a row uses it for a colour that it does not pin down.
        const QColor none;
        // These are the family names that the controls ask for. They have to match letter for
        // letter, including the "_GB2312" ending.
        const QString kai = QStringLiteral("楷体_GB2312");
        const QString song = QStringLiteral("宋体");
        const QString hei = QStringLiteral("黑体");

        // Background given, text colour left open: this row fails on a changed back colour but
        // says nothing about the fore colour.
        QTest::newRow("Form33 Label2") << "Form33"
                                       << "Label2" << QRect(480, 3000, 3975, 615) << QColor(255, 255, 128) << none
                                       << kai << 10.5 << false;
        QTest::newRow("Form33 Command4") << "Form33"
                                         << "Command4" << QRect(4560, 3120, 615, 375) << QColor(255, 255, 192) << none
                                         << kai << 12.0 << false;
        QTest::newRow("Form33 Command3") << "Form33"
                                         << "Command3" << QRect(6120, 4200, 615, 375) << QColor(255, 128, 0) << none
                                         << kai << 9.0 << false;
        // Both colours are left open, so the row pins the place and the font alone.
        QTest::newRow("Form33 Option1_1")
            << "Form33"
            << "Option1_1" << QRect(2400, 480, 1695, 375) << none << none << kai << 12.0 << false;
        // Sizes with quarter points are meant exactly: 14.25 points are 14.25 * 96 / 72 = 19 whole
        // pixels at 96 dots per inch. Rounding the value to 14 would fail the row.
        QTest::newRow("Form33 Frame4") << "Form33"
                                       << "Frame4" << QRect(480, 360, 4695, 1095) << none << none << kai << 14.25
                                       << false;
        // The one row for this form that gives both colours, and with bold set it uses every check
        // of the test.
        QTest::newRow("Form10 Label5") << "Form10"
                                       << "Label5" << QRect(240, 120, 9735, 855) << QColor(255, 192, 128)
                                       << QColor(0, 0, 255) << kai << 14.25 << true;
        QTest::newRow("Form10 Label1") << "Form10"
                                       << "Label1" << QRect(3000, 1200, 4215, 375) << none << QColor(0, 128, 0) << hei
                                       << 18.0 << true;
        QTest::newRow("Form10 Label4") << "Form10"
                                       << "Label4" << QRect(720, 6720, 975, 615) << none << QColor(255, 0, 0) << hei
                                       << 21.75 << false;
        // The position counts from the container of the control. It can be compared with that of
        // another row only when both controls sit in the same container.
        QTest::newRow("Form10 Combo1") << "Form10"
                                       << "Combo1" << QRect(960, 480, 2655, 360) << none << none << kai << 12.0
                                       << false;
        QTest::newRow("Form10 Command2") << "Form10"
                                         << "Command2" << QRect(5400, 720, 855, 375) << none << none << song << 9.0
                                         << false;
        QTest::newRow("Form34 Label1") << "Form34"
                                       << "Label1" << QRect(120, 240, 5895, 975) << none << QColor(255, 0, 0) << song
                                       << 21.75 << true;
        QTest::newRow("Form34 Label2") << "Form34"
                                       << "Label2" << QRect(360, 1440, 5415, 615) << none << QColor(0, 0, 255) << kai
                                       << 14.25 << false;
        QTest::newRow("Form35 Label1") << "Form35"
                                       << "Label1" << QRect(2520, 120, 2055, 495) << none << QColor(255, 0, 0) << hei
                                       << 24.0 << false;
        QTest::newRow("Form35 Label4") << "Form35"
                                       << "Label4" << QRect(120, 1320, 7215, 855) << none << QColor(0, 0, 255) << song
                                       << 12.0 << true;
        QTest::newRow("Form35 Command1") << "Form35"
                                         << "Command1" << QRect(2520, 4320, 2295, 495) << none << none << song << 12.0
                                         << false;
        QTest::newRow("Form13 Frame1") << "Form13"
                                       << "Frame1" << QRect(120, 0, 5295, 2295) << none << QColor(0, 0, 255) << song
                                       << 15.0 << true;
        // Black is a valid colour and is compared. It is not the same as none, which switches the
        // check off.
        QTest::newRow("Form13 Label2") << "Form13"
                                       << "Label2" << QRect(2880, 480, 975, 255) << none << QColor(0, 0, 0) << song
                                       << 14.25 << false;
        QTest::newRow("Form13 Label8") << "Form13"
                                       << "Label8" << QRect(2880, 1680, 1095, 375) << none << QColor(255, 0, 0) << song
                                       << 14.25 << true;
        // The label starts at the left edge and ends at 2400 + 855 = 3255 twips, above the button
        // of the next row, which starts at 3480.
        QTest::newRow("Form13 Label129") << "Form13"
                                         << "Label129" << QRect(0, 2400, 5535, 855) << QColor(192, 255, 192)
                                         << QColor(192, 64, 0) << kai << 12.0 << false;
        QTest::newRow("Form13 Command2") << "Form13"
                                         << "Command2" << QRect(1200, 3480, 1335, 375) << none << none << song << 9.0
                                         << false;
        QTest::newRow("Form49 Label2") << "Form49"
                                       << "Label2" << QRect(960, 600, 1455, 255) << none << QColor(0, 0, 0) << song
                                       << 9.0 << false;
        QTest::newRow("Form49 Label11") << "Form49"
                                        << "Label11" << QRect(2760, 2040, 1095, 255) << none << QColor(255, 0, 0)
                                        << song << 10.5 << true;
        // Has the size, colours and font of the label of the same name on "Form13" but sits 240
        // twips lower (2640 against 2400). A change to the shared look has to be made in both
        // rows.
        QTest::newRow("Form49 Label129") << "Form49"
                                         << "Label129" << QRect(0, 2640, 5535, 855) << QColor(192, 255, 192)
                                         << QColor(192, 64, 0) << kai << 12.0 << false;
        QTest::newRow("Form49 Command1") << "Form49"
                                         << "Command1" << QRect(1320, 3600, 1095, 375) << none << none << song << 9.0
                                         << false;
    }

    // Checks one control against its row. The first difference ends the row, so a wrong place
    // hides a wrong colour or font until it is put right.
    void controls()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QRect, box);
        QFETCH(QColor, back);
        QFETCH(QColor, fore);
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(bool, bold);
        Harness run;
        // The window is not shown first. Place, colours and fonts have to be right as soon as it
        // is loaded.
        QWidget* control = run.control(form, name);
        // geometry() is relative to the parent widget, which is why the table gives boxes within
        // the container. The position goes through the conversion together with the size.
        QCOMPARE(control->geometry(), forms::twipsRect(box.x(), box.y(), box.width(), box.height()));
        if (back.isValid())
            QCOMPARE(forms::backColor(control), back);
        if (fore.isValid())
            QCOMPARE(forms::foreColor(control), fore);
        // family() returns the name that was asked for and not the font the system found for it,
        // so the row also holds on a machine without these Chinese fonts.
        QCOMPARE(control->font().family(), face);
        // pointSizeF() keeps the fraction. pointSize() gives a whole number and could not tell
        // 14.25 from 14.
        QCOMPARE(control->font().pointSizeF(), points);
        QCOMPARE(control->font().bold(), bold);
    }

    // The draw starts with the button of this window and ends when Timer1 fires. Just after
    // loading the timer must stand still, or the draw would run to its end without a click.
    void drawWindowStartsWithItsTitleAndNoPendingDraw()
    {
        Harness run;
        run.registry.show(QStringLiteral("Form34"));
        // The blank at the start belongs to the title, and the comparison fails without it.
        QCOMPARE(run.text(QStringLiteral("Form34"), QStringLiteral("Label1")),
                 QStringLiteral(" 全国计算机等级考试二级C语言程序设计笔试模拟考试"));
        // The alignment comes back as an int, and QCOMPARE wants the same type on both sides,
        // hence the cast of the enum value.
        QCOMPARE(forms::alignment(run.control(QStringLiteral("Form34"), QStringLiteral("Label1"))),
                 int(forms::AlignCenter));
        // A QTimer is not a widget, so it is fetched from the form by its type and not through the
        // look-up that returns a QWidget.
        QVERIFY(!run.form(QStringLiteral("Form34"))->control<QTimer>(QStringLiteral("Timer1"))->isActive());
    }
};

// Has to stand before the moc include, after the complete class whose slots that include
// describes.
EXAM_TEST(ShellDesignTest)
#include "tst_shell_design.moc"
