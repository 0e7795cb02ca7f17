/*
 * Maps each named colour to a role of the application palette and paints a widget's background
 * with it.
 */
#include "machine_exam/SystemColours.h"

#include "forms/Design.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace system_colours {

namespace {

QColor resolve(SystemColour colour)
{
    const QPalette palette = QApplication::palette();
    switch (colour) {
    case SystemColour::Highlight3D:
        return palette.color(QPalette::Light);
    case SystemColour::InactiveCaptionText:
        return palette.color(QPalette::Midlight);
    case SystemColour::ActiveBorder:
        return palette.color(QPalette::Window);
    case SystemColour::WindowBackground:
        return palette.color(QPalette::Base);
    }
    // Reached only by a value outside the enumeration, since each named one returns above; it gets
    // the same colour as ActiveBorder.
    return palette.color(QPalette::Window);
}

}  // namespace

void setBackColour(QWidget* widget, SystemColour colour)
{
    forms::setBackColor(widget, resolve(colour));
}

}  // namespace system_colours
