// One run of the program with fixture paper sets 1 and 2 and the sets 1-2 exam window, for the tests of
// the window itself. The windows of the shell that the exam window reads and writes by name (the
// paper-set window, the draw and the two result windows) are small stand-ins here, so that these tests
// see the exam window alone; the road tests use the real ones.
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
    // Opens Form20 as the paper-set window's "确定" does for written training.
    WrittenExamWindow* openForTraining(const QString& paperSetName = QStringLiteral("第1套"));
    // Opens Form20 as the exam notes do for a timed exam.
    WrittenExamWindow* openForExam(const QString& paperSetName = QStringLiteral("第1套"));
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
