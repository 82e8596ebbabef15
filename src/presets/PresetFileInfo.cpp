/*
 * Saves and loads preset files. A file is a JSON document with company, client and data info
 * blocks plus either the live program (single) or the live program, every stored program and the
 * system data (complete), turned into bytes by ScramblePresetBytes with BlockLen. Saving snapshots
 * the image through PresetImage::CopyIn and writes with ReplaceFileWith. Loading runs the read
 * bytes through the same call, checks the header in CheckPresetFile, then stages each group in a
 * PresetLoad; only Commit moves staged data into the image and Company, Client and Data, so a file
 * rejected at any step leaves both as they were.
 */
#include "presets/PresetFileInfo.h"

#include "model/FileReplace.h"
#include "model/GlobalConfig.h"
#include "model/Selection.h"
#include "model/TextHelpers.h"
#include "presets/PresetImage.h"
#include "presets/PresetLoad.h"
#include "presets/PresetNumbers.h"
#include "presets/PresetScramble.h"
#include "presets/PresetText.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QLocale>

#include <algorithm>

namespace {
const char* const ProcessorTextCodec = "GBK";
const char* const UploadTimeFormat = "yyyy.MM.dd hh:mm:ss.zzz ddd";

const char* const SingleKind = "single";
const char* const CompleteKind = "complete";

// Document keys.
const char* const CompanyKey = "wuq";
const char* const ClientKey = "client";
const char* const DataInfoKey = "data_info";
const char* const FileTypeKey = "fileType";
const char* const SystemKey = "system";
const char* const DataKey = "data";
const char* const MachineTypeKey = "data_machine_type";
const char* const BrandKey = "company_brand";
const char* const UploadTimeKey = "data_upload_time";
// Group keys; "music" and "output" each wrap a same-named array of arrays.
const char* const NameKey = "group_name";
const char* const MusicKey = "music";
const char* const OutputKey = "output";

// Group 0 is the live program, group n the stored program n.
constexpr int CompleteGroupCount = 1 + StoredProgramCount;

QLatin1String Key(const char* key) { return QLatin1String(key); }

QJsonArray BytesToJson(const Byte* bytes, int count)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(int(bytes[i]));
    return array;
}

// Element i gives byte i (its low eight bits); bytes without an element keep their value.
void JsonToBytes(const QJsonArray& array, Byte* bytes, int count)
{
    // Elements past count are ignored.
    const int n = std::min(count, int(array.size()));
    for (int i = 0; i < n; ++i)
        bytes[i] = Byte(JsonToInt32(array.at(i)));
}

QJsonObject ProgramToJson(const ProgramBlock& program)
{
    // Appended, not brace-initialised: QJsonArray{array} is a copy to some compilers.
    QJsonArray music;
    music.append(BytesToJson(program.music.data(), MusicBlock::Size));
    QJsonArray channels;
    for (const ChannelBlock& channel : program.channels)
        channels.append(BytesToJson(channel.data(), ChannelBlock::Size));
    QJsonObject group;
    group.insert(Key(NameKey), BytesToJson(program.name(), ProgramHead::NameFieldSize));
    // The music wrapper holds a single array, and the output wrapper one array per channel of the
    // program, in channel order.
    group.insert(Key(MusicKey), QJsonObject{{Key(MusicKey), music}});
    group.insert(Key(OutputKey), QJsonObject{{Key(OutputKey), channels}});
    return group;
}

// An empty object or array counts as absent, the same as a value of any other JSON type.
bool IsNonEmptyObject(const QJsonValue& value) { return value.isObject() && !value.toObject().isEmpty(); }
bool IsNonEmptyArray(const QJsonValue& value) { return value.isArray() && !value.toArray().isEmpty(); }

// One group: its name into nameTo, its music and channel blocks into blocksTo.
// False without a name array, or (the name read) without music or output.
bool ReadGroup(const QJsonObject& group, ProgramBlock& nameTo, ProgramBlock& blocksTo)
{
    const QJsonValue name = group.value(Key(NameKey));
    if (!IsNonEmptyArray(name))
        return false;
    // The name is written before music and output are checked, so a group rejected after this has
    // already changed nameTo; callers pass only PresetLoad targets, which are dropped on failure.
    JsonToBytes(name.toArray(), nameTo.name(), ProgramHead::NameFieldSize);

    const QJsonValue music = group.value(Key(MusicKey));
    const QJsonValue output = group.value(Key(OutputKey));
    if (!IsNonEmptyObject(music) || !IsNonEmptyObject(output))
        return false;

    const QJsonArray musicArrays = music.toObject().value(Key(MusicKey)).toArray();
    // An empty music array makes at(0) undefined, whose toArray is empty, so no music byte is
    // written.
    JsonToBytes(musicArrays.at(0).toArray(), blocksTo.music.data(), MusicBlock::Size);

    const QJsonArray channelArrays = output.toObject().value(Key(OutputKey)).toArray();
    // Only as many channels as both sides have are read: channels without an array keep their
    // bytes, surplus arrays are ignored.
    const int channels = std::min(int(blocksTo.channels.size()), int(channelArrays.size()));
    for (int k = 0; k < channels; ++k)
        JsonToBytes(channelArrays.at(k).toArray(), blocksTo.channels[std::size_t(k)].data(), ChannelBlock::Size);
    return true;
}
}

PresetFileInfo::PresetFileInfo()
    : Company(MakerCompanyInfo()), Client(DefaultClientInfo()), Data(DefaultDataInfo()),
      FileType(QString::fromLatin1(SingleKind))
{
    // Switches LocaleTextCodec, used by FixedTextToQString and CutGBKText, to GBK for the whole
    // program.
    SetLocaleTextCodec(ProcessorTextCodec);
}

bool PresetFileInfo::SavePresetFile(const QString& path, bool single)
{
    const PresetImage image = PresetImage::CopyIn();
    const QJsonObject document = single ? SingleToJson(image) : CompleteToJson(image);
    const QByteArray bytes = ScramblePresetBytes(PresetJsonText(document), BlockLen);

    return ReplaceFileWith(path, bytes, DirectWrite::Fallback);
}

namespace {
bool ReadBytes(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    // A read error after opening counts as failure even when some bytes arrived.
    return file.error() == QFileDevice::NoError;
}

bool ParseDocument(const QByteArray& scrambled, QJsonObject* document)
{
    // The file bytes pass through the same ScramblePresetBytes call with BlockLen that saving
    // used; only a JSON object is accepted.
    const QJsonDocument parsed = ParsePresetText(ScramblePresetBytes(scrambled, PresetFileInfo::BlockLen));
    if (!parsed.isObject())
        return false;
    *document = parsed.object();
    return true;
}
}

bool PresetFileInfo::ReadDocument(const QString& path, QJsonObject* document)
{
    QByteArray bytes;
    // Parses without checking the header or loading anything.
    return ReadBytes(path, &bytes) && ParseDocument(bytes, document);
}

bool PresetFileInfo::LoadPresetFile(const QString& path, bool single, int target)
{
    QByteArray bytes;
    return ReadBytes(path, &bytes) && LoadPresetBytes(bytes, single, target);
}

bool PresetFileInfo::LoadPresetBytes(const QByteArray& scrambled, bool single, int target)
{
    // Target is stored before parsing and stays set even when the bytes are rejected; LoadGroup
    // reads it.
    Target = Byte(target);
    QJsonObject document;
    if (!ParseDocument(scrambled, &document))
        return false;
    return single ? LoadSinglePreset(document) : LoadCompletePreset(document);
}

QJsonObject PresetFileInfo::CompanyToJson() const { return InfoBlockToJson(Company); }

QJsonObject PresetFileInfo::ClientToJson() const { return InfoBlockToJson(Client); }

QJsonObject PresetFileInfo::DataInfoToJson() const
{
    QJsonObject object = InfoBlockToJson(Data);
    // The upload time is the current local time, formatted with the system locale, so the day name
    // follows that locale.
    object.insert(Key(UploadTimeKey),
                  QLocale::system().toString(QDateTime::currentDateTime(), QString::fromLatin1(UploadTimeFormat)));
    return object;
}

QJsonObject PresetFileInfo::GroupToJson(const PresetImage& image) { return ProgramToJson(image.Live); }

QJsonObject PresetFileInfo::StoredGroupToJson(const PresetImage& image, int n)
{
    // Group 0 is the live program; numbers past StoredProgramCount give an empty object.
    if (n == 0)
        return GroupToJson(image);
    if (n < 1 || n > StoredProgramCount)
        return {};
    return ProgramToJson(image.Stored[std::size_t(n - 1)]);
}

QJsonObject PresetFileInfo::SingleToJson(const PresetImage& image) const
{
    QJsonObject document;
    document.insert(Key(CompanyKey), CompanyToJson());
    document.insert(Key(ClientKey), ClientToJson());
    document.insert(Key(DataInfoKey), DataInfoToJson());
    document.insert(Key(DataKey), GroupToJson(image));
    document.insert(Key(FileTypeKey), QString::fromLatin1(SingleKind));
    return document;
}

QJsonObject PresetFileInfo::CompleteToJson(const PresetImage& image) const
{
    QJsonArray groups;
    // Every group from 0 to StoredProgramCount is written, so a complete file carries
    // StoredProgramCount + 1 groups.
    for (int n = 0; n < CompleteGroupCount; ++n)
        groups.append(StoredGroupToJson(image, n));
    QJsonObject document;
    document.insert(Key(FileTypeKey), QString::fromLatin1(CompleteKind));
    document.insert(Key(CompanyKey), CompanyToJson());
    document.insert(Key(ClientKey), ClientToJson());
    document.insert(Key(DataInfoKey), DataInfoToJson());
    document.insert(Key(SystemKey), BytesToJson(image.System.data(), SysData::Size));
    document.insert(Key(DataKey), groups);
    return document;
}

bool PresetFileInfo::CheckPresetFile(const QJsonObject& document, const QString& kind, PresetLoad& load)
{
    const QJsonValue dataInfo = document.value(Key(DataInfoKey));
    const QJsonValue client = document.value(Key(ClientKey));
    if (!IsNonEmptyObject(dataInfo) || !IsNonEmptyObject(client))
        return false;
    // FileType is set from the file before it is compared, so a file of the other kind still
    // leaves its type in the member.
    FileType = document.value(Key(FileTypeKey)).toString();
    if (FileType != kind)
        return false;
    // Written for this product, under the brand code of this program's files.
    if (dataInfo.toObject().value(Key(MachineTypeKey)).toString() != ProductName)
        return false;
    if (client.toObject().value(Key(BrandKey)).toString() != BrandCode)
        return false;
    const QJsonValue company = document.value(Key(CompanyKey));
    if (!IsNonEmptyObject(company))
        return false;
    // The info blocks go into load only; the members change only in Commit.
    load.Company = ReadCompany(company.toObject());
    load.Client = ReadClient(client.toObject());
    load.Data = ReadDataInfo(dataInfo.toObject());
    return true;
}

CompanyInfo PresetFileInfo::ReadCompany(const QJsonObject& object)
{
    CompanyInfo block;
    ReadInfoBlock(object, block);
    return block;
}

ClientInfo PresetFileInfo::ReadClient(const QJsonObject& object)
{
    ClientInfo block;
    ReadInfoBlock(object, block);
    return block;
}

DataInfo PresetFileInfo::ReadDataInfo(const QJsonObject& object)
{
    DataInfo block;
    ReadInfoBlock(object, block);
    return block;
}

bool PresetFileInfo::LoadGroup(const QJsonObject& group, PresetLoad& load) const
{
    // Target 0: the group's name and blocks both replace the staged live program.
    if (Target == 0) {
        if (!ReadGroup(group, load.Image.Live, load.Image.Live))
            return false;
        load.LiveBlocksRead = true;
        return true;
    }
    // No stored program is selected: nothing may be written outside the mirrors.
    if (CurMCUPresetID < 1 || CurMCUPresetID > StoredProgramCount)
        return false;
    // Otherwise the name still goes to the live program while the music and channel blocks go to
    // the selected stored program's mirror; CurMCUPresetID 2 fills Stored[1].
    const std::size_t k = std::size_t(CurMCUPresetID - 1);
    if (!ReadGroup(group, load.Image.Live, load.Image.Stored[k]))
        return false;
    load.StoredBlocksRead[k] = true;
    return true;
}

bool PresetFileInfo::LoadStoredGroup(const QJsonObject& group, int n, PresetLoad& load) const
{
    // Group 0 of a complete file follows the same Target rule as a single file's group.
    if (n == 0)
        return LoadGroup(group, load);
    if (n < 1 || n > StoredProgramCount)
        return false;
    const std::size_t k = std::size_t(n - 1);
    if (!ReadGroup(group, load.Image.Stored[k], load.Image.Stored[k]))
        return false;
    // A stored group carries its own name, so both name and blocks are marked read.
    load.StoredNamesRead[k] = true;
    load.StoredBlocksRead[k] = true;
    return true;
}

bool PresetFileInfo::LoadSinglePreset(const QJsonObject& document)
{
    PresetLoad load;
    if (!CheckPresetFile(document, QString::fromLatin1(SingleKind), load))
        return false;
    // A data value that is not an object reads as an empty group and is rejected for lacking a
    // name.
    if (!LoadGroup(document.value(Key(DataKey)).toObject(), load))
        return false;
    Commit(load);
    return true;
}

bool PresetFileInfo::LoadCompletePreset(const QJsonObject& document)
{
    PresetLoad load;
    if (!CheckPresetFile(document, QString::fromLatin1(CompleteKind), load))
        return false;

    const QJsonValue system = document.value(Key(SystemKey));
    if (!IsNonEmptyArray(system))
        return false;
    // A short system array leaves the rest of the staged block as it was.
    JsonToBytes(system.toArray(), load.Image.System.data(), SysData::Size);
    load.SystemRead = true;

    const QJsonValue data = document.value(Key(DataKey));
    if (!IsNonEmptyArray(data))
        return false;
    const QJsonArray groups = data.toArray();
    // A file with fewer groups loads only those and extra groups are ignored; any group that fails
    // aborts the load before Commit.
    const int count = std::min(CompleteGroupCount, int(groups.size()));
    for (int n = 0; n < count; ++n) {
        if (!LoadStoredGroup(groups.at(n).toObject(), n, load))
            return false;
    }
    Commit(load);
    return true;
}

void PresetFileInfo::Commit(const PresetLoad& load)
{
    // The staged image is applied first, then the file's info blocks replace the members.
    load.CommitToImage();
    Company = load.Company;
    Client = load.Client;
    Data = load.Data;
}
