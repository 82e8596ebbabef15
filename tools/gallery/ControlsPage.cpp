// The skinned controls, each in the states a window shows them in.

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "GallerySheet.h"
#include "GalleryRegistry.h"
#include "controls/ComBoxBtn.h"
#include "controls/CustomButton.h"
#include "controls/NumLabel.h"
#include "controls/NumSpin.h"
#include "controls/PixmapSlider.h"
#include "controls/QCustomProgressbar.h"
#include "controls/QMsgBox.h"
#include "controls/myPushButton.h"
#include "model/GlobalConfig.h"
#include "model/TextHelpers.h"
#include "model/ToolSettings.h"
#include "skin/SkinPictures.h"

namespace {
// One toggle per output channel: AddButtons counts 1..6 and builds the pictures Ch1_ to Ch6_ from
// it.
constexpr int ChannelCount = 6;
// Side of the square progress ring in design pixels; AddLabelsAndProgress passes it through Scaled
// before fixing the size, so the ring grows with the scale factor.
constexpr int ProgressDesignSide = 260;

QString Picture(const QString& name)
{
    // Every picture name is taken relative to ThemePath. For example, "ChannelLine/Ch3_" becomes
    // ThemePath followed by that text.
    return ThemePath + name;
}

// A curve toggle uses the channel's Normal picture for its first two pixmap slots and its Sel
// picture for the third, leaving the last three empty. For example, channel 2 gives
// ChannelLine/Ch2_Normal twice and ChannelLine/Ch2_Sel once.
QWidget* ChannelToggle(int channel, bool checked)
{
    auto* button = new myPushButton;
    const QString base = Picture(QStringLiteral("ChannelLine/Ch%1_").arg(channel));
    button->setPixmaps(base + "Normal", base + "Normal", base + "Sel", QString(), QString(), QString());
    button->setBtnChecked(checked, false);
    return button;
}

// The P1 to P3 samples share the PG_BG_ pictures and differ only in the checked and enabled flags.
// Because the enabled flag is applied last, the third sample shows the #4f4e4e disabled text
// colour.
myPushButton* SkinButton(const QString& text, bool checked, bool enabled)
{
    auto* button = new myPushButton;
    const QString base = ThemeButtonPath + QStringLiteral("PG_BG_");
    button->setPixmaps(base + "Normal", base + "Focus", base + "Sel", base + "Sel", QString(), QString());
    button->setTextColors(QColor("#e2dadb"), QColor("#e2dadb"), QColor("#fff"), QColor());
    button->setDisabledTextColor(QColor("#4f4e4e"));
    button->setBtnText(text, QString());
    button->setBtnChecked(checked, false);
    button->setEnabled(enabled);
    return button;
}

// Each spin gets its range, type, scale and offset before its value, then a fixed 64 by 20
// design-pixel size. The same object name can be given to several spins, as the two channel-gain
// samples show.
NumSpin* Spin(const char* objectName, int type, int min, int max, double scale, int offset, int value)
{
    auto* spin = new NumSpin;
    spin->setObjectName(QString::fromLatin1(objectName));
    spin->setSpinRange(min, max);
    spin->setSpinType(type, false);
    spin->setSpinScale(scale);
    spin->setSpinOffset(offset);
    spin->setSpinValue(value);
    spin->setFixedSize(Scaled(64), Scaled(20));
    return spin;
}

PixmapSlider* GainSlider(NumSpin* spin, int value)
{
    // The slider's 0..600 range matches the channel-gain spin's range, and linking it to that spin
    // ties the two together.
    auto* slider = new PixmapSlider;
    slider->setGroovePixmaps(ThemeOutputPath + "Out_Gain_Back", ThemeOutputPath + "Out_Gain_Back");
    slider->setHandlePixmaps(ThemeOutputPath + "Out_Gain_Thumb", ThemeOutputPath + "Out_GainFocus_Thumb");
    slider->setMargins(2, 3, 0, 3);
    slider->setRange(0, 600);
    slider->setValue(value, false);
    slider->setLinkSpin(spin, true);
    return slider;
}

// The picture is loaded only to take its scaled size. The button gets no pixmap here, only an
// object name and that size.
CustomButton* RepeatButton(const char* objectName, const QString& picture)
{
    auto* button = new CustomButton;
    button->setObjectName(QString::fromLatin1(objectName));
    const QPixmap skin = LoadScaledPixmap(ThemeButtonPath + picture);
    button->setFixedSize(skin.size());
    return button;
}

// A message the tool shows, in the current language.
QString SampleMessage()
{
    return QCoreApplication::translate("Ormix", "USB连接已断开！");
}

QWidget* EmbeddedMsgBox(const QString& text, int icon, int layout)
{
    // Built with no parent, then given Qt::Widget flags so that it sits inside a gallery row
    // instead of opening as its own window. The icon and layout numbers are passed through
    // unchanged.
    auto* box = new QMsgBox(nullptr, text, icon, layout, 0);
    box->setWindowFlags(Qt::Widget);
    return box;
}

void AddButtons(GallerySheet* sheet)
{
    // This section sits at grid row 0, column 0, in the convention BuildMsgBoxes uses for the
    // second and third arguments.
    QHBoxLayout* row = sheet->addSection(QStringLiteral("myPushButton"), 0, 0, 2);
    auto* toggles = new QWidget;
    auto* toggleRow = new QHBoxLayout(toggles);
    toggleRow->setContentsMargins(0, 0, 0, 0);
    toggleRow->setSpacing(Scaled(4));
    // Channels 1 and 2 come out checked and 3 to 6 unchecked, which is what the caption states.
    for (int channel = 1; channel <= ChannelCount; ++channel)
        toggleRow->addWidget(ChannelToggle(channel, channel <= 2));
    row->addWidget(Captioned(toggles, QStringLiteral("curve toggles: 1, 2 checked")));
    row->addWidget(Captioned(SkinButton(QStringLiteral("P1"), false, true), QStringLiteral("normal")));
    row->addWidget(Captioned(SkinButton(QStringLiteral("P2"), true, true), QStringLiteral("checked")));
    row->addWidget(Captioned(SkinButton(QStringLiteral("P3"), false, false), QStringLiteral("disabled")));
    row->addStretch();
}

void AddComboBoxes(GallerySheet* sheet)
{
    // One box is skinned with the CH_Map pictures. The other has only the object name
    // QComboBox_CH, so its look comes from the style sheet.
    QHBoxLayout* row = sheet->addSection(QStringLiteral("ComBoxBtn"), 0, 2);
    auto* combo = new ComBoxBtn;
    combo->setPixmaps(ThemeOutputPath + "CH_Map_Normal", ThemeOutputPath + "CH_Map_Focus");
    combo->addItems({QStringLiteral("AUX"), QStringLiteral("SPDIF"), QStringLiteral("BT")});
    row->addWidget(Captioned(combo, QStringLiteral("skinned")));
    auto* plain = new ComBoxBtn;
    plain->setObjectName(QStringLiteral("QComboBox_CH"));
    plain->addItems({QStringLiteral("ms"), QStringLiteral("cm"), QStringLiteral("inch")});
    row->addWidget(Captioned(plain, QStringLiteral("style sheet")));
    row->addStretch();
}

void AddEntryBoxes(GallerySheet* sheet)
{
    QHBoxLayout* row = sheet->addSection(QStringLiteral("NumSpin + PixmapSlider"), 1, 0, 2);
    // The translated "off" text is attached to both gain spins. The second spin holds value 0, the
    // bottom of its range, which the caption "at minimum" names.
    const QString off = QCoreApplication::translate("NumSpin", "关闭");

    NumSpin* gain = Spin("QSpin_CH_Gain", SpinTypeChannelVolume, 0, 600, 10, 600, 595);
    gain->setSpecialValueText(off);
    auto* gainColumn = new QWidget;
    auto* gainLayout = new QVBoxLayout(gainColumn);
    gainLayout->setContentsMargins(0, 0, 0, 0);
    // The slider starts at 595, the same value as the spin it is linked to, so the two agree when
    // the page opens.
    gainLayout->addWidget(GainSlider(gain, 595), 0, Qt::AlignHCenter);
    gainLayout->addWidget(gain, 0, Qt::AlignHCenter);
    row->addWidget(Captioned(gainColumn, QStringLiteral("channel gain")));

    NumSpin* muted = Spin("QSpin_CH_Gain", SpinTypeChannelVolume, 0, 600, 10, 600, 0);
    muted->setSpecialValueText(off);
    row->addWidget(Captioned(muted, QStringLiteral("at minimum")));

    // The delay spin has range 0..259, scale 1 and offset 0, and shows value 48 in milliseconds.
    NumSpin* delay = Spin("QSpin_CH_Delay", SpinTypeDelayMs, 0, 259, 1, 0, 48);
    delay->maxDisplayValue = 5.396;
    // The type is applied a second time, now with true, only after maxDisplayValue has been set to
    // 5.396. That way this call sees the limit, which the first call inside Spin did not.
    delay->setSpinType(SpinTypeDelayMs, true);
    row->addWidget(Captioned(delay, QStringLiteral("delay ms")));

    row->addWidget(Captioned(Spin("QSP_Hi_Freq", SpinTypeHLFreq, 20, 20000, 1, 0, 1000),
                             QStringLiteral("crossover")));
    row->addWidget(Captioned(Spin("QSpin_Freq", SpinTypeEQFreq, 20, 20000, 1, 0, 1000),
                             QStringLiteral("EQ frequency")));
    // Same 600-centred, 0.1 dB-per-step scheme as the EQ band gains. The range 480..720 spans -12
    // to +12 dB, and 612 is +1.2 dB.
    row->addWidget(Captioned(Spin("QSpin_EQDB", SpinTypeEQGain, 480, 720, 10, 600, 612),
                             QStringLiteral("EQ gain")));
    row->addWidget(Captioned(Spin("QSpin_EQBW", SpinTypeQ, 0, 295, 1, 0, 100), QStringLiteral("EQ Q")));

    auto* steps = new QWidget;
    auto* stepRow = new QHBoxLayout(steps);
    stepRow->setContentsMargins(0, 0, 0, 0);
    // The decrease and increase step buttons take their size from Redu_Normal.bmp and
    // Add_Normal.bmp.
    stepRow->addWidget(RepeatButton("QBtn_GainRedu", QStringLiteral("Redu_Normal.bmp")));
    stepRow->addWidget(RepeatButton("QBtn_GainAdd", QStringLiteral("Add_Normal.bmp")));
    row->addWidget(Captioned(steps, QStringLiteral("CustomButton")));
    row->addStretch();
}

void AddLabelsAndProgress(GallerySheet* sheet)
{
    QHBoxLayout* row = sheet->addSection(QStringLiteral("NumLabel"), 1, 2);
    // Both labels show the same text, so the only difference between them is highlightOff against
    // highlightOn.
    auto* normal = new NumLabel;
    normal->setText(QStringLiteral("1000Hz"));
    normal->highlightOff();
    row->addWidget(Captioned(normal, QStringLiteral("normal")));
    auto* lit = new NumLabel;
    lit->setText(QStringLiteral("1000Hz"));
    lit->highlightOn();
    row->addWidget(Captioned(lit, QStringLiteral("highlighted")));
    row->addStretch();

    QHBoxLayout* ring = sheet->addSection(QStringLiteral("QCustomProgressbar"), 2, 0);
    auto* progress = new QCustomProgressbar;
    progress->setFixedSize(Scaled(ProgressDesignSide), Scaled(ProgressDesignSide));
    // With a maximum of 100, the value 65 fills 65 % of the ring.
    progress->setMaxRange(100);
    progress->setPersent(65);
    ring->addWidget(progress);
}

void AddMessageBoxes(GallerySheet* sheet)
{
    // The two boxes share the sample message but differ in icon (6 and 1) and button layout (0 and
    // 1).
    QHBoxLayout* row = sheet->addSection(QStringLiteral("QMsgBox"), 2, 1, 2);
    row->addWidget(EmbeddedMsgBox(SampleMessage(), 6, 0));
    row->addWidget(EmbeddedMsgBox(SampleMessage(), 1, 1));
}

QWidget* BuildControls()
{
    // The sections fill grid cells (0,0), (0,2), (1,0), (1,2), (2,0) and (2,1), in the order the
    // Add functions are called.
    auto* sheet = new GallerySheet(QStringLiteral("Tavrik controls"));
    AddButtons(sheet);
    AddComboBoxes(sheet);
    AddEntryBoxes(sheet);
    AddLabelsAndProgress(sheet);
    AddMessageBoxes(sheet);
    return sheet;
}

QWidget* BuildMsgBoxes()
{
    auto* sheet = new GallerySheet(QStringLiteral("Tavrik message boxes"));
    struct Sample {
        int icon;
        int layout;
    };
    // Six icon and layout pairs, each shown in a section titled with its two numbers.
    const Sample samples[] = {{2, 0}, {3, 1}, {1, 3}, {4, 4}, {5, 5}, {6, 6}};
    int index = 0;
    for (const Sample& sample : samples) {
        // index / 3 gives the row and index % 3 the column, so the samples go three to a row. For
        // example, {4, 4} at index 3 lands in row 1, column 0.
        QHBoxLayout* row = sheet->addSection(QStringLiteral("icon %1, buttons %2").arg(sample.icon).arg(sample.layout),
                                             index / 3, index % 3);
        row->addWidget(EmbeddedMsgBox(SampleMessage(), sample.icon, sample.layout));
        ++index;
    }
    return sheet;
}

// Namespace-scope objects, constructed during static initialisation, that register each page under
// its key with its builder function.
const GalleryPageRegistration controlsPage({QStringLiteral("controls"),
                                            QStringLiteral("every skinned control in its states"),
                                            BuildControls});
const GalleryPageRegistration msgBoxPage({QStringLiteral("msgbox"),
                                          QStringLiteral("message-box titles, icons and button layouts"),
                                          BuildMsgBoxes});
}
