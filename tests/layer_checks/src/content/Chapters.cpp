// A function of the core.
#include "content/Chapters.h"

QString chapterTitle(int chapter)
{
    return chapter ? QStringLiteral("one") : QStringLiteral("none");
}
