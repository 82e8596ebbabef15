// Committing an entry box: on focus-out, what was typed, or the unchanged
// value when nothing was; values outside the range, typed or from the image,
// are limited quietly.

#include "SpinSetup.h"
#include "controls/NumSpin.h"
#include "controls/QMsgBox.h"
#include "controls/ShowMsgBox.h"
#include "model/ToolSettings.h"
#include "support/MessageBoxWatch.h"
#include "support/TestMain.h"
#include "support/WheelInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <memory>

namespace {
// The upper limit for every wait on focus, selection and timed compares. Each wait returns as soon
// as its condition holds.
constexpr int WaitMs = 5000;

// The Attenuation rows show value 60 as "40%" and 50 as "50%", and they take a "%" suffix.
const SpinSetup Attenuation{SpinTypeMasterAttenuation, 0, 100, 1, 100, 20.0, Temp25C, QStringLiteral("%")};
const SpinSetup Plain{SpinTypePlain, 0, 100, 0, 0, 20.0};

// How a focused box is left, or not, through the window system.
enum class Leave { Background, Label, ButtonWithoutFocus, InsideTheBox, BoxThatTakesTheFocus, Close, WindowManager };
}
// Lets Leave be a column in a data table.
Q_DECLARE_METATYPE(Leave)

class TestNumSpinCommit : public QObject {
    Q_OBJECT
private slots:
    // Runs before every row. It swaps the tool's message box for an answerer that records
    // "text|icon" and returns 1 without showing anything. It then builds a window holding the box
    // and a line edit to move focus to.
    void init()
    {
        TempSetting = Temp25C;
        boxes_ = std::make_unique<testsupport::MessageBoxWatch>();
        warnings_.clear();
        SetMsgBoxAnswerer([this](const QString& text, int icon, int, int) {
            warnings_ << QStringLiteral("%1|%2").arg(text).arg(icon);
            return 1;
        });
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        box_ = new NumSpin(window_.get());
        other_ = new QLineEdit(window_.get());
        layout->addWidget(box_);
        layout->addWidget(other_);
        window_->show();
        window_->activateWindow();
        QApplication::setActiveWindow(window_.get());
        // Focus only lands in the active window, so every focus wait in a test depends on this.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    // Drops the answerer and restores the temperature captured at construction, so no row's
    // settings reach the next one.
    void cleanup()
    {
        window_.reset();
        boxes_.reset();
        SetMsgBoxAnswerer({});
        TempSetting = defaultTemp_;
    }

    void untouchedBoxCommitsItsValue_data()
    {
        QTest::addColumn<SpinSetup>("setup");
        QTest::addColumn<int>("value");

        // In cm and inch the shown text reads back as 49.
        QTest::newRow("cm") << StripCm << 48;
        QTest::newRow("inch") << StripInch << 48;
        QTest::newRow("ms") << StripMs << 48;
        // Channel volume values are tenths of a dB from -60 dB: 600 shows "0.0dB", 540 shows
        // "-6.0dB" and 435 shows "-16.5dB".
        QTest::newRow("channel volume") << ChannelVolume << 595;
    }
    void untouchedBoxCommitsItsValue()
    {
        QFETCH(SpinSetup, setup);
        QFETCH(int, value);
        configure(setup);
        box_->setSpinValue(value);
        const QString shown = box_->text();
        QSignalSpy clicked(box_, &NumSpin::spinClicked);
        QSignalSpy changed(box_, &NumSpin::spinValue_Changed);
        QSignalSpy focusOut(box_, &NumSpin::spinFocusOut);

        QVERIFY(focus(box_));
        // Focusing the box emits spinClicked once.
        QCOMPARE(clicked.count(), 1);
        // The text is selected some time after focusing, hence the timed compare.
        QTRY_COMPARE_WITH_TIMEOUT(selectedText(), shown, WaitMs);
        QVERIFY(focus(other_));

        // Leaving a box nobody typed in still commits once, with its own value.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), value);
        // The second argument carries Route. It stays -1 here; typedTextIsCommitted sets Route to
        // 2 and expects 2.
        QCOMPARE(changed.at(0).at(1).toInt(), -1);
        QCOMPARE(focusOut.count(), 1);
        QCOMPARE(box_->value(), value);
        QCOMPARE(box_->text(), shown);
    }

    void typedTextIsCommitted_data()
    {
        QTest::addColumn<SpinSetup>("setup");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("committed");
        QTest::addColumn<QString>("shown");

        QTest::newRow("channel volume") << ChannelVolume << 600 << "-6" << 540 << "-6.0dB";
        QTest::newRow("ms") << StripMs << 0 << "1" << 48 << "1.000";
        // Typing the shown text again is a new entry, read in the unit.
        QTest::newRow("cm retyped") << StripCm << 48 << "35" << 49 << "35";
        QTest::newRow("bass phase") << BassPhase << 20 << "90" << 65 << "90°";
        QTest::newRow("attenuation with suffix") << Attenuation << 100 << "50" << 50 << "50%";
    }
    void typedTextIsCommitted()
    {
        QFETCH(SpinSetup, setup);
        QFETCH(int, start);
        QFETCH(QString, typed);
        QFETCH(int, committed);
        QFETCH(QString, shown);
        configure(setup);
        box_->setSpinValue(start);
        // Set so the commit's second argument can be checked against a known Route.
        box_->Route = 2;
        QSignalSpy changed(box_, &NumSpin::spinValue_Changed);

        QVERIFY(typeInto(typed));
        QVERIFY(focus(other_));

        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), committed);
        QCOMPARE(changed.at(0).at(1).toInt(), 2);
        QCOMPARE(box_->value(), committed);
        QCOMPARE(box_->text(), shown);
        // Committing a typed value must raise no message box.
        QCOMPARE(boxes_->Seen(), QStringList());
    }

    // A text that does not read as a number (here a click that placed the
    // cursor in "-16.5dB" before -6 was typed) commits nothing: the box shows
    // its value again.
    void textThatIsNotANumberCommitsNothing_data()
    {
        QTest::addColumn<SpinSetup>("setup");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("cursor");   // -1: typed over the selected text
        QTest::addColumn<QString>("typed");   // empty: the Delete key
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");

        // Cursor position 4 is just after "-16.", so "-6" lands there and produces "-16.-65dB".
        QTest::newRow("-6 typed after the point of -16.5dB")
            << ChannelVolume << 435 << 4 << "-6" << "-16.-65dB" << "-16.5dB";
        QTest::newRow("a lone minus") << ChannelVolume << 435 << -1 << "-" << "-" << "-16.5dB";
        // The Delete key removes the whole selection, leaving an empty text.
        QTest::newRow("everything deleted") << StripMs << 48 << -1 << "" << "" << "1.000";
        QTest::newRow("a lone point before the suffix") << Attenuation << 60 << -1 << "." << ".%" << "40%";
    }
    void textThatIsNotANumberCommitsNothing()
    {
        QFETCH(SpinSetup, setup);
        QFETCH(int, start);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        configure(setup);
        box_->setSpinValue(start);
        QSignalSpy changed(box_, &NumSpin::spinValue_Changed);
        QSignalSpy focusOut(box_, &NumSpin::spinFocusOut);

        // With an empty string this only focuses and waits for the selection. The key that follows
        // then replaces the selection, or inserts at the cursor set next.
        QVERIFY(typeInto(QString()));
        if (cursor >= 0)
            box_->findChild<QLineEdit*>()->setCursorPosition(cursor);
        if (typed.isEmpty())
            QTest::keyClick(box_, Qt::Key_Delete);
        else
            QTest::keyClicks(box_, typed);
        QCOMPARE(box_->text(), text);
        QVERIFY(focus(other_));

        QCOMPARE(changed.count(), 0);
        QCOMPARE(focusOut.count(), 1);
        // The value stays at start and the shown text is put back.
        QCOMPARE(box_->value(), start);
        QCOMPARE(box_->text(), shown);
        QCOMPARE(boxes_->Seen(), QStringList());
    }

    // Where no window steps the box, the toolkit's Up, Down and wheel step
    // it by its single step from the value of the typed text, read in the
    // box's unit.
    void toolkitStepsFromTheTypedText_data()
    {
        QTest::addColumn<SpinSetup>("setup");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("notches");   // 0: the Up key, else wheel notches
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("committed");

        // Typed 30 is value 70. Up steps it to 71, shown as 29%, and the wheel down steps it to
        // 69, shown as 31%.
        QTest::newRow("attenuation, Up after 30") << Attenuation << 100 << "30" << 0 << "29%" << 71;
        QTest::newRow("attenuation, wheel down after 30") << Attenuation << 100 << "30" << -1 << "31%" << 69;
        // Typed -6 dB is 540, and one notch up gives 550, shown as "-5.0dB".
        QTest::newRow("channel volume, wheel up after -6") << ChannelVolume << 600 << "-6" << 1 << "-5.0dB" << 550;
    }
    void toolkitStepsFromTheTypedText()
    {
        QFETCH(SpinSetup, setup);
        QFETCH(int, start);
        QFETCH(QString, typed);
        QFETCH(int, notches);
        QFETCH(QString, shown);
        QFETCH(int, committed);
        configure(setup);
        box_->setSpinValue(start);
        QSignalSpy changed(box_, &NumSpin::spinValue_Changed);

        QVERIFY(typeInto(typed));
        if (notches == 0) {
            QTest::keyClick(box_, Qt::Key_Up);
        } else {
            testsupport::WheelNotch(box_, notches);
        }
        QCOMPARE(box_->text(), shown);
        // Reported as it is made, with the box still focused.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), committed);
        QVERIFY(focus(other_));

        // Any further commit made on focus-out carries the same value, so leaving never commits a
        // different one.
        for (const QList<QVariant>& call : changed)
            QCOMPARE(call.at(0).toInt(), committed);
        QCOMPARE(box_->text(), shown);
    }

    // After "35" is typed and committed as 49, a refresh to 48 shows that same "35". The next
    // focus in and out must commit the refreshed 48 rather than read "35" back as 49.
    void refreshAfterTypingIsNotReadBack()
    {
        configure(StripCm);
        box_->setSpinValue(48);
        QVERIFY(typeInto(QStringLiteral("35")));
        QVERIFY(focus(other_));
        QCOMPARE(box_->value(), 49);

        // 48 shows the same "35" as 49 does.
        box_->setSpinValue(48);
        QSignalSpy changed(box_, &NumSpin::spinValue_Changed);
        QVERIFY(focus(box_));
        QVERIFY(focus(other_));

        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 48);
    }

    // Typed values outside the range are committed limited, at once, with no box.
    void typedValueOutsideTheRangeIsLimitedQuietly_data()
    {
        QTest::addColumn<SpinSetup>("setup");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("committed");

        // 3 dB is above 0 dB, the top, so it commits 600. Below the minimum, the EQ frequency
        // limits to 20, Plain to 0 and ms to 0. Above the maximum, cm limits to 259.
        QTest::newRow("channel volume above") << ChannelVolume << "3" << 600;
        QTest::newRow("EQ freq below") << EQFreq << "5" << 20;
        QTest::newRow("type without a name") << Plain << "-5" << 0;
        QTest::newRow("cm limits itself") << StripCm << "500" << 259;
        QTest::newRow("ms limits itself") << StripMs << "-1" << 0;
    }
    void typedValueOutsideTheRangeIsLimitedQuietly()
    {
        QFETCH(SpinSetup, setup);
        QFETCH(QString, typed);
        QFETCH(int, committed);
        configure(setup);
        box_->setSpinValue(setup.min + 1);
        QSignalSpy changed(box_, &NumSpin::spinValue_Changed);

        QVERIFY(typeInto(typed));
        // The focus result is checked only after Seen, so a failure names any message box that
        // appeared instead of reporting just the failed focus.
        const bool left = focus(other_);

        QCOMPARE(boxes_->Seen(), QStringList());
        QVERIFY(left);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), committed);
        QCOMPARE(box_->value(), committed);
    }

    // A refresh beyond the range shows the value limited and warns once, in
    // the tool's box that waits for nobody; the limited value is no edit, so
    // a focus in and out commits nothing, and a typed value is committed.
    void refreshOutsideTheRangeIsLimitedAndWarned_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shownValue");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("committed");

        // 700 is limited to 600 ("0.0dB") and -5 to 0 ("-60.0dB"). Neither limited value is
        // committed unless something is typed.
        QTest::newRow("above, focus and leave") << 700 << 600 << "0.0dB" << QString() << QList<int>{};
        QTest::newRow("below, focus and leave") << -5 << 0 << "-60.0dB" << QString() << QList<int>{};
        QTest::newRow("above, typed -6") << 700 << 600 << "0.0dB" << "-6" << QList<int>{540};
    }
    void refreshOutsideTheRangeIsLimitedAndWarned()
    {
        QFETCH(int, value);
        QFETCH(int, shownValue);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QList<int>, committed);
        configure(ChannelVolume);
        box_->setSpinValue(300);
        QSignalSpy changed(box_, &NumSpin::spinValue_Changed);
        // A second box in its own window, so one refresh can warn about two boxes.
        QWidget second;
        NumSpin other(&second);
        Configure(other, ChannelVolume);

        // One refresh sets both boxes, and this one twice.
        box_->setSpinValue(value);
        other.setSpinValue(800);
        box_->setSpinValue(value);

        QCOMPARE(box_->value(), shownValue);
        QCOMPARE(box_->text(), shown);
        QCOMPARE(changed.count(), 0);
        // The warning is deferred: nothing right after the refresh, then one entry listing this
        // box's value and the other box's 800 on two lines. The repeated setSpinValue adds no
        // third line.
        QCOMPARE(warnings_, QStringList());
        const QString expected = QStringLiteral("通道音量Pos数据错误：%1\n通道音量Pos数据错误：800|%2").arg(value).arg(MsgBoxIconWarning);
        QTRY_COMPARE(warnings_, QStringList{expected});

        if (typed.isEmpty())
            QVERIFY(focus(box_));
        else
            QVERIFY(typeInto(typed));
        QVERIFY(focus(other_));
        QList<int> values;
        for (const QList<QVariant>& call : changed)
            values << call.at(0).toInt();
        QCOMPARE(values, committed);
        QCOMPARE(boxes_->Seen(), QStringList());
        // Focusing, typing and leaving raise no further warning.
        QCOMPARE(warnings_.size(), 1);
    }

    // A press elsewhere in the window that moves no focus, or the window
    // going, leaves the box: what was typed is committed once, before the
    // press reaches what was pressed.
    void leavingWithoutAFocusChangeCommits_data()
    {
        QTest::addColumn<Leave>("leave");
        QTest::addColumn<bool>("committed");
        QTest::newRow("press on the background") << Leave::Background << true;
        QTest::newRow("press on a label") << Leave::Label << true;
        QTest::newRow("press on a button that takes no focus") << Leave::ButtonWithoutFocus << true;
        QTest::newRow("press inside the box") << Leave::InsideTheBox << false;
        QTest::newRow("press on a box that takes the focus") << Leave::BoxThatTakesTheFocus << true;
        QTest::newRow("window closed") << Leave::Close << true;
        QTest::newRow("window manager's close") << Leave::WindowManager << true;
    }
    void leavingWithoutAFocusChangeCommits()
    {
        QFETCH(Leave, leave);
        QFETCH(bool, committed);
        auto* label = new QLabel(QStringLiteral("Gain"), window_.get());
        auto* button = new QPushButton(QStringLiteral("Mute"), window_.get());
        button->setFocusPolicy(Qt::NoFocus);
        window_->layout()->addWidget(label);
        window_->layout()->addWidget(button);
        // Waits until the new label and button are shown and laid out, so pressing at their
        // centres hits them.
        QVERIFY(QTest::qWaitFor([&] { return button->isVisible(); }, WaitMs));
        configure(ChannelVolume);
        box_->setSpinValue(300);
        QVERIFY(typeInto(QStringLiteral("-6")));
        QStringList order;
        // Context for the lambdas below. It is destroyed at the end of the row, disconnecting them
        // before the locals they capture by reference go away.
        const QObject listening;
        // Records commits and button presses in one list, so their order can be checked.
        connect(box_, &NumSpin::spinValue_Changed, &listening, [&](int value) { order << QString::number(value); });
        connect(button, &QPushButton::pressed, &listening, [&] { order << QStringLiteral("pressed"); });

        QWindow* window = window_->windowHandle();
        const auto pressOn = [&](QWidget* w) {
            // The click goes through the QWindow, as input from the window system would, at the
            // widget's centre mapped into window coordinates.
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, w->mapTo(window_.get(), w->rect().center()));
        };
        switch (leave) {
        case Leave::Background: {
            const QPoint corner(1, 1);
            // The corner must have no child widget, so the press lands on the background.
            QVERIFY(!window_->childAt(corner));
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, corner);
            break;
        }
        case Leave::Label:
            pressOn(label);
            break;
        case Leave::ButtonWithoutFocus:
            pressOn(button);
            break;
        case Leave::InsideTheBox:
            pressOn(box_);
            break;
        case Leave::BoxThatTakesTheFocus:
            pressOn(other_);
            break;
        case Leave::Close:
            window_->close();
            break;
        case Leave::WindowManager: {
            QCloseEvent close;
            // Sends the close straight to the QWindow, as the window manager would.
            QCoreApplication::sendEvent(window, &close);
            break;
        }
        }

        // The commit, 540 for typed -6, must come before "pressed". The box keeps its focus only
        // in the row that commits nothing.
        QStringList expected;
        if (committed)
            expected << QStringLiteral("540");
        if (leave == Leave::ButtonWithoutFocus)
            expected << QStringLiteral("pressed");
        QCOMPARE(order, expected);
        QCOMPARE(box_->hasFocus(), !committed);
    }

    // Activating another window commits the untouched value 300. When the window comes back, the
    // box no longer has focus.
    void deactivatedWindowCommitsAndDropsTheFocus()
    {
        configure(ChannelVolume);
        box_->setSpinValue(300);
        QVERIFY(focus(box_));
        QSignalSpy changed(box_, &NumSpin::spinValue_Changed);

        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QApplication::setActiveWindow(&elsewhere);
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, WaitMs);
        QCOMPARE(changed.at(0).at(0).toInt(), 300);

        window_->activateWindow();
        QApplication::setActiveWindow(window_.get());
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QVERIFY(!box_->hasFocus());
    }

    // An owner that moves the focus while it takes the committed value (as
    // one that opens a window would) gets the value once.
    void ownerThatTakesTheFocusGetsOneCommit()
    {
        configure(ChannelVolume);
        box_->setSpinValue(300);
        QVERIFY(typeInto(QStringLiteral("3")));
        // Moves focus away while the commit is being handled.
        connect(box_, &NumSpin::spinValue_Changed, other_, [this] { other_->setFocus(); });
        QSignalSpy changed(box_, &NumSpin::spinValue_Changed);
        QSignalSpy focusOut(box_, &NumSpin::spinFocusOut);

        // As the main window's Return key does.
        box_->submitValue();

        QVERIFY(!box_->hasFocus());
        QCOMPARE(focusOut.count(), 1);
        QCOMPARE(changed.count(), 1);
        // Typed 3 dB is limited to 600, and the focus move inside the handler causes neither a
        // second commit nor a second focus-out.
        QCOMPARE(changed.at(0).at(0).toInt(), 600);
    }

private:
    void configure(const SpinSetup& s) { Configure(*box_, s); }
    // Focus can change asynchronously through the window system, so this waits for it and returns
    // false on timeout.
    static bool focus(QWidget* w)
    {
        w->setFocus();
        return QTest::qWaitFor([w] { return w->hasFocus(); }, WaitMs);
    }
    // The text box inside NumSpin is found as a child QLineEdit.
    QString selectedText() const { return box_->findChild<QLineEdit*>()->selectedText(); }
    // Focuses the box, waits for its text to be selected and types over it.
    bool typeInto(const QString& typed)
    {
        if (!focus(box_))
            return false;
        QLineEdit* edit = box_->findChild<QLineEdit*>();
        // Typing before the box selects its text would insert rather than replace, so this waits
        // for the selection.
        if (!QTest::qWaitFor([edit] { return edit->hasSelectedText(); }, WaitMs))
            return false;
        QTest::keyClicks(box_, typed);
        return true;
    }

    // Captured when the object is built, before any init changes TempSetting, and restored by
    // cleanup.
    const int defaultTemp_ = TempSetting;
    std::unique_ptr<testsupport::MessageBoxWatch> boxes_;
    QStringList warnings_;   // "text|icon" of each of the tool's message boxes
    std::unique_ptr<QWidget> window_;
    // Owned by window_ through the widget parent, so window_.reset() in cleanup destroys it.
    NumSpin* box_ = nullptr;
    QLineEdit* other_ = nullptr;
};

TAVRIK_TEST_MAIN(TestNumSpinCommit)
#include "test_numspin_commit.moc"
