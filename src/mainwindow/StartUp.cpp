#include "mainwindow/StartUp.h"

#include "controls/SetLanguage.h"
#include "mainwindow/Ormix.h"
#include "skin/Skin.h"
#include "model/GlobalConfig.h"
#include "model/ToolSettings.h"
#include "model/TextHelpers.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QSettings>
#include <QTextCodec>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <future>

namespace {
constexpr float LargeScreenStep = 1.25f;
constexpr float LargeScreenOffset = 0.25f;
constexpr float MediumScreenScale = 1.15f;

// The system's font configuration, a few dozen XML files, is the largest
// single read before the window can lay out any text. It is read on a
// second core while the toolkit connects to the display.
std::future<void> fontConfigRead;

int StoredLanguage()
{
    QSettings settings(SettingsOrg, SettingGroup);
    bool ok = false;
    const int stored = settings.value(LangKey).toInt(&ok);
    return ok ? stored : LanguageUnset;
}
}

// X11 reports a 120-dpi screen as 119.91 dots per inch: whole dots decide.
float ScaleFactorForDpi(double logicalDpi)
{
    const float x = float(std::round(logicalDpi) / DesignDotsPerInch);
    if (x > LargeScreenStep)
        return x - LargeScreenOffset;
    if (x == LargeScreenStep)
        return MediumScreenScale;
    return 1.0f;
}

int StartLanguage(int stored, QLocale::Language systemLanguage)
{
    if (stored != LanguageUnset)
        return stored;
    return systemLanguage == QLocale::Chinese ? LanguageChinese : LanguageEnglish;
}

void PrepareProcess()
{
    QApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    // Loading a GL driver stack costs tens of megabytes of memory for nothing.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    // Without TZ the C library looks at /etc/localtime again at every local
    // time it works out, and the toolkit works one out for every picture it
    // looks up: thousands of file checks before the window shows. Named, the
    // zone file is read once.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    fontConfigRead = std::async(std::launch::async, [] { FcInit(); });
}

void SetUpApplication()
{
    ScaleFactor = ScaleFactorForDpi(QGuiApplication::primaryScreen()->logicalDotsPerInch());
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    SetLocaleTextCodec("UTF-8");
    QCoreApplication::setOrganizationName(OrgName);
    QCoreApplication::setOrganizationDomain(WebAddress);
    QCoreApplication::setApplicationName(ProductName);
    LoadSkin(SkinID);
    // The font database asks for the configuration; reading it twice at once would waste the read.
    if (fontConfigRead.valid())
        fontConfigRead.get();
    const QString family = RegisterSkinFont();
    if (!family.isEmpty())
        QApplication::setFont(QFont(family));

    CurLanguage = StartLanguage(StoredLanguage(), QLocale::system().language());
    SetLanguage::instance()->setLanguage(CurLanguage);
}

Ormix* OpenMainWindow()
{
    auto* window = new Ormix;
    qApp->installEventFilter(window);
    window->show();
    QTimer::singleShot(AutoConnectDelayMs, window, &Ormix::SLOT_AutoConnectUSB);
    return window;
}
