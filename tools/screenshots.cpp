// Renders windows of the program to PNG files, so that anyone can look at them without a desktop:
//   exam_screenshots <output folder> [scene ...]
// A scene is a window name ("Form59"), optionally with the paper set or machine set to open it on
// ("Form20:第1套"). Without scenes every known scene is rendered. Nothing is clicked and nothing opens
// outside the program.
#include "content/ContentLibrary.h"
#include "forms/FormRegistry.h"
#include "forms/FormWindow.h"
#include "forms/Toolkit.h"
#include "platform/Platform.h"
#include "session/MockExamSession.h"
#include "shell/FormCatalog.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

namespace {

// A platform that opens nothing and never ends the process from a screenshot run.
class QuietPlatform : public platform::Platform {
public:
    bool openDocument(const QString&, int, QWidget*) override { return true; }
    void keepOnTop(QWidget*) override {}
    int messageBox(QWidget*, const QString&, int flags, const QString&) override
    {
        return platform::mb::defaultAnswer(flags);
    }
    void randomize() override {}
    double randomFraction() override { return 0.0; }
    bool startShell(const QString&) override { return true; }
    QString candidateRoot() const override { return QDir::temp().filePath(QStringLiteral("exam_screenshots_root")); }
    void endProcess() override {}
};

const QStringList defaultScenes{
    QStringLiteral("Form59"),       QStringLiteral("Form9"),        QStringLiteral("Form17"),
    QStringLiteral("Form18"),       QStringLiteral("Form19"),       QStringLiteral("Form46"),
    QStringLiteral("Form47"),       QStringLiteral("Form33"),       QStringLiteral("Form10"),
    QStringLiteral("Form34"),       QStringLiteral("Form35"),       QStringLiteral("Form13"),
    QStringLiteral("Form49"),       QStringLiteral("Form20:第1套"), QStringLiteral("Form21:第3套"),
    QStringLiteral("Form22:第5套"), QStringLiteral("Form23:第7套"), QStringLiteral("Form24:第9套"),
    QStringLiteral("Form2"),        QStringLiteral("Form5"),        QStringLiteral("Form6"),
    QStringLiteral("Form7"),        QStringLiteral("Form8"),        QStringLiteral("Form31"),
    QStringLiteral("Form58"),       QStringLiteral("Form4"),        QStringLiteral("Form29"),
    QStringLiteral("Form3"),        QStringLiteral("Form12"),       QStringLiteral("Form14"),
    QStringLiteral("Form15"),       QStringLiteral("Form16:第1套"), QStringLiteral("Form32"),
    QStringLiteral("Form38"),       QStringLiteral("Form39"),
};

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    forms::initialiseToolkit(application);
    QStringList arguments = application.arguments().mid(1);
    if (arguments.isEmpty()) {
        QTextStream(stderr) << "usage: exam_screenshots <output folder> [scene ...]\n";
        return 2;
    }
    const QString folder = arguments.takeFirst();
    QDir().mkpath(folder);
    const QStringList scenes = arguments.isEmpty() ? defaultScenes : arguments;

    int written = 0;
    for (const QString& scene : scenes) {
        const QString name = scene.section(QLatin1Char(':'), 0, 0);
        const QString set = scene.section(QLatin1Char(':'), 1);
        QuietPlatform quiet;
        ContentLibrary content;
        FormRegistry registry(quiet, content);
        registerAllForms(registry);
        if (!registry.isRegistered(name))
            continue;
        if (!set.isEmpty())
            mock_exam_session::setPaperSetName(registry, set);
        FormWindow* window = registry.show(name);
        if (!window)
            continue;
        QApplication::processEvents();
        const QString file = QDir(folder).filePath(QString(scene).replace(QLatin1Char(':'), QLatin1Char('_')) + ".png");
        if (window->grab().save(file)) {
            QTextStream(stdout) << file << '\n';
            ++written;
        }
        registry.unloadAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return written > 0 ? 0 : 1;
}
