// The list of windows walked by itself: each id and name.
#include "rules/WindowIds.h"

enum Row {
#define EXAM_WINDOW_ROW(id, name) Row##id,
    EXAM_WINDOWS(EXAM_WINDOW_ROW)
};

#define EXAM_WINDOW_DEFINITION(id, name) const WindowId WindowId::id{Row##id};
EXAM_WINDOWS(EXAM_WINDOW_DEFINITION)

const QList<WindowId>& WindowId::all()
{
    static const QList<WindowId> windows;
    return windows;
}

QString WindowId::name() const
{
#define EXAM_WINDOW_NAME(id, name) name,
    static const char* const names[] = {EXAM_WINDOWS(EXAM_WINDOW_NAME)};
    return names[m_row];
}
