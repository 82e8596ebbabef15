#pragma once
// The three settings dialogs (power-on source, noise gate, advanced) as the
// parts of one window. Each part writes the system data as it does on its
// own; the advanced part's noise-gate switch is left out, since the
// noise-gate part holds that byte. Deletes itself when closed.

#include <QWidget>

class QHBoxLayout;

class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    explicit SettingsWindow(QWidget* parent = nullptr);

    // Builds the parts again from the system data: after a read of the
    // processor, a recall, a file load or a language change.
    void Reload();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* row_ = nullptr;
};
