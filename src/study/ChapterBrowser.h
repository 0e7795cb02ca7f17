// Form2 "学习科目": the twenty chapters in their two groups, the sections of the chosen chapter with the
// overview of the chosen section, and the start of training on a section. While a trainer is open the
// browser is only hidden: the trainers read its chosen chapter and come back to it.
#pragma once

#include "forms/FormWindow.h"
#include "study/StudyWindows.h"

#include <QList>

class QListWidget;
class QRadioButton;
class QTextEdit;

class ChapterBrowser : public FormWindow, public study_windows::ChapterChoice {
    Q_OBJECT
public:
    static constexpr int ChapterCount = 20;

    explicit ChapterBrowser(FormRegistry& registry);

    void onLoad() override;

    int selectedChapter() const override;

private:
    // A chapter's option clicked (also the chapter already chosen): its sections, the first selected.
    void showChapterSections();
    // A section selected: its overview.
    void showSectionOverview();
    void onTrainingClicked();  // 本章节同步习题训练
    void onBackClicked();

    void openFixTrainer();
    void openChoiceTrainer(WindowId trainer, const QString& section);
    void showTrainerHint(const QString& hint);

    QList<QRadioButton*> m_chapterOptions;
    QListWidget* m_sectionList = nullptr;
    QTextEdit* m_overviewBox = nullptr;
};
