// The warning box of the entry boxes, and the answerer tests put in its place.

#include "controls/WarningBox.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

namespace {
// How often the timer below looks for the message box while ShowWarningBox is still running.
constexpr int PollMs = 10;

// Returns the first visible QMessageBox among the top-level windows, or null; the real warning box
// has no parent, so it is found here.
QMessageBox* VisibleMessageBox()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    }
    return nullptr;
}
}

class TestNumSpinWarningBox : public QObject {
    Q_OBJECT
private slots:
    // An empty answerer puts the real box back for the next test.
    void cleanup() { SetWarningBoxAnswerer({}); }

    void answererReplacesTheBox()
    {
        QStringList seen;
        bool boxShown = true;
        SetWarningBoxAnswerer([&](const QString& title, const QString& text) {
            seen << title << text;
            // Records whether any message box is on screen while the answerer runs; the test
            // expects none.
            boxShown = VisibleMessageBox() != nullptr;
        });

        ShowWarningBox(QStringLiteral("警告"), QStringLiteral("延时Pos数据错误：999"));

        QCOMPARE(seen, (QStringList{QStringLiteral("警告"), QStringLiteral("延时Pos数据错误：999")}));
        QVERIFY(!boxShown);
    }

    void realBoxIsAModalWarningWithYes()
    {
        // Setting an answerer and then an empty one checks that clearing it, not only never
        // setting it, brings back the real box.
        SetWarningBoxAnswerer([](const QString&, const QString&) {});
        SetWarningBoxAnswerer({});
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        bool hasParent = true;
        bool hasDefault = true;
        bool modal = false;
        QTimer poll;
        // Fires from the event loop the modal box runs, reads the box, then presses Yes so that
        // ShowWarningBox can return.
        connect(&poll, &QTimer::timeout, this, [&] {
            QMessageBox* box = VisibleMessageBox();
            if (!box)
                return;
            // Stopped first, so no later tick reads the box again while it closes.
            poll.stop();
            icon = box->icon();
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            hasParent = box->parentWidget() != nullptr;
            hasDefault = box->defaultButton() != nullptr;
            modal = QApplication::activeModalWidget() == box;
            box->button(QMessageBox::Yes)->click();
        });
        poll.start(PollMs);

        ShowWarningBox(QStringLiteral("警告"), QStringLiteral("通道音量Pos数据错误：700"));

        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(title, QStringLiteral("警告"));
        QCOMPARE(text, QStringLiteral("通道音量Pos数据错误：700"));
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Yes));
        QVERIFY(!hasParent);
        QVERIFY(!hasDefault);
        QVERIFY(modal);
    }
};

TAVRIK_TEST_MAIN(TestNumSpinWarningBox)
#include "test_numspin_warningbox.moc"
