/*
 * Edits the delay of the selected output CurOutCH with a NumSpin box, a slider, step buttons and
 * three unit buttons. Both the box and the slider work in samples, from 0 to 960. A committed box
 * value writes the delay and moves the slider to match, and a slider change writes the delay and
 * sets the box. The unit buttons change the shared DelayUnit, mark the matching button and
 * reformat the box. UpdateDelayValue reloads the box and the slider from the stored delay, so it
 * has to run whenever CurOutCH or the program changes.
 */
#include "delay/DelayForm.h"

#include "delay/DelayEdit.h"
#include "model/GlobalConfig.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"
#include "ui_DelayForm.h"

namespace {
constexpr int SliderMarginLeft = 1;
constexpr int SliderMarginTop = 3;
constexpr int SliderMarginRight = 5;
constexpr int SliderMarginBottom = 0;
constexpr int UnitTextOffsetY = -2;
constexpr int CmTextOffsetX = 2;
}

DelayForm::DelayForm(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::DelayForm>())
{
    ui_->setupUi(this);
    InitControls();
}

DelayForm::~DelayForm()
{
    // While this window is whole: hiding moves the focus, and a box losing it
    // commits its value to this window's slots.
    hide();
}

void DelayForm::InitControls()
{
    // These paths are built once, from ThemePath as it is at construction.
    hlpPath_ = ThemePath + QStringLiteral("HLP/");
    unitPath_ = ThemePath + QStringLiteral("Delay_Uint/");

    // The range is in samples; maxDisplayValue is the millisecond value shown at MaxSamples.
    ui_->QSP_Delay->setSpinRange(DelayEdit::MinSamples, DelayEdit::MaxSamples);
    ui_->QSP_Delay->setSpinType(DelayUnit, false);
    ui_->QSP_Delay->maxDisplayValue = DelayEdit::MaxMs;

    ui_->QSlider_Delay->setRange(DelayEdit::MinSamples, DelayEdit::MaxSamples);
    ui_->QSlider_Delay->setGroovePixmaps(hlpPath_ + QStringLiteral("HLP_Slider_Normal"),
                                         hlpPath_ + QStringLiteral("HLP_Slider_Active"));
    const QString thumb = ThemeOutputPath + QStringLiteral("Out_Gain_Thumb");
    ui_->QSlider_Delay->setHandlePixmaps(thumb, thumb);
    ui_->QSlider_Delay->setMargins(SliderMarginLeft, SliderMarginTop, SliderMarginRight, SliderMarginBottom);

    // Records what the box shows when it is clicked, so that committing the same value later
    // counts as no edit.
    connect(ui_->QSP_Delay, &NumSpin::spinClicked, this, [this] { focusValue_ = ui_->QSP_Delay->value(); });
    connect(ui_->QSP_Delay, &NumSpin::spinValue_Changed, this, &DelayForm::SLOT_SpinDelayChanged);
    connect(ui_->QSlider_Delay, &PixmapSlider::valueChanged, this, &DelayForm::SLOT_SliderDelayChanged);
    connect(ui_->QBtn_DelayAdd, &CustomButton::mouseClicked, this, &DelayForm::SLOT_DelayAdd);
    connect(ui_->QBtn_DelayRedu, &CustomButton::mouseClicked, this, &DelayForm::SLOT_DelayRedu);

    const struct {
        myPushButton* button;
        const char* prefix;
    } unitButtons[] = {
        {ui_->QBtn_Uint_CM, "CM_Unit"},
        {ui_->QBtn_Uint_MS, "MS_Unit"},
        {ui_->QBtn_Uint_INCH, "Inch_Unit"},
    };
    for (const auto& unit : unitButtons) {
        const QString base = unitPath_ + QLatin1String(unit.prefix);
        unit.button->setPixmaps(base + QStringLiteral("_Normal"), base + QStringLiteral("_Focus"),
                                base + QStringLiteral("_Sel"), QString(), QString(), QString());
        unit.button->setTextColors(QColor(QStringLiteral("#fff")), QColor(QStringLiteral("#000")),
                                   QColor(QStringLiteral("#000")), QColor());
        unit.button->setTextOffsetY(UnitTextOffsetY);
    }
    // Only the centimetre button gets a horizontal text offset.
    ui_->QBtn_Uint_CM->setTextOffsetX(CmTextOffsetX);

    UpdateUnitText();
}

void DelayForm::UpdateUnitText()
{
    ui_->QBtn_Uint_CM->setBtnText(tr("厘米"), QString());
    ui_->QBtn_Uint_MS->setBtnText(tr("毫秒"), QString());
    ui_->QBtn_Uint_INCH->setBtnText(tr("英寸"), QString());
}

bool DelayForm::WriteSelectedDelay(int mDelay)
{
    // Returns false when no output is selected or the value equals the stored one; in both cases
    // nothing is written.
    if (!DelayEdit::IsOutput(CurOutCH) || mDelay == DelayEdit::Stored(CurOutCH))
        return false;
    DelayEdit::Write(CurOutCH, mDelay);
    return true;
}

void DelayForm::SLOT_SpinDelayChanged(int mDelay)
{
    // A box only focused and left shows what it showed: a stored delay beyond
    // its range, shown limited, is no edit.
    if (mDelay != focusValue_)
        WriteShownDelay(mDelay);
}

void DelayForm::WriteShownDelay(int mDelay)
{
    // focusValue_ moves on even when nothing is written, so committing the same value again is
    // ignored.
    focusValue_ = mDelay;
    // The slider follows only after a real write, so a value that matches the stored delay leaves
    // the slider where it is.
    if (WriteSelectedDelay(mDelay))
        ui_->QSlider_Delay->setValue(mDelay, false);
}

void DelayForm::SLOT_SliderDelayChanged(int mDelay)
{
    // Writes first, then sets the box, whether or not the write happened.
    WriteSelectedDelay(mDelay);
    ui_->QSP_Delay->setSpinValue(mDelay);
}

void DelayForm::SLOT_DelayRedu()
{
    // The step buttons act only on the slider; the delay is written only if the slider reports the
    // new value through valueChanged.
    ui_->QSlider_Delay->stepRedu();
}

void DelayForm::SLOT_DelayAdd()
{
    ui_->QSlider_Delay->stepAdd();
}

void DelayForm::on_QBtn_Uint_CM_clicked()
{
    DelayUnit = DelayUnitCm;
    UpdateUnitButtons();
}

void DelayForm::on_QBtn_Uint_MS_clicked()
{
    DelayUnit = DelayUnitMs;
    UpdateUnitButtons();
}

void DelayForm::on_QBtn_Uint_INCH_clicked()
{
    DelayUnit = DelayUnitInch;
    UpdateUnitButtons();
}

void DelayForm::UpdateUnitButtons()
{
    // The checked marks change only for the three known units; an unknown DelayUnit leaves them as
    // they were but still goes to the box.
    if (DelayUnit == DelayUnitCm || DelayUnit == DelayUnitInch || DelayUnit == DelayUnitMs) {
        ui_->QBtn_Uint_CM->setBtnChecked(DelayUnit == DelayUnitCm);
        ui_->QBtn_Uint_INCH->setBtnChecked(DelayUnit == DelayUnitInch);
        ui_->QBtn_Uint_MS->setBtnChecked(DelayUnit == DelayUnitMs);
    }
    ui_->QSP_Delay->setSpinType(DelayUnit, true);
}

void DelayForm::UpdateDelayValue()
{
    // When no output is selected, the box and the slider show 0 samples.
    const int delay = DelayEdit::IsOutput(CurOutCH) ? DelayEdit::Stored(CurOutCH) : DelayEdit::MinSamples;
    ui_->QSP_Delay->setSpinValue(delay);
    ui_->QSlider_Delay->setValue(delay, false);
    UpdateUnitButtons();
}

void DelayForm::ChangeLanguage()
{
    // The plain button texts are cleared; the unit buttons show their names through setBtnText in
    // UpdateUnitText.
    ui_->QBtn_DelayRedu->setText(QString());
    ui_->QBtn_DelayAdd->setText(QString());
    ui_->QBtn_Uint_CM->setText(QString());
    ui_->QBtn_Uint_MS->setText(QString());
    ui_->QBtn_Uint_INCH->setText(QString());
    ui_->Qlabel_Func_Text->setText(tr("延时："));
    UpdateUnitText();
}
