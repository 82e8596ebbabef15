/*
 * Wraps the toolkit's non-native save dialog so that the selected filter's extension is added to a
 * typed name on accept, and again to the returned path. FilterExtension takes the extension out of
 * a filter and WithFilterExtension appends it. The default suffix follows the current filter, set
 * at construction and again on each filterSelected.
 */
#include "controls/SaveFileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>

namespace {
// The toolkit's name entry in its own save dialog.
const char* const FileNameEntry = "fileNameEdit";
}

QString FilterExtension(const QString& filter)
{
    // Only the first star-dot pattern counts: "Images (*.png *.jpg)" gives ".png", while "*.*" has
    // no name characters after the dot and gives an empty string.
    static const QRegularExpression firstPattern(QStringLiteral("\\*(\\.[A-Za-z0-9_]+)"));
    const QRegularExpressionMatch match = firstPattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString WithFilterExtension(const QString& path, const QString& filter)
{
    const QString extension = FilterExtension(filter);
    // The check ignores case, so "log.TXT" with ".txt" stays as it is.
    if (path.isEmpty() || extension.isEmpty() || path.endsWith(extension, Qt::CaseInsensitive))
        return path;
    return path + extension;
}

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
    : QFileDialog(parent, caption, folder, filter)
{
    // The toolkit's own dialog: a platform one would take the name unseen.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // mid(1) drops the dot that FilterExtension keeps; an empty extension gives an empty suffix.
    setDefaultSuffix(Extension().mid(1));
    connect(this, &QFileDialog::filterSelected, this, [this] { setDefaultSuffix(Extension().mid(1)); });
}

QString SaveFileDialog::Extension() const
{
    return FilterExtension(selectedNameFilter());
}

QString SaveFileDialog::ChosenPath() const
{
    if (result() != QDialog::Accepted)
        return QString();
    // Only the first selected file is used; value(0) gives an empty string when there is none.
    return WithFilterExtension(selectedFiles().value(0), selectedNameFilter());
}

// A typed folder is still opened, not completed.
void SaveFileDialog::accept()
{
    auto* entry = findChild<QLineEdit*>(QLatin1String(FileNameEntry));
    if (entry) {
        const QString typed = entry->text();
        // Blank names and existing folders under the current directory are left unchanged, so the
        // base accept can still open the folder.
        if (!typed.trimmed().isEmpty() && !QFileInfo(QDir(directory()), typed).isDir())
            entry->setText(WithFilterExtension(typed, selectedNameFilter()));
    }
    QFileDialog::accept();
}
