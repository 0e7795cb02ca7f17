/*
 * Turns a form name and a control name into a widget, reads or writes its text, and builds the
 * session's getters and setters on that. Every call goes through controlOf, and nothing is cached
 * here: a value is read afresh from its control each time.
 */
#include "machine_exam/MachineSession.h"

#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "forms/FormWindow.h"

namespace machine_session {

namespace {

const QString SessionForm = QStringLiteral("Form10");

}  // namespace

QWidget* controlOf(FormRegistry& registry, const QString& form, const QString& control)
{
    FormWindow* window = registry.get(form);
    // An unknown form ends here as nullptr, which textOf and setTextOf hand on to the forms
    // helpers untested.
    return window ? window->control(control) : nullptr;
}

QString textOf(FormRegistry& registry, const QString& form, const QString& control)
{
    return forms::textOf(controlOf(registry, form, control));
}

void setTextOf(FormRegistry& registry, const QString& form, const QString& control, const QString& text)
{
    forms::setTextOf(controlOf(registry, form, control), text);
}

QString paperSetName(FormRegistry& registry)
{
    return textOf(registry, SessionForm, QStringLiteral("Combo1"));
}

void setPaperSetName(FormRegistry& registry, const QString& name)
{
    setTextOf(registry, SessionForm, QStringLiteral("Combo1"), name);
}

QString examType(FormRegistry& registry)
{
    return textOf(registry, SessionForm, QStringLiteral("Label3"));
}

QString studyMode(FormRegistry& registry)
{
    return textOf(registry, SessionForm, QStringLiteral("Label4"));
}

void setExamTypeAndMode(FormRegistry& registry, const QString& examType, const QString& studyMode)
{
    // Two separate writes, type first: whatever reads the session between them finds the new type
    // beside the old mode.
    setTextOf(registry, SessionForm, QStringLiteral("Label3"), examType);
    setTextOf(registry, SessionForm, QStringLiteral("Label4"), studyMode);
}

}  // namespace machine_session
