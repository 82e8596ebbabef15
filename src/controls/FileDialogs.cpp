#include "FileDialogs.h"

#include "controls/SaveFileDialog.h"

#include <QFileDialog>
#include <QRegularExpression>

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

QString FilterExtension(const QString& filter)
{
    static const QRegularExpression firstPattern(QStringLiteral("\\*(\\.[A-Za-z0-9_]+)"));
    const QRegularExpressionMatch match = firstPattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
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
