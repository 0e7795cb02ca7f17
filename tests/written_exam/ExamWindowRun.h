// One run of the program with one written exam window (Form20 unless named) and fixture sets of its
// paper sets, for the tests of the window itself, or the built-in banks, for the tests of their content. The window is
// opened as the shell opens it: for training by the paper-set window's "确定", for a timed exam by the exam notes'
// "开始考试并计时".
#pragma once

#include "TestSupport.h"

#include <QHash>
#include <QTemporaryDir>

class QLineEdit;
class WrittenExamWindow;
struct WrittenExamProfile;

class ExamWindowRun {
public:
    // Fixture sets of the window's paper sets, with as many fill-in questions as its card has;
    // `answers` replaces expected blank answers of its first set, `accepted` gives blanks of it further
    // right answers.
    explicit ExamWindowRun(const QHash<int, QString>& answers = {}, const QHash<int, QStringList>& accepted = {});
    explicit ExamWindowRun(const QString& form, const QHash<int, QString>& answers = {},
                           const QHash<int, QStringList>& accepted = {});
    // The window on the built-in banks.
    struct BuiltInBanks {};
    ExamWindowRun(const QString& form, BuiltInBanks);

    // The session of the paper-set window.
    void setSession(const QString& examType, const QString& studyMode, const QString& paperSetName);
    // Opens the window by the paper-set window's "确定" for written training, on its first set or on the
    // set named.
    WrittenExamWindow* openForTraining();
    WrittenExamWindow* openForTraining(const QString& paperSetName);
    // Opens the window by the exam notes for a timed exam.
    WrittenExamWindow* openForExam();
    WrittenExamWindow* openForExam(const QString& paperSetName);
    // Shows the window with no opener, loaded for whatever set name the session holds.
    WrittenExamWindow* openWithSetName(const QString& paperSetName);
    WrittenExamWindow* window();
    const WrittenExamProfile& profile() const { return *m_profile; }
    // The number of the window's first paper set, and its name.
    int firstSet() const;
    QString firstSetName() const;
    // The fill-in question of the window's card that owns blank j, 0 for none.
    int questionOfBlank(int j) const;

    // What the user does on the card.
    void clickCell(int card);
    void choose(int q, QChar letter);
    void typeBlank(int j, const QString& text);
    // Shows the fill-in question of blank j by its number cell and types the text into the blank's box
    // with the keyboard.
    void typeBlankKeys(int j, const QString& text);
    void step(int index);  // 0 "上一题", 1 "下一题"
    // "交卷" clicked, and the marking waited for.
    void handIn();

    // What the user sees.
    QString text(const QString& control) { return run.text(m_form, control); }
    // The controls of the card, found on the window by their names; a missing one fails the test.
    QWidget* cell(int card);
    QWidget* bubble(int q, int index);
    QWidget* blankTag(int j);
    QLineEdit* blankBox(int j);
    QColor cellColour(int card);
    QColor bubbleColour(int q, int index);
    // The text colour that marks an item after a hand-in: the number cell of a choice, the tag of a blank.
    QColor markOf(int item);
    // The CardNumbers whose cells are green.
    QList<int> greenCells();
    QString analysisText() { return run.text(QStringLiteral("Form9"), QStringLiteral("Text1")); }
    QString promptText();
    qint16 currentQuestionNo() const { return run.registry.currentQuestionNo(); }

    QTemporaryDir folder;
    Harness run;

private:
    QString m_form;
    const WrittenExamProfile* m_profile;
};
