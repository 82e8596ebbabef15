#include "tuning/ResetPassword.h"

#include "model/GlobalConfig.h"

#include <QRegularExpression>
#include <QSettings>

namespace {
bool IsWellFormedPassword(const QString& text)
{
    static const QRegularExpression wellFormed(QStringLiteral("\\A[A-Za-z0-9]{%1}\\z").arg(ResetPasswordLength));
    return wellFormed.match(text).hasMatch();
}

// Every byte is compared, so the time taken tells nothing of how much was right.
bool SamePassword(const QString& entry, const QString& password)
{
    const QByteArray a = entry.toUtf8();
    const QByteArray b = password.toUtf8();
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// The reset password in force: the default while no setting is stored, the
// setting when it is well formed, empty (matched by no entry) when it is not.
QString ResetPassword()
{
    const QSettings settings(SettingsOrg, SettingGroup);
    if (!settings.contains(ResetPasswordKey))
        return DefaultResetPassword;
    // A mistyped custom password must not bring back the public default.
    const QString stored = settings.value(ResetPasswordKey).toString();
    return IsWellFormedPassword(stored) ? stored : QString();
}
}

bool IsResetPassword(const QString& entry)
{
    const QString password = ResetPassword();
    return !password.isEmpty() && SamePassword(entry, password);
}
