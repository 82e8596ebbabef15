#include "mainwindow/StartUp.h"

#include "controls/SetLanguage.h"
#include "mainwindow/Ormix.h"
#include "mainwindow/skin/Skin.h"
#include "model/GlobalConfig.h"
#include "model/ImageGlobals.h"
#include "model/TextHelpers.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QSettings>
#include <QTextCodec>
#include <QTimer>

namespace {
constexpr float LargeScreenStep = 1.25f;
constexpr float LargeScreenOffset = 0.25f;
constexpr float MediumScreenScale = 1.15f;

int StoredLanguage()
{
    QSettings settings(SettingsOrg, SettingGroup);
    bool ok = false;
    const int stored = settings.value(LangKey).toInt(&ok);
    return ok ? stored : LanguageUnset;
}
}

float ScaleFactorForDpi(double logicalDpi)
{
    const float x = float(logicalDpi / DesignDotsPerInch);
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
    const QString family = RegisterSkinFont();
    if (!family.isEmpty())
        QApplication::setFont(QFont(family));

    CurLanguage = StartLanguage(StoredLanguage(), QLocale::system().language());
    SetLanguage* language = SetLanguage::instance();
    if (CurLanguage == LanguageEnglish)
        language->setLanguage(LanguageEnglish);
}

Ormix* OpenMainWindow()
{
    auto* window = new Ormix;
    qApp->installEventFilter(window);
    window->show();
    QTimer::singleShot(AutoConnectDelayMs, window, &Ormix::SLOT_AutoConnectUSB);
    return window;
}
