/*
 * Supplies the result windows with the label that explains the card's colours and with the step
 * that opens the analysis pop-up and writes its hint.
 */
#include "app/ResultWindowParts.h"

#include "app/SharedWindows.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"

#include <QLabel>

namespace result_windows {

QLabel* addCardExplanation(QWidget* parent, int top)
{
    QLabel* label =
        forms::addLabel(parent, QStringLiteral("Label129"),
                        QStringLiteral("说明：答题卡中题号底纹为白色的表示已做题，其中题号字体为红色---表示做对的题；"
                                       "              题号字体为蓝色---表示做错的题；"),
                        {0, top, 5535, 855});
    // Colours are written blue, green, red: 0x0040C0 is red C0 with green 40, a dark orange, on
    // the light green C0FFC0, which reads the same in either order.
    forms::setDesignFont(label, forms::face::Kai, 12);
    forms::setForeColor(label, forms::bgr(0x0040C0));
    forms::setBackColor(label, forms::bgr(0xC0FFC0));
    return label;
}

void showReviewHint(FormRegistry& registry)
{
    // Shown first, then written: the pop-up comes up loaded afresh and kept on top.
    registry.show(QStringLiteral("Form9"));
    shared_windows::setAnalysisText(
        registry, QStringLiteral("单击“上一题”、“下一题”按钮，或单击答题卡上的题号可迅速查看试题分析！"));
}

}  // namespace result_windows
