// The message box, driven as a user would: titles and icons by kind, buttons and
// results by layout, closing by itself, the keys that answer it, and dragging.

#include "support/TestMain.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QTimer>

#include <functional>

#include "SolidPicture.h"
#include "controls/QMsgBox.h"
#include "controls/ShowMsgBox.h"
#include "model/GlobalConfig.h"
#include "model/ToolSettings.h"

// Needed so Qt::MouseButton can be a QTest data column in dragsOnlyByTheTopStrip.
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {
// A box still open after this long is accepted by the test, which then fails.
constexpr int WatchdogMs = 10000;
// Every icon is saved at 48 by 48; scalesWithTheFactor expects the shown icon to scale from this
// size.
const QSize IconSize(48, 48);

const QColor InfoIcon("#2070c0");
const QColor ErrorIcon("#c02020");
const QColor UpgradeFailIcon("#c06020");
const QColor UpgradeDoneIcon("#20c060");
const QColor UsbLostIcon("#6020c0");
const QColor WarningIcon("#c0c020");

// The row's buttons from left to right; ShownButtons reports them in this order.
const char* const ButtonNames[] = {"QB_skip", "QB_cancel", "QB_next"};

QPushButton* Button(QMsgBox& box, const QString& name)
{
    return box.findChild<QPushButton*>(name);
}

// "name:text" of every button that shows, in the row's order.
QStringList ShownButtons(QMsgBox& box)
{
    // Absent or hidden buttons are left out; a shown button with no text gives "name:".
    QStringList shown;
    for (const char* name : ButtonNames) {
        QPushButton* button = Button(box, QLatin1String(name));
        if (button && button->isVisible())
            shown << QLatin1String(name) + QLatin1Char(':') + button->text();
    }
    return shown;
}

// result stays -1 unless ShowMsgBox returns a value.
struct Outcome {
    int result = -1;
    bool watchdogFired = false;
};

// Runs ShowMsgBox; once the box is up, drive() looks at it and answers it.
Outcome RunBox(int iconKind, int layout, int autoCloseMs, const std::function<void(QMsgBox&)>& drive)
{
    Outcome outcome;
    // A zero timer fires once ShowMsgBox is inside the box's modal loop, so the box is then the
    // active modal widget; making it active lets key clicks reach it.
    QTimer::singleShot(0, [&drive] {
        if (auto* box = qobject_cast<QMsgBox*>(QApplication::activeModalWidget())) {
            QApplication::setActiveWindow(box);
            drive(*box);
        }
    });
    // The watchdog accepts a box that is still open, so the loop ends and the test fails on
    // watchdogFired instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&outcome] {
        if (auto* box = qobject_cast<QMsgBox*>(QApplication::activeModalWidget())) {
            outcome.watchdogFired = true;
            box->accept();
        }
    });
    watchdog.start(WatchdogMs);
    // This call blocks until the box closes; drive and both timers live on this frame, so they
    // stay valid for the whole time the box is open.
    outcome.result = ShowMsgBox(QStringLiteral("Message"), iconKind, layout, autoCloseMs);
    return outcome;
}

void SendMouse(QWidget& widget, QEvent::Type type, QPoint local, QPoint global, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    // Sent straight to the box, so the real cursor and the window system play no part in the drag.
    QMouseEvent event(type, local, global, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// Swallows Return, Enter and Escape presses everywhere, as the main window does.
class KeyPressSwallower : public QObject {
protected:
    // Only presses are filtered; the rows with swallowed presses still expect an answer, so the
    // box must not depend on presses reaching it.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
    }
};
}

class TestMsgBox : public QObject {
    Q_OBJECT

    QTemporaryDir theme;
    QString savedThemePath;

private slots:
    void initTestCase()
    {
        QVERIFY(theme.isValid());
        const QString folder = theme.path();
        QVERIFY(!SaveSolidPicture(folder, QStringLiteral("MsgBox/Info_ico"), IconSize, InfoIcon).isEmpty());
        QVERIFY(!SaveSolidPicture(folder, QStringLiteral("MsgBox/Error_ico"), IconSize, ErrorIcon).isEmpty());
        QVERIFY(!SaveSolidPicture(folder, QStringLiteral("MsgBox/Upgrade_fail"), IconSize, UpgradeFailIcon).isEmpty());
        QVERIFY(!SaveSolidPicture(folder, QStringLiteral("MsgBox/Upgrade_success"), IconSize, UpgradeDoneIcon)
                     .isEmpty());
        QVERIFY(!SaveSolidPicture(folder, QStringLiteral("MsgBox/CloseUSB"), IconSize, UsbLostIcon).isEmpty());
        QVERIFY(!SaveSolidPicture(folder, QStringLiteral("MsgBox/Warn_ico"), IconSize, WarningIcon).isEmpty());
        // ThemePath is global and needs its trailing slash; cleanupTestCase restores the saved
        // value.
        savedThemePath = ThemePath;
        ThemePath = folder + QLatin1Char('/');
    }
    void cleanupTestCase() { ThemePath = savedThemePath; }
    void cleanup()
    {
        ScaleFactor = 1.0f;
        // Clearing the answerer makes ShowMsgBox show a real box in the next test.
        SetMsgBoxAnswerer({});
    }

    void titleAndIconByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QColor>("icon");
        // Kinds 2 to 6 each have their own title and icon; kind 1 and the out-of-range kinds 0, -1
        // and 7 all fall back to the warning ones.
        QTest::newRow("2") << 2 << QStringLiteral("提示") << InfoIcon;
        QTest::newRow("3") << 3 << QStringLiteral("错误") << ErrorIcon;
        QTest::newRow("4") << 4 << QStringLiteral("固件更新失败") << UpgradeFailIcon;
        QTest::newRow("5") << 5 << QStringLiteral("固件更新成功") << UpgradeDoneIcon;
        QTest::newRow("6") << 6 << QStringLiteral("USB连接已断开") << UsbLostIcon;
        QTest::newRow("1") << 1 << QStringLiteral("警告") << WarningIcon;
        QTest::newRow("0") << 0 << QStringLiteral("警告") << WarningIcon;
        QTest::newRow("-1") << -1 << QStringLiteral("警告") << WarningIcon;
        QTest::newRow("7") << 7 << QStringLiteral("警告") << WarningIcon;
    }
    void titleAndIconByKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QColor, icon);
        QMsgBox box(nullptr, QStringLiteral("Message"), kind, MsgBoxYes, 0);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));

        QCOMPARE(box.windowTitle(), title);
        auto* titleLabel = box.findChild<QLabel*>(QStringLiteral("QWidget_Title_Label"));
        QVERIFY(titleLabel);
        QCOMPARE(titleLabel->text(), title);
        // The title label holds the title but stays hidden, as does the close button.
        QVERIFY(!titleLabel->isVisible());
        QVERIFY(!Button(box, QStringLiteral("QB_CloseDlg"))->isVisible());
        auto* iconLabel = box.findChild<QLabel*>(QStringLiteral("QMsg_ICON"));
        QVERIFY(iconLabel);
        // One pixel is enough, since each icon is a single colour.
        const QImage picture = iconLabel->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(picture.size(), IconSize);
        QCOMPARE(picture.pixelColor(0, 0), icon);
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("QMSG_content"))->text(), QStringLiteral("Message"));
    }

    void buttonsOfEachLayout_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("0") << 0 << QStringList{"QB_next:确定"};
        QTest::newRow("1") << 1 << QStringList{"QB_cancel:取消", "QB_next:确定"};
        // Layouts 2 and 9 show all three buttons with no text.
        QTest::newRow("2: as designed") << 2 << QStringList{"QB_skip:", "QB_cancel:", "QB_next:"};
        QTest::newRow("3") << 3 << QStringList{"QB_skip:忽略", "QB_cancel:取消", "QB_next:确定"};
        QTest::newRow("4") << 4 << QStringList{"QB_cancel:否", "QB_next:是"};
        QTest::newRow("5") << 5 << QStringList{"QB_skip:清空", "QB_cancel:默认", "QB_next:取消"};
        QTest::newRow("6") << 6 << QStringList{"QB_skip:退出"};
        QTest::newRow("9: as designed") << 9 << QStringList{"QB_skip:", "QB_cancel:", "QB_next:"};
    }
    void buttonsOfEachLayout()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, shown);
        QMsgBox box(nullptr, QStringLiteral("Message"), MsgBoxIconInfo, layout, 0);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(ShownButtons(box), shown);
    }

    void resultOfEachAnswer_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("answer");   // a button, or "close" for the frame's close button
        QTest::addColumn<int>("result");
        // In layouts 0 to 4, QB_next gives 1 and every other answer gives 0. Layout 5 maps clear
        // to 1, default to 2, and its cancel on QB_next to 0.
        QTest::newRow("0 yes") << 0 << "QB_next" << 1;
        QTest::newRow("0 close") << 0 << "close" << 0;
        QTest::newRow("1 yes") << 1 << "QB_next" << 1;
        QTest::newRow("1 cancel") << 1 << "QB_cancel" << 0;
        QTest::newRow("2 next") << 2 << "QB_next" << 1;
        QTest::newRow("2 skip") << 2 << "QB_skip" << 0;
        QTest::newRow("3 yes") << 3 << "QB_next" << 1;
        QTest::newRow("3 ignore") << 3 << "QB_skip" << 0;
        QTest::newRow("3 cancel") << 3 << "QB_cancel" << 0;
        QTest::newRow("4 yes") << 4 << "QB_next" << 1;
        QTest::newRow("4 no") << 4 << "QB_cancel" << 0;
        QTest::newRow("4 close") << 4 << "close" << 0;
        QTest::newRow("5 clear") << 5 << "QB_skip" << 1;
        QTest::newRow("5 default") << 5 << "QB_cancel" << 2;
        QTest::newRow("5 cancel") << 5 << "QB_next" << 0;
        QTest::newRow("5 close") << 5 << "close" << 0;
        QTest::newRow("6 quit") << 6 << "QB_skip" << 0;
    }
    void resultOfEachAnswer()
    {
        QFETCH(int, layout);
        QFETCH(QString, answer);
        QFETCH(int, result);
        bool clicked = false;
        const Outcome outcome = RunBox(MsgBoxIconWarning, layout, 0, [&](QMsgBox& box) {
            if (answer == QLatin1String("close")) {
                // close() reports whether the close went through, so clicked records that the box
                // accepted it.
                clicked = box.close();
                return;
            }
            QPushButton* button = Button(box, answer);
            // A missing or hidden button leaves clicked false and fails the row, since no user
            // could click it.
            clicked = button && button->isVisible();
            if (clicked)
                QTest::mouseClick(button, Qt::LeftButton);
        });
        QVERIFY(clicked);
        QVERIFY(!outcome.watchdogFired);
        QCOMPARE(outcome.result, result);
    }

    void closesByItself_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("0") << 0;
        QTest::newRow("4") << 4;
        QTest::newRow("5") << 5;
    }
    void closesByItself()
    {
        QFETCH(int, layout);
        // drive does nothing; the box closes itself after 200 ms with result 0, long before the
        // watchdog fires.
        const Outcome outcome = RunBox(MsgBoxIconError, layout, 200, [](QMsgBox&) {});
        QVERIFY(!outcome.watchdogFired);
        QCOMPARE(outcome.result, 0);
    }

    void keysThatAnswer_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("swallowKeyPresses");
        QTest::addColumn<int>("result");
        const int keypad = int(Qt::KeypadModifier);
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 0 << false << 1;
        // The keypad modifier is set because keypad Enter arrives with it.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 0 << false << 1;
        QTest::newRow("Return, presses swallowed") << int(Qt::Key_Return) << 0 << 4 << true << 1;
        QTest::newRow("keypad Enter, presses swallowed") << int(Qt::Key_Enter) << keypad << 4 << true << 1;
        // On layout 5 Return answers through QB_next, which there means cancel and gives 0.
        QTest::newRow("Return on layout 5: its next button") << int(Qt::Key_Return) << 0 << 5 << false << 0;
    }
    void keysThatAnswer()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, layout);
        QFETCH(bool, swallowKeyPresses);
        QFETCH(int, result);
        KeyPressSwallower swallower;
        // A filter on the application sees every key press before the box does.
        if (swallowKeyPresses)
            qApp->installEventFilter(&swallower);
        // The focus on the other button: the keys answer the box, not the focused button.
        const Outcome outcome = RunBox(MsgBoxIconWarning, layout, 0, [&](QMsgBox& box) {
            // Moving focus to cancel shows the keys answer the box itself: if Return clicked the
            // focused button, layout 4 would give 0 instead of 1.
            if (QPushButton* cancel = Button(box, QStringLiteral("QB_cancel")); cancel->isVisible())
                cancel->setFocus();
            QTest::keyClick(&box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        });
        // Removed before the checks, so a failing check cannot leave the filter swallowing keys in
        // later tests.
        qApp->removeEventFilter(&swallower);
        QVERIFY(!outcome.watchdogFired);
        QCOMPARE(outcome.result, result);
    }

    void escapeDoesNotClose()
    {
        bool openAfterEscape = false;
        const Outcome outcome = RunBox(MsgBoxIconWarning, MsgBoxYesNo, 0, [&](QMsgBox& box) {
            // Visibility is read right after Escape; the next button then answers, so RunBox
            // returns 1.
            QTest::keyClick(&box, Qt::Key_Escape);
            openAfterEscape = box.isVisible();
            QTest::mouseClick(Button(box, QStringLiteral("QB_next")), Qt::LeftButton);
        });
        QVERIFY(openAfterEscape);
        QVERIFY(!outcome.watchdogFired);
        QCOMPARE(outcome.result, 1);
    }

    void dragsOnlyByTheTopStrip_data()
    {
        QTest::addColumn<int>("pressY");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("moves");
        QTest::newRow("top row") << 0 << Qt::LeftButton << true;
        // The strip covers y from 0 to 24; y 25 is the first row outside it.
        QTest::newRow("last row of the strip") << 24 << Qt::LeftButton << true;
        QTest::newRow("first row below") << 25 << Qt::LeftButton << false;
        QTest::newRow("middle") << 100 << Qt::LeftButton << false;
        // The right button never drags, even inside the strip.
        QTest::newRow("right button in the strip") << 10 << Qt::RightButton << false;
    }
    void dragsOnlyByTheTopStrip()
    {
        QFETCH(int, pressY);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, moves);
        const QPoint step(40, 30);
        QPoint moved(-1, -1);
        QPoint movedAfterRelease(-1, -1);
        const Outcome outcome = RunBox(MsgBoxIconInfo, MsgBoxYes, 0, [&](QMsgBox& box) {
            // Moving to a known place first lets the drag be measured from start.
            box.move(200, 150);
            const QPoint start = box.pos();
            const QPoint press(50, pressY);
            // Where the window system has the press: the box's own area lies inside its frame.
            const QPoint pressGlobal = box.mapToGlobal(press);
            SendMouse(box, QEvent::MouseButtonPress, press, pressGlobal, button, button);
            SendMouse(box, QEvent::MouseMove, press + step, pressGlobal + step, Qt::NoButton, button);
            // Read while the button is still held; after the release, a further move of 2 * step
            // must not move the box, so movedAfterRelease equals moved.
            moved = box.pos() - start;
            SendMouse(box, QEvent::MouseButtonRelease, press + step, pressGlobal + step, button, Qt::NoButton);
            SendMouse(box, QEvent::MouseMove, press + 2 * step, pressGlobal + 2 * step, Qt::NoButton, button);
            movedAfterRelease = box.pos() - start;
            QTest::mouseClick(Button(box, QStringLiteral("QB_next")), Qt::LeftButton);
        });
        QVERIFY(!outcome.watchdogFired);
        QCOMPARE(moved, moves ? step : QPoint(0, 0));
        QCOMPARE(movedAfterRelease, moved);
    }

    void scalesWithTheFactor_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("boxSize");
        QTest::addColumn<QSize>("iconSize");
        // Sizes scale linearly from 340 by 200 and 48: at 1.5 that gives 510 by 300 and 72.
        QTest::newRow("1.0") << 1.0f << QSize(340, 200) << QSize(48, 48);
        // 1.15f is 1.14999998: 390.99... and 229.99... truncate.
        QTest::newRow("1.15") << 1.15f << QSize(390, 229) << QSize(55, 55);
        QTest::newRow("1.5") << 1.5f << QSize(510, 300) << QSize(72, 72);
    }
    void scalesWithTheFactor()
    {
        QFETCH(float, scale);
        QFETCH(QSize, boxSize);
        QFETCH(QSize, iconSize);
        ScaleFactor = scale;
        QMsgBox box(nullptr, QStringLiteral("Message"), MsgBoxIconInfo, MsgBoxYesCancel, 0);
        // The size is fixed through minimum and maximum before the box shows; the shown size must
        // match.
        QCOMPARE(box.minimumSize(), boxSize);
        QCOMPARE(box.maximumSize(), boxSize);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.size(), boxSize);
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("QMsg_ICON"))->pixmap(Qt::ReturnByValue).size(), iconSize);
    }

    // An opened notice returns at once, blocks the other windows while it
    // shows, and goes however it closes, leaving no window blocked.
    void openedNoticeBlocksUntilItGoes_data()
    {
        QTest::addColumn<int>("autoCloseMs");
        QTest::addColumn<QString>("closedBy");
        QTest::newRow("its own time") << 200 << QString();
        QTest::newRow("its button") << 0 << QStringLiteral("QB_next");
        QTest::newRow("Return") << 0 << QStringLiteral("Return");
    }
    void openedNoticeBlocksUntilItGoes()
    {
        QFETCH(int, autoCloseMs);
        QFETCH(QString, closedBy);
        QWidget window;
        window.show();
        // OpenMsgBox returns without waiting; the QPointer becomes null only when the box is
        // deleted, so !box means it went rather than merely hid.
        const QPointer<QMsgBox> box = OpenMsgBox(QStringLiteral("Notice"), MsgBoxIconUsbLost, MsgBoxYes, autoCloseMs);
        QVERIFY(box);
        QVERIFY(box->isVisible());
        // The box is the modal window, so the other window is blocked while it shows.
        QCOMPARE(QGuiApplication::modalWindow(), box->windowHandle());
        QApplication::setActiveWindow(box);
        if (closedBy == QLatin1String("Return"))
            QTest::keyClick(box.data(), Qt::Key_Return);
        else if (!closedBy.isEmpty())
            QTest::mouseClick(Button(*box, closedBy), Qt::LeftButton);
        // Waits up to WatchdogMs for the deletion; after that, no modal window may remain.
        QTRY_VERIFY_WITH_TIMEOUT(!box, WatchdogMs);
        QCOMPARE(QGuiApplication::modalWindow(), nullptr);
    }

    void answererReplacesTheDialog()
    {
        QString askedText;
        QVector<int> asked;
        // The answerer receives all four arguments, and its return value becomes ShowMsgBox's
        // result.
        SetMsgBoxAnswerer([&](const QString& text, int kind, int layout, int autoCloseMs) {
            askedText = text;
            asked = {kind, layout, autoCloseMs};
            return 7;
        });
        QCOMPARE(ShowMsgBox(QStringLiteral("Question?"), 1, 4, 2200), 7);
        QCOMPARE(askedText, QStringLiteral("Question?"));
        QCOMPARE(asked, (QVector<int>{1, 4, 2200}));
        // With an answerer set, OpenMsgBox opens no box and returns null, yet the answerer still
        // receives the text.
        QCOMPARE(OpenMsgBox(QStringLiteral("Notice"), 6, 0, 2200), nullptr);
        QCOMPARE(askedText, QStringLiteral("Notice"));
        // No modal widget is left behind by either call.
        QVERIFY(!QApplication::activeModalWidget());
    }
};

TAVRIK_TEST_MAIN(TestMsgBox)
#include "test_msg_box.moc"
