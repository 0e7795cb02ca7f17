// The break that the link of a layer alone refuses (exam_layer_link, tools/Layers.cmake): compiled as the study area
// compiles, it calls a function of the quiz area through a declaration of its own, as no header of the quiz is found
// from the study's include root. Linked with the study's layers it names a symbol that nothing given defines; linked
// with the quiz too, it links, so the symbol it names is the quiz's.
#include <QString>

namespace quiz_grids {
QString sheetNumberLabel(int q);
}

QString firstQuestionLabel()
{
    return quiz_grids::sheetNumberLabel(1);
}
