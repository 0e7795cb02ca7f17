/*
 * A small coloured window with one line of advice and a button that closes it; setHint() supplies
 * the advice after construction.
 */
#include "study/TrainerHint.h"

#include "forms/Controls.h"
#include "forms/Design.h"

#include <QPushButton>

using namespace forms;

TrainerHint::TrainerHint(FormRegistry& registry) : FormWindow(registry)
{
    setDesign(QStringLiteral("提示"), 3555, 4350, 7545, 1890);
    setBackColor(client(), rgb(255, 192, 128));
    // The caption is only the label's own name and stays visible until setHint() replaces it, so
    // showing the window alone is not enough.
    m_hint = addLabel(client(), QStringLiteral("Label1"), QStringLiteral("Label1"), {240, 240, 7095, 975});
    setDesignFont(m_hint, face::Kai, 14.25);
    setForeColor(m_hint, rgb(0, 0, 255));
    setBackColor(m_hint, rgb(255, 192, 128));
    QPushButton* close =
        addButton(client(), QStringLiteral("Command1"), QStringLiteral("关闭提示"), {2760, 1440, 1575, 375});
    setDesignFont(close, face::Kai, 12);
    connect(close, &QPushButton::clicked, this, &TrainerHint::onCloseClicked);
}

void TrainerHint::setHint(const QString& text)
{
    setTextOf(m_hint, text);
}

void TrainerHint::onCloseClicked()
{
    closeSelf();
}
