// Where the glyphs of a line of text put their ink: the pixel rows and columns they cover, found by drawing
// them. Labels and list items place their text by it, so that all of it shows inside its box or row.
#pragma once

#include <QString>

class QFont;
class QPaintDevice;
class QTextLine;

namespace forms {

// The pixel rows that hold ink, relative to the baseline: negative above it, 0 the row just below it; and the
// columns, relative to the left of the area the line is laid out in.
struct InkRows {
    int first = 0;
    int last = -1;
    int left = 0;
    int right = -1;
    bool isEmpty() const { return last < first; }
};

// The ink of one laid-out line, drawn alone at the device pixel ratio it will be painted at. With `within` (pixels)
// only the part of the line that an area of that width could show is drawn: a line far wider than that costs no more
// than one that fills it.
InkRows inkOf(const QTextLine& line, qreal dpr, int within = -1);
// The ink of a text drawn on one line in a font on a device.
InkRows inkOf(const QString& text, const QFont& font, const QPaintDevice* device, qreal dpr);
// The ink of ideographs that reach as high and as low as any in a font: every line of CJK text has room for it.
InkRows tallGlyphsInk(const QFont& font, const QPaintDevice* device, qreal dpr);
// The rows that any line of text in a font may ink, in whatever face of the font draws each character: those of its
// tall ideographs and of the letters, digits and marks that reach above or below them (a bracket, an underscore, "g").
InkRows reachingGlyphsInk(const QFont& font, const QPaintDevice* device, qreal dpr);
// The rows that the ideographs of a text ink in a font: those of its own and of the font's tall ideographs.
InkRows ideographsInk(const QString& text, const QFont& font, const QPaintDevice* device, qreal dpr);
// The union of two sets of rows and columns.
InkRows united(const InkRows& one, const InkRows& other);

}  // namespace forms
