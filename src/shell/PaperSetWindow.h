// Form10 "全国计算机等级考试全真模拟": the paper-set window. It holds the mock-exam session (see
// MockExamSession.h) for as long as it is loaded and shows it, the exam type in Label3, the study mode in Label4
// and the paper set in the editable box Combo1; it shows the exam information, and opens the exam window of the
// chosen set for written or machine training.
#pragma once

#include "forms/FormWindow.h"
#include "session/MockExamSession.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QTextEdit;

class PaperSetWindow : public FormWindow, public mock_exam_session::Holder {
    Q_OBJECT
public:
    explicit PaperSetWindow(FormRegistry& registry);
    void onLoad() override;

    // The five paragraphs on the national exam shown in Text1.
    static QString examInformation();
    // Another text in place of the exam information.
    void showInformation(const QString& text);

    // The session: ExamType and StudyMode, each shown by its caption; PaperSetName, the text of Combo1.
    mock_exam_session::ExamType examType() const override { return m_examType; }
    mock_exam_session::StudyMode studyMode() const override { return m_studyMode; }
    QString paperSetName() const override { return m_paperSetName; }
    void setSessionMode(mock_exam_session::ExamType examType, mock_exam_session::StudyMode studyMode) override;
    void setPaperSetName(const QString& name) override;
    // The caption of the set list's frame, then the items "第1套" to "第<count>套" appended after any items
    // already there. The chosen set stays as it was.
    void fillPaperSetList(const QString& frameCaption, int count) override;

private:
    void onConfirmClicked();  // 确定
    void onBackClicked();     // 返回

    // Opens that written exam window for training. Returns whether the window could be shown.
    bool enterTrainingMode(WindowId examWindow);
    // Opens the machine exam window for training, with its timer bar stopped and leading out.
    bool enterMachineTrainingMode();

    QTextEdit* m_information;
    QGroupBox* m_listFrame;
    QComboBox* m_setBox;
    QLabel* m_examTypeCaption;
    QLabel* m_studyModeCaption;

    mock_exam_session::ExamType m_examType = mock_exam_session::ExamType::Unchosen;
    mock_exam_session::StudyMode m_studyMode = mock_exam_session::StudyMode::Exam;
    // What the box holds, as the learner types it or picks it from the list and as the program writes it: the
    // box's every change of text, never completed or trimmed.
    QString m_paperSetName;
};
