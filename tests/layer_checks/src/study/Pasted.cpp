// A break: another window's control looked up by a findChild spelt by token pasting.
#include "forms/FormWindow.h"

#define LOOK(a, b) a##b

QLabel* chapterLabel(FormWindow* window)
{
    return window->LOOK(find, Child)<QLabel*>(QStringLiteral("Label2"));
}
