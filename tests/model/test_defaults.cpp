/*
 * Checks the defaults that InitDefaultData and the SetDefault functions write into the global
 * program and system data, byte by byte, and the copy, paste and compare helpers that work on
 * them. init sets DeviceMode to 3 and rebuilds every default before each test, so tests may change
 * the globals freely; tests that change DeviceMode set it back to 3 before they end. Expected
 * values are int vectors built from raw bytes, so QCOMPARE prints any mismatch as numbers.
 */
#include "support/TestMain.h"

#include "model/Defaults.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"

#include <vector>

// Lets std::vector<int> serve as a QTest data column type.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {
// Widens n bytes to ints so buffers compare and print as numbers.
std::vector<int> Bytes(const Byte* p, int n) { return std::vector<int>(p, p + n); }
std::vector<int> Item(const ParamItem& item) { return Bytes(item.bytes.data(), ParamItemSize); }

// Returns false at the first band, of any output channel or of the music block, whose gain is not
// EQBand::FlatGain, and true when all are flat.
bool AllBandGainsFlat(const ProgramBlock& program)
{
    for (const ChannelBlock& ch : program.channels)
        for (const EQBand& band : ch.bands)
            if (band.gain() != EQBand::FlatGain)
                return false;
    for (const EQBand& band : program.music.bands)
        if (band.gain() != EQBand::FlatGain)
            return false;
    return true;
}
}

class TestDefaults : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        DeviceMode = 3;
        InitDefaultData();
    }

    void everyCopyStartsFlatAndSentSysDataEmpty()
    {
        // All five program copies are checked, the two bypass copies among them, since each is a
        // separate buffer that InitDefaultData must set.
        for (const ProgramBlock* copy : {&CurProgram, &SentProgram, &DefaultProgram, &ByPassCopy, &BandByPassCopy})
            QVERIFY(AllBandGainsFlat(*copy));
        QVERIFY(SameBytes(SentProgram, CurProgram));
        for (int c = 0; c < OutChannelMax; ++c)
            QVERIFY(!IsEQGainChanged(c, KindOutput));
        QVERIFY(!IsEQGainChanged(0, KindMusic));
        // The sent system data starts all zero while the current data equals InitSysData.
        QCOMPARE(Bytes(SentSysData.data(), SysData::Size), std::vector<int>(SysData::Size, 0));
        QVERIFY(SameBytes(InitSysData, CurSysData));
    }

    void systemDataDefaults()
    {
        QCOMPARE(Item(CurSysData.input), (std::vector<int>{0x01, 0, 0x3C, 0x3C, 0x3C, 0x3C, 0x3C, 0x3C}));
        QCOMPARE(Item(CurSysData.output), (std::vector<int>{0x1B, 0, 0, 0, 0, 0, 1, 1}));
        QCOMPARE(Item(CurSysData.chTypes), (std::vector<int>{6, 12, 15, 18, 22, 23, 0, 0}));
        QCOMPARE(Item(CurSysData.chTypesExt), std::vector<int>(8, 0));
        QCOMPARE(Item(CurSysData.curPreset), std::vector<int>(8, 0));
        QCOMPARE(Item(CurSysData.power), (std::vector<int>{0, 1, 0, 0, 6, 0, 0, 2}));
    }

    void channelDefaults_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<std::vector<int>>("freqs");
        QTest::addColumn<std::vector<int>>("bandwidths");
        QTest::addColumn<std::vector<int>>("items31to36");

        // Centre frequency of each of the 31 bands of outputs 1 and 2; rearFreqs holds those of
        // outputs 3 to 6.
        const std::vector<int> frontFreqs{25, 40, 63, 100, 160, 250, 400, 630, 1000, 1600, 2500, 4000, 6300, 10000,
                                          16000, 31, 125, 500, 2000, 8000, 200, 315, 500, 800, 1250, 2000, 3150,
                                          5000, 8000, 12500, 20000};
        const std::vector<int> rearFreqs{32, 80, 200, 500, 1250, 3150, 8000, 31, 65, 250, 500, 1000, 4000, 8000,
                                         16000, 250, 315, 400, 630, 800, 1000, 1600, 2000, 2500, 4000, 5000, 6300,
                                         10000, 12500, 16000, 20000};
        // Bandwidths follow the frequency groups: the front has 15, 5 and 11 bands at 14, 60 and
        // 52, the rear 7, 8 and 16 at the same values, 31 bands each.
        std::vector<int> frontBw(15, 14), rearBw(7, 14);
        frontBw.insert(frontBw.end(), 5, 60);
        frontBw.insert(frontBw.end(), 11, 52);
        rearBw.insert(rearBw.end(), 8, 60);
        rearBw.insert(rearBw.end(), 16, 52);
        const std::vector<int> common{0x14, 0, 0, 1, 0x20, 0x4E, 0, 1};
        // Builds the 48 expected bytes from SettingsItem on: an eight-byte item whose last byte
        // varies, the eight bytes that defaultCrossover expects unchanged for type 30, the eight
        // mix bytes passed in, then 24 fixed bytes.
        auto tail = [&](int settingsLast, std::vector<int> mix) {
            std::vector<int> v{1, 0, 0x58, 2, 0, 0, 0, settingsLast};
            v.insert(v.end(), common.begin(), common.end());
            v.insert(v.end(), mix.begin(), mix.end());
            for (int b : {0xA4, 0x01, 0x38, 0x00, 0xF4, 0x01, 0x01, 0x00, 0xA4, 0x01, 0x38, 0x00, 0xF4, 0x01, 0x00,
                          0x00, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x00})
                v.push_back(b);
            return v;
        };
        // Front and rear differ only in that last byte, 1 or 3, and in where the first 0x64 of the
        // mix bytes sits.
        const auto frontTail = tail(1, {0x64, 0, 0, 0, 0, 0, 0x64, 0});
        const auto rearTail = tail(3, {0, 0, 0x64, 0, 0, 0, 0x64, 0});
        QTest::newRow("output 1") << 0 << frontFreqs << frontBw << frontTail;
        QTest::newRow("output 2") << 1 << frontFreqs << frontBw << frontTail;
        // Outputs 3 to 6 share the rear defaults; row names count outputs from 1.
        for (int c = 2; c < 6; ++c)
            QTest::newRow(qPrintable(QString("output %1").arg(c + 1))) << c << rearFreqs << rearBw << rearTail;
    }

    void channelDefaults()
    {
        QFETCH(int, channel);
        QFETCH(std::vector<int>, freqs);
        QFETCH(std::vector<int>, bandwidths);
        QFETCH(std::vector<int>, items31to36);
        const ChannelBlock& ch = CurProgram.channels[std::size_t(channel)];
        std::vector<int> gotFreqs, gotBw;
        for (const EQBand& band : ch.bands) {
            gotFreqs.push_back(band.freq());
            gotBw.push_back(band.bandwidth());
            // Every band of every output starts with type 0.
            QCOMPARE(int(band.type()), 0);
        }
        QCOMPARE(gotFreqs, freqs);
        QCOMPARE(gotBw, bandwidths);
        // Reads 6 * ParamItemSize bytes in one run, so the six items must lie next to each other
        // in the channel block.
        QCOMPARE(Bytes(ch.item(ChannelBlock::SettingsItem), 6 * ParamItemSize), items31to36);
    }

    void musicHeadAndMirrorDefaults()
    {
        const MusicBlock& music = CurProgram.music;
        const int freqs[] = {31, 65, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
        for (int b = 0; b < MusicBlock::BandCount; ++b) {
            QCOMPARE(int(music.bands[std::size_t(b)].freq()), freqs[b]);
            QCOMPARE(int(music.bands[std::size_t(b)].bandwidth()), 52);
        }
        // 32 bytes, four eight-byte items, read from item 10 of the music block.
        QCOMPARE(Bytes(music.item(10), 32), (std::vector<int>{1, 0, 0x90, 1, 0, 0, 0, 0,        //
                                                               0x14, 0, 0, 0, 0x20, 0x4E, 0, 0,  //
                                                               0, 0, 0, 0, 0, 0, 0, 0,           //
                                                               0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0}));

        const ProgramHead& head = CurProgram.head;
        QCOMPARE(Bytes(head.name.data(), 32), std::vector<int>(32, 0));
        for (int item = 0; item < ProgramHead::ItemCount; ++item) {
            // Head items 4 to 11 and 23 to 31 hold the same eight-byte record; every other item,
            // like the 32-byte name, is zero.
            const bool record = (item >= 4 && item <= 11) || (item >= 23 && item <= 31);
            const std::vector<int> expected = record ? std::vector<int>{0xE8, 0x03, 0x58, 0x02, 0, 0, 0, 0}
                                                     : std::vector<int>(8, 0);
            QCOMPARE(Bytes(head.item(item), ParamItemSize), expected);
        }

        // Each mirror block gets a name of 15 spaces and a trailing zero, and every byte after
        // those 16 is zero.
        for (const ProgramBlock& mirror : MCUPresetBlocks) {
            std::vector<int> name(15, 0x20);
            name.push_back(0);
            QCOMPARE(Bytes(mirror.name(), 16), name);
            QCOMPARE(Bytes(mirror.item(2), ProgramBlock::Size - 16), std::vector<int>(ProgramBlock::Size - 16, 0));
        }
    }

    // InitDefaultData also resets the selection: current output back to 0, one link group per
    // output, and curve flags off.
    void selectionReset()
    {
        CurOutCH = 4;
        LinkGroupID = {0, 0, 2, 2, 4, 4};
        CurveShowFlags = {1, 1, 1, 1, 1, 1};
        InitDefaultData();
        QCOMPARE(CurOutCH, 0);
        QCOMPARE(LinkGroupID, (std::array<int, 6>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(CurveShowFlags, (std::array<Byte, 6>{}));
    }

    void defaultChannelTypesByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<std::vector<int>>("bytes16to27");
        QTest::newRow("mode 3") << 3 << std::vector<int>{6, 12, 15, 18, 22, 23, 0, 0, 0, 0, 0, 0};
        QTest::newRow("mode 2") << 2 << std::vector<int>{6, 12, 15, 18, 22, 23, 0, 0, 0, 0, 0, 0};
        // In mode 1 types 22 and 23 land at positions 10 and 11 of the 12 bytes read instead of 4
        // and 5.
        QTest::newRow("mode 1") << 1 << std::vector<int>{6, 12, 15, 18, 0, 0, 0, 0, 0, 0, 22, 23};
        // A mode SetDefaultCHType does not handle leaves the prefilled 9s in place.
        QTest::newRow("mode 7 unchanged") << 7 << std::vector<int>{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    }

    void defaultChannelTypesByMode()
    {
        QFETCH(int, mode);
        QFETCH(std::vector<int>, bytes16to27);
        // The 12 bytes read run from chTypes into the first four bytes of chTypesExt, all
        // prefilled with 9 so any byte left alone shows.
        std::fill_n(CurSysData.chTypes.bytes.begin(), 8, Byte(9));
        std::fill_n(CurSysData.chTypesExt.bytes.begin(), 4, Byte(9));
        DeviceMode = mode;
        SetDefaultCHType();
        QCOMPARE(Bytes(CurSysData.chTypes.bytes.data(), 12), bytes16to27);
        DeviceMode = 3;
    }

    void defaultMix_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("type");
        QTest::addColumn<std::vector<int>>("mix");
        // Builds a 16-entry mix with level at each listed input and 0 elsewhere.
        auto levels = [](std::initializer_list<int> inputs, int level) {
            std::vector<int> v(16, 0);
            for (int i : inputs)
                v[std::size_t(i)] = level;
            return v;
        };
        QTest::newRow("none zeroes all") << 3 << 0 << std::vector<int>(16, 0);
        QTest::newRow("front left") << 3 << 1 << levels({0, 4, 6}, 100);
        QTest::newRow("left sub") << 3 << 22 << levels({0, 4, 6}, 100);
        QTest::newRow("front right") << 3 << 12 << levels({1, 5, 7}, 100);
        QTest::newRow("rear left") << 3 << 14 << levels({2, 4, 6}, 100);
        QTest::newRow("rear right") << 3 << 18 << levels({3, 5, 7}, 100);
        // Centre types get 50 on six inputs where the others get 100.
        QTest::newRow("centre at half") << 3 << 19 << levels({0, 1, 4, 5, 6, 7}, 50);
        QTest::newRow("sub") << 3 << 24 << levels({0, 1, 4, 5, 6, 7}, 100);
        // Mode 1 puts levels on inputs 10 to 15 where mode 3 uses 4 to 7.
        QTest::newRow("mode 1 front left") << 1 << 6 << levels({0, 10, 12, 14}, 100);
        QTest::newRow("mode 1 rear right") << 1 << 16 << levels({3, 11, 13, 15}, 100);
        QTest::newRow("mode 1 centre") << 1 << 21 << levels({0, 1, 10, 11, 12, 13, 14, 15}, 50);
        // The mix is prefilled with 7, so an unnamed type leaves it as it was while type 0 zeroes
        // it.
        QTest::newRow("unnamed type unchanged") << 3 << 25 << std::vector<int>(16, 7);
    }

    void defaultMix()
    {
        QFETCH(int, mode);
        QFETCH(int, type);
        QFETCH(std::vector<int>, mix);
        DeviceMode = mode;
        CurSysData.setChType(3, Byte(type));
        CurProgram.channels[3].mixLevel.fill(7);
        SetDefaultMix(3);
        QCOMPARE(Bytes(CurProgram.channels[3].mixLevel.data(), 16), mix);
        DeviceMode = 3;
    }

    void defaultCrossover_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<std::vector<int>>("hlp");
        auto bessel12 = [](int hp, int lp) {
            // High-pass then low-pass frequency, each as low byte then high byte followed by 2 and
            // 1; 3400 Hz, for example, gives 0x48, 0x0D.
            return std::vector<int>{hp & 0xFF, hp >> 8, 2, 1, lp & 0xFF, lp >> 8, 2, 1};
        };
        QTest::newRow("none") << 0 << bessel12(20, 20000);
        QTest::newRow("tweeter") << 13 << bessel12(3400, 20000);
        QTest::newRow("midrange") << 8 << bessel12(600, 1900);
        QTest::newRow("rear midrange") << 26 << bessel12(600, 1900);
        QTest::newRow("woofer") << 20 << bessel12(70, 320);
        QTest::newRow("mid + tweeter") << 4 << bessel12(600, 20000);
        QTest::newRow("mid + woofer") << 11 << bessel12(70, 1900);
        QTest::newRow("full range") << 29 << bessel12(70, 20000);
        QTest::newRow("rear full range") << 18 << bessel12(80, 20000);
        QTest::newRow("left sub") << 22 << bessel12(27, 55);
        // Type 30 keeps what InitDefaultData wrote, whose filter bytes are 0, 1 instead of 2, 1.
        QTest::newRow("type 30 unchanged") << 30 << std::vector<int>{0x14, 0, 0, 1, 0x20, 0x4E, 0, 1};
    }

    void defaultCrossover()
    {
        QFETCH(int, type);
        QFETCH(std::vector<int>, hlp);
        CurSysData.setChType(1, Byte(type));
        SetDefaultHLP(1);
        QCOMPARE(Bytes(CurProgram.channels[1].hlp.bytes.data(), 8), hlp);
    }

    void copyOutChannelEQLeavesSettings()
    {
        // The source gets a changed band, crossover, settings and mix so the copy shows which
        // parts move: bands and crossover do, settings and mix do not.
        ChannelBlock& src = CurProgram.channels[0];
        src.bands[3].setGain(650);
        src.hlp.setHpFreq(120);
        src.settings.setGain(300);
        src.mixLevel[9] = 42;
        CurProgram.channels[4].settings.setDelay(96);
        const ChannelBlock before = CurProgram.channels[4];

        CopyOutCHEQ(0, 4);
        const ChannelBlock& dst = CurProgram.channels[4];
        QVERIFY(SameBytes(dst.bands, src.bands));
        QCOMPARE(int(dst.hlp.hpFreq()), 120);
        QVERIFY(SameBytes(dst.settings, before.settings));
        QVERIFY(SameBytes(dst.mixLevel, before.mixLevel));
        // The copied bands count as an EQ change on the target.
        QVERIFY(IsEQGainChanged(4, KindOutput));

        // Copying a channel onto itself must leave every byte as it was.
        const ChannelBlock self = CurProgram.channels[0];
        CopyOutCHEQ(0, 0);
        QVERIFY(SameBytes(self, CurProgram.channels[0]));
    }

    void bypassCopyIsTestedSeparately()
    {
        // Only the bypass copy is changed, so the bypass check sees the change and the normal
        // check does not.
        ByPassCopy.channels[2].bands[30].setGain(590);
        QVERIFY(IsByPassEQGainChanged(2, KindOutput));
        QVERIFY(!IsEQGainChanged(2, KindOutput));
        ByPassCopy.music.bands[9].setGain(601);
        QVERIFY(IsByPassEQGainChanged(0, KindMusic));
    }

    void copyAndPasteChannelBuffer()
    {
        CurProgram.channels[1].settings.setGain(123);
        // Output 2's settings travel through the buffer to output 6.
        QVERIFY(CopyCHToBuf(KindOutput, 1));
        QVERIFY(PasteCHFromBuf(KindOutput, 5));
        QCOMPARE(int(CurProgram.channels[5].settings.gain()), 123);
        CurProgram.music.item12[0] = 5;
        QVERIFY(CopyCHToBuf(KindMusic, 0));
        // The byte is cleared after the copy, so only the buffer can bring back the 5.
        CurProgram.music.item12[0] = 0;
        QVERIFY(PasteCHFromBuf(KindMusic, 0));
        QCOMPARE(int(CurProgram.music.item12[0]), 5);
    }

    void hasChannelType()
    {
        QVERIFY(HasCHType());
        // With every output type cleared, HasCHType must report false even though a byte is set.
        CurSysData.chTypes = ParamItem{};
        CurSysData.chTypes[6] = 3;   // a spare byte, not an output
        QVERIFY(!HasCHType());
    }
};

TAVRIK_TEST_MAIN(TestDefaults)
#include "test_defaults.moc"
