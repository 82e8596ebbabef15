#include "FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
FileDialogAnswerer& Answerer()
{
    static FileDialogAnswerer answerer;
    return answerer;
}

QString Completed(const QString& path, const QString& filter)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + FilterExtension(filter);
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
        return Completed(Answerer()({FileDialogKind::Save, caption, folder, filter}), filter);
    QString chosenFilter;
    const QString path = QFileDialog::getSaveFileName(parent, caption, folder, filter, &chosenFilter);
    return Completed(path, chosenFilter.isEmpty() ? filter : chosenFilter);
}
