// The settings as the program ships them (the defaults of the EXAM_* cache variables in CMakeLists.txt), written
// out once for the tests, which type and expect these values and never read the build's: a build with other values
// fails the tests that show them, and so does a program that shows one setting in the place of another.
#pragma once

#include <QString>

namespace shipped {

// The title of the message boxes that have none of their own, and the application's name.
inline const QString ApplicationTitle = QStringLiteral("二级C语言模拟考试系统");
// The maker's web site and contact address, as the main menu shows them.
inline const QString SiteAddress = QStringLiteral("www.example.com");
inline const QString ContactAddress = QStringLiteral("service@example.com");
// The simulated login: the one candidate number it accepts, and the identity card number it shows with it.
inline const QString CandidateNumber = QStringLiteral("358026417953");
inline const QString IdCardNumber = QStringLiteral("990101199001010019");
// The candidate folder's name: the first four and the last four digits of the candidate number.
inline const QString CandidateFolderName = QStringLiteral("35807953");
inline const QString InvigilatorPassword = QStringLiteral("80697");

}  // namespace shipped
