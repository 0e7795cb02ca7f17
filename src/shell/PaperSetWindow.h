// Form10 "全国计算机等级考试全真模拟": the paper-set window. It holds the mock-exam session in its
// controls (see MockExamSession.h) for as long as it is loaded, shows the exam information, and opens the
// exam window of the chosen set for written or machine training.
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

    // The session, in Label3 (ExamType), Label4 (StudyMode) and the text of Combo1 (PaperSetName).
    QString examType() const override;
    QString studyMode() const override;
    QString paperSetName() const override;
    void setSessionMode(const QString& examType, const QString& studyMode) override;
    void setPaperSetName(const QString& name) override;
    // The caption of the set list's frame, then the items "第1套" to "第<count>套" appended after any items
    // already there. The chosen set (the text of the box) stays as it was.
    void fillPaperSetList(const QString& frameCaption, int count) override;

private:
    void onConfirmClicked();  // 确定
    void onBackClicked();     // 返回

    // Opens the written exam window of that name for training. Returns whether the window could be shown.
    bool enterTrainingMode(const QString& examWindow);
    // Opens the machine exam window for training, with its timer bar stopped and leading out.
    bool enterMachineTrainingMode();

    QTextEdit* m_information;
    QGroupBox* m_listFrame;
    QComboBox* m_setBox;
    QLabel* m_examTypeCaption;
    QLabel* m_studyModeCaption;
};
