// The steps that the desktop tests of the machine exam share: a run brought to the exam or to machine training,
// the hand-in walked with the pointer and the keyboard, and boxes answered with keys once they have the keyboard.
#pragma once

#include "MachineRun.h"
#include "ShippedSettings.h"

#include <QString>

class QMessageBox;

namespace desktop_steps {

const QString Bar = QStringLiteral("Form32");
const QString Window = QStringLiteral("Form16");
const QString HandIn = QStringLiteral("Form38");
const QString Review = QStringLiteral("Form39");
const QString Splash = QStringLiteral("Form12");
// The application's title as the program ships it: the title of a box or a window that has none of its own.
using shipped::ApplicationTitle;

// Waits until the window manager has put the window on screen.
void waitOnScreen(Harness& run, const QString& form);
// A click with the pointer in the middle of a control of a window on screen.
void clickOn(MachineRun& run, const QString& form, const QString& control);
// Answers a box with a key (xdotool's name), once the box has the keyboard.
void answerWith(QMessageBox& box, const QString& key);
void answerWithEnter(QMessageBox& box);
// A timed exam on 第14套 with the exam window and the bar on screen; boxes are answered with Enter.
void startExam(MachineRun& run);
// Machine training from the paper-set window's 确定, the exam window and the bar on screen.
void startTraining(MachineRun& run);
// The bar's 交卷 clicked and its question answered with Enter: the hand-in screen comes up, processing.
void confirmHandIn(MachineRun& run);
// The processing over, the password clicked into, typed and sent with Enter: the review prompt comes up beside
// the bar.
void enterPassword(MachineRun& run);
// Once every request made so far has reached the program (a window that the manager can move is moved): the
// program goes on without ending.
void expectNoEnd(MachineRun& run, QWidget* onScreen);

}  // namespace desktop_steps
