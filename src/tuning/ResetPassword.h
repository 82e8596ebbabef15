#pragma once
// The password in front of the processor's factory reset, for the gate of the
// window and for the command line alike.
//
// The password is a setting (SettingGroup / ResetPasswordKey): six characters
// from A-Z, a-z and 0-9, compared case-sensitively; DefaultResetPassword when
// the setting is absent. A setting not of that form matches no entry.

#include <QString>

inline const QString ResetPasswordKey = QStringLiteral("Reset_Password");
inline const QString DefaultResetPassword = QStringLiteral("527391");
constexpr int ResetPasswordLength = 6;

// The entry is the password in force: the default while no setting is
// stored, the setting when it is well formed; none when it is not.
bool IsResetPassword(const QString& entry);
