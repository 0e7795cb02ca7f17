#include "machine_exam/HandInScreen.h"

#include "exam_settings.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "platform/Platform.h"
#include "rules/WindowIds.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace forms;
namespace mb = platform::mb;

HandInScreen::HandInScreen(FormRegistry& registry) : FormWindow(registry)
{
    // No title bar shows a caption: the desktop lists the window under the application's title.
    setDesign(QString(), 0, 0, 11475, 4995, Border::None);
    setShowInTaskbar(false);
    // Only the invigilator's password leads on to the review.
    ignoreCloseRequests();
    // While it is up, the screen stays above the exam window and holds the keyboard, whatever the desktop does with
    // the windows (switching, minimizing, showing the desktop): the windows behind it take no input.
    setWindowModality(Qt::ApplicationModal);
    QWidget* area = client();
    const QColor text = rgb(0, 0, 192);

    m_status = addLabel(area, QStringLiteral("Label1"), QStringLiteral("系统正在进行交卷处理，请稍候！"),
                        {0, 240, 11415, 615});
    setDesignFont(m_status, face::Song, 24, true);
    setForeColor(m_status, text);
    m_status->setWordWrap(false);

    m_password = addTextBox(area, QStringLiteral("Text1"), QString(), {8400, 240, 1695, 615});
    setDesignFont(m_password, face::Song, 21.75);
    setForeColor(m_password, text);
    m_password->setEchoMode(QLineEdit::Password);
    // One "*" per character, as a password box on the exam machines shows it, not the style's bullet.
    m_password->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));

    m_end = addButton(area, QStringLiteral("Command1"), QStringLiteral("结束"), {10320, 360, 855, 495});
    setDesignFont(m_end, face::Song, 15, true);
    connect(m_end, &QPushButton::clicked, this, &HandInScreen::onEndClicked);
    connect(m_password, &QLineEdit::returnPressed, m_end, &QPushButton::click);

    // The password stands in the hint on purpose: this is a simulation, and the invigilator is the user.
    m_hint = addLabel(area, QStringLiteral("Label4"),
                      QStringLiteral("提示：密码为：") + settings::invigilatorPassword() +
                          QString(14, QLatin1Char(' ')) + QStringLiteral("真正考试时，由监考老师输入密码！"),
                      {8400, 1080, 2895, 375});
    setForeColor(m_hint, text);

    QTimer* processing = addTimer(this, QStringLiteral("Timer2"), 5000, true);
    connect(processing, &QTimer::timeout, this, &HandInScreen::onRevealTick);
}

void HandInScreen::onLoad()
{
    m_password->setVisible(false);
    m_end->setVisible(false);
    m_hint->setVisible(false);
    // The screen covers the desktop: the fixed design size gives way to the whole screen.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowState(Qt::WindowMaximized);
}

void HandInScreen::onRevealTick()
{
    const bool first = !m_password->isVisibleTo(this);
    setTextOf(m_status, QStringLiteral("交卷正常，请监考老师输入结束密码："));
    m_password->setVisible(true);
    m_end->setVisible(true);
    m_hint->setVisible(true);
    if (first)
        m_password->setFocus();
}

void HandInScreen::onEndClicked()
{
    // Compared exactly; attempts are not limited.
    if (m_password->text() == settings::invigilatorPassword()) {
        closeSelf();
        registry().show(WindowId::TimerBar);
        registry().show(WindowId::ReviewPrompt);
        return;
    }
    registry().platform().messageBox(this, QStringLiteral("输入的密码不正确！"), mb::OkOnly,
                                     settings::applicationTitle());
    m_password->clear();
    m_password->setFocus();
}
