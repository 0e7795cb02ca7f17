// Design units and looks: twips, colours in both notations, the GB2312 faces, control text.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace forms {

// 1440 twips make an inch; at 96 dots per inch that is 15 twips a pixel. Qt's high-DPI scaling does the rest.
constexpr int TwipsPerPixel = 15;
int twips(int value);
QRect twipsRect(int left, int top, int width, int height);
// Places a control (relative to its container) or a window's client area (on the screen).
void placeTwips(QWidget* widget, int left, int top, int width, int height);

// (red, green, blue), or the stored form &H00BBGGRR& with blue in the high byte.
inline QColor rgb(int red, int green, int blue)
{
    return QColor(red, green, blue);
}
QColor bgr(quint32 stored);
// The grey of a desktop's inactive window borders, which some option buttons wear. A design names it as the system
// colour &H8000000B& (the high byte marks a system colour, here number 11), not as a colour of its own.
inline QColor inactiveBorderColour()
{
    return rgb(212, 208, 200);
}

// Back and text colour of any control or window, set and read through the one palette role that the
// kind of widget paints with.
void setBackColor(QWidget* widget, const QColor& color);
QColor backColor(const QWidget* widget);
void setForeColor(QWidget* widget, const QColor& color);
QColor foreColor(const QWidget* widget);

// The font faces of the design ("宋体", "楷体_GB2312", "黑体") at a point size; substitutes are
// registered once at start by registerFontSubstitutes().
QFont designFont(const QString& face, double points, bool bold = false, bool underline = false);
void setDesignFont(QWidget* widget, const QString& face, double points, bool bold = false, bool underline = false);
void setFontSize(QWidget* widget, double points);
// Changes the face of a control's font and keeps its size and style.
void setFontName(QWidget* widget, const QString& face);
void registerFontSubstitutes();
// Draws the Latin letters, digits and marks of a control's text (code, a path, a typed answer) in a face that tells
// l from 1 and O from 0, its Chinese in the face it has; kept through every later change of its font. One-line text
// boxes, where answers are typed, have it from their builder.
void setCodeFace(QWidget* widget);
// Makes the code face known to the font database (once); setCodeFace does it itself.
void registerCodeFace();
// The default font of every window, which its controls without a font of their own use: 宋体 9 pt, the
// classic default of Chinese windows, in which every number of a 17-pixel question cell stands apart.
QFont windowDefaultFont();
// The font a text is drawn in where a box may be too small for it: the font itself when the text shows whole
// in it, else the largest smaller pixel size of it in which it does, down to `smallestPixels` (drawn at that
// size when none does); each drawn as small texts of its face and size are, where it is one. `showsWhole` is asked
// of the font's own size, then (where it does not show whole) of the smallest, and from there on from the font's own
// size downwards; last of the font returned.
QFont fittingFont(const QFont& font, const std::function<bool(const QFont&)>& showsWhole, int smallestPixels);
// Gives the labels of a row of numbers or tags one font, so that they read as one size and weight: the largest pixel
// size of `font`, from its own down to 10 pixels, at which the text of every label of the row shows whole, as the label
// lays it out inside a margin of `margin` pixels, with its ink that far clear of each edge of the label's box; where
// none does, 10 pixels of the least narrower drawing of the face that does (its condensed width, or its glyphs drawn
// narrower, down to an extra-condensed width).
void giveRowOneFont(const QList<QLabel*>& row, const QFont& font, int margin);

namespace face {
inline const QString Song = QStringLiteral("宋体");
inline const QString Kai = QStringLiteral("楷体_GB2312");
inline const QString Hei = QStringLiteral("黑体");
// A monospaced face whose "l", "1", "I" and "O", "0" all differ.
inline const QString Code = QStringLiteral("DejaVu Sans Mono");
}  // namespace face

// The caption or text of a control of any kind (label, button, text box, combo box, frame, option
// button, window), as the user sees it; multi-line text is read back with LF line breaks.
QString textOf(const QWidget* widget);
// Sets the caption or text of a control of any kind. Text is always plain: "<" and "&" show as written. A combo box
// holds the item of that text as its current one, or none.
void setTextOf(QWidget* widget, const QString& text);

// CR LF to LF, for comparing a stored text with what a widget reads back.
QString toLf(QString text);

}  // namespace forms
