// Form16, the machine exam window: the candidate folder, the three question-type buttons, the question
// of the selected type for the paper set of the session, "试题分析" for the answer once answers may be
// seen, and the menu item that opens a command shell in the candidate folder. The back colours of the three
// type buttons show the selected type.
#pragma once

#include "content/MachineSet.h"
#include "forms/FormWindow.h"

class QLabel;
class QPushButton;
class QTextEdit;

class MachineExamWindow : public FormWindow {
    Q_OBJECT
public:
    explicit MachineExamWindow(FormRegistry& registry);

    // A paper opens (mock_exam_session::closePaperBefore), on the fill-in question.
    void onLoad() override;

    // The candidate folder under the platform's root, named by the candidate number; its path cleaned (no "/./",
    // no "a/../"), as the window shows it and makes it.
    QString candidateFolder() const;

    // Whether the answers may be seen: always in machine training, and on the exam road once the review has
    // begun, which the timer bar marks by leading out. Only a loaded bar is asked: one that is not loaded has not
    // led out, and loading it to ask would start its clock.
    static bool answersOpen(FormRegistry& registry);
    // "试题分析" enabled or not.
    void setAnswersOpen(bool open);
    // The hint on "评析" in the status line, once the answers are open.
    void showReviewHint();
    // The fill-in question chosen as its own button chooses it.
    void selectFillIn();

protected:
    // Shown, hidden, minimized or restored, by the program or the window manager: the timer bar's 隐藏窗口 /
    // 显示窗口 follows.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onQuestionTypeClicked(MachineQuestionType type);  // 程序填空题, 程序修改题, 程序设计题
    void onAnalysisClicked();                              // 试题分析
    void onCandidateFolderTriggered();                     // 答题 > 进入考生文件夹
    void onAboutTriggered();                               // 帮助 > 关于

    void tellTimerBar();

    // The selected type and its question.
    void showQuestion(MachineQuestionType type);
    void colourTypeButtons();
    // Creates the candidate folder, and its root, when it is missing; says so when it cannot.
    bool prepareCandidateFolder();

    QPushButton* m_typeButtons[3];
    MachineQuestionType m_type = MachineQuestionType::FillIn;
    QPushButton* m_analysisButton;
    QLabel* m_status;
    QTextEdit* m_question;
};
