// The error-correction exercises of the "程序实例" sections: a C program with errors, the wrong and the
// corrected statements and an optional explanation, keyed by the chapter caption and the set index.
//
// Bank format (content/study/fix_exercises.toml). Texts are TOML literal strings ('...' or '''...'''),
// so backslashes stay as typed; a multi-line text's lines are joined with CR LF.
//
//     [[exercise]]
//     chapter = "循环结构"               # the chapter caption, exactly
//     set = 1                            # 1 = "第一套", 2 = "第二套"
//     fix_title = '5_1.下列程序...'       # starts with N_k. (chapter index + 1, set)
//     exercise_lines = '''
//     #include  <stdio.h>
//     ...
//     }'''                               # the program, one source line a line
//     wrong_statements = '错误语句：...'   # both absent for an exercise without errors
//     corrected_statements = '改正语句：...'
//     fix_explanation = '...'            # optional
#pragma once

#include "content/ExerciseKey.h"

#include <QList>
#include <QString>
#include <QStringList>

class ChapterTable;
class ContentLibrary;

struct FixExercise {
    ExerciseKey key;
    QString fixTitle;
    QStringList exerciseLines;
    QString wrongStatements;
    QString correctedStatements;
    QString fixExplanation;

    // The text of the exercise box: title, program, two empty lines and the two-line footer.
    QString exerciseText() const;
    // The text of the answer window: the wrong and corrected statements and the explanation, or the
    // explanation alone for an exercise without errors.
    QString answerText() const;
};

class FixExerciseBank {
public:
    static inline const QString RelativePath = QStringLiteral("study/fix_exercises.toml");
    static const QString FooterFirstLine;
    static const QString FooterSecondLine;

    static const FixExerciseBank& of(ContentLibrary& library);
    // Parses an exercise bank; throws ContentError.
    static FixExerciseBank load(const QString& path, const ChapterTable& chapters);

    // The number of exercise sets the error-correction trainer lists for a chapter: 2, 1 or 0.
    static int listedSets(int chapterIndex);

    // Exact comparison of the caption; nothing for any other key.
    const FixExercise* find(const QString& chapterCaption, int setIndex) const;
    const QList<FixExercise>& exercises() const { return m_exercises; }

private:
    QList<FixExercise> m_exercises;
};
