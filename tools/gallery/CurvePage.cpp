// The EQ curve view and its curve toggles on the main window's background as
// the window places them: output 2 selected, its bands off 0 dB and its
// crossover set, band 4 selected, and the curves of outputs 1 and 3 switched
// on with their toggles.

#include <QLabel>

#include "GalleryRegistry.h"
#include "controls/SetLanguage.h"
#include "controls/WindowScaling.h"
#include "controls/myPushButton.h"
#include "mainwindow/panels/CCFStatic.h"
#include "mainwindow/panels/Channel_LineDlg.h"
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
constexpr int AreaTop = 282;   // the window's rows above the view are left out
constexpr int AreaBottom = 530;
constexpr QRect ViewRect{10, 292, 1162, 229};
constexpr QRect TogglesRect{1170, 299, 55, 210};
constexpr int SelectedOutput = 1;
constexpr int SelectedBand = 3;
constexpr std::array<int, 2> ShownOutputs = {0, 2};

struct BandImage {
    int band;
    int hz;
    int gain;
    int bandwidth;
};

// Each output's crossover and a few bands lifted or cut.
void FillImage()
{
    InitDefaultData();
    CurveShowFlags.fill(0);
    const std::array<BandImage, 5> selected{{
        {0, 45, 680, 40}, {2, 250, 540, 60}, {3, 800, 650, 25}, {5, 3200, 560, 80}, {6, 9000, 640, 50},
    }};
    for (const BandImage& b : selected)
        CurProgram.channels[SelectedOutput].bands[std::size_t(b.band)].set(std::uint16_t(b.hz), std::uint16_t(b.gain),
                                                                            std::uint16_t(b.bandwidth));
    CurProgram.channels[SelectedOutput].hlp.set(60, HLPItem::TypeLinkwitzRiley, 3, 12000, HLPItem::TypeButterworth, 1);
    CurProgram.channels[0].hlp.set(20, HLPItem::TypeLinkwitzRiley, 1, 80, HLPItem::TypeLinkwitzRiley, 3);
    CurProgram.channels[0].bands[1].set(50, 660, 40);
    CurProgram.channels[2].hlp.set(2500, HLPItem::TypeBessel, 2, 20000, HLPItem::TypeLinkwitzRiley, 1);
    CurProgram.channels[2].bands[4].set(6000, 530, 70);
}

QWidget* BuildCurve()
{
    FillImage();
    auto* window = new QWidget;
    window->setWindowTitle(QStringLiteral("Tavrik EQ curve view"));
    window->resize(MainWindowWidth, AreaBottom - AreaTop);
    // The window alone: a bare declaration would reach every child and override the skin.
    window->setObjectName(QStringLiteral("GalleryPage"));
    window->setStyleSheet(QStringLiteral("#GalleryPage{background:#16191c;}"));

    auto* background = new QLabel(window);
    const QString face = CurLanguage == LanguageEnglish ? QStringLiteral("Face/EN_Main") : QStringLiteral("Face/CH_Main");
    background->setPixmap(LoadScaledPixmap(ThemePath + face));
    background->setGeometry(0, -AreaTop, MainWindowWidth, MainWindowHeight);

    auto* view = new CCFStatic(window);
    view->setGeometry(ViewRect.translated(0, -AreaTop));
    auto* toggles = new Channel_LineDlg(window);
    toggles->setGeometry(TogglesRect.translated(0, -AreaTop));

    // As the main window does it: every descendant's geometry at ScaleFactor.
    ScaleDialogToFactor(window);

    const QRect placed = view->geometry();
    view->SetPlotArea(placed.left(), placed.top(), placed.right(), placed.bottom(), KindOutput, SelectedOutput);
    const QList<myPushButton*> buttons = toggles->findChildren<myPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (const int output : ShownOutputs)
        buttons.at(output)->click();
    view->RefreshCurve(SelectedBand);
    return window;
}

const GalleryPageRegistration curvePage({QStringLiteral("curve"),
                                         QStringLiteral("the EQ curve view with two further curves and its toggles"),
                                         BuildCurve});
}
