// The desktop services the windows need: opening an address, keeping a window on top, message boxes,
// the random source, the command shell, the candidate folder root and ending the process.
// Windows reach them only through this interface, so that tests can put a recording fake in its place.
#pragma once

#include "c_reader/BlankRun.h"

#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace platform {

// How openDocument asks the opened program's window to come up: a hint that a desktop may ignore.
enum ShowCommand { ShowHidden = 0, ShowNormal = 1, ShowMinimized = 2, ShowMaximized = 3 };

// Message box flags and answers, numbered as desktop message boxes number them: a flag set is the sum of its
// flags and reads as one number, 52 for YesNo (4) with Exclamation (48).
namespace mb {
enum Buttons { OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum Icon { Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum Default { DefaultButton1 = 0, DefaultButton2 = 256, DefaultButton3 = 512 };
enum Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
inline int buttonsOf(int flags)
{
    return flags & 7;
}
inline int iconOf(int flags)
{
    return flags & 0x70;
}
inline int defaultOf(int flags)
{
    return flags & 0x300;
}
// The answer given by the default button of a flag set: what Enter chooses.
int defaultAnswer(int flags);
// The longest typed text that a box shows whole.
constexpr int TypedLength = 40;
// The longest path that a box shows whole.
constexpr int PathLength = 60;
// A text as the user can see it: every character that cannot be seen where it stands shown by its code, "<U+200B>"
// (each code a left-to-right isolate of its own, so that it reads as written within any text), the rest as it is.
// Those characters are the controls, the format characters (the zero-width spaces and joiners, the byte order mark,
// the soft hyphen, the marks, embeddings, overrides and isolates of the direction of text, the tags), the line and
// paragraph separators, half a surrogate pair standing alone, and the other characters that Unicode has a text
// ignore by default (the combining grapheme joiner, the variation selectors, the Hangul and Mongolian fillers).
// None of them is left to turn the text around it, or to hide a character of it. A byte of a name that is no UTF-8
// text (readName) is shown by its code in the same way, "<0xD5>".
QString visibleText(const QString& text);
// What the user typed, put into a box's text among the box's own words, as visibleText shows it, isolated from the
// words (Unicode's first-strong isolate and its end), so that they read as written whatever was typed, and cut
// after TypedLength characters of what it shows with "…", never inside a code, so that the box and its buttons stay
// on the screen.
QString typedText(const QString& typed);
// A path put into a box's text, with the system's separators, as visibleText shows it: isolated as typed text is,
// and when longer than PathLength characters of what it shows cut in the middle with "…", never inside a code, so
// that its beginning and its last folders show.
QString pathText(const QString& path);
}  // namespace mb

// Message boxes of the program that are open. A box runs its own event loop beneath the handler that opened it;
// whatever happens while it is open (a timer, a click in another box) runs inside that loop, above every handler
// that waits for a box. The desktop's messageBox holds an OpenBox for as long as its box is open.
class OpenBox {
public:
    OpenBox();
    ~OpenBox();
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;

    // Whether a message box of the program is open now.
    static bool any();
    // Runs `then` once no box is open: at once when none is, otherwise right after the outermost box has returned,
    // in the handler that opened it, before that handler goes on. Nothing runs when `context` is gone by then.
    static void whenNoneIsOpen(QObject* context, std::function<void()> then);
};

// The path cleaned as QDir::cleanPath cleans it (no "/./", no "a/../", no doubled or final separator), and with
// no ".." right below the top of an absolute path, where it leads to the top itself: "/../home" is "/home".
QString cleanPath(const QString& path);
// A name of the system (a path, as HOME holds it) read as UTF-8; each byte of it that is no part of a UTF-8 text
// is kept as a character of its own, which mb::visibleText shows by the byte's code, "<0xD5>".
QString readName(const QByteArray& bytes);

// Why there is no folder to use at a place, or why one could not be made there. describe() words each.
enum class FolderFault {
    None,
    HomeNotSet,          // the environment variable HOME is not set
    HomeEmpty,           // HOME is set to nothing
    RootNotFullPath,     // the root of the candidate folders is not a full path
    NotUtf8,             // the name holds bytes that do not read back as themselves
    NotFullPath,         // a relative path
    Missing,             // nothing is there
    NotAFolder,          // something other than a folder is there
    AboveNotSearchable,  // a folder above may not be searched, so nobody can tell
    TooLong,             // the path is longer than the system allows
    LinkLoop,            // the links on the path lead round in a circle
    NotAFolderOnTheWay,  // a part of the path is not a folder
    CannotLook,          // another failure to look, by its system error
    FileInTheWay,        // a file has the name of the folder to be made
    LinkToNowhere,       // a link that leads nowhere has the name of the folder to be made
    NotWritable,         // the folder is there, but no folder may be made in it
    ReadOnly,            // the folder is on a file system that is read only
    NoSpace,             // the disk of the folder is full, or the user's quota of it
    CannotMake,          // another failure to make the folder, by its system error when known
};

// A fault and the place it is about.
struct FolderProblem {
    FolderFault fault = FolderFault::None;
    QString path;       // the folder or file it is about: the folder to be made, or the folder in which it is made
    bool home = false;  // the path is the home folder that HOME names
    int error = 0;      // the system's error number (errno), for CannotLook and CannotMake; 0 when unknown
    explicit operator bool() const { return fault != FolderFault::None; }
};

// The sentence for the candidate that says what the problem is, naming its path (mb::pathText); empty for none.
// Every reason is worded here.
QString describe(const FolderProblem& problem);

// Where the candidate folders go: the root folder, or why no folder can be made there.
struct CandidateRoot {
    QString path;           // the root; the program creates it and the folders in it, never a folder above it
    FolderProblem problem;  // why the root cannot be used; none when it can
};

// Why there is no folder at `path`, or no fault when a folder is there. Missing is said only when nothing is
// there: a folder above that may not be searched, a path longer than the system allows, a loop of links and a
// file on the way each have their own fault.
FolderProblem whyNoFolder(const QString& path);

// Makes the folder `folder` in `root`, and the root when it is missing, but never a folder above the root.
// Returns why it could not, or no fault when the folder is there. An attempt that fails half way (a full disk)
// removes the root again when it made it. A place that is there but takes no new folder is never called missing.
FolderProblem makeCandidateFolder(const QString& root, const QString& folder);

// The root named `name` in the home folder that the environment variable HOME names, its path cleaned (no
// "/./", no "a/../"). It can be used only when HOME names an existing folder by its full path, in bytes that
// read back as the same bytes (a name in another encoding than UTF-8 would name another folder); otherwise the
// problem says what HOME holds. Nothing is created.
CandidateRoot candidateRootInHome(const QString& name);

class Platform {
public:
    virtual ~Platform() = default;

    // Opens a web address or mail link with the desktop's default handler. The show command and the
    // owner window are hints that a desktop may ignore. Returns whether the desktop accepted the request.
    virtual bool openDocument(const QString& target, int showCommand, QWidget* owner) = 0;

    // Keeps a top-level window above every window that is not itself kept on top.
    virtual void keepOnTop(QWidget* window) = 0;

    // A modal message box with plain text, a child of `parent`, that lives as long as this call; returns one of
    // mb::Answer. A box closed by its title bar, by Escape or from outside (its window goes) gives the answer of
    // its cancelling button, or OK when it has none. Once it has gone, the window that had the keyboard when it opened
    // has it again, on the same control unless something moved the focus meanwhile.
    virtual int messageBox(QWidget* parent, const QString& text, int flags, const QString& title) = 0;

    // Seeds the random source from the time of day.
    virtual void randomize() = 0;
    // The next random fraction, 0 <= r < 1.
    virtual double randomFraction() = 0;

    // Starts the command shell minimized with the given folder as its working directory, and tells `answered`
    // whether it started: not when no shell could be started, nor when the one started ended with a failure before
    // its window showed, nor, where the desktop's windows can be known, when no window of it came in reasonable time
    // (also when it ended well); a shell still running then is ended, so that no window comes after the answer.
    // The answer comes within this call or later, from the event loop, once; none comes once `context` is gone. A
    // shell that started runs on when the program ends.
    virtual void startShell(const QString& folder, QObject* context, std::function<void(bool started)> answered) = 0;

    // The folder under which candidate folders are made, or why there is none.
    virtual CandidateRoot candidateRoot() const = 0;

    // Ends the process; the caller has already closed every window.
    virtual void endProcess() = 0;

    // What runs a typed code blank in its paper's program, apart from the program (c_reader/BlankRun.h).
    virtual blank_run::Runner& blankRunner() { return blank_run::noRuns(); }
};

}  // namespace platform
