/*
 * Steps the tests through the machine exam windows and judges real message boxes. Each step leaves
 * the windows as the next one expects them: startExam opens the exam from Form15, confirmHandIn
 * brings up Form38 from the bar, and givePassword ends that screen. The session is written through
 * the registry, while answers to message boxes wait in the platform's queue until a click asks for
 * them. boxFault and deepFolders stand apart and need no run.
 */
#include "MachineRun.h"

#include "ShippedSettings.h"
#include "session/MockExamSession.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextLayout>

#include <limits>

void MachineRun::setSession(const QString& examType, const QString& studyMode, const QString& paperSetName)
{
    mock_exam_session::setSessionMode(registry, examType, studyMode);
    mock_exam_session::setPaperSetName(registry, paperSetName);
}

void MachineRun::startExam(const QString& paperSetName)
{
    mock_exam_session::setSessionMode(registry, mock_exam_session::ExamType::Machine,
                                      mock_exam_session::StudyMode::Exam);
    mock_exam_session::setPaperSetName(registry, paperSetName);
    hide(QStringLiteral("Form10"));
    show(QStringLiteral("Form15"));
    click(QStringLiteral("Form15"), QStringLiteral("Label1"));
}

void MachineRun::confirmHandIn()
{
    // The answer is queued before the click, because the question is asked while the click is
    // still being handled.
    platform.messageAnswers.enqueue(platform::mb::Ok);
    click(QStringLiteral("Form32"), QStringLiteral("Label6"));
}

void MachineRun::givePassword()
{
    // Text1 and Command1 stay hidden until Timer2 has fired, so the timer comes before the typing.
    fireTimer(QStringLiteral("Form38"), QStringLiteral("Timer2"));
    type(QStringLiteral("Form38"), QStringLiteral("Text1"), shipped::InvigilatorPassword);
    click(QStringLiteral("Form38"), QStringLiteral("Command1"));
}

void MachineRun::chooseMachineRoad(bool training)
{
    chooseMockExam(QStringLiteral("Option2_1"), training ? QStringLiteral("Option1_0") : QStringLiteral("Option1_1"));
}

QString MachineRun::candidateFolder() const
{
    return QDir(platform.candidateRootPath).filePath(shipped::CandidateFolderName);
}

void MachineRun::leaveForTheMainMenu(const QString& typeOption, const QString& modeOption)
{
    // A failed check returns from this function only; the calling test goes on unless it looks for
    // the failure itself.
    QCOMPARE(visibleForms().first(), QStringLiteral("Form33"));
    QVERIFY(control<QRadioButton>(QStringLiteral("Form33"), typeOption)->isChecked());
    QVERIFY(control<QRadioButton>(QStringLiteral("Form33"), modeOption)->isChecked());
    click(QStringLiteral("Form33"), QStringLiteral("Command3"));
    QVERIFY(visibleForms().contains(QStringLiteral("Form59")));
    QVERIFY(!isLoaded(QStringLiteral("Form33")));
}

// Stops at the first fault, looking at the screen area first and then at the text line by line. A
// null string means that no fault was found.
QString boxFault(const QMessageBox& box)
{
    const QRect screen = box.screen()->availableGeometry();
    QList<QRect> shown{box.frameGeometry()};
    // A button's own position is relative to its parent, so it is mapped to screen coordinates to
    // be comparable with the frame.
    for (QAbstractButton* button : box.buttons())
        shown << QRect(button->mapToGlobal(QPoint()), button->size());
    for (const QRect& rect : shown) {
        if (!screen.contains(rect))
            return QStringLiteral("%1, %2 %3 x %4 leaves the screen")
                .arg(rect.x())
                .arg(rect.y())
                .arg(rect.width())
                .arg(rect.height());
    }
    // Qt gives the text label of a QMessageBox this object name.
    auto label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return QStringLiteral("the box shows no text");
    for (const QString& line : label->text().split(QLatin1Char('\n'))) {
        QTextLayout layout(line, label->font());
        QTextOption option;
        option.setTextDirection(label->layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine laid = layout.createLine();
        // The width is far beyond that of a message line, so the text does not wrap and one
        // QTextLine holds all of it.
        laid.setLineWidth(100000);
        layout.endLayout();
        int depth = 0;
        qreal before = -std::numeric_limits<qreal>::infinity();
        for (int i = 0; i < line.size(); ++i) {
            const QChar::Direction direction = line.at(i).direction();
            if (direction == QChar::DirLRI || direction == QChar::DirRLI || direction == QChar::DirFSI) {
                ++depth;
            } else if (direction == QChar::DirPDI) {
                if (--depth < 0)
                    return QStringLiteral("an isolate ends that never began in \"%1\"").arg(line);
            } else if (depth == 0) {
                // The middle between the two cursor edges is the same whichever way the character
                // runs. Each middle must lie right of the last one outside an isolate; an equal
                // one is a fault too.
                const qreal x = (laid.cursorToX(i) + laid.cursorToX(i + 1)) / 2;
                if (x <= before)
                    return QStringLiteral("the box's character %1 stands left of the one before it in \"%2\"")
                        .arg(i)
                        .arg(line);
                before = x;
            }
        }
        if (depth != 0)
            return QStringLiteral("an isolate is left open in \"%1\"").arg(line);
        // The code of a character that cannot be seen reads as written wherever it stands.
        static const QRegularExpression code(QStringLiteral("<U\\+[0-9A-F]+>"));
        // Codes are checked inside isolates as well, which the loop above skips. For "<U+200B>" at
        // 0, i runs from 1 to 7 and compares the neighbouring edges from 0 to 8.
        for (const QRegularExpressionMatch& match : code.globalMatch(line)) {
            for (qsizetype i = match.capturedStart() + 1; i < match.capturedEnd(); ++i) {
                if (laid.cursorToX(int(i)) >= laid.cursorToX(int(i + 1)) ||
                    laid.cursorToX(int(i - 1)) >= laid.cursorToX(int(i)))
                    return QStringLiteral("the code %1 does not read left to right in \"%2\"")
                        .arg(match.captured(), line);
            }
        }
    }
    return {};
}

QString deepFolders(qsizetype length)
{
    QString path;
    while (length - path.size() > 201)
        path += QString(200, QLatin1Char('d')) + QLatin1Char('/');
    // The last name takes what is left: of 500 characters, two folders with their slashes use 402,
    // and 98 remain.
    return path + QString(length - path.size(), QLatin1Char('e'));
}
