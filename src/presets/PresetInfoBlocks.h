#pragma once
// The three information blocks a preset file carries beside the parameter
// bytes. Field names are the JSON keys.

#include <QJsonObject>
#include <QString>

// The nine texts that the company block and the client block share.
struct CompanyFields {
    QString company_brand;
    QString company_briefing_en;
    QString company_briefing_zh;
    QString company_contacts;
    QString company_name;
    QString company_qq;
    QString company_tel;
    QString company_web;
    QString company_weixin;
};
bool operator==(const CompanyFields& a, const CompanyFields& b);
inline bool operator!=(const CompanyFields& a, const CompanyFields& b) { return !(a == b); }

// JSON object "wuq": who made the file's program.
struct CompanyInfo : CompanyFields {
};
// JSON object "client": whose brand the file carries.
struct ClientInfo : CompanyFields {
};

// JSON object "data_info".
struct DataInfo {
    QString data_android_version;
    QString data_car_brand;
    QString data_car_type;
    QString data_eff_briefing;
    QString data_encryption_bool;
    int data_encryption_byte = 0;
    QString data_group_name;
    int data_group_num = 0;
    int data_head_data = 0;
    QString data_ios_version;
    QString data_json_version;
    QString data_machine_type;
    QString data_mcu_version;
    QString data_pc_version;
    QString data_upload_time;
    QString data_user_info;
    QString data_user_mailbox;
    QString data_user_name;
    QString data_user_tel;
};
bool operator==(const DataInfo& a, const DataInfo& b);
inline bool operator!=(const DataInfo& a, const DataInfo& b) { return !(a == b); }

// What a file written by a fresh record carries.
CompanyInfo MakerCompanyInfo();
ClientInfo DefaultClientInfo();
DataInfo DefaultDataInfo();

// The block as its JSON object: texts as strings, the int fields as numbers.
QJsonObject InfoBlockToJson(const CompanyFields& block);
QJsonObject InfoBlockToJson(const DataInfo& block);
// Every field from the member of its key: a text from a string (else empty),
// an int from a whole number in the 32-bit range (else 0).
void ReadInfoBlock(const QJsonObject& object, CompanyFields& block);
void ReadInfoBlock(const QJsonObject& object, DataInfo& block);
