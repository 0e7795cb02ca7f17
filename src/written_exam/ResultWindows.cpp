/*
 * Builds the controls that the result windows share and leads from a result back into its paper.
 * The free functions create labels and frames under fixed names, and the members of ResultWindow
 * later find them by those names through control(). The read-only line therefore has to be added
 * before showReadOnly can fill it, and setPaper has to be called before paper() can return a
 * window.
 */
#include "written_exam/ResultWindows.h"

#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "rules/WindowIds.h"
#include "session/SharedWindows.h"
#include "written_exam/WrittenExamWindow.h"

#include <QGroupBox>
#include <QLabel>

namespace result_windows {

QGroupBox* addFiguresFrame(QWidget* parent, const QString& caption, forms::Box box)
{
    QGroupBox* frame = forms::addFrame(parent, QStringLiteral("Frame1"), caption, box);
    forms::setDesignFont(frame, forms::face::Song, 15, true);
    // The colour value carries blue in its high byte and red in its low one: 0xFF0000 here is
    // blue, and 0x0000FF further down is red.
    forms::setForeColor(frame, forms::bgr(0xFF0000));
    return frame;
}

Figure addFigure(QGroupBox* frame, const char* captionName, const char* caption, forms::Box captionBox,
                 const char* valueName, forms::Box valueBox)
{
    // The caption holds Chinese text and is decoded as UTF-8; the control names are plain ASCII,
    // for which Latin-1 is enough.
    const Figure figure{
        forms::addLabel(frame, QString::fromLatin1(captionName), QString::fromUtf8(caption), captionBox),
        forms::addLabel(frame, QString::fromLatin1(valueName), QString::fromLatin1(valueName), valueBox),
    };
    // The frame's blue is for its title only.
    for (QLabel* label : {figure.caption, figure.value}) {
        forms::setForeColor(label, Qt::black);
        label->setWordWrap(false);
    }
    return figure;
}

QString readOnlyText(const QList<int>& blanks)
{
    if (blanks.isEmpty())
        return QString();
    // Every blank named, as the card tags them; a run of three or more as its first and last, so that the line
    // stays one line.
    QStringList named;
    // Each pass takes one run of consecutive numbers and moves i past it. Runs are only found in
    // ascending order: 3, 4, 5, 8, 9 gives "[3]～[5]、[8]、[9]".
    for (qsizetype i = 0; i < blanks.size();) {
        qsizetype last = i;
        while (last + 1 < blanks.size() && blanks[last + 1] == blanks[last] + 1)
            ++last;
        // A difference of 2 means three blanks; two neighbours such as 8 and 9 are still named one
        // by one.
        if (last - i >= 2) {
            named << QStringLiteral("[%1]～[%2]").arg(blanks[i]).arg(blanks[last]);
        } else {
            for (qsizetype k = i; k <= last; ++k)
                named << QStringLiteral("[%1]").arg(blanks[k]);
        }
        i = last + 1;
    }
    return QStringLiteral("填空") + named.join(QStringLiteral("、")) + QStringLiteral("未经运行，仅按阅读评分。");
}

QLabel* addCardExplanation(QWidget* parent, int top)
{
    QLabel* label =
        forms::addLabel(parent, QStringLiteral("Label129"),
                        QStringLiteral("说明：答题卡中题号底纹为白色的表示已做题，其中题号字体为红色---表示做对的题；"
                                       "              题号字体为蓝色---表示做错的题；"),
                        {0, top, 5535, 855});
    forms::setDesignFont(label, forms::face::Kai, 12);
    forms::setForeColor(label, forms::bgr(0x0040C0));
    forms::setBackColor(label, forms::bgr(0xC0FFC0));
    return label;
}

void showReviewHint(FormRegistry& registry)
{
    // Shown first, then written: the pop-up comes up loaded afresh and kept on top.
    registry.show(WindowId::Analysis);
    shared_windows::setPaperAnalysisText(
        registry, QStringLiteral("单击“上一题”、“下一题”按钮，或单击答题卡上的题号可迅速查看试题分析！"));
}

}  // namespace result_windows

ResultWindow::ResultWindow(FormRegistry& registry) : FormWindow(registry) {}

void ResultWindow::addReadOnlyLine(QGroupBox* frame, int top)
{
    QLabel* line = forms::addLabel(frame, QStringLiteral("Label130"), QString(), {120, top, 5055, 225});
    forms::setDesignFont(line, forms::face::Song, 9);
    forms::setForeColor(line, forms::bgr(0x0000FF));
    line->setWordWrap(false);
    line->hide();
}

void ResultWindow::showReadOnly(const QList<int>& blanks)
{
    // Does nothing in a window that has no such line.
    if (QWidget* line = control(QStringLiteral("Label130"))) {
        forms::setTextOf(line, result_windows::readOnlyText(blanks));
        // An empty list also clears the text and hides the line, so nothing stays from an earlier
        // hand-in.
        line->setVisible(!blanks.isEmpty());
    }
}

WrittenExamWindow* ResultWindow::paper(bool training)
{
    // No hand-in has set a paper yet, so callers must be ready for null.
    if (!m_paper)
        return nullptr;
    FormRegistry& forms = registry();
    // A window that another paper loaded has taken the result windows with it: a loaded window holds this paper.
    if (auto open = qobject_cast<WrittenExamWindow*>(forms.loaded(m_paper->window)))
        return open;
    // With a copy, the window and the set name stay the same even if setPaper is called while the
    // window is being shown.
    const hand_in::Paper paper = *m_paper;
    auto window = forms.show<WrittenExamWindow>(paper.window);
    if (window) {
        // Only a window opened here is given a set and a mode; one that was still loaded was
        // returned above with its card as it stands.
        window->loadPaperSet(paper.setName);
        if (training)
            window->enterTrainingMode();
        else
            window->markTimedExam();
    }
    return window;
}

void ResultWindow::writeFigures(const QList<QPair<QString, QString>>& figures)
{
    // Each pair is the name of a value label and the text to put in it.
    for (const auto& [label, text] : figures)
        forms::setTextOf(control(label), text);
}
