#pragma once
// The access-right guard at the start of every sensitive action.
//
//   if (!CheckEmployeeRight(QStringLiteral("pass12"))) return;

#include <QString>

namespace qv {

// True when the logged-in password is the manager's, or belongs to an
// employee row that has `right` ("pass1".."pass12"). Otherwise shows
// "Access Denied!" and gives false. Both tables are read afresh at every
// call, so a right or password changed meanwhile counts at once. No table
// of the caller may be open through CurrentDatabase during the call.
bool CheckEmployeeRight(const QString& right);

// The refusal of a password: "Access Denied!", titled "Error", with the stop
// icon (in the chosen language).
void ShowAccessDenied();

}  // namespace qv
