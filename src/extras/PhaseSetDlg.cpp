/*
 * Runs the polarity dialog of one output channel. The constructor loads the skin pictures, gives
 * the slider and the box the same range, and records the dialog in PhaseDlgWnd; the destructor
 * clears that pointer. setChannel picks the channel, then shows its polarity and a title with its
 * number and type. A click on the button flips the phase byte of that channel in CurProgram under
 * the image lock, then shows the new state on the button, the linked outside button and the
 * picture. paintEvent draws the background for the current language under the child widgets.
 */
#include "extras/PhaseSetDlg.h"

#include "ui_PhaseSetDlg.h"

#include "controls/SetLanguage.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/ImageLock.h"
#include "skin/SkinPictures.h"

#include <QPainter>

namespace {
// The phase in steps of 2 degrees above the offset: 0 to 360 degrees.
constexpr int PhaseMin = 20;
constexpr int PhaseMax = 200;
constexpr double PhaseOffset = 20.0;
constexpr int GrooveMarginLeft = 26;
constexpr int GrooveMarginTop = 42;
constexpr int GrooveMarginRight = 20;
constexpr int GrooveMarginBottom = 0;
constexpr Byte PolarityNormal = 0;
constexpr Byte PolarityInverted = 1;

// Channels are counted from 0, so the valid ones run from 0 to OutChannelMax - 1.
bool IsOutputChannel(int channel) { return channel >= 0 && channel < OutChannelMax; }
}

PhaseSetDlg::PhaseSetDlg(QWidget* parent)
    : PolarityDialog(parent), ui_(std::make_unique<Ui::PhaseSetDlg>())
{
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // A global pointer to the latest dialog built; the destructor clears it only while it still
    // points here, so deleting an older dialog leaves a newer one's entry in place.
    PhaseDlgWnd = this;

    ui_->QBtn_Phase->setPixmaps(ThemeOutputPath + QStringLiteral("Pol_Normal"), ThemeOutputPath + QStringLiteral("Pol_Focus"),
                                ThemeOutputPath + QStringLiteral("Pol_Sel"), ThemeOutputPath + QStringLiteral("Pol_SelFocus"),
                                QString(), QString());

    PixmapSlider* slider = ui_->QSlider_Phase;
    // The slider and the box share PhaseMin..PhaseMax, so each position of one is a valid value of
    // the other.
    slider->setRange(PhaseMin, PhaseMax);
    slider->setGroovePixmaps(ThemePath + QStringLiteral("PhaseSet/Phase_Channel"), ThemePath + QStringLiteral("PhaseSet/Phase_Channel"));
    slider->setHandlePixmaps(ThemePath + QStringLiteral("PhaseSet/Phase_thumb"), ThemePath + QStringLiteral("PhaseSet/Phase_thumb"));
    slider->setMargins(GrooveMarginLeft, GrooveMarginTop, GrooveMarginRight, GrooveMarginBottom);

    NumSpin* box = ui_->QSP_Phase;
    box->setSpinType(SpinTypeBassPhase, false);
    box->setSpinRange(PhaseMin, PhaseMax);
    box->setSpinOffset(PhaseOffset);

    connect(slider, &PixmapSlider::valueChanged, this, &PhaseSetDlg::SLOT_PhaseSliderChanged);
    connect(box, &NumSpin::spinValue_Changed, this, &PhaseSetDlg::SLOT_PhaseSpinvalueChanged);
}

PhaseSetDlg::~PhaseSetDlg()
{
    // While this window is whole: hiding moves the focus, and a box losing it
    // commits its value to this window's slots.
    hide();
    if (PhaseDlgWnd == this)
        PhaseDlgWnd = nullptr;
}

void PhaseSetDlg::setChannel(int channel)
{
    // Checked before channel_ changes, so a bad number never reaches the CurProgram.channels index
    // used here and in the click handler.
    if (!IsOutputChannel(channel))
        return;
    channel_ = channel;
    UpdatePhaseControls();
    int type = 0;
    {
        // The lock covers only the read, so it is already released when the title changes.
        ImageLock lock;
        type = CurSysData.chType(channel);
    }
    // For channel 2 the title starts "CH3-", followed by the name CHTypeNames gives for the
    // channel's type; a type with no entry gives an empty name through Qt's value().
    setWindowTitle(QStringLiteral("CH%1-%2").arg(channel + 1).arg(CHTypeNames.value(type)));
}

void PhaseSetDlg::setLinkButton(myPushButton* button)
{
    linkButton_ = button;
}

void PhaseSetDlg::UpdatePhaseControls()
{
    bool inverted = false;
    {
        ImageLock lock;
        // Any nonzero phase byte counts as inverted, not only PolarityInverted.
        inverted = CurProgram.channels[std::size_t(channel_)].settings.phase() != PolarityNormal;
    }
    ui_->QBtn_Phase->setBtnChecked(inverted);
    ShowPolarityPicture(inverted);
}

void PhaseSetDlg::on_QBtn_Phase_clicked()
{
    // The new state is the opposite of what the button shows, not of the image, so it relies on
    // UpdatePhaseControls having made the two agree.
    const bool inverted = !ui_->QBtn_Phase->isBtnChecked();
    {
        ImageLock lock;
        CurProgram.channels[std::size_t(channel_)].settings.setPhase(inverted ? PolarityInverted : PolarityNormal);
    }
    ui_->QBtn_Phase->setBtnChecked(inverted);
    // The QPointer turns null once the outside button is deleted, so a deleted button is skipped.
    if (linkButton_)
        linkButton_->setBtnChecked(inverted);
    ShowPolarityPicture(inverted);
}

// The phase has no place in the image: moving the slider or the box stores nothing.
void PhaseSetDlg::SLOT_PhaseSliderChanged(int) {}

void PhaseSetDlg::SLOT_PhaseSpinvalueChanged(int) {}

void PhaseSetDlg::ShowPolarityPicture(bool inverted)
{
    const QString name = inverted ? QStringLiteral("PhaseSet/Phase_Focus") : QStringLiteral("PhaseSet/Phase_Normal");
    ui_->label_Phase->setPixmap(LoadPicture(ThemePath + name));
}

void PhaseSetDlg::paintEvent(QPaintEvent* event)
{
    // The language is checked at each paint, so the next repaint after a language switch shows the
    // other background.
    const QString name = CurLanguage == LanguageChinese ? QStringLiteral("PhaseSet/CH_PhaseBK") : QStringLiteral("PhaseSet/EN_PhaseBK");
    QPainter painter(this);
    painter.drawPixmap(rect(), LoadPicture(ThemePath + name));
    // The background goes first, so the dialog's own painting lands on top of it.
    QDialog::paintEvent(event);
}
