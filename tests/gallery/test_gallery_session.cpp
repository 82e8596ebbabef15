// The gallery's pages run as in the tool: the main window's application-wide
// filter keeps the toolkit's own Return away from the entry boxes, so a typed
// delay is read in its unit; the pages write into the gallery's own home,
// never into the user's; linked to a processor, what their windows do reaches
// it, opening a page sends nothing, and what was typed is sent before the
// session closes the link. Its help and page list print without a display.

#include "GalleryRegistry.h"
#include "GallerySession.h"

#include "controls/ComBoxBtn.h"
#include "controls/NumSpin.h"
#include "controls/ShowMsgBox.h"
#include "controls/myPushButton.h"
#include "delay/DragDelayWidget.h"
#include "extras/MCUPreset_Load_Save_Dlg.h"
#include "extras/NewMCUPresetDlg.h"
#include "mainwindow/WindowFixture.h"
#include "model/ProgramImages.h"
#include "support/FrameBytes.h"
#include "support/StoredProgramSession.h"
#include "support/TestMain.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <functional>
#include <memory>

using namespace testsupport;

namespace {
constexpr int SettingsItem = 31;
const QString Documents = QStringLiteral("/Documents");

std::unique_ptr<QWidget> ShowPage(const char* name)
{
    const GalleryPage* page = FindGalleryPage(QString::fromLatin1(name));
    if (!page)
        return nullptr;
    std::unique_ptr<QWidget> window(page->build());
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get(), LinkWaitMs))
        return nullptr;
    return window;
}

int Delay(int channel)
{
    return CurProgram.channels[std::size_t(channel)].settings.delay();
}

// Typed over what the box shows, after a click into it.
bool TypeInto(QWidget* box, const QString& text)
{
    box->setFocus(Qt::MouseFocusReason);
    if (!QTest::qWaitFor([box] { return box->hasFocus(); }, LinkWaitMs))
        return false;
    if (auto* spin = qobject_cast<NumSpin*>(box))
        spin->selectAll();
    QTest::keyClicks(box, text);
    return true;
}

// Typed and ended with Return, then left by the focus as a user moves on.
bool TypeWithReturn(QWidget* box, const QString& text)
{
    if (!TypeInto(box, text))
        return false;
    QTest::keyClick(box, Qt::Key_Return);
    box->clearFocus();
    return true;
}

// The session's main window linked to the processor, the connect read over
// and the frames so far forgotten.
bool LinkAndSettle(GallerySession& session, SimBusDevice& device, QString* error)
{
    session.OpenMainWindow(GallerySession::DeviceNotices::Heard);
    if (!session.LinkToProcessor(error))
        return false;
    if (!Settled(device)) {
        *error = QStringLiteral("The link did not settle after the connect read.");
        return false;
    }
    ForgetReceivedFrames(device);
    return true;
}

using PageAction = std::function<bool(QWidget* page)>;

PageAction TypeDelay(const char* box, const char* text)
{
    return [box, text](QWidget* page) {
        return TypeWithReturn(page->findChild<NumSpin*>(QString::fromLatin1(box)), QString::fromLatin1(text));
    };
}

PageAction Recall(int program)
{
    return [program](QWidget* page) {
        auto* dialog = page->findChild<MCUPreset_Load_Save_Dlg*>();
        auto* button = dialog->findChild<myPushButton*>(QStringLiteral("QB_UserID%1").arg(program));
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    };
}

PageAction TypePassword(const char* text)
{
    return [text](QWidget* page) {
        return TypeWithReturn(page->findChild<QLineEdit*>(QStringLiteral("QEdit_Encry")), QString::fromLatin1(text));
    };
}

QString OutputSettingsWrite(int channel)
{
    return DescribedWrite(Frame::TypeOutput, channel, SettingsItem, 0, ParamItemSize);
}
}
Q_DECLARE_METATYPE(PageAction)

class TestGallerySession : public QObject {
    Q_OBJECT

    QStringList messages_;

private slots:
    void initTestCase()
    {
        QVERIFY(SetUpGalleryLook(1.0f, false));
        SetMsgBoxAnswerer([this](const QString& text, int, int, int) {
            messages_ << text;
            return 1;
        });
    }
    void init()
    {
        ResetHostState();
        messages_.clear();
    }
    void cleanupTestCase() { SetMsgBoxAnswerer({}); }

    // Output 1 holds 24 samples and is linked with output 2 (30 samples).
    void delayTypedWithReturnIsReadInItsUnit_data()
    {
        QTest::addColumn<int>("unitIndex");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("linkedDelay");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2.5 ms") << 0 << "2.5" << 120 << 126 << "2.500";
        QTest::newRow("100 cm") << 1 << "100" << 139 << 145 << "100";
        QTest::newRow("40 inch") << 2 << "40" << 141 << 147 << "40";
    }
    void delayTypedWithReturnIsReadInItsUnit()
    {
        QFETCH(int, unitIndex);
        QFETCH(QString, typed);
        QFETCH(int, delay);
        QFETCH(int, linkedDelay);
        QFETCH(QString, shown);
        GallerySession session;
        QVERIFY(session.IsValid());
        session.OpenMainWindow(GallerySession::DeviceNotices::Ignored);
        const std::unique_ptr<QWidget> page = ShowPage("delaydialog");
        QVERIFY(page);
        page->findChild<ComBoxBtn*>(QStringLiteral("QCOMBOX_DelayUint"))->setCurrentIndex(unitIndex);
        auto* box = page->findChild<NumSpin*>(QStringLiteral("QSP_Delay_1"));

        QVERIFY(TypeWithReturn(box, typed));
        QCOMPARE(Delay(0), delay);
        QCOMPARE(Delay(1), linkedDelay);
        QCOMPARE(box->text(), shown);
    }

    // A user's home with a documents folder; the gallery writes beside it, not into it.
    void pagesWriteIntoTheGallerysOwnHome()
    {
        const QString userHome = QDir::homePath();
        QVERIFY(QDir(userHome).mkpath(QStringLiteral("Documents")));
        QString galleryHome;
        {
            GallerySession session;
            QVERIFY(session.IsValid());
            galleryHome = session.Home();
            QVERIFY(galleryHome != userHome);
            QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), galleryHome + Documents);
            session.OpenMainWindow(GallerySession::DeviceNotices::Ignored);
            const std::unique_ptr<QWidget> page = ShowPage("programs");
            QVERIFY(page);
            // The built-in dialog's restore of program 6 copies its factory file.
            auto* builtIn = page->findChild<NewMCUPresetDlg*>();
            auto* button = builtIn->findChild<myPushButton*>(QStringLiteral("QB_UserID6"));
            button->setFocus(Qt::MouseFocusReason);
            QTest::mousePress(builtIn, Qt::RightButton);
            QVERIFY(QFile::exists(galleryHome + Documents + QStringLiteral("/TJ_Default_MCU_Data_6.Q7ZN_SINGLE")));
            QVERIFY(QSettings(SettingsOrg, SettingGroup).fileName().startsWith(galleryHome));
        }
        QCOMPARE(QDir(userHome + Documents).entryList(QDir::Files), QStringList());
        QVERIFY(!QDir(galleryHome).exists());
        QCOMPARE(QDir::homePath(), userHome);
        QVERIFY(QSettings(SettingsOrg, SettingGroup).fileName().startsWith(userHome));
    }

    void linkedPagesReachTheProcessor_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<PageAction>("action");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<QStringList>("messages");

        // The processor's outputs 1 and 2 are full-range speakers (type 6 and
        // 12), linked on the page; both shift.
        QTest::newRow("delay typed with Return") << "delaydialog" << TypeDelay("QSP_Delay_6", "2.5")
            << QStringList{OutputSettingsWrite(0), OutputSettingsWrite(1)} << QStringList();
        // Both system copies name the recalled program: no write of item 52.
        QTest::newRow("stored program recalled") << "programs" << Recall(2)
            << QStringList{SystemWrite(SysId::Output)} + ChannelReads(2)
                   + QStringList{NameWrite(0), SystemWrite(SysId::Output)}
            << QStringList();
        // The processor is read again once it has restored its factory settings.
        QTest::newRow("correct password") << "extrasdialogs" << TypePassword("527391")
            << QStringList{SystemWrite(SysId::FactoryReset)} + FullReadDescribed() << QStringList();
        QTest::newRow("wrong password") << "extrasdialogs" << TypePassword("527390") << QStringList()
            << QStringList{QStringLiteral("密码错误！")};
    }
    void linkedPagesReachTheProcessor()
    {
        QFETCH(QString, page);
        QFETCH(PageAction, action);
        QFETCH(QStringList, frames);
        QFETCH(QStringList, messages);
        SimBusDevice device;
        QVERIFY(PlugSeen(device));
        GallerySession session;
        QString error;
        QVERIFY2(LinkAndSettle(session, device, &error), qPrintable(error));
        const std::unique_ptr<QWidget> shown = ShowPage(qPrintable(page));
        QVERIFY(shown);

        QVERIFY(action(shown.get()));
        QVERIFY(QTest::qWaitFor([&] { return ReceivedRequests(device).size() >= frames.size()
                                              && PollsAfterLastRequest(device, 3); },
                                LinkWaitMs));
        QCOMPARE(Described(ReceivedRequests(device)), frames);
        QCOMPARE(messages_, messages);
    }

    // A page shows what the processor holds until the user acts.
    void openingAPageSendsNothing_data()
    {
        QTest::addColumn<QString>("page");
        for (const QString& name : SendingGalleryPages())
            QTest::newRow(qPrintable(name)) << name;
    }
    void openingAPageSendsNothing()
    {
        QFETCH(QString, page);
        SimBusDevice device;
        QVERIFY(PlugSeen(device));
        GallerySession session;
        QString error;
        QVERIFY2(LinkAndSettle(session, device, &error), qPrintable(error));

        const std::unique_ptr<QWidget> shown = ShowPage(qPrintable(page));
        QVERIFY(shown);
        QVERIFY(Settled(device));
        QCOMPARE(Described(ReceivedRequests(device)), QStringList());
    }

    // Without sending, the point still stands where the stored delays put it
    // (all zero: the centre of the listening area) at every scale.
    void speakerViewPlacesThePointFromTheDelays_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QPoint>("point");
        QTest::newRow("1.0") << 1.0f << QPoint(149, 269);
        QTest::newRow("1.15") << 1.15f << QPoint(171, 309);
    }
    void speakerViewPlacesThePointFromTheDelays()
    {
        QFETCH(float, scale);
        QFETCH(QPoint, point);
        QVERIFY(SetUpGalleryLook(scale, false));
        const std::unique_ptr<QWidget> page = ShowPage("dragdelay");
        QVERIFY(SetUpGalleryLook(1.0f, false));
        QVERIFY(page);
        QCOMPARE(page->findChild<DragDelayWidget*>(QStringLiteral("QBtn_DragDelay"))->pos(), point);
    }

    // Typed, not committed, and the window gone: the commit of its going
    // reaches the processor before the session closes the link.
    void typedDelayIsSentBeforeTheSessionEnds()
    {
        SimBusDevice device;
        QVERIFY(PlugSeen(device));
        {
            GallerySession session(QString(), LinkWaitMs);
            QString error;
            QVERIFY2(LinkAndSettle(session, device, &error), qPrintable(error));
            std::unique_ptr<QWidget> page = ShowPage("delaydialog");
            QVERIFY(page);
            QVERIFY(TypeInto(page->findChild<NumSpin*>(QStringLiteral("QSP_Delay_6")), QStringLiteral("2.5")));
            page.reset();
        }
        QCOMPARE(Described(ReceivedRequests(device)), (QStringList{OutputSettingsWrite(0), OutputSettingsWrite(1)}));
    }

    void helpAndListPrintWithoutADisplay_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("printed");
        QTest::newRow("help") << "--help" << "delaydialog, delayform";
        QTest::newRow("list") << "--list" << "programs\t";
    }
    void helpAndListPrintWithoutADisplay()
    {
        QFETCH(QString, option);
        QFETCH(QString, printed);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        QProcess gallery;
        gallery.setProcessEnvironment(environment);
        gallery.start(QStringLiteral(TAVRIK_GALLERY_PROGRAM), {option});
        QVERIFY(gallery.waitForFinished(LinkWaitMs));
        QCOMPARE(gallery.exitStatus(), QProcess::NormalExit);
        QCOMPARE(gallery.exitCode(), 0);
        QVERIFY(QString::fromUtf8(gallery.readAllStandardOutput()).contains(printed));
    }
};

TAVRIK_TEST_MAIN(TestGallerySession)
#include "test_gallery_session.moc"
