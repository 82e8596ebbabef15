// The crossover panels of the main window as outputs are selected with their
// strip buttons: the slopes each output offers, the second after a selection
// in which the type and slope boxes write nothing, a language switch between
// selections, and the type box's font and greyed look.

#include "WindowActions.h"
#include "support/DetectorFrames.h"
#include "support/FrameBytes.h"
#include "support/TestMain.h"

#include "controls/ComBoxBtn.h"
#include "controls/SetLanguage.h"
#include "mainwindow/panels/HLP_Dlg.h"
#include "model/ProgramImages.h"

#include <QLineEdit>

using namespace testsupport;

namespace {
constexpr int Live = 0;
const QStringList TwoSlopes{"6dB/Oct", "12dB/Oct"};
const QStringList FourSlopes{"6dB/Oct", "12dB/Oct", "18dB/Oct", "24dB/Oct"};

QStringList Entries(const ComBoxBtn* box)
{
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    return entries;
}

ComBoxBtn* SlopeBox(Ormix* w, bool high)
{
    return high ? ChildOf<ComBoxBtn>(w->HiPassPanel, "QComBox_HiOct") : ChildOf<ComBoxBtn>(w->LoPassPanel, "QComBox_LoOct");
}

ComBoxBtn* TypeBox(Ormix* w, bool high)
{
    return high ? ChildOf<ComBoxBtn>(w->HiPassPanel, "QComBox_HiType") : ChildOf<ComBoxBtn>(w->LoPassPanel, "QComBox_LoType");
}

bool GuardsOver(Ormix* w)
{
    return QTest::qWaitFor([w] { return !w->HiPassPanel->IsRefillGuarded() && !w->LoPassPanel->IsRefillGuarded(); },
                           LinkWaitMs);
}

bool SwitchLanguage(int language)
{
    CurLanguage = language;
    return SetLanguage::instance()->setLanguage(language);
}

QStringList Hexes(const QList<QByteArray>& frames)
{
    QStringList hex;
    for (const QByteArray& f : frames)
        hex << ToHex(f);
    return hex;
}

// Mean brightness of the text pixels of a box's picture: those that differ
// from the picture drawn with no text.
double TextBrightness(ComBoxBtn* box)
{
    QLineEdit* edit = box->lineEdit();
    const QString text = edit->text();
    const QImage withText = box->grab().toImage();
    edit->setText(QString());
    const QImage bare = box->grab().toImage();
    edit->setText(text);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < withText.height(); ++y)
        for (int x = 0; x < withText.width(); ++x) {
            if (withText.pixel(x, y) == bare.pixel(x, y))
                continue;
            sum += qGray(withText.pixel(x, y));
            ++count;
        }
    return count ? sum / count : -1;
}
}

class TestWindowCrossover : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(SwitchLanguage(LanguageChinese)); }

    // Outputs 1 to 4 offer 6 and 12 dB/oct, outputs 5 and 6 up to 24, from the start on.
    void slopesFollowTheSelectedOutput_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("output 1 at the start") << QList<int>{} << TwoSlopes;
        QTest::newRow("output 1") << QList<int>{0} << TwoSlopes;
        QTest::newRow("output 3") << QList<int>{2} << TwoSlopes;
        QTest::newRow("output 5") << QList<int>{4} << FourSlopes;
        QTest::newRow("output 6, then output 4") << QList<int>{5, 3} << TwoSlopes;
    }
    void slopesFollowTheSelectedOutput()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QStringList, entries);
        WindowFixture fx;
        Ormix* w = fx.Open();
        for (const int output : selected)
            QVERIFY(SelectOutput(w, output));
        QCOMPARE(Entries(SlopeBox(w, true)), entries);
        QCOMPARE(Entries(SlopeBox(w, false)), entries);
    }

    // Within a second of a selection a choice writes nothing; once that
    // second is over the same choice is sent.
    void choiceRightAfterASelectionWritesNothing_data()
    {
        QTest::addColumn<bool>("high");
        QTest::addColumn<bool>("slope");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("high-pass slope 6 dB") << true << true << 0 << Hex("14 00 00 00 20 4E 00 01");
        QTest::newRow("high-pass type") << true << false << 1 << Hex("14 00 01 01 20 4E 00 01");
        QTest::newRow("low-pass slope 24 dB") << false << true << 3 << Hex("14 00 00 01 20 4E 00 03");
        QTest::newRow("low-pass type") << false << false << 2 << Hex("14 00 00 01 20 4E 02 01");
    }
    void choiceRightAfterASelectionWritesNothing()
    {
        QFETCH(bool, high);
        QFETCH(bool, slope);
        QFETCH(int, index);
        QFETCH(QByteArray, sent);
        WindowFixture fx;
        Ormix* w = fx.Open();
        QVERIFY(GuardsOver(w));
        DetectorFrames detector;
        DetectorFrames::SettleImage();
        ComBoxBtn* box = slope ? SlopeBox(w, high) : TypeBox(w, high);

        QVERIFY(SelectOutput(w, 5));
        box->setCurrentIndex(index);
        QCOMPARE(box->currentIndex(), index);
        QCOMPARE(Hexes(detector.Drain()), QStringList{});

        QVERIFY(GuardsOver(w));
        (high ? w->HiPassPanel : w->LoPassPanel)->UpdateHLPControls();
        box->setCurrentIndex(index);
        QCOMPARE(Hexes(detector.Drain()),
                 QStringList{ToHex(WriteFrame(Frame::TypeOutput, 5, ChannelBlock::HLPItemNo, Live, sent))});
    }

    // A pick from the list inside that second is not stored, and the box
    // shows the stored filter again instead of the pick.
    void pickInsideTheGuardShowsTheStoredFilter_data()
    {
        QTest::addColumn<bool>("high");
        QTest::addColumn<bool>("slope");
        QTest::newRow("high-pass slope") << true << true;
        QTest::newRow("low-pass type") << false << false;
    }
    void pickInsideTheGuardShowsTheStoredFilter()
    {
        QFETCH(bool, high);
        QFETCH(bool, slope);
        WindowFixture fx;
        Ormix* w = fx.Open();
        QVERIFY(SelectOutput(w, 5));
        ComBoxBtn* box = slope ? SlopeBox(w, high) : TypeBox(w, high);
        const int stored = box->currentIndex();
        const int picked = (stored + 1) % box->count();
        box->setCurrentIndex(picked);
        emit box->activated(picked);
        QTRY_COMPARE(box->currentIndex(), stored);
    }

    // A language switch refills the lists for the output selected then; the
    // next selection refills them for its own output, in either language.
    void languageSwitchBetweenSelections_data()
    {
        QTest::addColumn<int>("switchedOn");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("selectedAfter");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("shown");
        QTest::newRow("to English on output 5, then output 1") << 4 << LanguageEnglish << 0 << TwoSlopes << "12dB/Oct";
        QTest::newRow("to English on output 1, then output 5") << 0 << LanguageEnglish << 4 << FourSlopes << "24dB/Oct";
        QTest::newRow("to Chinese on output 6, then output 2") << 5 << LanguageChinese << 1 << TwoSlopes << "12dB/Oct";
        QTest::newRow("to Chinese on output 2, then output 6") << 1 << LanguageChinese << 5 << FourSlopes << "24dB/Oct";
    }
    void languageSwitchBetweenSelections()
    {
        QFETCH(int, switchedOn);
        QFETCH(int, language);
        QFETCH(int, selectedAfter);
        QFETCH(QStringList, entries);
        QFETCH(QString, shown);
        QVERIFY(SwitchLanguage(language == LanguageEnglish ? LanguageChinese : LanguageEnglish));
        WindowFixture fx;
        for (const int output : {4, 5})
            CurProgram.channels[std::size_t(output)].hlp.set(100, HLPItem::TypeButterworth, 3, 2000,
                                                            HLPItem::TypeButterworth, 3);
        Ormix* w = fx.Open();

        QVERIFY(SelectOutput(w, switchedOn));
        QVERIFY(SwitchLanguage(language));
        QVERIFY(SelectOutput(w, selectedAfter));
        for (const bool high : {true, false}) {
            QCOMPARE(Entries(SlopeBox(w, high)), entries);
            QCOMPARE(SlopeBox(w, high)->currentText(), shown);
        }
        QVERIFY(SwitchLanguage(LanguageChinese));
    }

    // A stored 24 dB/oct slope on output 5 still shows after output 1 was shown.
    void storedSlopeShowsAgainAfterAnotherOutput()
    {
        WindowFixture fx;
        CurProgram.channels[4].hlp.set(100, HLPItem::TypeBessel, 3, 2000, HLPItem::TypeBessel, 3);
        Ormix* w = fx.Open();
        for (const int output : {4, 0, 4})
            QVERIFY(SelectOutput(w, output));
        QCOMPARE(SlopeBox(w, true)->currentText(), QStringLiteral("24dB/Oct"));
        QCOMPARE(SlopeBox(w, false)->currentText(), QStringLiteral("24dB/Oct"));
    }

    // The type boxes take the language's font size, and a 6 dB/oct filter's
    // type box, which has no type to offer, is drawn greyed.
    void typeBoxFontAndGreyedLook_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("fontSize");
        QTest::newRow("Chinese") << LanguageChinese << "font-size:12px;";
        QTest::newRow("English") << LanguageEnglish << "font-size:10px;";
    }
    void typeBoxFontAndGreyedLook()
    {
        QFETCH(int, language);
        QFETCH(QString, fontSize);
        QVERIFY(SwitchLanguage(language));
        WindowFixture fx;
        CurProgram.channels[0].hlp.set(100, HLPItem::TypeButterworth, 1, 2000, HLPItem::TypeButterworth, 0);
        Ormix* w = fx.Open();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        ComBoxBtn* enabled = TypeBox(w, true);
        ComBoxBtn* greyed = TypeBox(w, false);
        QVERIFY(enabled->styleSheet().endsWith(fontSize));
        QVERIFY(greyed->styleSheet().endsWith(fontSize));

        QVERIFY(enabled->isEnabled());
        QVERIFY(!greyed->isEnabled());
        greyed->lineEdit()->setText(enabled->lineEdit()->text());
        const double lit = TextBrightness(enabled);
        const double dim = TextBrightness(greyed);
        QVERIFY2(dim >= 0 && dim < lit * 0.7, qPrintable(QStringLiteral("enabled %1, disabled %2").arg(lit).arg(dim)));
        QVERIFY(SwitchLanguage(LanguageChinese));
    }
};

TAVRIK_TEST_MAIN(TestWindowCrossover)
#include "test_window_crossover.moc"
