// The main window's shell: its form and scaling, the title-row drag, the
// background of each language, the language change, the default-data file
// and closing.

#include "WindowFixture.h"
#include "skin/SkinPictures.h"
#include "support/TestMain.h"

#include "controls/ComBoxBtn.h"
#include "controls/SetLanguage.h"
#include "controls/myPushButton.h"
#include "mainwindow/DefaultDataFile.h"
#include "model/TextHelpers.h"
#include "model/ProgramImages.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

using namespace testsupport;

Q_DECLARE_METATYPE(QRect)

namespace {
// The exit code the guard timer gives the loop; it differs from 0, so a close that never ends the
// loop fails the comparison in closeFadesOutAndFreesTheProcessor.
constexpr int ExitTimeoutMs = 30000;
constexpr int LoopTimedOut = 99;

// One widget's design-time rectangle at scale 1.0; formPlaces scales it and compares it with where
// the window put the widget.
struct FormPlace {
    const char* name;
    QRect design;
    bool sizedByForm;   // picture buttons take their picture's size instead
};

const FormPlace FormPlaces[] = {
    {"btnMenu_Close", {1194, 3, 20, 20}, true},    {"btnMenu_Min", {1170, 3, 20, 20}, true},
    {"QOutputEQ_Map", {10, 292, 1162, 229}, true}, {"QB_Reset_map", {860, 0, 66, 24}, true},
    {"QBtn_RL_Link", {940, 0, 64, 24}, false},     {"QBtn_EQ_Reset", {1060, 600, 50, 24}, true},
    {"QBtn_EQ_Bypass", {1060, 650, 55, 41}, false}, {"QLabel_CurEffName", {420, 2, 321, 21}, true},
    {"QCom_InputSource", {1137, 40, 71, 22}, false}, {"QBtn_LinkUSB", {330, 5, 75, 23}, false},
    {"QB_File_Menu", {210, 5, 50, 18}, true},       {"QB_Option_Menu", {270, 5, 50, 18}, true},
    {"QBtn_PEQ_GEQ", {1170, 690, 55, 41}, false},  {"QBtn_Mixer", {1020, 0, 64, 24}, true},
    {"QBtn_Link12", {333, 84, 41, 23}, false},     {"QBtn_Link34", {682, 84, 41, 23}, false},
    {"QBtn_Link56", {1030, 84, 41, 23}, false},    {"widget_eq", {160, 523, 910, 206}, true},
};

// Scales x, y, width and height separately through Scaled, so the expected size is Scaled of the
// design size, not the distance between two scaled corners.
QRect ScaledRect(const QRect& r)
{
    return {Scaled(r.x()), Scaled(r.y()), Scaled(r.width()), Scaled(r.height())};
}

// Sends the event straight to the window with local and global positions filled in; a move carries
// no changing button but keeps Left in buttons, so the window sees it as a drag.
void SendMouse(QWidget* window, QEvent::Type type, const QPoint& local, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, window->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

// A place where the two backgrounds differ and no child widget covers the window.
QPoint PlaceWhereBackgroundsDiffer(QWidget* window, const QImage& a, const QImage& b)
{
    // Scans row by row and returns the first pixel where the pictures differ and childAt finds no
    // child, so a grab of the window shows the background there; (-1, -1) means none was found.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            const QPoint p(x, y);
            if (window->childAt(p) == nullptr)
                return p;
        }
    return {-1, -1};
}
}

class TestMainWindowShell : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;

private slots:
    // Every test starts at scale 1.0 in Chinese with a fresh fixture, and sets its own scale or
    // language before it opens the window.
    void init()
    {
        ScaleFactor = 1.0f;
        CurLanguage = LanguageChinese;
        SetLanguage::instance()->setLanguage(LanguageChinese);
        fx_ = std::make_unique<WindowFixture>();
    }
    void cleanup()
    {
        // The window is destroyed before the scale is restored.
        fx_.reset();
        ScaleFactor = 1.0f;
    }

    void formPlaces_data()
    {
        QTest::addColumn<float>("scale");
        QTest::newRow("1.0") << 1.0f;
        QTest::newRow("1.15") << 1.15f;
    }
    void formPlaces()
    {
        QFETCH(float, scale);
        ScaleFactor = scale;
        fx_->Open();
        // Every position is checked at both scales; a size is checked only where sizedByForm is
        // set.
        for (const FormPlace& place : FormPlaces) {
            const QWidget* widget = fx_->Child<QWidget>(place.name);
            QVERIFY2(widget, place.name);
            const QRect expected = ScaledRect(place.design);
            QCOMPARE(widget->pos(), expected.topLeft());
            if (place.sizedByForm)
                QCOMPARE(widget->size(), expected.size());
        }
        // These four widgets sit in the form but start hidden.
        for (const char* hidden : {"QBtn_RL_Link", "QB_Reset_map", "QBtn_Mixer", "QBtn_PEQ_GEQ"})
            QVERIFY2(fx_->Child<QWidget>(hidden)->isHidden(), hidden);
    }

    void windowIsScaledAndCentred()
    {
        ScaleFactor = 1.25f;
        Ormix* window = fx_->Open();
        QCOMPARE(window->size(), QSize(1530, 912));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Centred with integer halves: on a 1920 x 1080 screen the window stands at (960 - 765,
        // 540 - 456) = (195, 84).
        QCOMPARE(window->pos(), QPoint(screen.width() / 2 - 1530 / 2, screen.height() / 2 - 912 / 2));
    }

    // The rows end at 30 x the scale, unrounded: 34.5 at 1.15.
    void titleRowDrags_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("pressY");
        QTest::addColumn<bool>("drags");
        // Each pair straddles the row's lower edge: one pixel above it drags and the next one does
        // not.
        QTest::newRow("29 px at 1.0") << 1.0f << 29 << true;
        QTest::newRow("30 px at 1.0") << 1.0f << 30 << false;
        QTest::newRow("34 px at 1.15") << 1.15f << 34 << true;
        QTest::newRow("35 px at 1.15") << 1.15f << 35 << false;
    }
    void titleRowDrags()
    {
        QFETCH(float, scale);
        QFETCH(int, pressY);
        QFETCH(bool, drags);
        ScaleFactor = scale;
        Ormix* window = fx_->Open();
        const QPoint start = window->pos();
        const QPoint press(600, pressY);
        // A drag of the title row moves the window by exactly the mouse's shift, here (40, 25).
        const QPoint shift(40, 25);
        SendMouse(window, QEvent::MouseButtonPress, press, Qt::LeftButton);
        SendMouse(window, QEvent::MouseMove, press + shift, Qt::LeftButton);
        SendMouse(window, QEvent::MouseButtonRelease, press + shift, Qt::NoButton);
        QCOMPARE(window->pos(), drags ? start + shift : start);
    }

    // A stored language other than 1 and 2 keeps the Chinese texts but the English picture.
    void backgroundFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("picture");
        QTest::newRow("English") << LanguageEnglish << QStringLiteral("Face/EN_Main");
        QTest::newRow("Chinese") << LanguageChinese << QStringLiteral("Face/CH_Main");
        QTest::newRow("stored 3") << 3 << QStringLiteral("Face/EN_Main");
    }
    void backgroundFollowsTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, picture);
        CurLanguage = language;
        Ormix* window = fx_->Open();
        // Both pictures are loaded at the current scale, so they match the window's grab pixel for
        // pixel.
        const QImage chinese = LoadScaledPixmap(ThemePath + "Face/CH_Main").toImage();
        const QImage english = LoadScaledPixmap(ThemePath + "Face/EN_Main").toImage();
        const QPoint probe = PlaceWhereBackgroundsDiffer(window, chinese, english);
        // Fails if the two backgrounds never differ where no child covers the window.
        QVERIFY(probe.x() >= 0);
        const QImage shown = window->grab().toImage();
        const QImage& expected = picture.endsWith("CH_Main") ? chinese : english;
        QCOMPARE(shown.pixel(probe), expected.pixel(probe));
    }

    void languageChangeRetranslatesAndKeepsTheSource()
    {
        // Stored source 3 shows at combo index 1.
        CurSysData.setInputSource(3);
        Ormix* window = fx_->Open();
        auto* combo = fx_->Child<ComBoxBtn>("QCom_InputSource");
        QCOMPARE(combo->currentIndex(), 1);

        CurLanguage = LanguageEnglish;
        // The change retranslates the combo and CHTypeNames but leaves the selected index and the
        // stored source alone, and it does not set the busy flag.
        QVERIFY(SetLanguage::instance()->setLanguage(LanguageEnglish));
        QCOMPARE(combo->itemText(0), QStringLiteral("Hi.Level"));
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(CurSysData.inputSource(), Byte(3));
        QVERIFY(!BusyFlag);
        QCOMPARE(CHTypeNames.at(24), QStringLiteral("Subwoofer"));
        QVERIFY(window->LanguageGuard);
        // The window's LanguageGuard is set by the change and clears by itself; the test waits for
        // that before switching back.
        QTRY_VERIFY_WITH_TIMEOUT(!window->LanguageGuard, ExitTimeoutMs);

        CurLanguage = LanguageChinese;
        QVERIFY(SetLanguage::instance()->setLanguage(LanguageChinese));
        QCOMPARE(combo->itemText(2), QStringLiteral("蓝牙"));
        QCOMPARE(CHTypeNames.at(1), QStringLiteral("前左高频"));
    }

    void startReplacesTheDefaultDataFile()
    {
        // A stale file is written first, so the comparison proves that opening the window
        // overwrote it with the factory preset from the resources.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(documents));
        const QString path = documents + "/TJ_Default_Data.Q7ZN_ALL";
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("left from before");
        earlier.close();

        Ormix* window = fx_->Open();
        QCOMPARE(window->DefaultDataPath, path);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QFile factory(QStringLiteral(":/Theme/Default/DefaultPreset/FACTORY.Q7ZN_ALL"));
        QVERIFY(factory.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), factory.readAll());
    }

    // Installed on the application as the program installs it.
    void strayDialogKeysAreSwallowedButNotInFileDialogs()
    {
        Ormix* window = fx_->Open();
        qApp->installEventFilter(window);
        QDialog own;
        own.show();
        QVERIFY(QTest::qWaitForWindowExposed(&own));
        // With the window filtering the application, Escape leaves the program's own dialog open.
        QTest::keyClick(own.windowHandle(), Qt::Key_Escape);
        QVERIFY(own.isVisible());

        QFileDialog files(nullptr, QString(), QDir::tempPath());
        // A non-native file dialog is a Qt widget, so its keys pass the same filter and Escape
        // must still close it.
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.show();
        QVERIFY(QTest::qWaitForWindowExposed(&files));
        QTest::keyClick(files.windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!files.isVisible(), ExitTimeoutMs);
    }

    void closeFadesOutAndFreesTheProcessor()
    {
        Ormix* window = fx_->Open();
        // A stored USB path that closing the window must remove.
        QSettings(SettingsOrg, UsbGroup).setValue(UsbPathKey, QStringLiteral("vhid:/somewhere/0483-5750-0200-x.sock"));

        QEventLoop loop;
        // The guard ends the loop with LoopTimedOut if nothing else has ended it within
        // ExitTimeoutMs.
        QTimer::singleShot(ExitTimeoutMs, &loop, [&] { loop.exit(LoopTimedOut); });
        // The click is queued so that it runs inside loop.exec(), where the fade's timers can also
        // run.
        QTimer::singleShot(0, window, [&] { QTest::mouseClick(fx_->Child<QPushButton>("btnMenu_Close"), Qt::LeftButton); });
        QCOMPARE(loop.exec(), 0);
        // An opacity near zero shows that the fade ran to its end before the loop returned.
        QVERIFY(window->windowOpacity() < 0.01);
        QVERIFY(!QSettings(SettingsOrg, UsbGroup).contains(UsbPathKey));
    }
};

TAVRIK_TEST_MAIN(TestMainWindowShell)
#include "test_main_window_shell.moc"
