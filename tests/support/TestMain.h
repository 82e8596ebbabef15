#pragma once
// main() for the test executables: every run gets a fresh HOME, configuration
// and runtime folder, so no test touches the user's files or settings, and
// link time limits that a slow machine cannot run into.

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "LinkTimes.h"

#include <cstdlib>
#include <optional>

namespace testsupport {
inline void IsolateFromUser(const QTemporaryDir& home)
{
    const QByteArray root = home.path().toLocal8Bit();
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    qputenv("XDG_DATA_HOME", root + "/.local/share");
    qputenv("XDG_RUNTIME_DIR", root + "/run");
    qputenv("TAVRIK_VHID_DIR", root + "/vhid");
    QDir(home.path()).mkpath(QStringLiteral("run"));
    QFile::setPermissions(home.path() + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path() + QStringLiteral("/.config"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path() + QStringLiteral("/.config"));
}

// For tests whose functions each need a HOME, settings and bus folder of their own.
class PerTestHome {
public:
    bool Renew()
    {
        dir_.emplace();
        if (!dir_->isValid())
            return false;
        IsolateFromUser(*dir_);
        return true;
    }
    void Drop() { dir_.reset(); }

private:
    std::optional<QTemporaryDir> dir_;
};
}

#define TAVRIK_TEST_MAIN(TestClass)                                   \
    int main(int argc, char** argv)                                   \
    {                                                                 \
        QTemporaryDir home;                                           \
        if (!home.isValid())                                          \
            return EXIT_FAILURE;                                      \
        testsupport::IsolateFromUser(home);                           \
        testsupport::UseGenerousLinkLimits();                         \
        qputenv("QT_QPA_PLATFORM", "offscreen");                      \
        QApplication app(argc, argv);                                 \
        TestClass tc;                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                    \
        return QTest::qExec(&tc, argc, argv);                         \
    }
