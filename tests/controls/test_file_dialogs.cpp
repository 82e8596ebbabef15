#include "controls/FileDialogs.h"

#include "support/TestMain.h"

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
        QTest::newRow("typed without extension") << single << "/tmp/My Car" << "/tmp/My Car.vxis";
        QTest::newRow("typed with the extension") << single << "/tmp/My Car.vxis" << "/tmp/My Car.vxis";
        QTest::newRow("typed with another extension") << single << "/tmp/car.bak" << "/tmp/car.bak";
        QTest::newRow("cancelled") << single << "" << "";
        QTest::newRow("first of several filters") << "files(*.bin);;All files (*.*)" << "/tmp/fw" << "/tmp/fw.bin";
        QTest::newRow("any file") << "All files (*.*)" << "/tmp/fw" << "/tmp/fw";
    }
    void saveCompletesTheExtension()
    {
        QFETCH(QString, filter);
        QFETCH(QString, answer);
        QFETCH(QString, path);
        FileDialogRequest seen{FileDialogKind::Open, {}, {}, {}};
        SetFileDialogAnswerer([&](const FileDialogRequest& request) {
            seen = request;
            return answer;
        });
        QCOMPARE(ChooseSaveFile(nullptr, QStringLiteral("Save"), QStringLiteral("/tmp"), filter), path);
        QCOMPARE(seen.kind, FileDialogKind::Save);
        QCOMPARE(seen.folder, QStringLiteral("/tmp"));
        QCOMPARE(seen.filter, filter);
    }

    void openTakesThePathAsChosen()
    {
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
