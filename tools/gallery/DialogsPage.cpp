// The loading overlay, the channel-link question and the upgrade progress
// window, each as the main window shows it.

#include <QLabel>

#include "GalleryRegistry.h"
#include "controls/QCustomProgressbar.h"
#include "controls/SetLanguage.h"
#include "dialogs/LoadDisplayDlg.h"
#include "dialogs/Msg_LinkCH_Dlg.h"
#include "dialogs/UpgradeProcessDlg.h"
#include "link/UpgradeState.h"
#include "model/GlobalConfig.h"
#include "model/ToolSettings.h"
#include "model/TextHelpers.h"
#include "skin/SkinPictures.h"

namespace {
// The main window's design size; BuildOverlay scales it before fixing the page size.
constexpr int MainWindowWidth = 1224;
constexpr int MainWindowHeight = 730;
// 78 out of 120 is 0.65, the 65 % given in the overlay page's description.
constexpr int SampleProgressMaximum = 120;
constexpr int SampleProgress = 78;
// 17 replies out of 50 is 0.34, the 34 % given in the upgrade page's description.
constexpr int SampleReplyTotal = 50;
constexpr int SampleReplies = 17;

// The overlay over the main window's background, as during a bulk job. The
// ring is set directly, so that the overlay's watchdog does not hide it.
QWidget* BuildOverlay()
{
    auto* window = new QWidget;
    window->setWindowTitle(QStringLiteral("Tavrik loading overlay"));
    window->setFixedSize(Scaled(MainWindowWidth), Scaled(MainWindowHeight));
    auto* background = new QLabel(window);
    const QString face = CurLanguage == LanguageEnglish ? QStringLiteral("Face/EN_Main") : QStringLiteral("Face/CH_Main");
    background->setPixmap(LoadScaledPixmap(ThemePath + face));
    // The background label covers the whole page and sits beneath the overlay, which is created
    // after it.
    background->setGeometry(window->rect());
    background->setStyleSheet(QStringLiteral("background:#16191c;"));

    auto* overlay = new LoadDisplayDlg;
    // Created without a parent, then turned into a plain child widget of the page, so it draws
    // inside the page rather than as a separate window.
    overlay->setWindowFlags(Qt::Widget);
    overlay->setParent(window);
    overlay->setMaxRange(SampleProgressMaximum);
    overlay->SetShadeGeometry(window->rect());
    // The ring is found by its object name, so this lookup depends on the overlay naming its ring
    // exactly QLoading_widget.
    auto* ring = overlay->findChild<QCustomProgressbar*>(QStringLiteral("QLoading_widget"));
    ring->setMaxRange(SampleProgressMaximum);
    ring->setPersent(SampleProgress);
    return window;
}

QWidget* BuildLinkQuestion()
{
    return new Msg_LinkCH_Dlg;
}

QWidget* BuildUpgradeProgress()
{
    // PacketTotal is set before the window is built, so that the reply counts that follow are
    // measured against 50.
    PacketTotal = SampleReplyTotal;
    auto* window = new UpgradeProcessDlg;
    // The window is fed each reply count from 1 to 17 in turn, ending at 17 of 50.
    for (int count = 1; count <= SampleReplies; ++count)
        window->SetHexPersent(count);
    return window;
}

const GalleryPageRegistration overlayPage({QStringLiteral("overlay"),
                                           QStringLiteral("the loading overlay over the main window at 65%"),
                                           BuildOverlay});
const GalleryPageRegistration linkQuestionPage({QStringLiteral("linkquestion"),
                                                QStringLiteral("the question before two channels are linked"),
                                                BuildLinkQuestion});
const GalleryPageRegistration upgradeProgressPage({QStringLiteral("upgradeprogress"),
                                                   QStringLiteral("the firmware-upgrade progress window at 34%"),
                                                   BuildUpgradeProgress});
}
