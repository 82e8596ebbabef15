// The language switch: English from the compiled-in translation, Chinese
// source texts without it, and one signal per real change.

#include <QCoreApplication>
#include <QSignalSpy>
#include <QtTest>

#include "controls/SetLanguage.h"
#include "skin/Skin.h"
#include "support/TestMain.h"

namespace {
QString MsgBoxText(const char* source)
{
    return QCoreApplication::translate("QMsgBox", source);
}
}

class TestSetLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LoadSkin(0); }

    // The steps build on each other: the switch is one object for the process.
    void switchesInSequence()
    {
        SetLanguage* switcher = SetLanguage::instance();
        QSignalSpy changed(switcher, &SetLanguage::LanguageChaned);

        struct Step {
            int type;
            bool emits;
            const char* tipsTitle;
        };
        const Step steps[] = {
            {LanguageChinese, true, "提示"},    // type starts unset, so Chinese still switches
            {LanguageChinese, false, "提示"},
            {LanguageEnglish, true, "Tips"},
            {LanguageEnglish, false, "Tips"},
            {LanguageChinese, true, "提示"},
            {7, true, "提示"},                  // any other type means the source texts
            {LanguageEnglish, true, "Tips"},
        };
        for (const Step& step : steps) {
            changed.clear();
            QVERIFY(switcher->setLanguage(step.type));
            QCOMPARE(changed.count(), step.emits ? 1 : 0);
            QCOMPARE(MsgBoxText("提示"), QString::fromUtf8(step.tipsTitle));
        }
        QCOMPARE(MsgBoxText("USB连接已断开"), QStringLiteral("USB disconnected! "));
        QCOMPARE(QCoreApplication::translate("NumSpin", "关闭"), QStringLiteral("OFF"));
        QVERIFY(switcher->setLanguage(LanguageChinese));
    }

    // The toolkit's own dialogs (file dialogs, their replace question) speak
    // the tool's language.
    void toolkitTextsFollowTheLanguage()
    {
        SetLanguage* switcher = SetLanguage::instance();
        const char* const replaceQuestion = "%1 already exists.\nDo you want to replace it?";
        const auto toolkitText = [&] { return QCoreApplication::translate("QFileDialog", replaceQuestion); };
        QVERIFY(switcher->setLanguage(LanguageEnglish));
        QCOMPARE(toolkitText(), QString::fromLatin1(replaceQuestion));
        QVERIFY(switcher->setLanguage(LanguageChinese));
        QVERIFY2(toolkitText().contains(QStringLiteral("已存在")), qPrintable(toolkitText()));
        QVERIFY(switcher->setLanguage(LanguageEnglish));
        QCOMPARE(toolkitText(), QString::fromLatin1(replaceQuestion));
        QVERIFY(switcher->setLanguage(LanguageChinese));
    }

    void missingTranslationChangesNothing()
    {
        SetLanguage* switcher = SetLanguage::instance();
        QVERIFY(switcher->setLanguage(LanguageChinese));
        QSignalSpy changed(switcher, &SetLanguage::LanguageChaned);

        Q_CLEANUP_RESOURCE(language);
        const bool switched = switcher->setLanguage(LanguageEnglish);
        Q_INIT_RESOURCE(language);

        QVERIFY(!switched);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(MsgBoxText("提示"), QStringLiteral("提示"));
        // The type stayed Chinese, so the next try switches for real.
        QVERIFY(switcher->setLanguage(LanguageEnglish));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(MsgBoxText("提示"), QStringLiteral("Tips"));
    }
};

TAVRIK_TEST_MAIN(TestSetLanguage)
#include "test_set_language.moc"
