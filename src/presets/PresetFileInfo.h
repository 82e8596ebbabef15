#pragma once
// The preset-file record: the information blocks that identify a file and its
// origin, and the writer and reader of single files (the live program) and
// complete files (system data, live program, six stored programs).
//
// A file is one compact JSON document, scrambled. A load reads the whole
// document into a PresetLoad first; the image and the information blocks
// change only when every part of it was accepted.

#include "model/ParamImage.h"
#include "presets/PresetInfoBlocks.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

struct PresetImage;
struct PresetLoad;

class PresetFileInfo {
public:
    // The scramble block length of this program's files, for writing and reading.
    static constexpr int BlockLen = 1000;
    static_assert(BlockLen > 0);

    // The construction values; also makes GBK the locale text codec.
    PresetFileInfo();

    CompanyInfo Company;
    ClientInfo Client;
    DataInfo Data;
    QString FileType;
    Byte Target = 0;   // 0 the live program, else the stored program CurMCUPresetID

    // Writes the single (true) or complete (false) file of the current image,
    // replacing any file at the path.
    bool SavePresetFile(const QString& path, bool single);
    // Reads a single or complete file into the image; target 0 the live
    // program, 1 the stored program CurMCUPresetID.
    bool LoadPresetFile(const QString& path, bool single, int target);
    // LoadPresetFile once the file has been read: its bytes, still scrambled.
    bool LoadPresetBytes(const QByteArray& scrambled, bool single, int target);
    // A preset file's document, read, unscrambled and parsed, for loads of
    // either kind; false when it cannot be read or holds no document.
    static bool ReadDocument(const QString& path, QJsonObject* document);

    // Document builders.
    QJsonObject CompanyToJson() const;
    QJsonObject ClientToJson() const;
    // With the current local time as the upload time.
    QJsonObject DataInfoToJson() const;
    static QJsonObject GroupToJson(const PresetImage& image);
    // n 0 the live program, 1..6 a stored program.
    static QJsonObject StoredGroupToJson(const PresetImage& image, int n);
    QJsonObject SingleToJson(const PresetImage& image) const;
    QJsonObject CompleteToJson(const PresetImage& image) const;

    // Readers. They fill the load, never the image or the record; only
    // FileType is set at once.
    bool CheckPresetFile(const QJsonObject& document, const QString& kind, PresetLoad& load);
    static CompanyInfo ReadCompany(const QJsonObject& object);
    static ClientInfo ReadClient(const QJsonObject& object);
    static DataInfo ReadDataInfo(const QJsonObject& object);
    // The live name always; the music and channel blocks into the live program
    // (Target 0) or the stored program CurMCUPresetID (else).
    bool LoadGroup(const QJsonObject& group, PresetLoad& load) const;
    // Group n of a complete file: 0 as LoadGroup, 1..6 wholly into that stored program.
    bool LoadStoredGroup(const QJsonObject& group, int n, PresetLoad& load) const;
    bool LoadSinglePreset(const QJsonObject& document);
    bool LoadCompletePreset(const QJsonObject& document);

private:
    void Commit(const PresetLoad& load);
};
