#pragma once
// The toolkit's save dialog with the tool's rule for the name: a name that
// does not end in the chosen filter's extension gets it before the dialog
// takes it, so the dialog's own replace question names the file that will
// be written.

#include <QFileDialog>

class SaveFileDialog : public QFileDialog {
    Q_OBJECT
public:
    SaveFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);

    // The accepted path; empty when the dialog was cancelled.
    QString ChosenPath() const;

public slots:
    void accept() override;

private:
    QString Extension() const;
};

// The extension of a filter's first pattern, with its dot; empty for "*" or "*.*".
QString FilterExtension(const QString& filter);

// The path with the filter's extension when it does not already end in it,
// in any case; an empty path, or a filter without an extension, as it is.
QString WithFilterExtension(const QString& path, const QString& filter);
