// Texts that the windows of more than one area show alike.
#pragma once

#include <QString>
#include <QStringList>

namespace shared_texts {

// The captions of the four option buttons while no question is shown, in the choice trainers and the quiz
// windows.
inline const QStringList OptionPlaceholders{QStringLiteral("第一个答案"), QStringLiteral("第二个答案"),
                                            QStringLiteral("第三个答案"), QStringLiteral("第四个答案")};

}  // namespace shared_texts
