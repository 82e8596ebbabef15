/*
 * Builds the information blocks' default values, compares them, and writes them to JSON and reads
 * them back. Three key tables drive this work: each pairs a JSON key with the member it fills.
 * Writing, reading and equality all walk the same tables, so a field left out of a table is never
 * written, read or compared. CompanyInfo and ClientInfo share the CompanyFields table through
 * their base, so one overload serves both. The default builders fill the blocks from fixed texts
 * here and from configuration values such as WebAddress and ProductName.
 */
#include "presets/PresetInfoBlocks.h"

#include "model/GlobalConfig.h"
#include "presets/PresetNumbers.h"

#include <array>

namespace {
// A JSON key paired with a pointer to the member it names; the loops use it as block.*field to
// read or write that member of any Block.
template <class Block, class Field>
struct FieldKey {
    const char* key;
    Field Block::*field;
};

// Each field beside its JSON key, which is also its name.
#define TAVRIK_FIELD_KEY(Block, name) {#name, &Block::name}

using CompanyText = FieldKey<CompanyFields, QString>;
// The count in the type must equal the entries listed, and a new member needs an entry here to be
// written, read or compared.
const std::array<CompanyText, 9> CompanyTextKeys{{
    TAVRIK_FIELD_KEY(CompanyFields, company_brand),
    TAVRIK_FIELD_KEY(CompanyFields, company_briefing_en),
    TAVRIK_FIELD_KEY(CompanyFields, company_briefing_zh),
    TAVRIK_FIELD_KEY(CompanyFields, company_contacts),
    TAVRIK_FIELD_KEY(CompanyFields, company_name),
    TAVRIK_FIELD_KEY(CompanyFields, company_qq),
    TAVRIK_FIELD_KEY(CompanyFields, company_tel),
    TAVRIK_FIELD_KEY(CompanyFields, company_web),
    TAVRIK_FIELD_KEY(CompanyFields, company_weixin),
}};

using DataText = FieldKey<DataInfo, QString>;
// The sixteen text members of DataInfo. With the three numbers below they cover all nineteen of
// its fields.
const std::array<DataText, 16> DataTextKeys{{
    TAVRIK_FIELD_KEY(DataInfo, data_android_version),
    TAVRIK_FIELD_KEY(DataInfo, data_car_brand),
    TAVRIK_FIELD_KEY(DataInfo, data_car_type),
    TAVRIK_FIELD_KEY(DataInfo, data_eff_briefing),
    TAVRIK_FIELD_KEY(DataInfo, data_encryption_bool),
    TAVRIK_FIELD_KEY(DataInfo, data_group_name),
    TAVRIK_FIELD_KEY(DataInfo, data_ios_version),
    TAVRIK_FIELD_KEY(DataInfo, data_json_version),
    TAVRIK_FIELD_KEY(DataInfo, data_machine_type),
    TAVRIK_FIELD_KEY(DataInfo, data_mcu_version),
    TAVRIK_FIELD_KEY(DataInfo, data_pc_version),
    TAVRIK_FIELD_KEY(DataInfo, data_upload_time),
    TAVRIK_FIELD_KEY(DataInfo, data_user_info),
    TAVRIK_FIELD_KEY(DataInfo, data_user_mailbox),
    TAVRIK_FIELD_KEY(DataInfo, data_user_name),
    TAVRIK_FIELD_KEY(DataInfo, data_user_tel),
}};

using DataNumber = FieldKey<DataInfo, int>;
// The int members, written as JSON numbers and read back through JsonToInt32.
const std::array<DataNumber, 3> DataNumberKeys{{
    TAVRIK_FIELD_KEY(DataInfo, data_encryption_byte),
    TAVRIK_FIELD_KEY(DataInfo, data_group_num),
    TAVRIK_FIELD_KEY(DataInfo, data_head_data),
}};

#undef TAVRIK_FIELD_KEY

// The maker's own block.
const char* const MakerBrand = "QNL";
const char* const MakerBriefingEn = "Quenlo designs digital sound processors and tuning software for cars.";
const char* const MakerBriefingZh = "Quenlo 专注于车载数字音频处理器与调音软件。";
const char* const MakerContact = "Tavrik Support Desk";
const char* const MakerFullName = "Quenlo Audio Technology Co., Ltd.";
const char* const MakerMessengerAccount = "quenlo-audio";
const char* const MakerTelephone = "+86-000-0000-0000";
const char* const MakerSecondMessenger = "QuenloAudio";

// The client block's texts that are not configuration texts.
const char* const ClientSpeakerBrand = "Quenlo Acoustics";
const char* const ClientTelephonePlaceholder = "000-0000-0000";
const char* const ClientQQ = "QQ";
const char* const ClientWeixin = "WEIXIN";

// The data block's fixed texts.
const char* const AndroidAppVersion = "(Beta V1.02)";
const char* const CarBrandText = "2016-02-30";
const char* const CarModel = "Demo Sedan";
const char* const EffectBriefing = "木吉他";
const char* const EncryptionOff = "0";
const char* const SharedGroupName = "Share";
constexpr int HeadDataMark = 94;
const char* const IosAppVersion = "(iOS V1.00)";
const char* const JsonFormatVersion = "JsonV1.00";
const char* const UserInitials = "TU";
const char* const UserName = "Tavrik User";
const char* const UserMobile = "00000000000";

// True when every text member named in keys is equal in a and b; it stops at the first difference.
template <class Block, std::size_t N>
bool SameTexts(const Block& a, const Block& b, const std::array<FieldKey<Block, QString>, N>& keys)
{
    for (const auto& k : keys) {
        if (a.*k.field != b.*k.field)
            return false;
    }
    return true;
}
}

// Serves CompanyInfo and ClientInfo alike through their common base, comparing the nine texts.
bool operator==(const CompanyFields& a, const CompanyFields& b)
{
    return SameTexts(a, b, CompanyTextKeys);
}

// Numbers first, then texts. Two blocks that differ only in data_upload_time compare unequal,
// because that key is in the text table.
bool operator==(const DataInfo& a, const DataInfo& b)
{
    for (const DataNumber& k : DataNumberKeys) {
        if (a.*k.field != b.*k.field)
            return false;
    }
    return SameTexts(a, b, DataTextKeys);
}

// The company block that a fresh record writes: all nine texts are fixed here except the web
// address, which comes from configuration.
CompanyInfo MakerCompanyInfo()
{
    CompanyInfo block;
    block.company_brand = QString::fromUtf8(MakerBrand);
    block.company_briefing_en = QString::fromUtf8(MakerBriefingEn);
    block.company_briefing_zh = QString::fromUtf8(MakerBriefingZh);
    block.company_contacts = QString::fromUtf8(MakerContact);
    block.company_name = QString::fromUtf8(MakerFullName);
    block.company_qq = QString::fromUtf8(MakerMessengerAccount);
    block.company_tel = QString::fromUtf8(MakerTelephone);
    block.company_web = WebAddress;
    block.company_weixin = QString::fromUtf8(MakerSecondMessenger);
    return block;
}

// Uses the company block's keys but fills them differently. Brand, name and web come from
// configuration, both briefings carry the speaker brand, and contacts and telephone carry the same
// placeholder.
ClientInfo DefaultClientInfo()
{
    ClientInfo block;
    block.company_brand = BrandCode;
    block.company_briefing_en = QString::fromUtf8(ClientSpeakerBrand);
    block.company_briefing_zh = QString::fromUtf8(ClientSpeakerBrand);
    block.company_contacts = QString::fromUtf8(ClientTelephonePlaceholder);
    block.company_name = OrgName;
    block.company_qq = QString::fromUtf8(ClientQQ);
    block.company_tel = QString::fromUtf8(ClientTelephonePlaceholder);
    block.company_web = WebAddress;
    block.company_weixin = QString::fromUtf8(ClientWeixin);
    return block;
}

// data_upload_time and data_user_mailbox are left empty here. The machine and version texts come
// from configuration, the rest from the fixed texts above.
DataInfo DefaultDataInfo()
{
    DataInfo block;
    block.data_android_version = QString::fromUtf8(AndroidAppVersion);
    block.data_car_brand = QString::fromUtf8(CarBrandText);
    block.data_car_type = QString::fromUtf8(CarModel);
    block.data_eff_briefing = QString::fromUtf8(EffectBriefing);
    block.data_encryption_bool = QString::fromUtf8(EncryptionOff);
    block.data_encryption_byte = 0;
    block.data_group_name = QString::fromUtf8(SharedGroupName);
    block.data_group_num = 0;
    block.data_head_data = HeadDataMark;
    block.data_ios_version = QString::fromUtf8(IosAppVersion);
    block.data_json_version = QString::fromUtf8(JsonFormatVersion);
    block.data_machine_type = ProductName;
    block.data_mcu_version = McuVersion;
    block.data_pc_version = PcVersion;
    block.data_user_info = QString::fromUtf8(UserInitials);
    block.data_user_name = QString::fromUtf8(UserName);
    block.data_user_tel = QString::fromUtf8(UserMobile);
    return block;
}

// One string member per key. QJsonObject keeps its members sorted by key, so the table order does
// not set the order in the text.
QJsonObject InfoBlockToJson(const CompanyFields& block)
{
    QJsonObject object;
    for (const CompanyText& k : CompanyTextKeys)
        object.insert(QLatin1String(k.key), block.*k.field);
    return object;
}

// Texts go in as strings and the three ints as JSON numbers, which Qt holds as doubles; every int
// reads back exactly through JsonToInt32.
QJsonObject InfoBlockToJson(const DataInfo& block)
{
    QJsonObject object;
    for (const DataText& k : DataTextKeys)
        object.insert(QLatin1String(k.key), block.*k.field);
    for (const DataNumber& k : DataNumberKeys)
        object.insert(QLatin1String(k.key), block.*k.field);
    return object;
}

// Every field is overwritten, so a key that is missing or holds a non-string clears the text to
// empty instead of keeping the old value.
void ReadInfoBlock(const QJsonObject& object, CompanyFields& block)
{
    for (const CompanyText& k : CompanyTextKeys)
        block.*k.field = object.value(QLatin1String(k.key)).toString();
}

void ReadInfoBlock(const QJsonObject& object, DataInfo& block)
{
    for (const DataText& k : DataTextKeys)
        block.*k.field = object.value(QLatin1String(k.key)).toString();
    // A missing key, the string "94" and the number 1.5 all read as 0.
    for (const DataNumber& k : DataNumberKeys)
        block.*k.field = JsonToInt32(object.value(QLatin1String(k.key)));
}
