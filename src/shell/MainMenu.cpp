/*
 * Builds the main menu and turns its clicks into moves to other windows. Two small tables in the
 * constructor pair the controls with the member functions that handle them. The three navigation
 * handlers call switchTo with a fixed window id, quitting goes through the registry, and the two
 * link handlers pass this window along as the one that was clicked.
 */
#include "shell/MainMenu.h"

#include "exam_settings.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "rules/WindowIds.h"
#include "shell/Links.h"

#include <QPushButton>

using namespace forms;

MainMenu::MainMenu(FormRegistry& registry) : FormWindow(registry)
{
    setDesign(QStringLiteral("霁川信息技术教育软件系列"), 2400, 1500, 7245, 6555);
    setBackgroundPicture(QStringLiteral(":/pictures/main_menu.svg"));
    QWidget* area = client();

    // A row carries a pointer to its click handler, so another button needs only a row and a
    // member function without parameters. The captions are UTF-8, hence fromUtf8 below.
    struct Navigation {
        const char* name;
        const char* caption;
        int left;
        void (MainMenu::*handler)();
    };
    const Navigation buttons[] = {
        {"Command1", "同步训练", 1200, &MainMenu::onStudyClicked},
        {"Command2", "测验评析", 2880, &MainMenu::onQuizzesClicked},
        {"Command4", "模拟考试", 4560, &MainMenu::onMockExamClicked},
    };
    for (const Navigation& entry : buttons) {
        QPushButton* button = addColourButton(area, QString::fromLatin1(entry.name), QString::fromUtf8(entry.caption),
                                              {entry.left, 4200, 1335, 495}, rgb(255, 255, 192));
        setDesignFont(button, face::Kai, 12);
        connect(button, &QPushButton::clicked, this, entry.handler);
    }
    QPushButton* quit = addColourButton(area, QStringLiteral("Command3"), QStringLiteral("退出"),
                                        {6360, 6000, 735, 375}, rgb(255, 128, 0));
    setDesignFont(quit, face::Kai, 9);
    connect(quit, &QPushButton::clicked, this, &MainMenu::onQuitClicked);

    // One rectangle around the three large buttons.
    addLine(area, QStringLiteral("Line1"), 960, 3960, 6120, 3960);
    // The buttons span 1200 to 4560 + 1335 = 5895 across and 4200 to 4200 + 495 = 4695 down, so
    // the rectangle leaves 225 to 240 units around them. Moving a button means moving these lines
    // too.
    addLine(area, QStringLiteral("Line2"), 6120, 3960, 6120, 4920);
    addLine(area, QStringLiteral("Line3"), 960, 4920, 6120, 4920);
    addLine(area, QStringLiteral("Line4"), 960, 3960, 960, 4920);

    struct Link {
        const char* name;
        QString caption;
        int top;
        int width;
        void (MainMenu::*handler)();
    };
    // The captions read the same settings that the links functions open, so the text shown and the
    // target agree.
    const Link links[] = {
        {"Label2", QStringLiteral("霁川网址：") + settings::siteAddress(), 5280, 3615, &MainMenu::onWebSiteClicked},
        {"Label5", QStringLiteral("联系邮箱：") + settings::contactAddress(), 5760, 3495,
         &MainMenu::onContactMailClicked},
    };
    for (const Link& entry : links) {
        ClickableLabel* label = addClickableLabel(area, QString::fromLatin1(entry.name), entry.caption,
                                                  {1680, entry.top, entry.width, 255});
        setBackColor(label, rgb(255, 192, 128));
        setForeColor(label, rgb(0, 0, 192));
        setDesignFont(label, face::Song, 12, false, true);
        label->setWordWrap(false);
        label->setCursor(Qt::PointingHandCursor);
        connect(label, &ClickableLabel::clicked, this, entry.handler);
    }
}

void MainMenu::onStudyClicked()
{
    switchTo(WindowId::ChapterBrowser);
}

void MainMenu::onQuizzesClicked()
{
    switchTo(WindowId::QuizWindowA);
}

void MainMenu::onMockExamClicked()
{
    switchTo(WindowId::MockExamMenu);
}

void MainMenu::onQuitClicked()
{
    registry().exitProgram();
}

void MainMenu::onWebSiteClicked()
{
    links::openWebSite(registry(), this);
}

void MainMenu::onContactMailClicked()
{
    links::openContactMail(registry(), this);
}
