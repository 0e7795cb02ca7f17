// The scenes of the program's windows: each staged on a run of its own, on a platform that opens nothing.
#include "Scenes.h"

#include "content/ChapterTable.h"
#include "content/ContentLibrary.h"
#include "content/PaperSetNames.h"
#include "forms/FormRegistry.h"
#include "forms/FormWindow.h"
#include "platform/Platform.h"
#include "rules/ExamWindows.h"
#include "rules/WindowIds.h"
#include "session/MockExamSession.h"
#include "shell/AllForms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPainter>

#include <optional>

namespace scenes {
namespace {

// A platform that opens nothing and never ends the process from a scene. Its candidate root lies in a folder that
// no machine has, so that the machine exam shows one path everywhere and makes no folder.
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
    platform::CandidateRoot candidateRoot() const override { return {QStringLiteral("/home/learner/wexam"), {}}; }
    void endProcess() override {}
};

// The ground of the screen around a window: a plain blue grey that no window of the program has.
constexpr QRgb DesktopGround = 0xff3a5f7f;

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

// The chapter browser with the chapter of that caption chosen, its first section in the list.
void chooseChapter(FormRegistry& registry, const QString& caption)
{
    const Chapter* chapter = ChapterTable::of(registry.content()).byCaption(caption);
    registry.show(WindowId::ChapterBrowser);
    if (chapter)
        click(registry, WindowId::ChapterBrowser, QStringLiteral("Optton_%1").arg(chapter->index));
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
        chooseChapter(registry, argument);
    } else if (window == WindowId::ChoiceTrainerA || window == WindowId::ChoiceTrainerB) {
        chooseChapter(registry, argument);
        click(registry, WindowId::ChapterBrowser, QStringLiteral("Command1"));
        click(registry, window, QStringLiteral("cmd_1"));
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

// The screen from its top left corner to the window's far corner, the window at its place.
QImage placed(QWidget* window)
{
    const QRect place = window->geometry();
    const QRect screen = QRect(0, 0, 1, 1).united(place);
    QImage picture(screen.size(), QImage::Format_RGB32);
    picture.fill(DesktopGround);
    QPainter painter(&picture);
    painter.drawPixmap(place.topLeft() - screen.topLeft(), window->grab());
    return picture;
}

}  // namespace

QStringList all()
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
    scenes << WindowId::ChapterBrowser.name() + QStringLiteral(":对函数的进一步讨论")
           << WindowId::ChoiceTrainerA.name() + QStringLiteral(":指针")
           << WindowId::ChoiceTrainerB.name() + QStringLiteral(":对函数的进一步讨论")
           << WindowId::QuizWindowA.name() + QStringLiteral(":指针")
           << WindowId::QuizWindowB.name() + QStringLiteral(":数据结构与算法")
           << WindowId::QuizReview.name() + QStringLiteral(":指针")
           << WindowId::ExamResult.name() + QLatin1Char(':') + paper_sets::name(1);
    return scenes;
}

QString fileName(const QString& scene)
{
    return QString(scene).replace(QLatin1Char(':'), QLatin1Char('_')) + QStringLiteral(".png");
}

void prepareApplication()
{
    QApplication::setCursorFlashTime(0);
}

QImage render(const QString& scene)
{
    const std::optional<WindowId> id = windowNamed(scene.section(QLatin1Char(':'), 0, 0));
    if (!id)
        return {};
    QuietPlatform quiet;
    ContentLibrary content;
    FormRegistry registry(quiet, content);
    registerAllForms(registry);
    QImage picture;
    if (FormWindow* window = stage(registry, *id, scene.section(QLatin1Char(':'), 1))) {
        // The events that the staging posted (layouts, deferred calls), never a timer's tick: a scene shows its
        // window as it opens, however busy the machine.
        QCoreApplication::sendPostedEvents();
        picture = placed(window);
    }
    registry.unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return picture;
}

}  // namespace scenes
