// The password gate before the factory reset: only the reset password in
// force, typed exactly, while a processor is connected, requests the reset
// and ends the dialog accepted; every other entry is refused with its message
// and the dialog stays open. Its two key-status slots switch the main
// window's swallowing of stray Return, Enter and Escape presses.

#include "controls/ShowMsgBox.h"
#include "extras/EncryPwd_Dlg.h"
#include "link/RequestFlags.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"
#include "support/FakeMainWindow.h"
#include "support/TestMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace {
// Expected icon argument of every refusal message.
constexpr int WarningIcon = 1;
constexpr int YesLayout = 0;
// Expected close time, in milliseconds, of every refusal message.
constexpr int NoticeMs = 2200;

// One message box's arguments as the answerer received them.
struct Shown {
    QString text;
    int icon;
    int layout;
    int closeMs;
};

// The three ways a row submits the entry.
enum class Submit { NextButton, ReturnKey, KeypadEnter };
}
Q_DECLARE_METATYPE(Submit)

class TestPasswordGate : public QObject {
    Q_OBJECT

private:
    QList<Shown> shown_;

private slots:
    void initTestCase()
    {
        // Records each box and answers 1 at once, so refusals do not block the test.
        SetMsgBoxAnswerer([this](const QString& text, int icon, int layout, int ms) {
            shown_.append({text, icon, layout, ms});
            return 1;
        });
    }
    void init()
    {
        // Each row starts with no box recorded, no reset requested and no stored password, so rows
        // with an empty setting test the default.
        shown_.clear();
        RequestFlags.FactoryReset = 0;
        QSettings(SettingsOrg, SettingGroup).remove(ResetPasswordKey);
    }
    // The no-device row sets UsbLinked false and other rows true; resetting it after each row
    // keeps it from reaching later tests.
    void cleanup() { UsbLinked = false; }
    void cleanupTestCase() { SetMsgBoxAnswerer({}); }

    void gate_data()
    {
        QTest::addColumn<QString>("setting");   // empty: none stored
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<Submit>("submit");
        QTest::addColumn<QString>("entry");     // what the box holds after typing
        QTest::addColumn<QString>("message");   // empty: none
        QTest::addColumn<bool>("reset");

        const QString none;
        const QString wrong = QStringLiteral("密码错误！");
        const auto next = Submit::NextButton;
        // With nothing stored, the default password is accepted while linked.
        QTest::newRow("default password") << none << "527391" << true << next << "527391" << none << true;
        QTest::newRow("by the Return key") << none << "527391" << true << Submit::ReturnKey << "527391" << none << true;
        QTest::newRow("by the keypad Enter key") << none << "527391" << true << Submit::KeypadEnter << "527391" << none << true;
        QTest::newRow("wrong password") << none << "527392" << true << next << "527392" << wrong << false;
        QTest::newRow("empty") << none << "" << true << next << "" << QStringLiteral("密码不能为空！") << false;
        QTest::newRow("five characters") << none << "52739" << true << next << "52739" << QStringLiteral("请输入6位字符~") << false;
        // The box takes six characters at most: typing seven leaves the first six, which match.
        QTest::newRow("a seventh character is not taken") << none << "5273910" << true << next << "527391" << none << true;
        // Hyphen and space are dropped as typed, leaving the six digits.
        QTest::newRow("symbols are not taken") << none << "52-73 91" << true << next << "527391" << none << true;
        QTest::newRow("changed setting") << "Ab12Cd" << "Ab12Cd" << true << next << "Ab12Cd" << none << true;
        // Letters compare case by case: one lower-case letter is refused.
        QTest::newRow("wrong case") << "Ab12Cd" << "ab12Cd" << true << next << "ab12Cd" << wrong << false;
        // A stored setting replaces the default, which is then refused.
        QTest::newRow("default after a change") << "Ab12Cd" << "527391" << true << next << "527391" << wrong << false;
        // A mistyped custom password must not bring back the public default.
        QTest::newRow("too short a setting refuses the default") << "abc" << "527391" << true << next << "527391" << wrong
                                                                 << false;
        // A setting of seven characters matches neither the default nor its own first six.
        QTest::newRow("too long a setting refuses the default") << "Ab12Cd9" << "527391" << true << next << "527391"
                                                                << wrong << false;
        QTest::newRow("too long a setting refuses its start") << "Ab12Cd9" << "Ab12Cd" << true << next << "Ab12Cd"
                                                              << wrong << false;
        QTest::newRow("a symbol in the setting refuses the default") << "Ab-2Cd" << "527391" << true << next << "527391"
                                                                     << wrong << false;
        // Right password but no processor linked: refused with its own message and no reset.
        QTest::newRow("no device") << none << "527391" << false << next << "527391" << QStringLiteral("未找到设备！") << false;
    }
    void gate()
    {
        QFETCH(QString, setting);
        QFETCH(QString, typed);
        QFETCH(bool, linked);
        QFETCH(Submit, submit);
        QFETCH(QString, entry);
        QFETCH(QString, message);
        QFETCH(bool, reset);
        // An empty setting writes nothing, leaving the key that init removed.
        if (!setting.isEmpty())
            QSettings(SettingsOrg, SettingGroup).setValue(ResetPasswordKey, setting);
        UsbLinked = linked;

        EncryPwd_Dlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("QEdit_Encry"));
        box->setFocus();
        // Typing goes through the box's own limits, which the entry column checks.
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), entry);
        if (submit == Submit::NextButton)
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("QB_next")), Qt::LeftButton);
        else if (submit == Submit::ReturnKey)
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);

        // Polls for up to 5000 ms so an acceptance that arrives later through the event loop is
        // seen; rows expecting false pass at once.
        QTRY_COMPARE_WITH_TIMEOUT(dialog.result() == QDialog::Accepted, reset, 5000);
        // The reset flag is 1 exactly when the dialog was accepted, and an accepted dialog no
        // longer shows.
        QCOMPARE(int(RequestFlags.FactoryReset), reset ? 1 : 0);
        QCOMPARE(dialog.isVisible(), !reset);
        // Accepted rows show no message box at all.
        if (message.isEmpty()) {
            QCOMPARE(shown_.size(), 0);
            return;
        }
        // A refusal shows exactly one box, with the warning icon, the yes layout and a 2200 ms
        // close.
        QCOMPARE(shown_.size(), 1);
        QCOMPARE(shown_[0].text, message);
        QCOMPARE(shown_[0].icon, WarningIcon);
        QCOMPARE(shown_[0].layout, YesLayout);
        QCOMPARE(shown_[0].closeMs, NoticeMs);
    }

    void keyStatusSlotsSwitchTheMainWindowsSwallowing_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<bool>("swallow");
        QTest::newRow("UpdateKeyStatus_FALSE") << "UpdateKeyStatus_FALSE" << false;
        QTest::newRow("UpdateKeyStatus_TRUE") << "UpdateKeyStatus_TRUE" << true;
    }
    void keyStatusSlotsSwitchTheMainWindowsSwallowing()
    {
        QFETCH(QString, slot);
        QFETCH(bool, swallow);
        // The fake window records every swallowing switch it receives in keySwallow.
        testsupport::FakeMainWindow mainWindow;
        EncryPwd_Dlg dialog;
        // The slot is called by name through the meta-object; invokeMethod returns false for an
        // unknown name, failing the check.
        QVERIFY(QMetaObject::invokeMethod(&dialog, qPrintable(slot)));
        // One call per slot: FALSE turns swallowing off and TRUE turns it on.
        QCOMPARE(mainWindow.keySwallow, QList<bool>{swallow});
    }

    void entryIsHiddenAndCancelCloses()
    {
        EncryPwd_Dlg dialog;
        dialog.show();
        auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("QEdit_Encry"));
        QCOMPARE(box->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("输入密码恢复出厂设置"));
        // Skipping hides the dialog as rejected and requests no reset.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("QB_skip")), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(int(RequestFlags.FactoryReset), 0);
    }
};

TAVRIK_TEST_MAIN(TestPasswordGate)
#include "test_password_gate.moc"
