// While KeySwallowFlag is set, Return, Enter and Escape never reach a window,
// so no dialog closes or accepts through them; the toolkit's file dialogs,
// menus and message boxes, and their popups, keep them. The application's
// filter sees a key first for the window, then for the widget it goes to:
// both ways are driven.

#include "StepFilter.h"
#include "support/TestMain.h"
#include "model/Selection.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace {
// Kind picks what a row shows; Path picks whether the key goes to the focus widget or to the
// native window.
enum class Kind { Plain, DefaultButton, File, Message, Menu, FileCompleter };
enum class Path { Widget, Window };

constexpr int WaitMs = 5000;

// What a row shows, and the part of it that the key should close.
struct Scene {
    // top owns everything built; closing is the widget the key should hide, and it stays null when
    // the window never became active.
    std::unique_ptr<QWidget> top;
    QWidget* closing = nullptr;
};

// Returns false if the window is not active within WaitMs.
bool ShowActive(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window, WaitMs);
}

std::unique_ptr<QFileDialog> NewFileDialog()
{
    // Without a native dialog the file dialog is a Qt widget, so its keys pass through the
    // application's filter.
    auto dialog = std::make_unique<QFileDialog>();
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    return dialog;
}

Scene Build(Kind kind)
{
    Scene scene;
    switch (kind) {
    case Kind::Plain:
        scene.top = std::make_unique<QDialog>();
        break;
    case Kind::DefaultButton: {
        scene.top = std::make_unique<QDialog>();
        auto* ok = new QPushButton(QStringLiteral("OK"), scene.top.get());
        ok->setDefault(true);
        // A default button that accepts the dialog, so a Return or Enter that reached it would
        // close the dialog.
        QObject::connect(ok, &QPushButton::clicked, static_cast<QDialog*>(scene.top.get()), &QDialog::accept);
        break;
    }
    case Kind::File:
        scene.top = NewFileDialog();
        break;
    case Kind::Message:
        scene.top = std::make_unique<QMessageBox>(QMessageBox::Information, QStringLiteral("Title"),
                                                  QStringLiteral("Text"), QMessageBox::Ok);
        break;
    case Kind::Menu: {
        auto menu = std::make_unique<QMenu>();
        menu->addAction(QStringLiteral("Item"));
        // The menu is popped up without ShowActive and returned early; strayKeys waits for it to
        // become visible.
        menu->popup(QPoint());
        scene.closing = menu.get();
        scene.top = std::move(menu);
        return scene;
    }
    case Kind::FileCompleter: {
        scene.top = NewFileDialog();
        auto* edit = new QLineEdit(scene.top.get());
        auto* completer = new QCompleter(QStringList{QStringLiteral("alpha"), QStringLiteral("alpine")}, edit);
        edit->setCompleter(completer);
        // The dialog must be active before the line edit can take focus; if it never does, closing
        // stays null and the test fails.
        if (!ShowActive(scene.top.get()))
            return scene;
        edit->setFocus();
        // The prefix matches both entries, so the popup has items and opens; the popup, not the
        // dialog, is what Escape should close.
        completer->setCompletionPrefix(QStringLiteral("al"));
        completer->complete();
        scene.closing = completer->popup();
        return scene;
    }
    }
    // For the remaining kinds the top window itself is what the key should close.
    scene.closing = scene.top.get();
    if (!ShowActive(scene.top.get()))
        scene.closing = nullptr;
    return scene;
}
}
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Path)

class TestStrayKeys : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { KeySwallowFlag = 1; }

    void strayKeys_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("swallowFlag");
        QTest::addColumn<bool>("closes");

        const int escape = Qt::Key_Escape;
        QTest::newRow("dialog, Escape") << Kind::Plain << escape << 1 << false;
        // Only with the flag set do the plain and default-button dialogs keep their keys; the file
        // dialog, message box, menu and completer rows expect a close even with the flag set.
        QTest::newRow("dialog, Escape, flag clear") << Kind::Plain << escape << 0 << true;
        QTest::newRow("default button, Return") << Kind::DefaultButton << int(Qt::Key_Return) << 1 << false;
        QTest::newRow("default button, keypad Enter") << Kind::DefaultButton << int(Qt::Key_Enter) << 1 << false;
        QTest::newRow("default button, Return, flag clear") << Kind::DefaultButton << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("file dialog, Escape") << Kind::File << escape << 1 << true;
        QTest::newRow("message box, Escape") << Kind::Message << escape << 1 << true;
        QTest::newRow("menu, Escape") << Kind::Menu << escape << 1 << true;
        QTest::newRow("file dialog's completer, Escape") << Kind::FileCompleter << escape << 1 << true;
    }
    void strayKeys()
    {
        QFETCH(Kind, kind);
        QFETCH(int, key);
        QFETCH(int, swallowFlag);
        QFETCH(bool, closes);

        for (const Path path : {Path::Widget, Path::Window}) {
            // Each path rebuilds the scene and resets the flag, so the second pass does not see a
            // window the first pass closed.
            KeySwallowFlag = Byte(swallowFlag);
            // Declared before the scene, so the scene's windows are destroyed while the filter
            // still exists.
            StepFilter filter({}, FocusListLayout{});
            Scene scene = Build(kind);
            QVERIFY(scene.closing);
            QTRY_VERIFY_WITH_TIMEOUT(scene.closing->isVisible(), WaitMs);

            if (path == Path::Widget) {
                QWidget* focus = scene.closing->focusWidget();
                // Widget path: the key goes to the focused widget, or to closing itself if nothing
                // has focus.
                QTest::keyClick(focus ? focus : scene.closing, Qt::Key(key));
            } else {
                // Window path: the key goes through the native window.
                QTest::keyClick(scene.closing->windowHandle(), Qt::Key(key));
            }

            // The message names the path that failed.
            QVERIFY2(scene.closing->isVisible() != closes, path == Path::Widget ? "to the widget" : "to the window");
        }
    }
};

TAVRIK_TEST_MAIN(TestStrayKeys)
#include "test_stray_keys.moc"
