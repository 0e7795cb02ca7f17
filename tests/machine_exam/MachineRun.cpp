#include "MachineRun.h"

#include "forms/Controls.h"

#include <QComboBox>
#include <QDir>
#include <QTimer>

#include "exam_settings.h"

namespace {

class PaperSetStandIn : public FormWindow {
public:
    explicit PaperSetStandIn(FormRegistry& registry) : FormWindow(registry, QStringLiteral("Form10"))
    {
        forms::addLabel(client(), QStringLiteral("Label3"), QStringLiteral("模拟"), {720, 6120, 975, 495});
        forms::addLabel(client(), QStringLiteral("Label4"), QStringLiteral("考试"), {720, 6720, 975, 615});
        m_combo = forms::addComboBox(client(), QStringLiteral("Combo1"), {960, 480, 2655, 360}, true);
    }
    void onLoad() override { forms::setTextOf(m_combo, QStringLiteral("第1套")); }

private:
    QComboBox* m_combo;
};

class MenuStandIn : public FormWindow {
public:
    explicit MenuStandIn(FormRegistry& registry) : FormWindow(registry, QStringLiteral("Form33")) {}
};

}  // namespace

MachineRun::MachineRun() : Harness(QStringLiteral(EXAM_FIXTURES))
{
    if (!registry.isRegistered(QStringLiteral("Form10")))
        registry.registerForm(QStringLiteral("Form10"), [](FormRegistry& r) { return new PaperSetStandIn(r); });
    if (!registry.isRegistered(QStringLiteral("Form33")))
        registry.registerForm(QStringLiteral("Form33"), [](FormRegistry& r) { return new MenuStandIn(r); });
}

void MachineRun::setSession(const QString& examType, const QString& studyMode, const QString& paperSetName)
{
    forms::setTextOf(control(QStringLiteral("Form10"), QStringLiteral("Label3")), examType);
    forms::setTextOf(control(QStringLiteral("Form10"), QStringLiteral("Label4")), studyMode);
    forms::setTextOf(control(QStringLiteral("Form10"), QStringLiteral("Combo1")), paperSetName);
}

bool MachineRun::timerRuns(const QString& form, const QString& timer)
{
    auto found = registry.get(form)->findChild<QTimer*>(timer);
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no timer %1 on %2").arg(timer, form)), __FILE__, __LINE__);
    return found && found->isActive();
}

QString MachineRun::candidateFolder() const
{
    const QString number = settings::simulatedCandidateNumber();
    return QDir(platform.candidateRootPath).filePath(number.left(4) + number.right(4));
}
