/*
 * Sets up the gallery's session. The constructor saves HOME and the two XDG variables, picks a
 * home (the one given, or a temporary one), and points those variables and the user-scope settings
 * path at it. The destructor sends pending edits, deletes the main window and restores all of
 * them. The newest session is published through Current for the free functions at the end.
 * OpenMainWindow must come before LinkToProcessor, which uses window_.
 */
#include "GallerySession.h"

#include "dialogs/LoadDisplayDlg.h"
#include "link/DataCommunication.h"
#include "link/DeviceWatcher.h"
#include "link/SendDrain.h"
#include "link/UsbAccess.h"
#include "link/VirtualHidBus.h"
#include "controls/SetLanguage.h"
#include "mainwindow/Ormix.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"
#include "model/ToolSettings.h"
#include "skin/Skin.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFont>
#include <QSettings>
#include <QTimer>

namespace {
constexpr int LinkCheckMs = 50;
// The window tries a listed processor that does not open yet for this long.
constexpr int ConnectTriesMs = Ormix::ConnectRetries * Ormix::ConnectRetryMs + 1000;
const QString DocumentsFolder = QStringLiteral("Documents");

const char* const HomeVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};

// The session the free functions read: the last one constructed. Only that session's own
// destructor clears it.
GallerySession* Current = nullptr;

QString ConfigFolder(const QString& home)
{
    return home + QStringLiteral("/.config");
}

// The settings and the documents folder follow; the bus folder does not, so
// the processors the user started stay in sight.
void WorkIn(const QString& home)
{
    const QByteArray root = QFile::encodeName(home);
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ConfigFolder(home)));
    qputenv("XDG_DATA_HOME", root + "/.local/share");
    // Both formats are set, so settings written either way land under the home's .config.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, ConfigFolder(home));
}
}

GallerySession::GallerySession(const QString& home, int pendingSendMs)
    : pendingSendMs_(pendingSendMs)
{
    for (const char* name : HomeVariables)
        savedEnvironment_.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    if (home.isEmpty()) {
        temporaryHome_ = std::make_unique<QTemporaryDir>();
        if (temporaryHome_->isValid()) {
            home_ = temporaryHome_->path();
            // As in a user's home, so that what writes documents finds their folder.
            QDir(home_).mkdir(DocumentsFolder);
        }
    } else if (QDir(home).exists()) {
        // A home that does not exist leaves home_ empty, so IsValid is false and the environment
        // is left as it was.
        home_ = QDir(home).absolutePath();
    }
    if (!home_.isEmpty())
        WorkIn(home_);
    Current = this;
}

GallerySession::~GallerySession()
{
    // This runs before the window is deleted, because the drain uses the window's link.
    SendPendingEdits();
    delete window_.data();
    for (const SavedVariable& saved : savedEnvironment_) {
        if (saved.set)
            qputenv(saved.name, saved.value);
        else
            qunsetenv(saved.name);
    }
    // With the variables restored, the settings path is taken from XDG_CONFIG_HOME, or from the
    // restored home's .config when that variable is unset.
    const QString config = qEnvironmentVariableIsSet("XDG_CONFIG_HOME")
                               ? qEnvironmentVariable("XDG_CONFIG_HOME")
                               : ConfigFolder(QDir::homePath());
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, config);
    if (Current == this)
        Current = nullptr;
}

bool GallerySession::IsValid() const
{
    return !home_.isEmpty();
}

QString GallerySession::Home() const
{
    return home_;
}

Ormix* GallerySession::OpenMainWindow(DeviceNotices notices)
{
    InitDefaultData();
    window_ = new Ormix;
    qApp->installEventFilter(window_);
    if (notices == DeviceNotices::Ignored)
        QObject::disconnect(UsbNotifier(), nullptr, window_, nullptr);
    return window_;
}

bool GallerySession::LinkToProcessor(QString* error)
{
    if (ProcessorPaths().isEmpty()) {
        *error = QStringLiteral("No processor on the virtual bus in %1: start tavrik-sim first.").arg(Vhid::BusFolder());
        return false;
    }
    QEventLoop loop;
    bool read = false;
    // Read once the overlay, which blocks every window while it shows, has gone.
    QObject::connect(window_->Overlay(), &LoadDisplayDlg::loadOver, &loop, [&] { read = true; });
    QObject::connect(window_->Overlay(), &LoadDisplayDlg::hidden, &loop, [&] {
        if (read)
            loop.quit();
    });
    // A link that never starts, or ends before its read, stops the wait.
    QElapsedTimer elapsed;
    elapsed.start();
    bool started = false;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        // started latches: once UsbLinked has been seen, a later drop of the link ends the wait.
        started = started || UsbLinked;
        // There are three ways out, checked every 50 ms: the link started and then dropped; it did
        // not start within ConnectTriesMs; or LinkWaitMs (30 s) has passed in all.
        if ((started && !UsbLinked) || (!started && elapsed.elapsed() > ConnectTriesMs)
            || elapsed.elapsed() > LinkWaitMs)
            loop.quit();
    });
    check.start(LinkCheckMs);
    // The handlers and the timer are in place before the connect starts, so signals it emits at
    // once still reach them.
    window_->ConnectUsbDevice(true);
    loop.exec();
    // Success needs the overlay to have sent loadOver and then hidden, and the link to still be
    // up.
    linked_ = read && UsbLinked;
    if (!linked_)
        *error = started ? QStringLiteral("The processor's connect read did not finish.")
                         : QStringLiteral("No processor on the virtual bus could be opened.");
    return linked_;
}

void GallerySession::SendPendingEdits()
{
    if (!window_ || !UsbLinked)
        return;
    SendDrain sent(window_->CurrentLink(), pendingSendMs_);
    if (sent.IsDone())
        return;
    QEventLoop loop;
    QObject::connect(&sent, &SendDrain::done, &loop, &QEventLoop::quit);
    // Blocks in a local loop until SendDrain emits done.
    loop.exec();
}

Ormix* GallerySession::MainWindow() const
{
    return window_.data();
}

bool GallerySession::Linked() const
{
    return linked_;
}

bool SetUpGalleryLook(float scale, bool english)
{
    InitGlobalConfig();
    ScaleFactor = scale;
    const QString family = RegisterSkinFont();
    if (!family.isEmpty())
        QApplication::setFont(QFont(family));
    LoadSkin(SkinID);
    CurLanguage = english ? LanguageEnglish : LanguageChinese;
    // Chinese needs no translation to load, so it returns true. English returns true only if
    // setLanguage succeeds.
    return !english || SetLanguage::instance()->setLanguage(LanguageEnglish);
}

Ormix* GalleryMainWindow()
{
    return Current ? Current->MainWindow() : nullptr;
}

bool GalleryLinked()
{
    return Current && Current->Linked();
}
