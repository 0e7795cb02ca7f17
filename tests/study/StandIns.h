// Stand-ins for the choice trainers Form6 and Form31, with the controls and the load handler that the
// browser relies on, so that the study windows are tested on their own.
#pragma once

#include "TestSupport.h"

#include "forms/Controls.h"

#include <QComboBox>
#include <QListWidget>

// The form name comes in as an argument, so one class serves for both trainers: the controls are
// the same, and the load handler alone tells Form6 from Form31.
class ChoiceTrainerStandIn : public FormWindow {
public:
    ChoiceTrainerStandIn(FormRegistry& registry, const QString& name) : FormWindow(registry)
    {
        setDesign(name, 0, 0, 9000, 6000);
        using namespace forms;
        addLabel(client(), QStringLiteral("Label3"), QStringLiteral("Label3"), {0, 0, 3000, 300});
        addLabel(client(), QStringLiteral("Label4"), QStringLiteral("Label4"), {3000, 0, 3000, 300});
        addMultiLineBox(client(), QStringLiteral("Text2"), QString(), {0, 400, 6000, 2000}, true);
        // The four buttons stand 300 apart: their tops run from 2600 for index 0 to 3500 for index
        // 3.
        for (int i = 0; i < 4; ++i)
            addOptionButton(client(), arrayName(QStringLiteral("Optbutton"), i), QString(),
                            {0, 2600 + 300 * i, 3000, 300});
        m_types = addComboBox(client(), QStringLiteral("Combo3"), {6000, 0, 1200, 300}, true);
        m_sets = addListBox(client(), QStringLiteral("List1"), {6000, 400, 1200, 600});
    }

    // Empties both lists before filling them, so that a repeated load does not double the items.
    // The set list of Form31 stays empty here.
    void onLoad() override
    {
        m_types->clear();
        m_sets->clear();
        m_types->addItems({QStringLiteral("选择题"), QStringLiteral("填空题")});
        if (objectName() == QLatin1String("Form6"))
            m_sets->addItem(QStringLiteral("共一套"));
    }

    static void install(Harness& run)
    {
        // The name is captured by copy, since the factory may run when the loop variable is gone.
        for (const QString& name : {QStringLiteral("Form6"), QStringLiteral("Form31")})
            run.registry.registerForm(name, [name](FormRegistry& r) { return new ChoiceTrainerStandIn(r, name); });
    }

private:
    QComboBox* m_types;
    QListWidget* m_sets;
};
