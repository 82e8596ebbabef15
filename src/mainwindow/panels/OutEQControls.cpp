/*
 * Binds one equaliser column's boxes, slider and bypass button to a single band of CurProgram.
 * SetChannel and SetBandIndex pick the band, and Band() turns them into a pointer only when both
 * indices are in range, so each handler does nothing until a valid channel is set. Edits from the
 * frequency, bandwidth and gain boxes or the slider are written into the band under an ImageLock
 * and announced by eqChanged. The two gain paths set each other's control. The bypass button swaps
 * the band's gain with a copy kept in BandByPassCopy.
 */
#include "mainwindow/panels/OutEQControls.h"

#include "controls/NumSpin.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/ImageLock.h"
#include "model/Units.h"
#include "tuning/OutputEdits.h"
#include "ui_OutEQControls.h"

#include <cstdint>

namespace {
// The bandwidth box counts indices into the Q table, so its top is the last index.
constexpr int MaxBandwidthIndex = QTableSize - 1;
constexpr int UnitScale = 1;
constexpr int SliderMarginLeft = 1;
constexpr int SliderMarginTop = 1;
constexpr int SliderMarginRight = 0;
constexpr int SliderMarginBottom = 1;
const char* const NumberColour = "#fff";
const char* const SelectedNumberColour = "#45f739";

// The image's words as the processor means them.
int Signed(std::uint16_t word)
{
    // Reinterprets the stored 16-bit word as two's complement, so 0xFFFF reads as -1 rather than
    // 65535; the setters take the same bits back through a uint16_t cast.
    return std::int16_t(word);
}
}

OutEQControls::OutEQControls(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::OutEQControls>())
{
    ui_->setupUi(this);
    InitControls();
    connect(ui_->QSpin_Freq, &NumSpin::spinValue_Changed, this, &OutEQControls::On_Change_EQFreq);
    connect(ui_->QSpin_EQBW, &NumSpin::spinValue_Changed, this, &OutEQControls::On_Change_EQBW);
    connect(ui_->QSpin_EQDB, &NumSpin::spinValue_Changed, this, &OutEQControls::On_Change_EditDB);
    connect(ui_->QSlider_DB, &PixmapSlider::valueChanged, this, &OutEQControls::On_ChangeSliderDB);
}

OutEQControls::~OutEQControls() = default;

void OutEQControls::InitControls()
{
    NumSpin* freq = ui_->QSpin_Freq;
    freq->setSpinType(SpinTypeEQFreq, false);
    freq->setSpinRange(MinFreqHz, MaxFreqHz);
    freq->setSpinScale(UnitScale);

    NumSpin* bandwidth = ui_->QSpin_EQBW;
    bandwidth->setSpinRange(0, MaxBandwidthIndex);
    bandwidth->setSpinType(SpinTypeQ, false);
    bandwidth->setSpinScale(UnitScale);

    NumSpin* gain = ui_->QSpin_EQDB;
    gain->setSpinType(SpinTypeEQGain, false);
    gain->setSpinRange(OutputLimits::EQGainMin, OutputLimits::EQGainMax);
    // The box shows (word - FlatGain) / GainStepsPerDB, per GainText, so FlatGain reads as 0.0 dB.
    gain->setSpinScale(OutputLimits::GainStepsPerDB);
    gain->setSpinOffset(EQBand::FlatGain);

    PixmapSlider* slider = ui_->QSlider_DB;
    slider->setRange(OutputLimits::EQGainMin, OutputLimits::EQGainMax);
    slider->setGroovePixmaps(ThemeOutputPath + "EQ", ThemeOutputPath + "EQ");
    slider->setHandlePixmaps(ThemeOutputPath + "Out_Gain_Thumb", ThemeOutputPath + "Out_GainFocus_Thumb");
    slider->setMargins(SliderMarginLeft, SliderMarginTop, SliderMarginRight, SliderMarginBottom);
    slider->setLinkSpin(gain, true);

    const QString normal = ThemeOutputPath + "EQByPass_Normal";
    const QString lit = ThemeOutputPath + "EQByPass_Sel";
    ui_->QB_ByPass->setPixmaps(normal, normal, lit, lit, QString(), QString());

    ui_->QLabel_EQ_Number->setTextColor(NumberColour);
}

void OutEQControls::SetBandIndex(int index)
{
    band = index;
    // The label counts from 1, so band 0 shows as 1.
    ui_->QLabel_EQ_Number->setText(QString::number(band + 1));
}

void OutEQControls::SetChannel(int index)
{
    channel = index;
}

EQBand* OutEQControls::Band() const
{
    // Both indices are checked before indexing, so a column still at channel -1 or with a band out
    // of range yields nullptr and each caller returns early.
    if (channel < 0 || channel >= OutChannelMax || band < 0 || band >= ChannelBlock::BandCount)
        return nullptr;
    return &CurProgram.channels[std::size_t(channel)].bands[std::size_t(band)];
}

void OutEQControls::UpdateEQControls()
{
    const EQBand* item = Band();
    if (!item)
        return;
    ui_->QSpin_EQBW->setSpinValue(Signed(item->bandwidth()));
    ui_->QSpin_EQDB->setSpinValue(Signed(item->gain()));
    ui_->QSpin_Freq->setSpinValue(Signed(item->freq()));
    // The slider follows the same gain word, and the bypass lamp is recomputed from it.
    ui_->QSlider_DB->setValue(Signed(item->gain()), false);
    ShowBypassState();
}

void OutEQControls::SetFreqBWEnabled(bool enabled)
{
    ui_->QSpin_Freq->setEnabled(enabled);
    ui_->QSpin_EQBW->setEnabled(enabled);
}

void OutEQControls::SetSelected(bool selected)
{
    ui_->QLabel_EQ_Number->setTextColor(selected ? SelectedNumberColour : NumberColour);
}

void OutEQControls::FocusGainBox()
{
    ui_->QSpin_EQDB->setFocus(Qt::OtherFocusReason);
}

void OutEQControls::On_Change_EQFreq(int m_Freq)
{
    // Stores only a real change, so re-showing the current value emits nothing; the box is set to
    // the typed value either way.
    if (EQBand* item = Band(); item && m_Freq != Signed(item->freq())) {
        {
            ImageLock lock;
            item->setFreq(std::uint16_t(m_Freq));
        }
        emit eqChanged(band);
    }
    ui_->QSpin_Freq->setSpinValue(m_Freq);
}

void OutEQControls::On_Change_EQBW(int m_BW)
{
    EQBand* item = Band();
    if (!item || m_BW == Signed(item->bandwidth()))
        return;
    {
        ImageLock lock;
        item->setBandwidth(std::uint16_t(m_BW));
    }
    emit eqChanged(band);
}

bool OutEQControls::StoreGain(int gain)
{
    EQBand* item = Band();
    // Comparing against the stored word means that when the box and the slider both report the
    // same value, the second call finds it already stored and returns false.
    if (!item || gain == Signed(item->gain()))
        return false;
    {
        ImageLock lock;
        item->setGain(std::uint16_t(gain));
    }
    emit eqChanged(band);
    // A gain away from FlatGain lights the bypass button, so each gain write derives the lamp
    // again.
    ShowBypassState();
    emit submit_DB_Changed();
    return true;
}

void OutEQControls::On_Change_EditDB(int m_dB)
{
    StoreGain(m_dB);
    ui_->QSlider_DB->setValue(m_dB, false);
}

void OutEQControls::On_ChangeSliderDB(int m_dB)
{
    StoreGain(m_dB);
    ui_->QSpin_EQDB->setSpinValue(m_dB);
}

void OutEQControls::submit_EQ_Changed()
{
    emit eqChanged(band);
}

void OutEQControls::ShowBypassState()
{
    // Lit means the band's gain differs from FlatGain.
    if (const EQBand* item = Band())
        ui_->QB_ByPass->setBtnChecked(Signed(item->gain()) != EQBand::FlatGain);
}

// A lit band is flattened and its gain kept aside; an unlit one gets the kept gain back.
void OutEQControls::on_QB_ByPass_clicked()
{
    EQBand* item = Band();
    if (!item)
        return;
    // The kept gain lives in a parallel image at the same channel and band; Band() has already
    // checked both indices.
    EQBand& saved = BandByPassCopy.channels[std::size_t(channel)].bands[std::size_t(band)];
    int gain = 0;
    {
        ImageLock lock;
        // When the button reads as checked, the current word goes to the copy and the band is
        // flattened; otherwise the copy's word is written back. Example: with gain word 30, the
        // first branch stores 30 in the copy and writes FlatGain, and the other branch later
        // writes 30 back.
        if (ui_->QB_ByPass->isBtnChecked()) {
            saved.setGain(item->gain());
            gain = EQBand::FlatGain;
        } else {
            gain = Signed(saved.gain());
        }
        item->setGain(std::uint16_t(gain));
    }
    ui_->QSpin_EQDB->setSpinValue(gain);
    ui_->QSlider_DB->setValue(gain, false);
    // The lamp is set from the new gain rather than left as clicked, so restoring a saved gain
    // equal to FlatGain leaves it unlit.
    ShowBypassState();
    emit eqChanged(band);
}
