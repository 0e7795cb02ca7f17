// How small texts are drawn: each face is measured once per size, since faces differ in what their hinting keeps.
#pragma once

#include <QFont>

namespace forms {

// The font drawn as small text of its face and size draws best. Without antialiasing, each stroke fitted to whole
// pixels in the text's own colour, where the face keeps every stroke of its glyphs that way; else antialiased, its
// strokes fitted to the pixel grid as far as that keeps them all, and unhinted where no hinting does. Decided by
// drawing a few glyphs that such hinting is known to break, in each way, against their outline drawn antialiased
// without hinting at the same place: the first way whose every glyph comes near all the ink of its outline (laid
// on it where it is drawn or centre to centre) is the one. Measured once for each face, size and style.
QFont smallTextFont(QFont font);

}  // namespace forms
