// The programming tasks of the "程序实例" sections: a task text and a model program each, keyed by the
// chapter caption and the set index.
//
// Bank format (content/study/program_tasks.toml). Texts are TOML literal strings ('...' or '''...'''),
// so backslashes stay as typed; a multi-line text's lines are joined with CR LF and no text ends with one.
//
//     [[task]]
//     chapter = "数组"                   # the chapter caption, exactly
//     set = 1                            # 1 = "第一套", 2 = "第二套"
//     task_text = '9_2.将二维数组...'     # starts with N_k. (chapter index + 1, set); further lines may follow
//     model_program = '''
//     main()
//     ...
//      }'''
#pragma once

#include "content/ExerciseKey.h"

#include <QList>
#include <QString>

class ChapterTable;
class ContentLibrary;

struct ProgramTask {
    ExerciseKey key;
    QString taskText;
    QString modelProgram;
};

class ProgramTaskBank {
public:
    static inline const QString RelativePath = QStringLiteral("study/program_tasks.toml");

    static const ProgramTaskBank& of(ContentLibrary& library);
    // Parses a task bank; throws ContentError.
    static ProgramTaskBank load(const QString& path, const ChapterTable& chapters);

    // The number of task sets the programming trainer lists for a chapter: 2, 1 or 0.
    static int listedSets(int chapterIndex);

    // Exact comparison of the caption; nothing for any other key.
    const ProgramTask* find(const QString& chapterCaption, int setIndex) const;
    const QList<ProgramTask>& tasks() const { return m_tasks; }

private:
    QList<ProgramTask> m_tasks;
};
