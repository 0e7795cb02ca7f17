// How the machine exam window puts a question and an answer together: the question display holds
// three header lines and seventy question lines, the answer window fifty answer lines, always joined
// with CR LF, so that the texts have the same number of lines for every set, with an entry or without.
#pragma once

#include "content/MachineSet.h"

#include <QString>
#include <QStringList>

namespace machine_texts {

constexpr int HeaderLineCount = 3;

// The candidate folder's name: the first four and the last four digits of the candidate number.
QString candidateFolderName(const QString& candidateNumber);
// Header line 1 of a question type: "一、程序填空题（1小题，计30分）" and the others.
QString sectionTitle(MachineQuestionType type);
// Header line 2: the note that names the candidate folder.
QString folderNote(const QString& folderName);
// The whole question display: the section title, the folder note, an empty line and question lines
// 1..70, of which those after the entry are empty.
QString questionText(MachineQuestionType type, const QString& folderName, const QStringList& questionLines);
// The whole answer text: answer lines 1..50, of which those after the entry are empty.
QString answerText(const QStringList& answerLines);

}  // namespace machine_texts
