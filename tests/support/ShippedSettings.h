// The two settings that the machine exam tells the learner, as the program ships them: the candidate number
// of the simulated login and the invigilator's password. The tests type and expect these values, so a build
// with other values of EXAM_SIMULATED_CANDIDATE_NUMBER or EXAM_INVIGILATOR_PASSWORD fails the tests of the
// machine exam. The other settings are the builder's choice and the tests read them from the build.
#pragma once

#include <QString>

namespace shipped {

inline const QString CandidateNumber = QStringLiteral("358026417953");
// The candidate folder's name: the first four and the last four digits of the candidate number.
inline const QString CandidateFolderName = QStringLiteral("35807953");
inline const QString InvigilatorPassword = QStringLiteral("80697");

}  // namespace shipped
