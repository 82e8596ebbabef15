// The program's start: the scale of the windows for the screen, the language
// from the stored setting and the system, and the application's set-up.

#include "support/TestMain.h"

#include "controls/SetLanguage.h"
#include "skin/Skin.h"
#include "mainwindow/StartUp.h"
#include "model/GlobalConfig.h"
#include "model/ToolSettings.h"

#include <QScreen>
#include <QSettings>

// Checks the pure start-up helpers with chosen inputs, then SetUpApplication against the stored
// settings and the real screen and locale.
class TestStartUp : public QObject {
    Q_OBJECT

    static QString EnglishOfConnectText() { return QCoreApplication::translate("Ormix", "未连接"); }

private slots:
    // Each test starts in Chinese, the language the untranslated texts are written in.
    void init() { SetLanguage::instance()->setLanguage(LanguageChinese); }

    void scaleFollowsTheScreen_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<float>("scale");
        // 110 still gives 1.0 while 119.91 gives 1.15, and 143.6 already gives 1.25, so each step
        // lies a little below the nominal dpi.
        QTest::newRow("72") << 72.0 << 1.0f;
        QTest::newRow("96") << 96.0 << 1.0f;
        QTest::newRow("110") << 110.0 << 1.0f;
        QTest::newRow("120") << 120.0 << 1.15f;
        // X11 reports a 120-dpi screen as 119.91 logical dots per inch.
        QTest::newRow("119.91") << 119.91 << 1.15f;
        QTest::newRow("120.4") << 120.4 << 1.15f;
        QTest::newRow("143.6") << 143.6 << 1.25f;
        QTest::newRow("144") << 144.0 << 1.25f;
        QTest::newRow("168") << 168.0 << 1.5f;
        QTest::newRow("192") << 192.0 << 1.75f;
    }
    void scaleFollowsTheScreen()
    {
        QFETCH(double, dpi);
        QFETCH(float, scale);
        QCOMPARE(ScaleFactorForDpi(dpi), scale);
    }

    void startLanguage_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("language");
        // With no stored language a Chinese system gives Chinese and any other system English; a
        // stored value wins over the system, and 3 comes back unchanged.
        QTest::newRow("none, Chinese system") << LanguageUnset << int(QLocale::Chinese) << LanguageChinese;
        QTest::newRow("none, English system") << LanguageUnset << int(QLocale::English) << LanguageEnglish;
        QTest::newRow("none, German system") << LanguageUnset << int(QLocale::German) << LanguageEnglish;
        QTest::newRow("English stored") << LanguageEnglish << int(QLocale::Chinese) << LanguageEnglish;
        QTest::newRow("Chinese stored") << LanguageChinese << int(QLocale::English) << LanguageChinese;
        QTest::newRow("3 stored") << 3 << int(QLocale::English) << 3;
    }
    void startLanguage()
    {
        QFETCH(int, stored);
        QFETCH(int, system);
        QFETCH(int, language);
        QCOMPARE(StartLanguage(stored, QLocale::Language(system)), language);
    }

    // Only 1 installs the translation; the locale's choice is never stored.
    void setUpReadsTheStoredLanguage_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("english");
        // Taken from the test machine's own locale, so the rows that fall back to it hold on any
        // system.
        const int fromLocale = StartLanguage(LanguageUnset, QLocale::system().language());
        QTest::newRow("1") << QVariant(1) << LanguageEnglish << true;
        QTest::newRow("2") << QVariant(2) << LanguageChinese << false;
        QTest::newRow("3") << QVariant(3) << 3 << false;
        QTest::newRow("not a number") << QVariant(QStringLiteral("zh")) << fromLocale
                                      << (fromLocale == LanguageEnglish);
        QTest::newRow("absent") << QVariant() << fromLocale << (fromLocale == LanguageEnglish);
    }
    void setUpReadsTheStoredLanguage()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, language);
        QFETCH(bool, english);
        {
            // The settings are written in their own scope, so the QSettings object is destroyed
            // and its values written before SetUpApplication reads them.
            QSettings settings(SettingsOrg, SettingGroup);
            settings.clear();
            if (stored.isValid())
                settings.setValue(LangKey, stored);
        }
        SetUpApplication();
        QCOMPARE(CurLanguage, language);
        // Translates the text in the "Ormix" context; the English text comes back only if
        // SetUpApplication installed the translation.
        QCOMPARE(EnglishOfConnectText(), english ? QStringLiteral("Not connect") : QStringLiteral("未连接"));
        // The stored value is read back as it was written, and an absent one stays absent.
        QCOMPARE(QSettings(SettingsOrg, SettingGroup).value(LangKey), stored);
    }

    void setUpNamesTheApplicationAndLoadsSkinAndFont()
    {
        SetUpApplication();
        QCOMPARE(QCoreApplication::applicationName(), ProductName);
        QCOMPARE(QCoreApplication::organizationName(), OrgName);
        QCOMPARE(QCoreApplication::organizationDomain(), WebAddress);
        QCOMPARE(QApplication::font().family(), SkinFontFamily);
        QVERIFY(!qApp->styleSheet().isEmpty());
        // The scale comes from the primary screen's logical dpi through the same function the
        // table above checks.
        QCOMPARE(ScaleFactor, ScaleFactorForDpi(QGuiApplication::primaryScreen()->logicalDotsPerInch()));
    }
};

TAVRIK_TEST_MAIN(TestStartUp)
#include "test_start_up.moc"
