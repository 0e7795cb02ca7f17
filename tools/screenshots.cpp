// Renders scenes of the program's windows (tools/Scenes.h) to PNG files, so that anyone can look at them without a
// desktop:
//   exam_screenshots <output folder> [scene ...]
// Without scenes every scene of scenes::all() is rendered: every window of the list of windows once, then the
// states that the chapter roads and a handed-in exam lead to. These are the scenes that the screens test compares
// with its stored pictures (tests/screens), there in the faces that the README installs, here in the machine's.
#include "Scenes.h"

#include "forms/Toolkit.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    forms::initialiseToolkit(application);
    scenes::prepareApplication();
    QStringList arguments = application.arguments().mid(1);
    if (arguments.isEmpty()) {
        QTextStream(stderr) << "usage: exam_screenshots <output folder> [scene ...]\n";
        return 2;
    }
    const QString folder = arguments.takeFirst();
    QDir().mkpath(folder);
    int written = 0;
    for (const QString& scene : arguments.isEmpty() ? scenes::all() : arguments) {
        const QString file = QDir(folder).filePath(scenes::fileName(scene));
        const QImage picture = scenes::render(scene);
        if (!picture.isNull() && picture.save(file)) {
            QTextStream(stdout) << file << '\n';
            ++written;
        }
    }
    return written > 0 ? 0 : 1;
}
