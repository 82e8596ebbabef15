/*
 * Qt Test cases for the text helpers: the switchable locale codec, the fixed GBK conversions,
 * writing and reading fixed-width name fields, cutting text to a GBK byte count without splitting
 * a two-byte character, the GBK-encodability check and the directory check. Each data-driven slot
 * pairs a _data table with a body that fetches one row at a time. init and cleanup save and
 * restore the globals a case may change, ScaleFactor and the locale codec, so no row leaks state
 * into the next.
 */
#include "support/TestMain.h"

#include "model/ToolSettings.h"
#include "model/TextHelpers.h"

#include <QTextCodec>

#include <array>

namespace {
constexpr int NameWidth = ProgramHead::NameTextWidth;
// Fill value for the name field, so any byte the helper leaves unwritten can be told apart from
// the bytes it writes.
constexpr Byte Untouched = 0xAA;

// Each of these characters takes two GBK bytes.
const QString SixChinese = QString::fromUtf8("音乐低音高音");

// Narrows each integer to char, so bytes above 0x7F and embedded zeros can be listed plainly:
// {0xD2, 0, 'a'} gives three bytes.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(v));
    return bytes;
}
}

class TestTextHelpers : public QObject {
    Q_OBJECT

    float savedScaleFactor = 1.0f;

private slots:
    // QtTest runs init before and cleanup after every test function, once per data row, so the
    // saved value is always the one in force before that row.
    void init() { savedScaleFactor = ScaleFactor; }
    void cleanup()
    {
        // Reset to UTF-8 because several rows switch the locale codec, and the first case expects
        // UTF-8 at the start.
        SetLocaleTextCodec("UTF-8");
        ScaleFactor = savedScaleFactor;
    }

    void localeCodecStartsAsUtf8AndFollowsTheSetting()
    {
        QCOMPARE(LocaleTextCodec()->name(), QByteArray("UTF-8"));
        SetLocaleTextCodec("GBK");
        QCOMPARE(LocaleTextCodec(), QTextCodec::codecForName("GBK"));
        SetLocaleTextCodec("GB2312");
        QCOMPARE(LocaleTextCodec(), QTextCodec::codecForName("GB2312"));
        // An unknown name leaves the previous choice, GB2312, in force rather than falling back to
        // UTF-8.
        SetLocaleTextCodec("no-such-codec");
        QCOMPARE(LocaleTextCodec(), QTextCodec::codecForName("GB2312"));
        // File names keep being encoded as UTF-8.
        QCOMPARE(QTextCodec::codecForLocale()->name(), QByteArray("UTF-8"));
    }

    // The locale codec is UTF-8 here, because cleanup resets it, yet the expected bytes are the
    // GBK form, so both conversions use GBK whatever the setting.
    void gbkConversionsIgnoreTheLocaleCodec()
    {
        const QByteArray gbk = Bytes({0xD2, 0xF4, 0xC0, 0xD6, 'a'});
        QCOMPARE(QStringToGBK(QString::fromUtf8("音乐a")), gbk);
        QCOMPARE(GBKToQString(gbk), QString::fromUtf8("音乐a"));
    }

    // 13 GBK bytes is six two-byte characters plus one letter. One more letter makes 14, which the
    // field refuses.
    void setFixedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("13 GBK bytes") << SixChinese + QStringLiteral("a") << true;
        QTest::newRow("14 GBK bytes") << SixChinese + QStringLiteral("ab") << false;
        QTest::newRow("short ASCII") << QStringLiteral("Pop") << true;
        QTest::newRow("empty") << QString() << true;
    }
    void setFixedText()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        std::array<Byte, ProgramHead::NameFieldSize> field;
        field.fill(Untouched);

        QCOMPARE(SetFixedText(field.data(), NameWidth, text), accepted);

        const QByteArray gbk = QStringToGBK(text);
        // On acceptance the field holds the GBK bytes, then zeros up to NameWidth, and the bytes
        // past NameWidth keep Untouched. On refusal every byte keeps Untouched. For "Pop", bytes 0
        // to 2 are the letters and bytes 3 to NameWidth−1 are zero.
        for (int i = 0; i < int(field.size()); ++i) {
            Byte expected = Untouched;
            if (accepted && i < gbk.size())
                expected = Byte(gbk[i]);
            else if (accepted && i < NameWidth)
                expected = 0;
            QVERIFY2(field[std::size_t(i)] == expected, qPrintable(QString::number(i)));
        }
    }

    void fixedTextToQString_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The rows show four rules: surrounding spaces are trimmed; the last byte counts as zero,
        // so 14 'A's read as 13; reading stops at the first zero, so "Bass" is ignored; the bytes
        // are decoded with the locale codec.
        QTest::newRow("trimmed") << QByteArray("UTF-8") << QByteArray("  Rock \0\0\0\0\0\0\0", 14)
                                 << QStringLiteral("Rock");
        QTest::newRow("last byte forced to zero") << QByteArray("UTF-8") << QByteArray(14, 'A')
                                                  << QString(13, QLatin1Char('A'));
        QTest::newRow("stops at the first zero") << QByteArray("UTF-8") << QByteArray("Jazz\0Bass\0\0\0\0\0", 14)
                                                 << QStringLiteral("Jazz");
        QTest::newRow("decoded with the locale codec")
            << QByteArray("GBK") << Bytes({0xD2, 0xF4, 0xC0, 0xD6, ' ', 0, 0, 0, 0, 0, 0, 0, 0, 0})
            << QString::fromUtf8("音乐");
    }
    void fixedTextToQString()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        SetLocaleTextCodec(codec.constData());
        QCOMPARE(FixedTextToQString(reinterpret_cast<const Byte*>(bytes.constData()), bytes.size()), text);
    }

    void cutGBKText_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("cut");
        // Byte offsets in GBK: 音 0–1, 乐 2–3, a 4, b 5, 低 6–7, 音 8–9. With n=9 the cut falls inside
        // the last 音, so it is dropped and 8 bytes remain. With n=1 not even the first character
        // fits, giving an empty string.
        const QString mixed = QString::fromUtf8("音乐ab低音");   // 2 + 2 + 1 + 1 + 2 + 2 bytes
        // Under UTF-8 these six characters take 18 bytes, yet the text is kept whole, so the count
        // is in GBK bytes whatever the locale codec.
        QTest::newRow("13 bytes unchanged") << QByteArray("UTF-8") << SixChinese + QStringLiteral("a") << 13
                                            << SixChinese + QStringLiteral("a");
        QTest::newRow("ASCII cut") << QByteArray("UTF-8") << QStringLiteral("Program number one") << 13
                                   << QStringLiteral("Program numbe");
        QTest::newRow("cut after a letter") << QByteArray("GBK") << mixed << 5 << QString::fromUtf8("音乐a");
        QTest::newRow("cut at a character end") << QByteArray("GBK") << mixed << 8 << QString::fromUtf8("音乐ab低");
        QTest::newRow("cut inside a character") << QByteArray("GBK") << mixed << 9 << QString::fromUtf8("音乐ab低");
        QTest::newRow("cut inside the first character") << QByteArray("GBK") << mixed << 1 << QString();
        QTest::newRow("14 bytes cut to 13") << QByteArray("GBK") << SixChinese + QStringLiteral("ab") << 13
                                            << SixChinese + QStringLiteral("a");
        QTest::newRow("zero width") << QByteArray("UTF-8") << QStringLiteral("abc") << 0 << QString();
        // A zero or a negative width both give an empty string.
        QTest::newRow("negative width") << QByteArray("UTF-8") << QStringLiteral("abc") << -3 << QString();
    }
    void cutGBKText()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, cut);
        SetLocaleTextCodec(codec.constData());
        QCOMPARE(CutGBKText(text, n), cut);
    }

    // A field's text cut in place; the bytes of a 16-byte name field in hex.
    void cutFixedText_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QByteArray>("cut");
        // "一二三四五六" is d2bb b6fe c8fd cbc4 cee5 c1f9 in GBK.
        const QByteArray six = "d2bbb6fec8fdcbc4cee5c1f9";
        // The text fits the 13 stored bytes, so nothing changes, not even the 0x77 bytes after the
        // terminating zero.
        QTest::newRow("13 bytes kept, bytes after the zero too") << six + "41" "00" "7777" << six + "41" "00" "7777";
        QTest::newRow("15 letters cut to 13") << QByteArray("414243444546474849" "4a4b4c4d4e4f" "00")
                                              << QByteArray("414243444546474849" "4a4b4c4d" "000000");
        // Twelve Chinese bytes plus 'A' fill the 13 stored bytes, so the character and the zero
        // after them are all cleared.
        QTest::newRow("a character across the cut") << six + "41" "d2bb" "00" << six + "41" "000000";
        // The 13th byte is the first half of a character, so it is cleared too, and only the 12
        // bytes of whole characters remain.
        QTest::newRow("14 bytes, a character at the cut") << six + "d2bb" "0000" << six + "00000000";
        // Without any terminator the same cut applies, and every byte after it becomes zero.
        QTest::newRow("no zero at all") << six + "d2bbb6fe" << six + "00000000";
    }
    void cutFixedText()
    {
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, cut);
        QByteArray bytes = QByteArray::fromHex(field);
        // Every row is 32 hex digits, so this guards the rows against a change of NameFieldSize.
        QCOMPARE(bytes.size(), ProgramHead::NameFieldSize);
        CutFixedText(reinterpret_cast<Byte*>(bytes.data()), bytes.size(), ProgramHead::NameBytesStored);
        QCOMPARE(bytes.toHex(), cut);
    }

    // Empty text counts as encodable. A single character without a GBK form (Hangul, an emoji, a
    // lone high surrogate) makes the whole text fail.
    void hasGBKForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("has");
        QTest::newRow("letters and digits") << QStringLiteral("Club 2") << true;
        QTest::newRow("Chinese") << QString::fromUtf8("夜车一二三") << true;
        QTest::newRow("nothing") << QString() << true;
        QTest::newRow("Hangul") << QString::fromUtf8("한") << false;
        QTest::newRow("an emoji") << QString::fromUtf8("😀") << false;
        QTest::newRow("one among many") << QString::fromUtf8("Club한2") << false;
        QTest::newRow("a lone surrogate") << QString(QChar(0xD83D)) << false;
    }
    void hasGBKForm()
    {
        QFETCH(QString, text);
        QFETCH(bool, has);
        QCOMPARE(HasGBKForm(text), has);
    }

    // Only an existing directory counts. A regular file, a missing path and an empty path all give
    // false.
    void isDirExist()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("preset.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QVERIFY(IsDirExist(dir.path()));
        QVERIFY(!IsDirExist(file.fileName()));
        QVERIFY(!IsDirExist(dir.filePath(QStringLiteral("missing"))));
        QVERIFY(!IsDirExist(QString()));
    }
};

TAVRIK_TEST_MAIN(TestTextHelpers)
#include "test_text_helpers.moc"
