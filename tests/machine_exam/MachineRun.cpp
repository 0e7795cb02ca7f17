#include "MachineRun.h"

#include "exam_settings.h"
#include "session/MockExamSession.h"

#include <QDir>
#include <QRadioButton>

void MachineRun::setSession(const QString& examType, const QString& studyMode, const QString& paperSetName)
{
    mock_exam_session::setSessionMode(registry, examType, studyMode);
    mock_exam_session::setPaperSetName(registry, paperSetName);
}

void MachineRun::startExam(const QString& paperSetName)
{
    setSession(mock_exam_session::Machine, mock_exam_session::Exam, paperSetName);
    registry.hide(QStringLiteral("Form10"));
    registry.show(QStringLiteral("Form15"));
    click(QStringLiteral("Form15"), QStringLiteral("Label1"));
}

void MachineRun::chooseMachineRoad(bool training)
{
    chooseMockExam(QStringLiteral("Option2_1"), training ? QStringLiteral("Option1_0") : QStringLiteral("Option1_1"));
}

QString MachineRun::candidateFolder() const
{
    const QString number = settings::simulatedCandidateNumber();
    return QDir(platform.candidateRootPath).filePath(number.left(4) + number.right(4));
}

void MachineRun::leaveForTheMainMenu(const QString& typeOption, const QString& modeOption)
{
    QCOMPARE(visibleForms().first(), QStringLiteral("Form33"));
    QVERIFY(control<QRadioButton>(QStringLiteral("Form33"), typeOption)->isChecked());
    QVERIFY(control<QRadioButton>(QStringLiteral("Form33"), modeOption)->isChecked());
    click(QStringLiteral("Form33"), QStringLiteral("Command3"));
    QVERIFY(visibleForms().contains(QStringLiteral("Form59")));
    QVERIFY(!registry.isLoaded(QStringLiteral("Form33")));
}
