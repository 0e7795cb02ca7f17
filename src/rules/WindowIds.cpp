/*
 * Expands the one window list three times, into row numbers, id constants and names, so that an
 * id's row is also the index of its name.
 */
#include "rules/WindowIds.h"

namespace {

// The place of each window in the list.
enum Row {
#define EXAM_WINDOW_ROW(id, name) Row##id,
    EXAM_WINDOWS(EXAM_WINDOW_ROW)
#undef EXAM_WINDOW_ROW
        RowCount
};

}  // namespace

// The constexpr constructor and a constant row let these ids be set before any dynamic
// initialisation runs.
#define EXAM_WINDOW_DEFINITION(id, name) const WindowId WindowId::id{Row##id};
EXAM_WINDOWS(EXAM_WINDOW_DEFINITION)
#undef EXAM_WINDOW_DEFINITION

const QList<WindowId>& WindowId::all()
{
    static const QList<WindowId> windows = [] {
        QList<WindowId> list;
        for (int row = 0; row < RowCount; ++row)
            list << WindowId(row);
        return list;
    }();
    return windows;
}

QString WindowId::name() const
{
    static const QStringList names{
#define EXAM_WINDOW_NAME(id, name) QStringLiteral(name),
        EXAM_WINDOWS(EXAM_WINDOW_NAME)
#undef EXAM_WINDOW_NAME
    };
    return names.at(m_row);
}
