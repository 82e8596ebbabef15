// The extra sliders, knobs, meters, indicators and menu rows that no window of
// the tool builds, each wired to a caption or a feed so that it can be tried.

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "GallerySheet.h"
#include "GalleryRegistry.h"
#include "extras/CHGainSpin.h"
#include "extras/CPFMenuItem.h"
#include "extras/ChannelAnimationFrame.h"
#include "extras/CustomDial.h"
#include "extras/CustomSlider.h"
#include "extras/IconHelper.h"
#include "extras/MainGainWidget.h"
#include "extras/RTA_ProgressBar.h"
#include "extras/RadiusProgressBar.h"
#include "extras/SignalWidget.h"
#include "model/GlobalConfig.h"
#include "model/ToolSettings.h"

namespace {
constexpr int GainBoxSide = 44;
constexpr int BarWidth = 240;
constexpr int BarHeight = 12;
constexpr int MeterCount = 6;
constexpr int MeterWidth = 12;
constexpr int MeterHeight = 120;
constexpr int MeterFeedMs = 90;
constexpr int FrameWidth = 60;
constexpr int FrameHeight = 30;
constexpr int SignalSide = 16;
constexpr int MenuWidth = 200;
constexpr int DeleteSymbolPointSize = 10;
constexpr ushort DeleteSymbol = 0x00d7;   // multiplication sign
constexpr ushort IconSymbols[] = {0x266a, 0x2699, 0x2714};
constexpr int IconPointSize = 16;
// Selects the row titles by object name, so only those labels take the colour and the indent.
constexpr char RowTextStyle[] = "QLabel#CFP_MenuTitle{color:#cbd2db;padding-left:24px;}";

QString Extra(const QString& name)
{
    return ThemePath + QStringLiteral("Extras/") + name;
}

IconHelper& Icons()
{
    // Made once on first use and never deleted, so every build of the page shares one helper.
    static IconHelper* helper = new IconHelper;
    return *helper;
}

QLabel* ValueLabel(const QString& text)
{
    auto* label = new QLabel(text);
    // Uses the GalleryNote object name, so the sheet's style gives it the small grey note look.
    label->setObjectName(QStringLiteral("GalleryNote"));
    return label;
}

// Stacks two widgets, each centred, with no margins. It is used to put a live value under its
// control.
QWidget* Column(QWidget* top, QWidget* bottom)
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(top, 0, Qt::AlignHCenter);
    column->addWidget(bottom, 0, Qt::AlignHCenter);
    return box;
}

void AddSliders(GallerySheet* sheet)
{
    QHBoxLayout* row = sheet->addSection(QStringLiteral("CustomSlider + CHGainSpin"), 0, 0);
    auto* slider = new CustomSlider(nullptr);
    slider->setGroovePixmaps(Extra(QStringLiteral("Slider_Groove")), Extra(QStringLiteral("Slider_Fill")));
    slider->setHandlePixmaps(Extra(QStringLiteral("Slider_Handle")), Extra(QStringLiteral("Slider_Handle")));
    slider->setRange(0, 100);
    slider->setValue(60);
    // Starts from the slider's value, so the label is right before any change.
    QLabel* sliderValue = ValueLabel(QString::number(slider->value()));
    QObject::connect(slider, &QSlider::valueChanged, sliderValue,
                     [sliderValue](int value) { sliderValue->setNum(value); });
    row->addWidget(Captioned(Column(slider, sliderValue), QStringLiteral("0..100")));

    const struct {
        int value;
        bool enabled;
        const char* caption;
    } boxes[] = {{600, true, "0 dB of -60..12"}, {690, true, "9 dB"}, {300, false, "disabled"}};
    for (const auto& sample : boxes) {
        auto* box = new CHGainSpin(nullptr);
        // With scale 10 and offset 60 on a 0..720 range, the captions read 600 as 0 dB and 690 as
        // 9 dB, across a span of -60..12 dB.
        box->setScale(10);
        box->setOffset(60);
        box->setRange(0, 720);
        box->setValue(sample.value);
        box->setEnabled(sample.enabled);
        box->setAlignment(Qt::AlignCenter);
        box->setFixedSize(Scaled(GainBoxSide), Scaled(GainBoxSide));
        // Transparent and without a border, so only the digits show over the section.
        box->setStyleSheet(QStringLiteral("QSpinBox{background:transparent;border:none;color:#fefefe;}"));
        row->addWidget(Captioned(box, QLatin1String(sample.caption)));
    }
    row->addStretch();
}

void AddKnobs(GallerySheet* sheet)
{
    // Spans two columns of the first row, so the sheet's second row has room for three sections.
    QHBoxLayout* row = sheet->addSection(QStringLiteral("CustomDial + MainGainWidget"), 0, 1, 2);
    for (int value : {30, 75}) {
        auto* dial = new CustomDial(nullptr);
        dial->setBackPixmap(Extra(QStringLiteral("Dial_Back")));
        dial->setAngleRange(30, 330);
        dial->setRange(0, 100);
        dial->setValue(value);
        QLabel* dialValue = ValueLabel(QString::number(value));
        QObject::connect(dial, &CustomDial::valueChanged, dialValue, [dialValue](int v) { dialValue->setNum(v); });
        row->addWidget(Captioned(Column(dial, dialValue), QStringLiteral("30..330 degrees")));
    }
    auto* gain = new MainGainWidget(nullptr);
    gain->setBackPixmap(Extra(QStringLiteral("MainGain_Back")));
    gain->setFrontPixmap(Extra(QStringLiteral("MainGain_Front")));
    gain->setAngleRange(0, 270);
    gain->setRange(0, 60);
    gain->setValue(42);
    row->addWidget(Captioned(gain, QStringLiteral("0..60 over 270 degrees")));
    row->addStretch();
}

void AddMeters(GallerySheet* sheet)
{
    QHBoxLayout* row = sheet->addSection(QStringLiteral("RadiusProgressBar + RTA_ProgressBar"), 1, 0);
    auto* bar = new RadiusProgressBar(nullptr);
    bar->setFixedSize(Scaled(BarWidth), Scaled(BarHeight));
    bar->setMaxRange(100);
    bar->setPersent(65);
    QLabel* percent = ValueLabel(QString());
    percent->setAlignment(Qt::AlignCenter);
    // Wide enough for the widest text, 100.00%, so the column does not jump as the bar reports.
    percent->setMinimumWidth(percent->fontMetrics().horizontalAdvance(QStringLiteral("100.00%")));
    // The bar reports its position as text, which this label shows under it.
    QObject::connect(bar, &RadiusProgressBar::showCurPos, percent, &QLabel::setText);
    row->addWidget(Captioned(Column(bar, percent), QStringLiteral("65 of 100")));

    auto* meters = new QWidget;
    auto* meterRow = new QHBoxLayout(meters);
    meterRow->setContentsMargins(0, 0, 0, 0);
    meterRow->setSpacing(Scaled(6));
    QList<RTA_ProgressBar*> levels;
    for (int i = 0; i < MeterCount; ++i) {
        auto* meter = new RTA_ProgressBar(nullptr);
        meter->setFixedSize(Scaled(MeterWidth), Scaled(MeterHeight));
        // Starting levels run 20, 27 and so on, up to 55 for the sixth meter.
        meter->setValue(20 + 7 * i);
        meterRow->addWidget(meter);
        levels.append(meter);
    }
    // A slow beat per meter, so the bars fall and the peaks linger.
    auto* feed = new QTimer(meters);
    // The lambda keeps its own tick count. The meters widget owns the timer and is the
    // connection's context, so the feed stops with it.
    QObject::connect(feed, &QTimer::timeout, meters, [levels, tick = 0]() mutable {
        ++tick;
        for (int i = 0; i < levels.size(); ++i) {
            // Meter i changes on every ninth tick, offset by 3*i: meter 0 at ticks 9 and 18, meter
            // 1 at 6 and 15, meter 2 at 3 and 12. Meters 3 to 5 repeat those phases. Each new
            // level is 25 plus up to 35, so 25..60.
            if ((tick + 3 * i) % 9 == 0)
                levels[i]->setValue(25 + int(35 * std::fabs(std::sin(0.7 * tick + i))));
        }
    });
    // At 90 ms a tick, each meter changes about every 810 ms.
    feed->start(MeterFeedMs);
    row->addWidget(Captioned(meters, QStringLiteral("0..60, fed")));
    row->addStretch();
}

void AddIndicators(GallerySheet* sheet)
{
    QHBoxLayout* row = sheet->addSection(QStringLiteral("ChannelAnimationFrame + SignalWidget + IconHelper"), 1, 1);
    auto* frame = new ChannelAnimationFrame(nullptr);
    frame->setFixedSize(Scaled(FrameWidth), Scaled(FrameHeight));
    frame->setAnimating(true);
    row->addWidget(Captioned(frame, QStringLiteral("120 ms")));
    auto* signal = new SignalWidget(nullptr);
    signal->setFixedSize(Scaled(SignalSide), Scaled(SignalSide));
    signal->setAnimating(true);
    row->addWidget(Captioned(signal, QStringLiteral("160 ms")));
    for (ushort symbol : IconSymbols) {
        auto* icon = new QLabel;
        icon->setStyleSheet(QStringLiteral("color:#cbd2db;"));
        // The one shared helper draws each symbol into its label at 16 points.
        Icons().setIcon(icon, QChar(symbol), IconPointSize);
        // Caption example: 0x266a is padded to four hex digits and upper-cased, giving U+266A.
        row->addWidget(Captioned(icon, QStringLiteral("U+%1").arg(symbol, 4, 16, QLatin1Char('0')).toUpper()));
    }
    row->addStretch();
}

void AddMenuRows(GallerySheet* sheet)
{
    QHBoxLayout* row = sheet->addSection(QStringLiteral("CPFMenuItem"), 1, 2);
    auto* menu = new QWidget;
    menu->setFixedWidth(Scaled(MenuWidth));
    menu->setStyleSheet(QLatin1String(RowTextStyle));
    auto* list = new QVBoxLayout(menu);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    QLabel* chosen = ValueLabel(QStringLiteral("-"));
    for (const QString& name : {QStringLiteral("Preset 1"), QStringLiteral("Preset 2"), QStringLiteral("Preset 3")}) {
        auto* item = new CPFMenuItem(menu, name);
        // Finds the row's delete button by its object name, and the delete symbol is drawn on it.
        Icons().setIcon(item->findChild<QPushButton*>(QStringLiteral("CFP_MenuDelBtn")), QChar(DeleteSymbol),
                        DeleteSymbolPointSize);
        // A click writes what the row sends into the label under the menu, which starts as "-".
        QObject::connect(item, &CPFMenuItem::clicked, chosen, &QLabel::setText);
        // Deletion waits for the event loop, so the row is not destroyed while its own signal is
        // still running.
        QObject::connect(item, &CPFMenuItem::delItem, item, &QObject::deleteLater);
        list->addWidget(item);
    }
    list->addStretch();
    // The menu and its chosen label go in as one captioned column.
    row->addWidget(Captioned(Column(menu, chosen), QStringLiteral("click: choose, x: delete")));
    row->addStretch();
}

QWidget* BuildSpares()
{
    // Five sections: two in the first grid row and three in the second.
    auto* sheet = new GallerySheet(QStringLiteral("Tavrik extra controls"));
    AddSliders(sheet);
    AddKnobs(sheet);
    AddMeters(sheet);
    AddIndicators(sheet);
    AddMenuRows(sheet);
    return sheet;
}

// Registered during static initialization under the name spares. It gives no PageLink, so it keeps
// the default Shows and is not listed among the sending pages.
const GalleryPageRegistration sparesPage({QStringLiteral("spares"),
                                          QStringLiteral("the extra sliders, knobs, meters, indicators and menu rows"),
                                          BuildSpares});
}
