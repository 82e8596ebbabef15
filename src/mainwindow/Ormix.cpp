/*
 * Builds, skins, scales, retranslates, paints and closes the main window. The constructor sets up
 * the form, runs SetUpMainWindow, fills every control and writes the default data file.
 * SetUpMainWindow readies three single-shot timers, skins the buttons, creates the panels and
 * menus, and builds the focus list before fonts and scaling are applied. The global MainWnd names
 * this window from setup until destruction. Both the close button and the window manager start one
 * fade, wait for the link to send pending edits, then leave the event loop; the destructor then
 * stops the link and closes the device.
 */
#include "mainwindow/Ormix.h"

#include "ui_Ormix.h"

#include "controls/SetLanguage.h"
#include "controls/WindowScaling.h"
#include "dialogs/LoadDisplayDlg.h"
#include "link/DataCommunication.h"
#include "link/DeviceWatcher.h"
#include "link/SendDrain.h"
#include "tuning/ChannelTypeNames.h"
#include "mainwindow/DefaultDataFile.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"
#include "model/ToolSettings.h"
#include "skin/SkinPictures.h"
#include "model/TextHelpers.h"
#include "model/Units.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSettings>

#include <utility>

namespace {
const QColor White(QStringLiteral("#fff"));
const QColor Black(QStringLiteral("#000"));
const QColor LitGreen(QStringLiteral("#17d81b"));

// Font sizes of the input-source combo and the connect button's text.
constexpr int ChineseComboFontPx = 12;
constexpr int EnglishComboFontPx = 10;
constexpr int ChineseLinkTextPx = 10;
constexpr int EnglishLinkTextPx = 8;
constexpr int ChineseLinkTextOffsetY = -2;
constexpr int EnglishLinkTextOffsetY = -1;
constexpr int LinkTextOffsetX = -2;

// With no stored directory, the current working directory is used.
void LoadUpgradeFileSettings()
{
    QSettings settings(SettingsOrg, PcFileGroup);
    HexFileName = settings.value(HexNameKey).toString();
    HexFileDir = settings.value(HexPathKey).toString();
    if (HexFileDir.isEmpty())
        HexFileDir = QDir::currentPath();
}

QString BackgroundName()
{
    return ThemePath + (CurLanguage == LanguageChinese ? "Face/CH_Main" : "Face/EN_Main");
}

void SkinStateButton(myPushButton* button, const QString& base, const QString& checkedBase,
                     const QString& checkedHoverBase)
{
    button->setPixmaps(base + "Normal", base + "Focus", checkedBase, checkedHoverBase, QString(), QString());
}
}

// The background is handed to PictureInAdvance before setupUi runs, and the first paint takes it.
Ormix::Ormix(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Ormix>()),
      backgroundInAdvance_(std::make_unique<PictureInAdvance>(BackgroundName()))
{
    ui_->setupUi(this);
    SetUpMainWindow();
    UpdateAllControls(false);
    CreateDefaultDataFile();
}

// The link stops here rather than in main, so that every way out (a test
// too) ends the thread before the device and the window go.
Ormix::~Ormix()
{
    // While this window is whole: hiding moves the focus, and a box losing it
    // commits its value to this window's slots.
    hide();
    // The link thread stops before the device closes, so it never works on a closed device.
    StopLinkForClose();
    CloseUsbDevice();
    // MainWnd is cleared only while it still names this window.
    if (MainWnd == this)
        MainWnd = nullptr;
}

void Ormix::SetUpMainWindow()
{
    ClearUsbPath();
    LoadUpgradeFileSettings();
    InitCHTypeNames();
    // A direct connection runs ChangeLanguage within the emitter's call, so every text is new
    // before the language switch returns.
    connect(SetLanguage::instance(), &SetLanguage::LanguageChaned, this, &Ormix::ChangeLanguage,
            Qt::DirectConnection);

    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    setWindowTitle(ProductName);
    drag_.release();
    EQBypassEnabled = 0;
    GEQMode = 0;
    LanguageGuard = 0;

    // MainWnd is set before the panels and menus are created, since the windows reach this one
    // through it.
    MainWnd = this;
    RegisterUsbNotify();
    connect(UsbNotifier(), &DeviceWatcher::deviceArrived, this, &Ormix::SLOT_DeviceArrived);
    connect(UsbNotifier(), &DeviceWatcher::deviceRemoved, this, &Ormix::SLOT_DeviceRemoved);

    ui_->QBtn_RL_Link->hide();
    ui_->QB_Reset_map->hide();
    ui_->QBtn_Mixer->hide();
    ui_->QBtn_PEQ_GEQ->hide();

    // All three timers are single-shot, and start() on a running one restarts its interval:
    // LanguageGuard drops LanguageGuardMs after the last language change, and BusyFlag drops
    // BusyWindowMs after the last start.
    languageGuardTimer_.setSingleShot(true);
    languageGuardTimer_.setInterval(LanguageGuardMs);
    connect(&languageGuardTimer_, &QTimer::timeout, this, [this] { LanguageGuard = 0; });
    busyTimer_.setSingleShot(true);
    busyTimer_.setInterval(BusyWindowMs);
    connect(&busyTimer_, &QTimer::timeout, this, [] { BusyFlag = false; });
    connectRetry_.setSingleShot(true);
    connectRetry_.setInterval(ConnectRetryMs);
    connect(&connectRetry_, &QTimer::timeout, this, &Ormix::TryConnect);

    SkinFormButtons();
    CreatePanels();
    ConnectFileMenu();
    ConnectOptionsMenu();
    ConnectWindowMenus();
    LoadOverlay = std::make_unique<LoadDisplayDlg>();
    connect(LoadOverlay.get(), &LoadDisplayDlg::loadOver, this, &Ormix::SLOT_ProgressBar_LoadOver);
    connect(LoadOverlay.get(), &LoadDisplayDlg::hidden, this, &Ormix::OnOverlayHidden);
    // The overlay's close takes the close button's way, fade and send included.
    connect(LoadOverlay.get(), &LoadDisplayDlg::closeRequested, this, &Ormix::on_btnMenu_Close_clicked);
    LoadOverlay->hide();

    // The focus list is built after CreatePanels, since it is made of the panels' boxes; scaling
    // comes last, after the font sizes are set.
    BuildFocusList();
    UpdateLanguageFont();
    ScaleChildWidgets();
}

void Ormix::SkinFormButtons()
{
    ui_->QCom_InputSource->setPixmaps(ThemePublicPath + "InputSouce_Normal", ThemePublicPath + "InputSouce_Focus");

    myPushButton* link = ui_->QBtn_LinkUSB;
    SkinStateButton(link, ThemeButtonPath + "LinkUSB_", ThemeButtonPath + "LinkUSB_Sel",
                    ThemeButtonPath + "LinkUSB_SelFocus");
    link->setTextColors(White, White, White, QColor());
    link->setTextOffsetX(LinkTextOffsetX);

    // The pair buttons have no hover pictures: Normal serves both unchecked states and Sel both
    // checked ones.
    for (myPushButton* pair : {ui_->QBtn_Link12, ui_->QBtn_Link34, ui_->QBtn_Link56}) {
        const QString base = ThemeOutputPath + "Link_";
        pair->setPixmaps(base + "Normal", base + "Normal", base + "Sel", base + "Sel", QString(), QString());
    }
    for (myPushButton* eq : {ui_->QBtn_EQ_Bypass, ui_->QBtn_PEQ_GEQ}) {
        const QString base = ThemeButtonPath + "EQ_ALLBY_";
        eq->setPixmaps(base + "Normal", base + "Focus", base + "Normal", QString(), QString(), QString());
        eq->setTextColors(White, Black, LitGreen, LitGreen);
    }
    myPushButton* rl = ui_->QBtn_RL_Link;
    SkinStateButton(rl, ThemeButtonPath + "Btn_", ThemeButtonPath + "Btn_Sel", ThemeButtonPath + "Btn_Sel");
    rl->setTextColors(White, White, White, QColor());
    RetranslateButtons();
}

// The picture buttons draw their own texts: normal / checked.
void Ormix::RetranslateButtons()
{
    ui_->QBtn_EQ_Bypass->setBtnText(tr("恢复"), tr("直通"));
    ui_->QBtn_PEQ_GEQ->setBtnText(tr("参量"), tr("图示"));
    ui_->QBtn_LinkUSB->setBtnText(tr("未连接"), tr("已连接"));
    ui_->QBtn_RL_Link->setBtnText(tr("输出联调"), tr("输出联调"));
}

void Ormix::ScaleChildWidgets()
{
    // Children are scaled first and the curve view is placed among them; then the window is scaled
    // and centred on the primary screen. For a screen 1920 wide and a window 1150 wide, x = 960 -
    // 575 = 385.
    ScaleChildrenToFactor(this);
    PlaceCurveView();
    resize(Scaled(width()), Scaled(height()));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.width() / 2 - width() / 2, screen.height() / 2 - height() / 2);
}

void Ormix::UpdateLanguageFont()
{
    QString fontPx;
    myPushButton* link = ui_->QBtn_LinkUSB;
    if (CurLanguage == LanguageChinese) {
        // Chinese keeps fractions and English is rounded to whole pixels: at ScaleFactor 1.2 the
        // combo gets 14.4 px or 12 px, and the button's text gets TruncToInt(12.0) = 12 px or
        // TruncToInt(9.6) = 9 px.
        fontPx = QString::number(double(ChineseComboFontPx * ScaleFactor), 'g', 6);
        // At ScaleFactor 1 or below, the button keeps its own offset and text size.
        if (ScaleFactor > 1.0f) {
            link->setTextOffsetY(ChineseLinkTextOffsetY);
            link->setTextPixelSize(TruncToInt(double(ChineseLinkTextPx * ScaleFactor)));
        }
    } else {
        fontPx = QString::number(double(EnglishComboFontPx * ScaleFactor), 'f', 0);
        if (ScaleFactor > 1.0f) {
            link->setTextOffsetY(EnglishLinkTextOffsetY);
            link->setTextPixelSize(TruncToInt(double(EnglishLinkTextPx * ScaleFactor)));
        }
    }
    ui_->QCom_InputSource->setStyleSheet(
        QStringLiteral("background:transparent;padding:0px;margin:0px;font-size:%1px;").arg(fontPx));
}

bool Ormix::CreateDefaultDataFile()
{
    // The path is kept even when writing fails; the caller gets the write's result.
    DefaultDataPath = DefaultDataFilePath();
    return WriteDefaultDataFile(DefaultDataPath);
}

void Ormix::ChangeLanguage()
{
    InitCHTypeNames();
    RetranslateButtons();
    RetranslatePanels();
    // The guard is raised before retranslateUi and the combo refill, so it is already set while
    // they run.
    LanguageGuard = 1;
    languageGuardTimer_.start();
    ui_->retranslateUi(this);
    setWindowTitle(ProductName);
    if (UsbLinked)
        SLOT_Show_CurEffName();
    UpdateLanguageFont();
    UpdateInputSourceCombo();
    update();
}

const QPixmap& Ormix::Background()
{
    const QString path = BackgroundName();
    // Rebuilt only when the language's path changes. The first paint takes the picture decoded at
    // construction; the decoder is dropped after that first rebuild either way, so a later change,
    // English after Chinese say, goes through LoadPicture.
    if (path != backgroundPath_) {
        backgroundPath_ = path;
        const bool decoded = backgroundInAdvance_ && backgroundInAdvance_->Name() == path;
        background_ = ScaledPixmap(decoded ? backgroundInAdvance_->Take() : LoadPicture(path));
        backgroundInAdvance_.reset();
    }
    return background_;
}

void Ormix::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), Background());
}

// A frameless window restored from the minimised state must repaint itself.
void Ormix::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    QDialog::showEvent(event);
}

void Ormix::on_btnMenu_Min_clicked()
{
    showMinimized();
}

// A value typed into a box and not yet committed goes with the other edits:
// the window closes once its fade has run and the link has sent them.
void Ormix::on_btnMenu_Close_clicked()
{
    // The tool's end would cut the transfer: the processor would never get its last steps.
    if (upgradeFlow_->IsUnderWay()) {
        upgradeFlow_->RefuseClose();
        return;
    }
    // std::exchange sets the flag and yields the old value: a second request while the fade runs
    // does nothing.
    if (std::exchange(closeRequested_, true))
        return;
    // A box commits its value on losing the focus, so clearing the focus now makes a typed value
    // one of the edits the drain waits for.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    // The drain waits at most the fade plus CloseSendLimitMs, 1000 + 2000 = 3000 ms; with no link
    // it gets no thread.
    auto* sent = new SendDrain(UsbLinked ? LinkThread.data() : nullptr, CloseFadeMs + CloseSendLimitMs, this);
    auto* fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setDuration(CloseFadeMs);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    // A drain that is already done closes at once when the fade ends; otherwise the close waits
    // for its done signal.
    connect(fade, &QPropertyAnimation::finished, this, [this, sent] {
        if (sent->IsDone())
            SLOT_CloseWindows();
        else
            connect(sent, &SendDrain::done, this, &Ormix::SLOT_CloseWindows);
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void Ormix::closeEvent(QCloseEvent* event)
{
    // Ignoring keeps the window open; it ends only when SLOT_CloseWindows leaves the event loop.
    event->ignore();
    on_btnMenu_Close_clicked();
}

// The stored path goes, so that another instance may open the processor.
void Ormix::SLOT_CloseWindows()
{
    // closing_ is set first, so nothing is started any more while the loop winds down.
    closing_ = true;
    ClearUsbPath();
    QCoreApplication::exit(0);
}
