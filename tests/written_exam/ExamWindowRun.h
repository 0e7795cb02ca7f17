// One run of the program with fixture paper sets 1 and 2, for the tests of the sets 1-2 exam window. The
// window is opened as the shell opens it: for training by the paper-set window's "确定", for a timed
// exam by the exam notes' "开始考试并计时".
#pragma once

#include "TestSupport.h"

#include <QHash>
#include <QTemporaryDir>

class WrittenExamWindow;

class ExamWindowRun {
public:
    // Fixture sets 1 and 2 (18 fill-in questions each); `answers` replaces expected blank answers of set 1.
    explicit ExamWindowRun(const QHash<int, QString>& answers = {});

    // The session of the paper-set window.
    void setSession(const QString& examType, const QString& studyMode, const QString& paperSetName);
    // Opens Form20 by the paper-set window's "确定" for written training.
    WrittenExamWindow* openForTraining(const QString& paperSetName = QStringLiteral("第1套"));
    // Opens Form20 by the exam notes for a timed exam.
    WrittenExamWindow* openForExam(const QString& paperSetName = QStringLiteral("第1套"));
    // Shows Form20 with no opener, loaded for whatever set name the session holds.
    WrittenExamWindow* openWithSetName(const QString& paperSetName);
    WrittenExamWindow* window();

    // What the user does on the card.
    void clickCell(int card);
    void choose(int q, QChar letter);
    void typeBlank(int j, const QString& text);
    void step(int index);  // 0 "上一题", 1 "下一题"
    void handIn();

    // What the user sees.
    QString text(const QString& control) { return run.text(QStringLiteral("Form20"), control); }
    QColor cellColour(int card);
    QColor bubbleColour(int q, int index);
    // The CardNumbers whose cells are green.
    QList<int> greenCells();
    QString analysisText() { return run.text(QStringLiteral("Form9"), QStringLiteral("Text1")); }
    QString promptText();
    qint16 currentQuestionNo() const { return run.registry.currentQuestionNo(); }

    QTemporaryDir folder;
    Harness run;
};
