// The text of a preset file, its scramble, and what a fresh record writes.

#include "support/TestMain.h"

#include "PresetTestSupport.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/TextHelpers.h"
#include "model/ProgramImages.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTextCodec>

using namespace presettest;

namespace {
// Writes each byte as a decimal number and joins them with commas, the form the preset text uses
// inside its arrays: {1, 200} becomes "1,200".
QByteArray Numbers(const Byte* bytes, int count)
{
    QByteArrayList numbers;
    for (int i = 0; i < count; ++i)
        numbers.append(QByteArray::number(bytes[i]));
    return numbers.join(',');
}

// Builds the expected compact text of one program group, with keys in sorted order: the whole name
// field, the music block wrapped in two arrays, and one array per channel inside output.
QByteArray GroupText(const ProgramBlock& program)
{
    QByteArrayList channels;
    for (const ChannelBlock& channel : program.channels)
        channels.append('[' + Numbers(channel.data(), ChannelBlock::Size) + ']');
    return "{\"group_name\":[" + Numbers(program.name(), ProgramHead::NameFieldSize) + "],\"music\":{\"music\":[[" +
           Numbers(program.music.data(), MusicBlock::Size) + "]]},\"output\":{\"output\":[" + channels.join(',') +
           "]}}";
}

// Short texts that show the escapes and the raw UTF-8.
void SetShortInfoBlocks(PresetFileInfo& record)
{
    record.Company.company_brand = QStringLiteral("QB");
    record.Company.company_briefing_en = QStringLiteral("en");
    record.Company.company_briefing_zh = QString::fromUtf8("中文");
    record.Company.company_contacts = QStringLiteral("Ann");
    record.Company.company_name = QStringLiteral("Q Co");
    record.Company.company_qq = QStringLiteral("1");
    record.Company.company_tel = QStringLiteral("2");
    record.Company.company_web = QStringLiteral("w");
    record.Company.company_weixin = QStringLiteral("x");
    // Copies only the CompanyFields part of Client from Company. The next two lines then override
    // brand and briefing with characters that need escaping.
    static_cast<CompanyFields&>(record.Client) = record.Company;
    record.Client.company_brand = QStringLiteral("a\"b\\c/");
    record.Client.company_briefing_en = QStringLiteral("line\nnext\ttab") + QChar(1) + QChar(0x7F);
    record.Data = DataInfo();
    record.Data.data_car_type = QString::fromUtf8("轿车 A");
    // INT_MIN is written as −2147483647 − 1 because 2147483648 alone does not fit in an int.
    // Together with the next line, both int extremes must be written whole.
    record.Data.data_encryption_byte = -2147483647 - 1;
    record.Data.data_group_num = 2147483647;
    record.Data.data_head_data = 94;
}

const char* const ShortCompanyText =
    "{\"company_brand\":\"QB\",\"company_briefing_en\":\"en\",\"company_briefing_zh\":\"中文\","
    "\"company_contacts\":\"Ann\",\"company_name\":\"Q Co\",\"company_qq\":\"1\",\"company_tel\":\"2\","
    "\"company_web\":\"w\",\"company_weixin\":\"x\"}";
// Quote, backslash, newline, tab and U+0001 are escaped, while '/' and 0x7F stay as they are.
const char* const ShortClientText =
    "{\"company_brand\":\"a\\\"b\\\\c/\",\"company_briefing_en\":\"line\\nnext\\ttab\\u0001\x7F\","
    "\"company_briefing_zh\":\"中文\",\"company_contacts\":\"Ann\",\"company_name\":\"Q Co\",\"company_qq\":\"1\","
    "\"company_tel\":\"2\",\"company_web\":\"w\",\"company_weixin\":\"x\"}";
// %1: the upload time.
const char* const ShortDataInfoText =
    "{\"data_android_version\":\"\",\"data_car_brand\":\"\",\"data_car_type\":\"轿车 A\",\"data_eff_briefing\":\"\","
    "\"data_encryption_bool\":\"\",\"data_encryption_byte\":-2147483648,\"data_group_name\":\"\","
    "\"data_group_num\":2147483647,\"data_head_data\":94,\"data_ios_version\":\"\",\"data_json_version\":\"\","
    "\"data_machine_type\":\"\",\"data_mcu_version\":\"\",\"data_pc_version\":\"\",\"data_upload_time\":\"%1\","
    "\"data_user_info\":\"\",\"data_user_mailbox\":\"\",\"data_user_name\":\"\",\"data_user_tel\":\"\"}";

// Every field has a fixed width, so a stamp in this format is as long as the format string, 23
// characters.
const char* const UploadTimeFormat = "yyyy.MM.dd hh:mm:ss.zzz";
// Captures the written upload time, which is read back from the file because it depends on the
// clock.
const QRegularExpression UploadTimeMember(QStringLiteral("\"data_upload_time\":\"([^\"]*)\""));
}

class TestPresetFormat : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void init() { InitDefaultData(); }

    // The rows fit XOR with the byte's offset inside its block, low eight bits. Byte 256 uses 0,
    // and byte block+1 uses 1. The 10-byte tail starts a new block, so byte 2·block+7 uses 7.
    void scrambleXorsTheOffsetInTheBlock_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("key");
        const int block = PresetFileInfo::BlockLen;
        QTest::newRow("first byte") << 0 << 0;
        QTest::newRow("second byte") << 1 << 1;
        QTest::newRow("byte 255") << 255 << 255;
        QTest::newRow("byte 256: low eight bits") << 256 << 0;
        QTest::newRow("last of the first block") << block - 1 << ((block - 1) & 0xFF);
        QTest::newRow("first of the second block") << block << 0;
        QTest::newRow("second of the second block") << block + 1 << 1;
        QTest::newRow("in the short last block") << 2 * block + 7 << 7;
    }
    void scrambleXorsTheOffsetInTheBlock()
    {
        QFETCH(int, at);
        QFETCH(int, key);
        // Every byte is 0x5A, so each scrambled byte shows its key by XOR. Two whole blocks plus
        // 10 bytes leave a short last block.
        const QByteArray plain(2 * PresetFileInfo::BlockLen + 10, char(0x5A));
        const QByteArray scrambled = ScramblePresetBytes(plain, PresetFileInfo::BlockLen);
        QCOMPARE(scrambled.size(), plain.size());
        QCOMPARE(int(uchar(scrambled[at])), 0x5A ^ key);
        // XOR with the same key undoes itself, so scrambling twice restores the input; Unscrambled
        // depends on this.
        QCOMPARE(ScramblePresetBytes(scrambled, PresetFileInfo::BlockLen), plain);
    }

    void textIsCompactSortedAndUnescapedUtf8_data()
    {
        QTest::addColumn<bool>("single");
        QTest::newRow("single") << true;
        QTest::newRow("complete") << false;
    }
    // Compares the whole file text with one built by hand, pinning compactness, sorted keys,
    // escapes and the group and system arrays. The upload time is copied in from the file and
    // checked separately below.
    void textIsCompactSortedAndUnescapedUtf8()
    {
        QFETCH(bool, single);
        FillImage(21);
        PresetFileInfo record;
        SetShortInfoBlocks(record);
        const QString path = dir.filePath(QStringLiteral("format.bin"));
        const QDateTime before = QDateTime::currentDateTime();
        QVERIFY(record.SavePresetFile(path, single));
        const QDateTime after = QDateTime::currentDateTime();

        const QByteArray text = Unscrambled(ReadFileBytes(path));
        const QString uploadTime = UploadTimeMember.match(QString::fromUtf8(text)).captured(1);
        const QByteArray dataInfo = QString::fromUtf8(ShortDataInfoText).arg(uploadTime).toUtf8();
        QByteArray expected = "{\"client\":" + QByteArray(ShortClientText) + ",\"data\":";
        // A single file's data is one group of CurProgram. A complete file's data is an array of
        // CurProgram followed by each stored block, and it adds system with the bytes of
        // CurSysData.
        if (single) {
            expected += GroupText(CurProgram) + ",\"data_info\":" + dataInfo + ",\"fileType\":\"single\"";
        } else {
            QByteArrayList groups{GroupText(CurProgram)};
            for (const ProgramBlock& stored : MCUPresetBlocks)
                groups.append(GroupText(stored));
            expected += '[' + groups.join(',') + "],\"data_info\":" + dataInfo + ",\"fileType\":\"complete\"" +
                        ",\"system\":[" + Numbers(CurSysData.data(), SysData::Size) + ']';
        }
        // wuq carries the Company block, while client carries Client.
        expected += ",\"wuq\":" + QByteArray(ShortCompanyText) + '}';
        QCOMPARE(text, expected);

        // The local time of writing, with the day name of the system locale.
        const QString stamp = uploadTime.left(int(qstrlen(UploadTimeFormat)));
        const QDateTime written = QDateTime::fromString(stamp, QString::fromLatin1(UploadTimeFormat));
        QVERIFY2(written.isValid(), qPrintable(uploadTime));
        // The stamp must lie between the clock readings taken around the save; its millisecond
        // field makes this a tight bound.
        QVERIFY(written >= before && written <= after);
        QCOMPARE(uploadTime.mid(stamp.size()),
                 QLatin1Char(' ') + QLocale::system().dayName(written.date().dayOfWeek(), QLocale::ShortFormat));
    }

    // The values a default-constructed record writes, each checked in a single-program file.
    void freshRecordWritesTheFixedValues_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        const QString data = QStringLiteral("data_info");
        const QString client = QStringLiteral("client");
        QTest::newRow("brand code") << client << "company_brand" << QJsonValue(BrandCode);
        QTest::newRow("client name") << client << "company_name" << QJsonValue(OrgName);
        QTest::newRow("client web") << client << "company_web" << QJsonValue(WebAddress);
        QTest::newRow("client qq") << client << "company_qq" << QJsonValue("QQ");
        QTest::newRow("client weixin") << client << "company_weixin" << QJsonValue("WEIXIN");
        QTest::newRow("android version") << data << "data_android_version" << QJsonValue("(Beta V1.02)");
        QTest::newRow("car brand") << data << "data_car_brand" << QJsonValue("2016-02-30");
        QTest::newRow("effect") << data << "data_eff_briefing" << QJsonValue(QString::fromUtf8("木吉他"));
        QTest::newRow("encryption flag") << data << "data_encryption_bool" << QJsonValue("0");
        QTest::newRow("encryption byte") << data << "data_encryption_byte" << QJsonValue(0);
        QTest::newRow("group name") << data << "data_group_name" << QJsonValue("Share");
        QTest::newRow("group number") << data << "data_group_num" << QJsonValue(0);
        QTest::newRow("head data") << data << "data_head_data" << QJsonValue(94);
        QTest::newRow("json version") << data << "data_json_version" << QJsonValue("JsonV1.00");
        QTest::newRow("machine type") << data << "data_machine_type" << QJsonValue(ProductName);
        QTest::newRow("mcu version") << data << "data_mcu_version" << QJsonValue(McuVersion);
        QTest::newRow("pc version") << data << "data_pc_version" << QJsonValue(PcVersion);
        QTest::newRow("mailbox") << data << "data_user_mailbox" << QJsonValue("");
    }
    void freshRecordWritesTheFixedValues()
    {
        QFETCH(QString, block);
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        const QString path = dir.filePath(QStringLiteral("fresh.bin"));
        // A temporary default record saves a single file, so nothing set by other cases reaches
        // the info blocks.
        QVERIFY(PresetFileInfo().SavePresetFile(path, true));
        const QJsonObject document = QJsonDocument::fromJson(Unscrambled(ReadFileBytes(path))).object();
        QCOMPARE(document.value(block).toObject().value(key), value);
    }

    void freshRecordStartsAsASingleLiveLoadAndSwitchesTheCodecToGbk()
    {
        // The codec is set to UTF-8 first, so the switch to GBK made by constructing a record
        // shows.
        SetLocaleTextCodec("UTF-8");
        const PresetFileInfo record;
        QCOMPARE(record.FileType, QStringLiteral("single"));
        QCOMPARE(record.Target, Byte(0));
        QVERIFY(record.Data.data_upload_time.isEmpty());
        QCOMPARE(LocaleTextCodec(), QTextCodec::codecForName("GBK"));
    }
};

TAVRIK_TEST_MAIN(TestPresetFormat)
#include "test_preset_format.moc"
