#pragma once
// The open and save file dialogs of the tool: the toolkit's own, with one
// replaceable answerer so tests can choose paths without a dialog.

#include <QString>

#include <functional>

class QWidget;

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind;
    QString caption;
    QString folder;
    QString filter;
};

// The chosen path, empty when cancelled.
QString ChooseOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
// As ChooseOpenFile; a name that does not end in the chosen filter's first
// extension gets it ("Config Files (*.vxis)" gives ".vxis"), before the
// dialog asks whether to replace an existing file.
QString ChooseSaveFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);

// Answers in place of the dialogs, for tests of callers; an empty function
// restores the dialogs. A save answer is completed with the extension as well.
using FileDialogAnswerer = std::function<QString(const FileDialogRequest& request)>;
void SetFileDialogAnswerer(FileDialogAnswerer answerer);
