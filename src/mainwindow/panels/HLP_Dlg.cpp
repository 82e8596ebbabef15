/*
 * Edits one crossover filter of the output channel CurOutCH in CurProgram, the high-pass or the
 * low-pass one as SetPassKind picks, through a type box, a slope box, a dial over the indices of
 * HLPFreqList and a frequency box. UpdateHLPControls and ShowTypeBox copy the stored values into
 * the controls with signals blocked. User edits go through CommitFreq, ChooseType, ChooseSlope and
 * SetType, which skip values equal to the stored ones, write through the SetCrossover calls and
 * emit hlpChanged. The guard flag, raised for GuardMs by StartGuard during refills and
 * retranslation, makes the type and slope boxes ignore their changes.
 */
#include "mainwindow/panels/HLP_Dlg.h"

#include "controls/ComBoxBtn.h"
#include "controls/NumSpin.h"
#include "controls/PixmapSlider.h"
#include "controls/SetLanguage.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"
#include "model/Units.h"
#include "tuning/OutputEdits.h"
#include "ui_HLP_Dlg.h"

#include <QList>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cstdint>

namespace {
constexpr int GuardMs = 1000;
constexpr int DialMarginLeft = 3;
constexpr int SlopeOf6dB = 0;
constexpr float ChineseTypeFontPx = 12;
constexpr float OtherTypeFontPx = 10;
constexpr int FontPxDigits = 6;
const QStringList ShortSlopes{QStringLiteral("6dB/Oct"), QStringLiteral("12dB/Oct")};
const QStringList LongSlopes{QStringLiteral("6dB/Oct"), QStringLiteral("12dB/Oct"), QStringLiteral("18dB/Oct"),
                             QStringLiteral("24dB/Oct")};

// Reads the stored 16-bit word as signed, so a stored 65535 comes back as -1.
int Signed(std::uint16_t word)
{
    return std::int16_t(word);
}

// Clamps CurOutCH into 0..OutChannelMax-1 before indexing, so an out-of-range channel number reads
// the nearest end channel instead of past the array.
ChannelBlock& CurrentChannel()
{
    return CurProgram.channels[std::size_t(std::clamp(CurOutCH, 0, OutChannelMax - 1))];
}

int StoredFreq(const HLPItem& h, bool high)
{
    return Signed(high ? h.hpFreq() : h.lpFreq());
}

int StoredType(const HLPItem& h, bool high)
{
    return high ? h.hpType() : h.lpType();
}

int StoredSlope(const HLPItem& h, bool high)
{
    return high ? h.hpSlope() : h.lpSlope();
}

// While this switch is set, UpdateHLPControls leaves the slope box without a selection and
// disables the dial and the frequency box.
bool SwitchSet(const ChannelItem35& s, bool high)
{
    return (high ? s.hpSwitch() : s.lpSwitch()) != 0;
}

// Rejects -1, which an empty or unselected box reports, and any index past the box's current
// entries.
bool IsEntry(const ComBoxBtn* box, int index)
{
    return index >= 0 && index < box->count();
}
}

HLP_Dlg::HLP_Dlg(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::HLP_Dlg>())
{
    ui_->setupUi(this);
    InitControls();
}

HLP_Dlg::~HLP_Dlg() = default;

void HLP_Dlg::InitControls()
{
    guard = false;
    highPass = false;
    // Both filters' controls are set up, because each panel learns only later, from SetPassKind,
    // which of them it shows; the dial's positions are the indices 0..HLPFreqCount-1 of
    // HLPFreqList, not Hz.
    for (const bool high : {true, false}) {
        const FilterControls c = Controls(high);
        c.dial->setGroovePixmaps(ThemeOutputPath + "HLP_Freq_BK", ThemeOutputPath + "HLP_Freq_BK");
        c.dial->setHandlePixmaps(ThemeOutputPath + "Out_Gain_Thumb", ThemeOutputPath + "Out_GainFocus_Thumb");
        c.dial->setRange(0, HLPFreqCount - 1);
        c.dial->setMargins(DialMarginLeft, 0, 0, 0);
        c.dial->setLinkSpin(c.freq, true);
        connect(c.dial, &PixmapSlider::valueChanged, this,
                high ? &HLP_Dlg::SLOT_HiDialFreq_Changed : &HLP_Dlg::SLOT_LoDialFreq_Changed);
    }
    for (ComBoxBtn* box : {ui_->QComBox_HiType, ui_->QComBox_HiOct, ui_->QComBox_LoType, ui_->QComBox_LoOct}) {
        box->setPixmaps(ThemePath + "HLP/Com_Btn_Normal", ThemePath + "HLP/Com_Btn_Focus");
        // A choice made while the boxes settle is not stored: the box shows the
        // stored filter again rather than a slope or type the processor lacks.
        connect(box, QOverload<int>::of(&QComboBox::activated), this, [this] {
            // Deferred by a zero timeout, so the refresh runs once the box's own handling of the
            // activation has returned.
            if (guard)
                QTimer::singleShot(0, this, &HLP_Dlg::UpdateHLPControls);
        });
    }
    for (const bool high : {true, false}) {
        NumSpin* box = Controls(high).freq;
        // Hz limits shared by both filters; the dial's range is the frequency list's indices
        // instead.
        box->setSpinRange(OutputLimits::FreqMinHz, OutputLimits::FreqMaxHz);
        box->setSpinType(SpinTypeHLFreq, false);
        connect(box, &NumSpin::spinValue_Changed, this,
                high ? &HLP_Dlg::SLOT_HiFreq_SpinChanged : &HLP_Dlg::SLOT_LoFreq_SpinChanged);
    }
}

HLP_Dlg::FilterControls HLP_Dlg::Controls(bool high) const
{
    if (high)
        return {ui_->QComBox_HiType, ui_->QComBox_HiOct, ui_->QDial_Hi_Freq, ui_->QSP_Hi_Freq};
    return {ui_->QComBox_LoType, ui_->QComBox_LoOct, ui_->QDial_Lo_Freq, ui_->QSP_Lo_Freq};
}

// Only the column at the panel's left is shown: the low-pass panel moves its
// controls there. Each panel hides the other filter's controls, which would
// otherwise still take the focus and keys outside the shown column.
void HLP_Dlg::SetPassKind(bool high)
{
    highPass = high;
    const FilterControls other = Controls(!highPass);
    QList<QWidget*> hidden{other.slope, other.type, other.dial, other.freq};
    if (highPass) {
        hidden << ui_->QBtn_Lo_ButterW << ui_->QBtn_Lo_Bessel << ui_->QBtn_Lo_LinkRil;
    } else {
        const FilterControls own = Controls(false);
        own.slope->setGeometry(other.slope->geometry());
        own.type->setGeometry(other.type->geometry());
        own.dial->setGeometry(other.dial->geometry());
        own.freq->setGeometry(other.freq->geometry());
        hidden << ui_->QBtn_Hi_ButterW << ui_->QBtn_Hi_Bessel << ui_->QBtn_Hi_LinkRil;
        // The three Hi labels stay in the left column and are retitled for the low-pass filter;
        // retranslateUi puts back the ui file's text, which is why ChangeLanguage calls
        // SetPassKind again.
        ui_->Qlabel_HiType_Text->setText(tr("低通类型"));
        ui_->Qlabel_HiOct_Text->setText(tr("低通斜率"));
        ui_->Qlabel_HiFreq_Text->setText(tr("低通频率"));
    }
    for (QWidget* w : hidden)
        w->hide();
}

void HLP_Dlg::UpdateHLPControls()
{
    // Reads the same clamped channel that the edit calls write through CurrentOutput, so the
    // controls show what an edit changes.
    const ChannelBlock& channel = CurrentChannel();
    const HLPItem& h = channel.hlp;
    const FilterControls c = Controls(highPass);
    const bool switched = SwitchSet(channel.item35, highPass);
    const int freq = StoredFreq(h, highPass);
    // Not blocked: if the box reports this value, CommitFreq finds it equal to the stored one and
    // writes nothing.
    c.freq->setSpinValue(freq);
    {
        const QSignalBlocker blocker(c.slope);
        // -1 leaves the box blank while the switch is set; blocked so the refresh does not reach
        // ChooseSlope.
        c.slope->setCurrentIndex(switched ? -1 : StoredSlope(h, highPass));
    }
    c.dial->setEnabled(!switched);
    c.freq->setEnabled(!switched);
    c.dial->setValue(GetHLPFreqIndex(freq), false);
    ShowTypeBox(highPass);
}

void HLP_Dlg::StartGuard()
{
    guard = true;
    // Each call schedules its own reset and the first to fire clears the flag, so a second call
    // within the second does not extend it: the guard ChangeLanguage starts and the one
    // UpdateSlopeItems starts from it both end GuardMs after the first.
    QTimer::singleShot(GuardMs, this, [this] { guard = false; });
}

void HLP_Dlg::UpdateSlopeItems()
{
    StartGuard();
    // Exactly four offered slopes select the 6 to 24 dB list; any other count gets the 6 and 12 dB
    // list.
    const QStringList& slopes = OfferedSlopeCount(CurOutCH) == LongSlopes.size() ? LongSlopes : ShortSlopes;
    for (ComBoxBtn* box : {ui_->QComBox_HiOct, ui_->QComBox_LoOct}) {
        // Blocked so that clear and addItems do not pass -1 and 0 to ChooseSlope as edits;
        // UpdateHLPControls then selects the stored slope.
        const QSignalBlocker blocker(box);
        box->clear();
        box->addItems(slopes);
    }
    // For example a ScaleFactor of 1.5 gives 18 px for Chinese and 15 px for any other language.
    const float px = (CurLanguage == LanguageChinese ? ChineseTypeFontPx : OtherTypeFontPx) * ScaleFactor;
    const QString style = QStringLiteral("background:transparent;padding:0px;margin:0px;font-size:") +
                          QString::number(double(px), 'g', FontPxDigits) + QStringLiteral("px;");
    ui_->QComBox_HiType->setStyleSheet(style);
    ui_->QComBox_LoType->setStyleSheet(style);
    UpdateHLPControls();
}

void HLP_Dlg::ChangeLanguage()
{
    StartGuard();
    // retranslateUi puts back the ui file's texts, including the labels SetPassKind retitled for
    // the low-pass panel, so the slope refill, SetPassKind and the type box's placeholder text are
    // redone after it.
    ui_->retranslateUi(this);
    UpdateSlopeItems();
    SetPassKind(highPass);
    ShowTypeBox(highPass);
}

void HLP_Dlg::FocusFreqBox()
{
    // Only the shown filter's box, since the other filter's is hidden.
    Controls(highPass).freq->setFocus(Qt::OtherFocusReason);
}

// A 6 dB/oct filter has no type to choose.
void HLP_Dlg::ShowTypeBox(bool high)
{
    const HLPItem& h = CurrentChannel().hlp;
    ComBoxBtn* box = Controls(high).type;
    const QSignalBlocker blocker(box);
    // Slope index 0 is 6dB/Oct in both lists; the box is blocked so neither the placeholder text
    // nor the stored type reaches ChooseType.
    if (StoredSlope(h, high) == SlopeOf6dB) {
        box->setEditText(tr("空"));
        box->setEnabled(false);
    } else {
        box->setCurrentIndex(StoredType(h, high));
        box->setEnabled(true);
    }
}

// Clamped exactly like CurrentChannel, so a write goes to the channel the controls were read from.
int HLP_Dlg::CurrentOutput() const
{
    return std::clamp(CurOutCH, 0, OutChannelMax - 1);
}

void HLP_Dlg::CommitFreq(bool high, int hz, bool fromDial)
{
    // An unchanged value stops here, which keeps refreshes and the two controls' echoes of each
    // other from writing again.
    if (hz == StoredFreq(CurrentChannel().hlp, high))
        return;
    const FilterControls c = Controls(high);
    const int asked = hz;
    // SetCrossoverFreq returns the frequency it kept, which can differ from the asked one: if the
    // spin asks 500 and 480 is kept, the spin is set back to 480 and the dial moves to the index
    // GetHLPFreqIndex gives for 480.
    hz = SetCrossoverFreq(CurrentOutput(), high, hz);
    if (hz != asked) {
        if (fromDial)
            c.dial->setValue(GetHLPFreqIndex(hz), false);
        else
            c.freq->setSpinValue(hz);
    }
    // Whichever control did not send the value follows the kept frequency in every case.
    if (fromDial)
        c.freq->setSpinValue(hz);
    else
        c.dial->setValue(GetHLPFreqIndex(hz), false);
    emit hlpChanged(high ? HighPassChanged : LowPassChanged);
}

void HLP_Dlg::SLOT_HiFreq_SpinChanged(int mHifreq)
{
    // Only the panel's own filter commits; changes of the other filter's hidden controls are
    // ignored.
    if (highPass)
        CommitFreq(true, mHifreq, false);
}

void HLP_Dlg::SLOT_LoFreq_SpinChanged(int mLoFreq)
{
    if (!highPass)
        CommitFreq(false, mLoFreq, false);
}

void HLP_Dlg::SLOT_HiDialFreq_Changed(int mHiFreq)
{
    // The clamp keeps the dial position a valid index into HLPFreqList, and the Hz value found
    // there is committed.
    if (highPass)
        CommitFreq(true, HLPFreqList[std::size_t(std::clamp(mHiFreq, 0, HLPFreqCount - 1))], true);
}

void HLP_Dlg::SLOT_LoDialFreq_Changed(int mLoFreq)
{
    if (!highPass)
        CommitFreq(false, HLPFreqList[std::size_t(std::clamp(mLoFreq, 0, HLPFreqCount - 1))], true);
}

void HLP_Dlg::ChooseType(bool high, int index)
{
    // Changes during the guard, or with no valid entry, are not stored.
    if (!guard && IsEntry(Controls(high).type, index))
        SetType(high, index);
}

void HLP_Dlg::ChooseSlope(bool high, int index)
{
    // Besides the guard and an invalid index, a slope equal to the stored one is skipped, so the
    // blocked refreshes and choosing the same entry again write nothing.
    if (guard || !IsEntry(Controls(high).slope, index) || index == StoredSlope(CurrentChannel().hlp, high))
        return;
    SetCrossoverSlope(CurrentOutput(), high, Byte(index));
    // The new slope may reach or leave 6 dB/oct, which disables or re-enables the type box.
    ShowTypeBox(high);
    emit hlpChanged(high ? HighPassChanged : LowPassChanged);
}

// These on_ slots are connected by name when setupUi runs.
void HLP_Dlg::on_QComBox_LoType_currentIndexChanged(int index)
{
    ChooseType(false, index);
}

void HLP_Dlg::on_QComBox_HiType_currentIndexChanged(int index)
{
    ChooseType(true, index);
}

void HLP_Dlg::on_QComBox_HiOct_currentIndexChanged(int index)
{
    ChooseSlope(true, index);
}

void HLP_Dlg::on_QComBox_LoOct_currentIndexChanged(int index)
{
    ChooseSlope(false, index);
}

void HLP_Dlg::SetType(bool high, int type)
{
    // Choosing the stored type again neither writes nor emits hlpChanged.
    if (type == StoredType(CurrentChannel().hlp, high))
        return;
    SetCrossoverType(CurrentOutput(), high, Byte(type));
    emit hlpChanged(high ? HighPassChanged : LowPassChanged);
}

void HLP_Dlg::SetHPType(int type)
{
    SetType(true, type);
}

void HLP_Dlg::SetLPType(int type)
{
    SetType(false, type);
}

void HLP_Dlg::CheckTypeButton(QPushButton* clicked, std::initializer_list<QPushButton*> group)
{
    // Only the clicked button of the group ends checked, whether or not SetType then writes.
    for (QPushButton* button : group)
        button->setChecked(button == clicked);
}

void HLP_Dlg::on_QBtn_Hi_ButterW_clicked()
{
    CheckTypeButton(ui_->QBtn_Hi_ButterW, {ui_->QBtn_Hi_ButterW, ui_->QBtn_Hi_Bessel, ui_->QBtn_Hi_LinkRil});
    SetHPType(HLPItem::TypeButterworth);
}

void HLP_Dlg::on_QBtn_Hi_Bessel_clicked()
{
    CheckTypeButton(ui_->QBtn_Hi_Bessel, {ui_->QBtn_Hi_ButterW, ui_->QBtn_Hi_Bessel, ui_->QBtn_Hi_LinkRil});
    SetHPType(HLPItem::TypeBessel);
}

void HLP_Dlg::on_QBtn_Hi_LinkRil_clicked()
{
    CheckTypeButton(ui_->QBtn_Hi_LinkRil, {ui_->QBtn_Hi_ButterW, ui_->QBtn_Hi_Bessel, ui_->QBtn_Hi_LinkRil});
    SetHPType(HLPItem::TypeLinkwitzRiley);
}

void HLP_Dlg::on_QBtn_Lo_ButterW_clicked()
{
    CheckTypeButton(ui_->QBtn_Lo_ButterW, {ui_->QBtn_Lo_ButterW, ui_->QBtn_Lo_Bessel, ui_->QBtn_Lo_LinkRil});
    SetLPType(HLPItem::TypeButterworth);
}

void HLP_Dlg::on_QBtn_Lo_Bessel_clicked()
{
    CheckTypeButton(ui_->QBtn_Lo_Bessel, {ui_->QBtn_Lo_ButterW, ui_->QBtn_Lo_Bessel, ui_->QBtn_Lo_LinkRil});
    SetLPType(HLPItem::TypeBessel);
}

void HLP_Dlg::on_QBtn_Lo_LinkRil_clicked()
{
    CheckTypeButton(ui_->QBtn_Lo_LinkRil, {ui_->QBtn_Lo_ButterW, ui_->QBtn_Lo_Bessel, ui_->QBtn_Lo_LinkRil});
    SetLPType(HLPItem::TypeLinkwitzRiley);
}
