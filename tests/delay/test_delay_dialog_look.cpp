// The delay dialog's texts at the tool's scales, in both languages. The
// dialog's geometry is not scaled, so neither are its texts: every value of
// the range shows whole in its box, in each unit, and the badge draws the
// channel type's name on one line within its width, with "&" once. The delay
// form keeps its design geometry too: its label and every value of its box
// show whole, and its slider and unit buttons show their pictures.

#include "controls/ComBoxBtn.h"
#include "controls/NumSpin.h"
#include "controls/PixmapSlider.h"
#include "controls/SetLanguage.h"
#include "controls/myPushButton.h"
#include "delay/DelayArrowWidget.h"
#include "delay/DelayDlg.h"
#include "delay/DelayForm.h"
#include "tuning/ChannelTypeNames.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/ToolSettings.h"
#include "skin/Skin.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

namespace {
constexpr int MaxDelay = 960;
constexpr int UnitCount = 3;
constexpr int FirstType = 1;
constexpr int LastType = 24;
// The badge draws its name into its top rows.
constexpr int NameRows = 30;
constexpr int FrontLeftMidTweeter = 4;

// A line edit shows its text whole while the text leaves room for its two
// side margins of 2 pixels and the cursor's pixel beside the text.
constexpr int LineEditRoom = 2 * 2 + 2;

QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool BlackOnly(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::black)
                return false;
    return true;
}

// The lit pixels of the name's rows: the badge's picture is left out.
QRect NameBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < NameRows; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::black)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}
}

class TestDelayDialogLook : public QObject {
    Q_OBJECT

    QTemporaryDir noPictures_;
    QString themePath_;

private slots:
    void initTestCase()
    {
        InitGlobalConfig();
        const QString family = RegisterSkinFont();
        QVERIFY(!family.isEmpty());
        QApplication::setFont(QFont(family));
        themePath_ = ThemePath;
    }
    void init() { InitDefaultData(); }
    void cleanup()
    {
        ThemePath = themePath_;
        ScaleFactor = 1.0f;
        SetLanguage::instance()->setLanguage(LanguageChinese);
        CurLanguage = LanguageChinese;
    }

    void looks_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<bool>("english");
        QTest::newRow("1.0 zh") << 1.0f << false;
        QTest::newRow("1.0 en") << 1.0f << true;
        QTest::newRow("1.15 zh") << 1.15f << false;
        QTest::newRow("1.15 en") << 1.15f << true;
        QTest::newRow("1.75 en") << 1.75f << true;
    }

    void everyValueShowsWholeInItsBox_data() { looks_data(); }
    void everyValueShowsWholeInItsBox()
    {
        SetLook();
        CurSysData.setChType(0, FirstType);
        DelayDlg dialog;
        dialog.show();
        auto* units = dialog.findChild<ComBoxBtn*>(QStringLiteral("QCOMBOX_DelayUint"));
        auto* box = dialog.findChild<NumSpin*>(QStringLiteral("QSP_Delay_1"));
        auto* edit = box->findChild<QLineEdit*>();
        const int room = edit->width() - LineEditRoom;
        for (int unit = 0; unit < UnitCount; ++unit) {
            units->setCurrentIndex(unit);
            for (int v = 0; v <= MaxDelay; ++v) {
                box->setSpinValue(v);
                const int width = edit->fontMetrics().horizontalAdvance(box->text());
                QVERIFY2(width <= room, qPrintable(QStringLiteral("%1 takes %2 of %3 pixels")
                                                       .arg(box->text()).arg(width).arg(room)));
            }
        }
    }

    void formTextsShowWhole_data() { looks_data(); }
    void formTextsShowWhole()
    {
        SetLook();
        DelayForm form;
        form.ChangeLanguage();
        form.show();
        auto* label = form.findChild<QLabel*>(QStringLiteral("Qlabel_Func_Text"));
        const int labelWidth = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(labelWidth <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 takes %2 of %3 pixels")
                                .arg(label->text()).arg(labelWidth).arg(label->contentsRect().width())));
        auto* box = form.findChild<NumSpin*>(QStringLiteral("QSP_Delay"));
        auto* edit = box->findChild<QLineEdit*>();
        const int room = edit->width() - LineEditRoom;
        for (int unit : {DelayUnitMs, DelayUnitCm, DelayUnitInch}) {
            box->setSpinType(unit, true);
            for (int v = 0; v <= MaxDelay; ++v) {
                box->setSpinValue(v);
                const int width = edit->fontMetrics().horizontalAdvance(box->text());
                QVERIFY2(width <= room, qPrintable(QStringLiteral("%1 takes %2 of %3 pixels")
                                                       .arg(box->text()).arg(width).arg(room)));
            }
        }
    }

    // The slider and the unit buttons take the size of their pictures: the
    // form's design size at 1.0, and with the pictures scaled at 1.15. Each
    // unit button shows its three states apart.
    void formSliderAndUnitButtonsShowTheirPictures_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("sliderSize");
        QTest::addColumn<QSize>("unitSize");
        QTest::newRow("1.0") << 1.0f << QSize(101, 21) << QSize(31, 23);
        // The groove keeps its aspect ratio: 116 x 24 would stretch it.
        QTest::newRow("1.15") << 1.15f << QSize(115, 24) << QSize(35, 26);
    }
    void formSliderAndUnitButtonsShowTheirPictures()
    {
        QFETCH(float, scale);
        QFETCH(QSize, sliderSize);
        QFETCH(QSize, unitSize);
        SetLook(scale, false);
        DelayForm form;
        auto* slider = form.findChild<PixmapSlider*>(QStringLiteral("QSlider_Delay"));
        QCOMPARE(slider->size(), sliderSize);
        QVERIFY(!BlackOnly(Render(*slider)));
        for (const char* name : {"QBtn_Uint_CM", "QBtn_Uint_MS", "QBtn_Uint_INCH"}) {
            auto* button = form.findChild<myPushButton*>(QLatin1String(name));
            QCOMPARE(button->size(), unitSize);
            const QImage normal = Render(*button);
            button->setBtnChecked(true, false);
            const QImage checked = Render(*button);
            button->setBtnChecked(false, false);
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(button, &enter);
            const QImage hovered = Render(*button);
            QVERIFY2(!BlackOnly(normal), name);
            QVERIFY2(normal != checked && normal != hovered && checked != hovered, name);
        }
    }

    void badgeNameTakesOneLineWithinItsWidth_data() { looks_data(); }
    void badgeNameTakesOneLineWithinItsWidth()
    {
        SetLook();
        ThemePath = noPictures_.path() + QLatin1Char('/');
        DelayArrowWidget badge;
        badge.ensurePolished();
        const int lineHeight = QFontMetrics(badge.font()).height();
        for (int type = FirstType; type <= LastType; ++type) {
            CurSysData.setChType(0, Byte(type));
            badge.SetChannel(0);
            const QRect name = NameBounds(Render(badge));
            QVERIFY2(name.left() > 0 && name.right() < badge.width() - 1,
                     qPrintable(CHTypeNames.value(type) + QStringLiteral(" is cut")));
            QVERIFY2(name.height() <= lineHeight, qPrintable(CHTypeNames.value(type) + QStringLiteral(" wraps")));
        }
    }

    // The names are written for menus, where "&&" stands for one "&".
    void badgeDrawsTheAmpersandOnce()
    {
        SetLook(1.15f, true);
        ThemePath = noPictures_.path() + QLatin1Char('/');
        CurSysData.setChType(0, FrontLeftMidTweeter);
        DelayArrowWidget badge;
        badge.ensurePolished();
        badge.SetChannel(0);
        QImage expected(badge.size(), QImage::Format_ARGB32);
        expected.fill(Qt::black);
        {
            QPainter painter(&expected);
            painter.setFont(badge.font());
            painter.setPen(Qt::white);
            painter.drawText(QRect(0, 0, badge.width(), NameRows), Qt::AlignCenter, QStringLiteral("FL-M & T"));
        }
        const QRect nameRows(0, 0, badge.width(), NameRows);
        QCOMPARE(Render(badge).copy(nameRows), expected.copy(nameRows));
    }

private:
    void SetLook()
    {
        QFETCH(float, scale);
        QFETCH(bool, english);
        SetLook(scale, english);
    }
    void SetLook(float scale, bool english)
    {
        ScaleFactor = scale;
        LoadSkin(SkinID);
        QVERIFY(SetLanguage::instance()->setLanguage(english ? LanguageEnglish : LanguageChinese) || !english);
        CurLanguage = english ? LanguageEnglish : LanguageChinese;
        InitCHTypeNames();
    }
};

TAVRIK_TEST_MAIN(TestDelayDialogLook)
#include "test_delay_dialog_look.moc"
