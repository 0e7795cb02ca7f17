// Small paper sets written on the fly for the tests of the exam windows: every text names its question,
// so that a test sees at once which question is on screen.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace paper_fixture {

// The number of written paper sets, and the name of set n as the set lists show it: "第n套".
constexpr int WrittenSetCount = 10;
QString setName(int setNumber);
// The two paper sets that a written exam window holds, in ascending order: Form20 holds sets 1 and 2,
// Form21 sets 3 and 4, and so on to Form24 with sets 9 and 10.
QList<int> setsOfWindow(const QString& window);
QString windowOfSet(int setNumber);

// The key of choice question q in a fixture set: A, B, C, D in turn.
QString choiceKey(int q);
// The expected answer of blank j in a fixture set.
QString blankAnswer(int j);
// The stem of choice question q and the text of fill-in question k of set n.
QString questionText(int setNumber, int q);
QString blankQuestionText(int setNumber, int k);
QString analysis(int setNumber, int card);

// Writes written_exam/setNN.toml under root for a set with 18 fill-in questions (the last two owning
// blanks 17-18 and 19-20) or 17 (the last three owning 15-16, 17-18 and 19-20). Blanks named in
// `answers` get that expected answer instead of blankAnswer(j), blanks named in `accepted` those further
// right answers. An empty table of worded answers stands beside it.
void writePaperSet(const QString& root, int setNumber, int fillInCount, const QHash<int, QString>& answers = {},
                   const QHash<int, QStringList>& accepted = {});

}  // namespace paper_fixture
