#pragma once
// The main window's "文件" button and its menu: loading and saving a single
// program (the live program) or the complete device state as a preset file
// on the PC. While the processor is connected, a loaded or saved file's name
// becomes the live program's name, and the requests that send the file and
// the name are set for the communication thread.
//
// Signals for the main window, which connects them directly:
// - updateEffName(): the live program's name changed.
// - setBusyFlag(): status replies are to be ignored until the loaded file's
//   download is over.
// - resetLinkButtons(): a loaded program replaced the live one; every channel
//   link is undone.
// - updateAllControls(bool): every panel is to show the image again.
// - updatePresetButtons(int): the program strip is to light that button
//   (-1: none).
// - applyEQFilters(filters): the EQ filters of a file, checked against the
//   selected output's bands, are to go into that output's bands (and its
//   linked outputs'); the window does that before the signal returns.
// - updateControls(bool), openCFP_Dlg(): kept for the window; nothing in the
//   tool emits the first, and only On_Open_ConfigPrint_Dlg the second.
//
// The main window connects the link's readOutAllData() to SaveAllPresetFile
// (queued) and switches the complete-state entries with SetAllPresetEnabled.

#include "eqfilters/FilterText.h"
#include "presets/PresetFileInfo.h"

#include <QPushButton>
#include <QString>

class QAction;
class QMenu;

class PresetFileBtn : public QPushButton {
    Q_OBJECT
public:
    explicit PresetFileBtn(QWidget* parent = nullptr);

    void ChangeLanguage();
    // The two complete-state entries: enabled only while the link runs.
    void SetAllPresetEnabled(bool enabled);
    // After a load or save while connected: the file's name becomes the live
    // program's name (kept to the rule of a program's name, with a word when
    // characters were left out), no stored program is current any more, and
    // the rename is requested. Offline it does nothing.
    void ApplyLoadedPreset(const QString& path, bool complete);
    // The link ended: a complete save still waiting for its read is given
    // up, and its file is not written. True when one was waiting.
    bool DropWaitingSaveAll();

signals:
    void updateControls(bool);
    void openCFP_Dlg();
    void updateEffName();
    void setBusyFlag();
    void resetLinkButtons();
    void updateAllControls(bool skipRoutes);
    void updatePresetButtons(int index);
    void applyEQFilters(const QVector<PeakingFilter>& filters);

public slots:
    // On the link's readOutAllData(): the read of the stored programs that a
    // complete save asked for is done; the file is written now.
    void SaveAllPresetFile();

private slots:
    void popupmenu();
    void OnOpenSiglePreset();
    void OnSaveSiglePreset();
    void OnOpenAllPreset();
    void OnSaveAllPreset();
    void On_Open_ConfigPrint_Dlg();
    // The selected output's bands from and to a measurement program's filter text.
    void OnImportEQFilters();
    void OnExportEQFilters();

private:
    void CreateMenu();
    // "/" in place of a remembered folder that is empty or gone.
    void CheckPresetDir();
    // The folder of a chosen save path, also into the settings.
    void RememberFolder(const QString& path);
    // Still connected after a complete-state dialog; otherwise says so.
    bool StillLinked();
    // The text of a refused filter file, for the selected output.

    QString SaveAllPath;
    bool SaveAllWaiting = false;
    QString PathKey;
    QString PresetDir;
    QMenu* Menu = nullptr;
    QAction* ActSaveSingle = nullptr;
    QAction* ActSaveAll = nullptr;
    QAction* ActOpenSingle = nullptr;
    QAction* ActOpenAll = nullptr;
    QAction* ActImportEQ = nullptr;
    QAction* ActExportEQ = nullptr;
    PresetFileInfo FileInfo;
};
