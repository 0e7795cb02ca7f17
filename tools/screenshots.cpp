// Renders windows of the program to PNG files, so that anyone can look at them without a desktop:
//   exam_screenshots <output folder> [scene ...]
// A scene is a window name ("Form59"), optionally with what to open it on: the paper set of a written exam
// window ("Form20:第1套"), of the result window Form13 (a timed exam of that set handed in) or of the machine
// exam window Form16 (its training road); the chapter caption of the browser Form2 (the chapter chosen), of
// a quiz window Form4 or Form29 (the chapter picked from its list) or of the review Form3 (that chapter's
// quiz marked). Without scenes every window of the list of windows is rendered, once each. Nothing opens outside
// the program.
#include "content/ChapterTable.h"
#include "content/ContentLibrary.h"
#include "content/PaperSetNames.h"
#include "forms/FormRegistry.h"
#include "forms/FormWindow.h"
#include "forms/Toolkit.h"
#include "platform/Platform.h"
#include "rules/ExamWindows.h"
#include "rules/WindowIds.h"
#include "session/MockExamSession.h"
#include "shell/AllForms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTextStream>

#include <optional>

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
    void startShell(const QString&, QObject*, std::function<void(bool)> answered) override { answered(true); }
    platform::CandidateRoot candidateRoot() const override
    {
        return {QDir::temp().filePath(QStringLiteral("exam_screenshots_root")), {}};
    }
    void endProcess() override {}
};

// Every window of the list of windows once: a written exam window on the first paper set that the set table gives
// it, the machine exam window on the first machine set, any other window as it opens.
QStringList defaultScenes()
{
    QStringList scenes;
    for (const WindowId window : WindowId::all()) {
        QString set;
        for (int number = 1; set.isEmpty() && number <= exam_windows::writtenSetCount(); ++number) {
            if (exam_windows::examWindowForSet(paper_sets::name(number)) == window)
                set = paper_sets::name(number);
        }
        if (window == WindowId::MachineExam)
            set = paper_sets::name(1);
        scenes << (set.isEmpty() ? window.name() : window.name() + QLatin1Char(':') + set);
    }
    return scenes;
}

// The window of a scene's name, found in the list of windows.
std::optional<WindowId> windowNamed(const QString& name)
{
    for (const WindowId window : WindowId::all()) {
        if (window.name() == name)
            return window;
    }
    return std::nullopt;
}

void click(FormRegistry& registry, WindowId form, const QString& control)
{
    FormWindow* window = registry.get(form);
    QWidget* widget = window ? window->findChild<QWidget*>(control) : nullptr;
    if (auto button = qobject_cast<QAbstractButton*>(widget))
        button->click();
    else if (widget)
        QMetaObject::invokeMethod(widget, "clicked");
}

// A pick from a combo box's drop-down list.
void pick(FormRegistry& registry, WindowId form, const QString& item)
{
    FormWindow* window = registry.show(form);
    auto box = window ? window->findChild<QComboBox*>(QStringLiteral("Combo1")) : nullptr;
    const int index = box ? box->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    if (index < 0)
        return;
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Brings the window of a scene on screen in the state that the scene's argument names.
FormWindow* stage(FormRegistry& registry, WindowId window, const QString& argument)
{
    namespace session = mock_exam_session;
    const WindowId quiz = WindowId::QuizWindowA;
    if (argument.isEmpty())
        return registry.show(window);
    if (window == WindowId::MachineExam) {
        session::setSessionMode(registry, session::ExamType::Machine, session::StudyMode::Training);
        session::setPaperSetName(registry, argument);
        click(registry, WindowId::PaperSets, QStringLiteral("Command2"));
    } else if (window == WindowId::ExamResult) {
        session::setSessionMode(registry, session::ExamType::Written, session::StudyMode::Exam);
        session::setPaperSetName(registry, argument);
        registry.show(WindowId::ExamNotes);
        click(registry, WindowId::ExamNotes, QStringLiteral("Command1"));
        if (const std::optional<WindowId> exam = exam_windows::examWindowForSet(argument))
            click(registry, *exam, QStringLiteral("Command2"));
    } else if (window == WindowId::ChapterBrowser) {
        const Chapter* chapter = ChapterTable::of(registry.content()).byCaption(argument);
        registry.show(window);
        if (chapter)
            click(registry, window, QStringLiteral("Optton_%1").arg(chapter->index));
    } else if (window == quiz || window == WindowId::QuizWindowB) {
        pick(registry, window, argument);
    } else if (window == WindowId::QuizReview) {
        pick(registry, quiz, argument);
        const Chapter* chapter = ChapterTable::of(registry.content()).byCaption(argument);
        click(registry, chapter && chapter->host == HostGroup::B ? WindowId::QuizWindowB : quiz,
              QStringLiteral("Command1"));
    } else {
        session::setPaperSetName(registry, argument);
        return registry.show(window);
    }
    FormWindow* shown = registry.loaded(window);
    return shown && shown->isVisible() ? shown : nullptr;
}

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
    const QStringList scenes = arguments.isEmpty() ? defaultScenes() : arguments;

    int written = 0;
    for (const QString& scene : scenes) {
        const QString name = scene.section(QLatin1Char(':'), 0, 0);
        const QString set = scene.section(QLatin1Char(':'), 1);
        QuietPlatform quiet;
        ContentLibrary content;
        FormRegistry registry(quiet, content);
        registerAllForms(registry);
        const std::optional<WindowId> id = windowNamed(name);
        if (!id)
            continue;
        FormWindow* window = stage(registry, *id, set);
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
