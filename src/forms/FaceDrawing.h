// How a font's glyphs are drawn: as the maker of its face meant them to be drawn at its size, read from the face's
// own tables, as far as the drawing so meant keeps the strokes of its digits and marks.
#pragma once

#include <QFont>

namespace forms {

// The font drawn as its face means it at its pixel size: from the face's own bitmaps without antialiasing where the
// face carries a strike of one-bit bitmaps for that size (its embedded bitmap table), the font is not bold (a strike
// thickened for bold fills the rings of a %) and each digit and % of the strike comes within a pixel of all of its
// outline's ink but one pixel (some strikes lose a curve of a 5); else antialiased, hinted by the
// face's own hints where it carries any and its grid-fitting table asks for them at that size (a face without that
// table asks at every size), and unhinted where it carries none or asks for none. Decided by the first face of the
// font, once for each face, style and size.
QFont drawnAsItsFaceMeans(QFont font);

}  // namespace forms
