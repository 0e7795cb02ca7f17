// How a font's glyphs are drawn: as the maker of its face meant them to be drawn at its size, read from the face's
// own tables, never from drawings of its glyphs.
#pragma once

#include <QFont>

namespace forms {

// The font drawn as its face means it at its pixel size: from the face's own bitmaps without antialiasing where the
// face carries a strike of one-bit bitmaps for that size (its embedded bitmap table), else antialiased, hinted by the
// face's own hints where it carries any and its grid-fitting table asks for them at that size (a face without that
// table asks at every size), and unhinted where it carries none or asks for none. Decided by the first face of the
// font, once for each face, style and size.
QFont drawnAsItsFaceMeans(QFont font);

}  // namespace forms
