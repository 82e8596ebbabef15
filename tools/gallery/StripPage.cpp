// The six output strips on the main window's background as the window places
// them, filled from an edited image: output 1 selected and linked with output
// 2, an inverted polarity, a muted output, gains and delays off their
// defaults; below them a channel-type button with its menu and the front
// submenu open as the user sees them.

#include <QLabel>
#include <QMenu>

#include "GalleryRegistry.h"
#include "controls/SetLanguage.h"
#include "controls/WindowScaling.h"
#include "tuning/ChannelTypeNames.h"
#include "mainwindow/panels/CH_Map_Button.h"
#include "mainwindow/panels/CH_OutRoute.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"
#include "model/TextHelpers.h"
#include "skin/SkinPictures.h"

#include <array>

namespace {
constexpr int MainWindowWidth = 1224;
constexpr int MainWindowHeight = 730;
constexpr int AreaTop = 60;          // the window's rows above the strips are left out
constexpr int StripsBottom = 306;
constexpr int MenuAreaHeight = 440;  // below the strips: the type button and its menus
constexpr int StripsLeft = 220;
constexpr int StripsPitch = 175;
constexpr int StripsTop = 70;
constexpr int StripWidth = 100;
constexpr int StripHeight = 232;
constexpr QPoint TypeButtonAt{220, 262};
constexpr QSize TypeButtonSize{76, 20};
constexpr int MenuGap = 4;
constexpr int MenuOutput = 2;        // the button shows output 3's menu

struct StripImage {
    int group;
    int on;
    int phase;
    int gain;
    int delay;
};

// Outputs 1 and 2 linked; output 2 inverted, output 3 muted, output 4 at OFF,
// output 5 at the longest delay.
constexpr std::array<StripImage, OutChannelMax> Image{{
    {0, 1, 0, 560, 24},
    {0, 1, 1, 520, 96},
    {2, 0, 0, 450, 0},
    {3, 1, 0, 0, 12},
    {4, 1, 0, 600, 259},
    {5, 1, 0, 300, 150},
}};

void FillImage()
{
    InitDefaultData();
    InitCHTypeNames();
    DelayUnit = DelayUnitMs;
    CurOutCH = 0;
    for (int c = 0; c < OutChannelMax; ++c) {
        const StripImage& s = Image[std::size_t(c)];
        ChannelSettings& settings = CurProgram.channels[std::size_t(c)].settings;
        settings.setOutOn(Byte(s.on));
        settings.setPhase(Byte(s.phase));
        settings.setGain(std::uint16_t(s.gain));
        settings.setDelay(std::uint16_t(s.delay));
        LinkGroupID[std::size_t(c)] = s.group;
    }
}

// A popup menu shown in place inside the page, so that a screenshot holds it.
void ShowInPlace(QMenu* menu, QWidget* page, const QPoint& at, const QString& styleSheet)
{
    menu->setParent(page, Qt::Widget);
    menu->setStyleSheet(styleSheet);
    menu->adjustSize();
    menu->move(at);
    menu->show();
}

QWidget* BuildStrips()
{
    FillImage();
    auto* window = new QWidget;
    window->setWindowTitle(QStringLiteral("Tavrik output strips"));
    window->resize(MainWindowWidth, StripsBottom - AreaTop + MenuAreaHeight);
    // The window alone: a bare declaration would reach every child and override the skin.
    window->setObjectName(QStringLiteral("GalleryPage"));
    window->setStyleSheet(QStringLiteral("#GalleryPage, #GalleryBlank{background:#16191c;}"));

    auto* background = new QLabel(window);
    const QString face = CurLanguage == LanguageEnglish ? QStringLiteral("Face/EN_Main") : QStringLiteral("Face/CH_Main");
    background->setPixmap(LoadScaledPixmap(ThemePath + face));
    background->setGeometry(0, -AreaTop, MainWindowWidth, MainWindowHeight);
    auto* belowStrips = new QWidget(window);
    belowStrips->setObjectName(QStringLiteral("GalleryBlank"));
    belowStrips->setGeometry(0, StripsBottom - AreaTop, MainWindowWidth, MenuAreaHeight);

    std::array<CH_OutRoute*, OutChannelMax> strips{};
    for (int c = 0; c < OutChannelMax; ++c) {
        auto* strip = new CH_OutRoute(window);
        strip->setGeometry(StripsLeft + StripsPitch * c, StripsTop - AreaTop, StripWidth, StripHeight);
        strip->SetRouteID(c);
        strip->UpdateRouteControls();
        strips[std::size_t(c)] = strip;
    }
    // The main window marks the channels linked with the current one.
    for (int c = 0; c < OutChannelMax; ++c) {
        if (c != CurOutCH && LinkGroupID[std::size_t(c)] == LinkGroupID[std::size_t(CurOutCH)])
            strips[std::size_t(c)]->SetSelected(true);
    }

    auto* typeButton = new CH_Map_Button(window);
    typeButton->setObjectName(QStringLiteral("QB_CH_TypeName"));
    typeButton->setCursor(Qt::PointingHandCursor);
    typeButton->setGeometry(QRect(TypeButtonAt - QPoint(0, AreaTop), TypeButtonSize));
    typeButton->SetChannel(MenuOutput);

    // As the main window does it: every descendant's geometry at ScaleFactor.
    ScaleDialogToFactor(window);

    typeButton->ResetActions();
    typeButton->UpdateActions();
    auto* menu = typeButton->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    QMenu* front = menu->actions().at(1)->menu();
    const QPoint menuAt(typeButton->x(), typeButton->geometry().bottom() + Scaled(MenuGap));
    ShowInPlace(menu, window, menuAt, typeButton->styleSheet());
    menu->setActiveAction(menu->actions().at(1));
    ShowInPlace(front, window, QPoint(menu->geometry().right() + Scaled(MenuGap), menuAt.y()),
                typeButton->styleSheet());
    return window;
}

const GalleryPageRegistration stripsPage({QStringLiteral("strips"),
                                          QStringLiteral("the six output strips and the channel-type menu"),
                                          BuildStrips});
}
