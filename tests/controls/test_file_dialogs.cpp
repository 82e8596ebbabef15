/*
 * Tests ChooseSaveFile and ChooseOpenFile in two ways. One way sets an answerer with
 * SetFileDialogAnswerer, which stands in for the dialog and records the request it is given. The
 * other lets the toolkit's own save dialog run, driven by a SaveDialogUser timer that types a name
 * and answers any replace question. cleanup clears the answerer after each test so the next one
 * sees the real dialog. The save rows show the extension from the first filter's pattern being
 * added when the chosen name does not already end in it.
 */
#include "controls/FileDialogs.h"

#include "support/TestMain.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {
const QString SingleFilter = QStringLiteral("Config Files (*.vxis)");

// The user at the toolkit's own save dialog: types a name and accepts it,
// answers a replace question if one comes, and gives up on a dialog that
// is still open after that.
class SaveDialogUser {
public:
    // The timer starts here and polls every 10 ms for as long as the object lives, so it must
    // exist before ChooseSaveFile blocks inside the dialog's loop.
    SaveDialogUser(const QString& typed, QMessageBox::StandardButton answer) : typed_(typed), answer_(answer)
    {
        poll_.setInterval(PollMs);
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start();
    }
    // The text of every replace question seen, in order; the test compares this list with the one
    // it expects.
    QStringList questions;

private:
    static constexpr int PollMs = 10;

    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // The message box is checked first, because while the question is modal the file dialog is
        // still open beneath it.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            questions << box->text();
            box->button(answer_)->click();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return;
        // Finding the dialog still open after the name was typed (for example, after answering No)
        // means a reject is needed; otherwise ChooseSaveFile would never return.
        if (typedIn_) {
            dialog->reject();
            return;
        }
        typedIn_ = true;
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed_);
        // Queued: the question runs a loop of its own, outside this timer's call.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    }

    QString typed_;
    QMessageBox::StandardButton answer_;
    bool typedIn_ = false;
    QTimer poll_;
};
}

class TestFileDialogs : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { SetFileDialogAnswerer({}); }

    void saveCompletesTheExtension_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("path");
        const QString single = QStringLiteral("Config Files (*.vxis)");
        // "Car v1.2" gets ".vxis" because its last suffix is "2"; "car.bak" becomes
        // "car.bak.vxis"; a name in capitals is kept as typed; an empty answer stays empty.
        QTest::newRow("typed without extension") << single << "/tmp/My Car" << "/tmp/My Car.vxis";
        QTest::newRow("typed with the extension") << single << "/tmp/My Car.vxis" << "/tmp/My Car.vxis";
        QTest::newRow("typed in capitals") << single << "/tmp/My Car.VXIS" << "/tmp/My Car.VXIS";
        QTest::newRow("typed with another dot") << single << "/tmp/Car v1.2" << "/tmp/Car v1.2.vxis";
        QTest::newRow("typed with another extension") << single << "/tmp/car.bak" << "/tmp/car.bak.vxis";
        QTest::newRow("cancelled") << single << "" << "";
        // With several filters, the first one's pattern supplies the extension; "*.*" supplies
        // none, so "fw" stays bare.
        QTest::newRow("first of several filters") << "files(*.bin);;All files (*.*)" << "/tmp/fw" << "/tmp/fw.bin";
        QTest::newRow("any file") << "All files (*.*)" << "/tmp/fw" << "/tmp/fw";
    }
    void saveCompletesTheExtension()
    {
        QFETCH(QString, filter);
        QFETCH(QString, answer);
        QFETCH(QString, path);
        // seen starts as an Open request, so the Save check below proves the answerer was actually
        // called.
        FileDialogRequest seen{FileDialogKind::Open, {}, {}, {}};
        SetFileDialogAnswerer([&](const FileDialogRequest& request) {
            seen = request;
            return answer;
        });
        // Besides the completed path, the folder and filter must reach the answerer unchanged.
        QCOMPARE(ChooseSaveFile(nullptr, QStringLiteral("Save"), QStringLiteral("/tmp"), filter), path);
        QCOMPARE(seen.kind, FileDialogKind::Save);
        QCOMPARE(seen.folder, QStringLiteral("/tmp"));
        QCOMPARE(seen.filter, filter);
    }

    // The dialog asks before it replaces the file that will be written, the
    // name completed as the tool completes it.
    void saveDialogAsksForTheCompletedName_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("name without extension, replaced")
            << "My Car.vxis" << "My Car" << int(QMessageBox::Yes) << "My Car.vxis" << "My Car.vxis";
        QTest::newRow("name with another dot, replaced")
            << "Car v1.2.vxis" << "Car v1.2" << int(QMessageBox::Yes) << "Car v1.2.vxis" << "Car v1.2.vxis";
        QTest::newRow("whole name, kept") << "My Car.vxis" << "My Car.vxis" << int(QMessageBox::No) << "My Car.vxis"
                                         << "";
        QTest::newRow("new name") << "" << "New Car" << int(QMessageBox::Yes) << "" << "New Car.vxis";
    }
    void saveDialogAsksForTheCompletedName()
    {
        QFETCH(QString, existing);
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, asked);
        QFETCH(QString, chosen);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray kept("kept");
        // Only rows with an existing name create a file, so the "new name" row expects no
        // question.
        if (!existing.isEmpty()) {
            QFile file(folder.filePath(existing));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kept);
        }
        SaveDialogUser user(typed, QMessageBox::StandardButton(answer));

        const QString path = ChooseSaveFile(nullptr, QStringLiteral("Save"), folder.path(), SingleFilter);

        // The expected question uses QFileDialog's own translated text with the completed name, so
        // it matches whichever translation is loaded.
        const QStringList questions =
            asked.isEmpty() ? QStringList()
                            : QStringList{QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(asked)};
        QCOMPARE(user.questions, questions);
        // In the "whole name, kept" row the answer is No; the dialog stays open, SaveDialogUser
        // rejects it, and the path comes back empty.
        QCOMPARE(path, chosen.isEmpty() ? QString() : folder.filePath(chosen));
    }

    void openTakesThePathAsChosen()
    {
        // The answerer returns a path only for Open requests, so a match also proves that
        // ChooseOpenFile asks with the Open kind and adds no extension.
        SetFileDialogAnswerer([](const FileDialogRequest& request) {
            return request.kind == FileDialogKind::Open ? QStringLiteral("/tmp/My Car") : QString();
        });
        QCOMPARE(ChooseOpenFile(nullptr, QStringLiteral("Open"), QStringLiteral("/"),
                                QStringLiteral("Config Files (*.vxis)")),
                 QStringLiteral("/tmp/My Car"));
    }
};

TAVRIK_TEST_MAIN(TestFileDialogs)
#include "test_file_dialogs.moc"
