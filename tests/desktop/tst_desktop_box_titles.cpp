// Message boxes' titles as the window manager draws them: whole, never cut short with an ellipsis. A title is
// whole when the bar of a box shows the same pixels of text as the bar of a window far wider than the title.
#include "DesktopSteps.h"
#include "WindowManager.h"

#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace wm = window_manager;

namespace {

using desktop_steps::ApplicationTitle;

// The title bar of a window on screen as the window manager draws it: the strip of the screen above the client
// area, across the frame.
QImage titleBar(QWidget* window)
{
    // The frame is known once the manager has put the window in it. It is asked of the window on screen each time,
    // as the window system last told it, not of the widget's own copy of it, which may lag behind.
    const auto frameOf = [window] {
        return window->windowHandle() ? window->windowHandle()->frameGeometry() : window->frameGeometry();
    };
    QString why;
    if (!wm::waitFor([&] { return frameOf().top() < window->geometry().top(); }, &why)) {
        QTest::qFail(qPrintable(QStringLiteral("the window has no title bar ") + why), __FILE__, __LINE__);
        return {};
    }
    // Once the manager answers a round trip, it has placed and drawn what it was asked to before, and the program
    // knows where the window is when it has handled its events.
    if (!wm::answers()) {
        QTest::qFail("the window manager does not answer", __FILE__, __LINE__);
        return {};
    }
    QCoreApplication::processEvents();
    const QRect frame = frameOf();
    return window->screen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), window->geometry().top() - frame.top())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The text of the title in the bar of a window much wider than its title: the columns of the bar's middle half that
// differ from the bar's background, which is the same along each row there.
QImage titleText(const QImage& bar)
{
    const int from = bar.width() / 4;
    int first = -1;
    int last = -1;
    for (int x = from; x < bar.width() * 3 / 4; ++x) {
        for (int y = 0; y < bar.height(); ++y) {
            if (bar.pixel(x, y) != bar.pixel(from, y)) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return first < 0 ? QImage() : bar.copy(first, 0, last - first + 1, bar.height());
}

// Whether the bar shows the text, pixel for pixel, somewhere along it.
bool shows(const QImage& bar, const QImage& text)
{
    if (text.isNull() || text.height() != bar.height())
        return false;
    for (int at = 0; at + text.width() <= bar.width(); ++at) {
        bool same = true;
        for (int y = 0; y < text.height() && same; ++y) {
            for (int x = 0; x < text.width() && same; ++x)
                same = bar.pixel(at + x, y) == text.pixel(x, y);
        }
        if (same)
            return true;
    }
    return false;
}

// The title's text as the manager draws it in the bar of a window that has the focus and of one that has not, each
// far wider than the title. The windows stand apart, so that neither covers the other's bar.
void wholeTitle(const QString& title, QList<QImage>& texts)
{
    QWidget wide;
    wide.setWindowTitle(title);
    wide.setGeometry(100, 700, 1000, 60);
    wide.show();
    WM_TRY_VERIFY(wm::isActive(&wide));
    texts << titleText(titleBar(&wide));
    QWidget other;
    other.setGeometry(100, 100, 100, 60);
    other.show();
    WM_TRY_VERIFY(wm::isActive(&other));
    // The manager draws the bar anew once the window has lost the focus.
    WM_TRY_VERIFY(titleText(titleBar(&wide)) != texts.first());
    texts << titleText(titleBar(&wide));
    for (const QImage& text : texts)
        QVERIFY2(!text.isNull(), qPrintable(title));
}

// Meets a box on screen: whether its bar shows the whole title, as a bar with the focus or without; then answers it
// with Enter.
void readTitle(QMessageBox& box, const QList<QImage>& whole, bool& shown, QString& fault)
{
    WM_TRY_VERIFY(wm::isActive(&box));
    shown = wm::waitFor([&] {
        const QImage bar = titleBar(&box);
        return std::any_of(whole.begin(), whole.end(), [&bar](const QImage& text) { return shows(bar, text); });
    });
    fault = boxFault(box);
    wm::pressKeys(QStringLiteral("Return"));
}

}  // namespace

class DesktopBoxTitleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    // The machine exam's time-up box, whose words are shorter than its title, the application's title.
    void timeUpBoxShowsItsWholeTitle()
    {
        QList<QImage> whole;
        wholeTitle(ApplicationTitle, whole);
        MachineRun run;
        bool met = false;
        bool shown = false;
        QString fault;
        run.platform.realBoxTimeLimit = 4 * wm::StepLimit;
        run.platform.meetRealBox = [&](QMessageBox& box) {
            met = box.text() == QStringLiteral("时间已到，考试结束！");
            readTitle(box, whole, shown, fault);
        };
        run.startExam(QStringLiteral("第14套"));
        desktop_steps::waitOnScreen(run, desktop_steps::Bar);
        run.fireTimer(QStringLiteral("Form32"), QStringLiteral("Timer1"), 59);
        QVERIFY(met);
        QVERIFY(shown);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Every box shows its whole title, or the application's title when it has none of its own: short words
    // beneath a title of Chinese, of wide Latin capitals, of both.
    void everyBoxShowsItsWholeTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shownTitle");
        QTest::newRow("no title of its own") << "" << ApplicationTitle;
        QTest::newRow("the hand-in's title") << "全国计算机等级考试_信息提示"
                                             << "全国计算机等级考试_信息提示";
        QTest::newRow("wide capitals") << "WWW MMM WWW MMM"
                                       << "WWW MMM WWW MMM";
        QTest::newRow("Chinese and capitals") << "二级C语言 WM 模拟考试"
                                              << "二级C语言 WM 模拟考试";
    }

    void everyBoxShowsItsWholeTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, shownTitle);
        QList<QImage> whole;
        wholeTitle(shownTitle, whole);
        QWidget window;
        window.setGeometry(400, 300, 400, 300);
        window.show();
        WM_TRY_VERIFY(wm::isActive(&window));
        FakePlatform platform;
        platform.realBoxTimeLimit = 4 * wm::StepLimit;
        bool met = false;
        bool shown = false;
        QString fault;
        platform.meetRealBox = [&](QMessageBox& box) {
            met = true;
            readTitle(box, whole, shown, fault);
        };
        platform.messageBox(&window, QStringLiteral("好"), platform::mb::OkOnly, title);
        QVERIFY(met);
        QVERIFY(shown);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

EXAM_TEST(DesktopBoxTitleTest)
#include "tst_desktop_box_titles.moc"
