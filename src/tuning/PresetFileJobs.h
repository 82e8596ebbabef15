#pragma once
// The preset-file jobs as the file menu does them: a load behind the change
// detector's gate, and the naming of the live program after a file.

#include <QJsonObject>
#include <QString>

class PresetFileInfo;

// Loads a single (or complete) file into the live program while the change
// detector's gate is shut (when gate is set); a refused file leaves the gate
// as it was. True when the file was loaded.
bool LoadPresetBehindGate(PresetFileInfo& info, const QString& path, bool single, bool gate);
// Loads the document (PresetFileInfo::ReadDocument) as a single file, else as a complete one, behind the
// gate as LoadPresetBehindGate does; single tells which kind it was.
bool LoadAnyPresetBehindGate(PresetFileInfo& info, const QJsonObject& document, bool gate, bool* single);
// Asks the change detector to send the loaded file: the live program alone
// or, for a complete file, everything.
void RequestPresetDownload(bool complete);
// A file's name without its kind's extension.
QString FileNameWithoutExtension(const QString& path, bool complete);
// After a load or save while connected: the file's name becomes the live
// program's name, no stored program is current any more, and the rename is
// requested. Offline it does nothing; false then.
bool NameLiveProgramAfterFile(const QString& path, bool complete);
