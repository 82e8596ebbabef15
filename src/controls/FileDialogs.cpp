/*
 * Each chooser asks the installed answerer when one is set, and otherwise opens a dialog. The
 * answerer lives in a function-local static created on first use. Save answers from it also get
 * the filter's extension through WithFilterExtension.
 */
#include "FileDialogs.h"

#include "controls/SaveFileDialog.h"

#include <QFileDialog>

namespace {
FileDialogAnswerer& Answerer()
{
    static FileDialogAnswerer answerer;
    return answerer;
}
}

void SetFileDialogAnswerer(FileDialogAnswerer answerer)
{
    Answerer() = std::move(answerer);
}

QString ChooseOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    if (Answerer())
        return Answerer()({FileDialogKind::Open, caption, folder, filter});
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString ChooseSaveFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    if (Answerer())
        return WithFilterExtension(Answerer()({FileDialogKind::Save, caption, folder, filter}), filter);
    SaveFileDialog dialog(parent, caption, folder, filter);
    dialog.exec();
    return dialog.ChosenPath();
}
