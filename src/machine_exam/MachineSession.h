// How the machine exam windows reach each other and the mock-exam session: controls of other windows,
// found through the registry by form and control name. Touching a window that is not loaded loads it.
// The session lives in the paper-set window Form10: ExamType in Label3, StudyMode in Label4,
// PaperSetName in the text of Combo1.
#pragma once

#include <QString>

class FormRegistry;
class QWidget;

namespace machine_session {

// The control of a window, loading the window when needed; nullptr when either is unknown.
QWidget* controlOf(FormRegistry& registry, const QString& form, const QString& control);
QString textOf(FormRegistry& registry, const QString& form, const QString& control);
void setTextOf(FormRegistry& registry, const QString& form, const QString& control, const QString& text);

QString paperSetName(FormRegistry& registry);
void setPaperSetName(FormRegistry& registry, const QString& name);
QString examType(FormRegistry& registry);
QString studyMode(FormRegistry& registry);
void setExamTypeAndMode(FormRegistry& registry, const QString& examType, const QString& studyMode);

}  // namespace machine_session
