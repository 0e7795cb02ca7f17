// What the exam result Form13 and the training result Form49 share: the explanation of the card's
// colours, the writing of the figures and the way into the review of the paper.
#pragma once

#include "forms/Controls.h"
#include "forms/FormWindow.h"
#include "rules/WindowIds.h"
#include "written_exam/HandIn.h"

#include <QList>
#include <QPair>
#include <QPushButton>
#include <QString>

#include <initializer_list>
#include <optional>

class FormRegistry;
class QGroupBox;
class QLabel;

namespace result_windows {

// Frame1, the blue-titled frame around the figures.
QGroupBox* addFiguresFrame(QWidget* parent, const QString& caption, forms::Box box);

// One row of figures: a caption and, to its right, the value label that the exam window writes (its design
// text is its own name), both in black.
struct Figure {
    QLabel* caption;
    QLabel* value;
};
Figure addFigure(QGroupBox* frame, const char* captionName, const char* caption, forms::Box captionBox,
                 const char* valueName, forms::Box valueBox);

// The line that names the blanks marked by reading alone, their forms not run; empty when there are none.
QString readOnlyText(const QList<int>& blanks);

// Label129, the explanation of the marked answer card, across the window at that top (twips).
QLabel* addCardExplanation(QWidget* parent, int top);

// A button along the bottom of a result window, with its click handler.
template <class Window> struct Button {
    const char* name;
    const char* caption;
    int left;
    void (Window::*handler)();
};

// Shows the analysis pop-up Form9, then writes the hint on how to step through the analyses.
void showReviewHint(FormRegistry& registry);

}  // namespace result_windows

// The base of the two result windows: they write into their own controls.
class WrittenExamWindow;

class ResultWindow : public FormWindow {
    Q_OBJECT
public:
    // The blanks of the hand-in marked by reading alone, in the line at the foot of the figures; hidden for none.
    void showReadOnly(const QList<int>& blanks);
    // The paper that was handed in.
    void setPaper(const hand_in::Paper& paper) { m_paper = paper; }

protected:
    explicit ResultWindow(FormRegistry& registry);

    // Label130 at the foot of the figures' frame, at that top (twips), hidden until a hand-in has blanks marked by
    // reading alone.
    void addReadOnlyLine(QGroupBox* frame, int top);
    // The paper handed in, opened again as its opener opens it when "返回" or its title bar has closed it meanwhile
    // (its card then fresh), on its own set whatever the session has chosen since; null when there is none.
    WrittenExamWindow* paper(bool training);

    // The row of buttons along the bottom, each with its click handler.
    template <class Window>
    void addButtons(Window* window, int top, int width, std::initializer_list<result_windows::Button<Window>> buttons)
    {
        for (const result_windows::Button<Window>& entry : buttons) {
            QPushButton* button = forms::addButton(client(), QString::fromLatin1(entry.name),
                                                   QString::fromUtf8(entry.caption), {entry.left, top, width, 375});
            QObject::connect(button, &QPushButton::clicked, window, entry.handler);
        }
    }
    // Writes the figures of a hand-in into the value labels, in the order given.
    void writeFigures(const QList<QPair<QString, QString>>& figures);

private:
    std::optional<hand_in::Paper> m_paper;
};
