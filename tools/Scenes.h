// The scenes of the program's windows, rendered without a desktop: what the screenshot tool writes and what the
// screens test (tests/screens) compares with its stored pictures. A scene is a window name ("Form59"),
// optionally with what to open it on: the paper set of a written exam window ("Form20:第1套"), of the result window
// Form13 (a timed exam of that set handed in) or of the machine exam window Form16 (its training road); the chapter
// caption of the browser Form2 (the chapter chosen), of a choice trainer Form6 or Form31 (opened from the browser on
// the chapter's first section, "下一题" pressed once), of a quiz window Form4 or Form29 (the chapter picked from its
// list) or of the review Form3 (that chapter's quiz marked). Nothing opens outside the program and nothing is
// written: the candidate folders lie under a root that the machine lacks.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace scenes {

// Every window of the list of windows once, as it opens (a written exam window on the first paper set that the set
// table gives it, the machine exam window on the first machine set), then the states that the chapter roads (the
// browser, both choice trainers, both quiz windows, the review) and a handed-in exam lead to.
QStringList all();

// The PNG file name of a scene: "Form20:第1套" is "Form20_第1套.png".
QString fileName(const QString& scene);

// Sets the application up for pictures that depend on nothing but the program: the caret does not blink. Call it
// once, after the program's toolkit.
void prepareApplication();

// The scene rendered on a run of its own: the screen from its top left corner to the far corner of the scene's
// window, the window drawn at its place on a plain desktop ground (so that a window moved shows), in the state that
// the scene names, before any timer of it ticks. Null when the scene names no window or its window does not show.
QImage render(const QString& scene);

}  // namespace scenes
