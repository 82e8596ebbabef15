#pragma once
// One of the two program dialogs, shown and active, with every message box it
// asks answered and recorded as "text|icon|buttons|auto-close", and the name
// entry of a store-as answered with a name typed into it (or cancelled).

#include "controls/ShowMsgBox.h"
#include "controls/myPushButton.h"
#include "extras/MCUPreset_Load_Save_Dlg.h"
#include "extras/NewMCUPresetDlg.h"
#include "extras/SaveDlg.h"
#include "link/RequestFlags.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/TextHelpers.h"
#include "presets/PresetFileInfo.h"
#include "programs/FactoryProgramFile.h"
#include "support/MessageRecord.h"

#include <QFile>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

constexpr int DialogWaitMs = 5000;

enum class DialogKind { Programs, BuiltIn };
Q_DECLARE_METATYPE(DialogKind)

using testsupport::MessageRecord;
inline QString DeleteQuestion(int n)
{
    return MessageRecord(QStringLiteral("是否删除第%1组预置场景？").arg(n), 1, 1, 0);
}
const QString NotConnected = MessageRecord(QStringLiteral("未连接设备！"), 1, 0, 2200);
const QString NoDevice = MessageRecord(QStringLiteral("未找到设备！"), 1, 0, 2200);
const QString RestoreFailed = MessageRecord(QStringLiteral("删除场景恢复出厂数据失败！"), 3, 0, 2200);

inline QString NameOf(const ProgramBlock& block)
{
    return FixedTextToQString(block.name(), ProgramHead::NameFieldSize);
}

constexpr bool SingleProgramFile = true;
constexpr int IntoStoredProgram = 1;

inline QByteArray ResourceBytes(int n)
{
    QFile file(FactoryProgramResource(n));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stored program n as its factory file makes it, with the file's program name;
// read through the image, which is left as it was. Not while a link runs.
inline ProgramBlock FactoryProgram(int n)
{
    const ProgramBlock liveBefore = CurProgram;
    const ProgramBlock storedBefore = *StoredProgramMirror(n);
    const int currentBefore = CurMCUPresetID;
    CurMCUPresetID = n;
    PresetFileInfo record;
    const bool loaded = record.LoadPresetBytes(ResourceBytes(n), SingleProgramFile, IntoStoredProgram);
    ProgramBlock factory = *StoredProgramMirror(n);
    SetFixedText(factory.name(), ProgramHead::NameTextWidth, loaded ? NameOf(CurProgram) : QString());
    CurProgram = liveBefore;
    *StoredProgramMirror(n) = storedBefore;
    CurMCUPresetID = currentBefore;
    return factory;
}

// The requests that are set, by name.
inline QStringList SetRequests()
{
    QStringList set;
    const auto add = [&](const char* name, int value) {
        if (value)
            set << QString::fromLatin1(name);
    };
    add("Pending", RequestFlags.Pending);
    add("Store", RequestFlags.Store);
    add("Recall", RequestFlags.Recall);
    add("SendLive", RequestFlags.SendLive);
    add("SendName", RequestFlags.SendName);
    if (RequestFlags.DeleteSlot)
        set << QStringLiteral("DeleteSlot %1").arg(RequestFlags.DeleteSlot);
    return set;
}

// Types the name into the name entry once it runs and presses "确定"; a null
// name presses "取消". `whileOpen` runs first, with the entry open.
inline void AnswerNameEntry(const QString& name, std::function<void()> whileOpen = {})
{
    QTimer::singleShot(0, [name, whileOpen] {
        SaveDlg* entry = nullptr;
        const bool opened = QTest::qWaitFor([&] {
            entry = qobject_cast<SaveDlg*>(QApplication::activeModalWidget());
            return entry != nullptr;
        }, DialogWaitMs);
        if (!opened)
            return;
        if (whileOpen)
            whileOpen();
        if (name.isNull()) {
            QTest::mouseClick(entry->findChild<QPushButton*>(QStringLiteral("QB_skip")), Qt::LeftButton);
            return;
        }
        entry->findChild<QLineEdit*>(QStringLiteral("QEdit_Name"))->setText(name);
        QTest::mouseClick(entry->findChild<QPushButton*>(QStringLiteral("QB_next")), Qt::LeftButton);
    });
}

class ProgramDialogFixture {
public:
    // answer: what every message box gets (1 confirmed, 0 cancelled).
    ProgramDialogFixture(DialogKind kind, int mode, int answer = 1)
    {
        testsupport::RecordMessageBoxes(asked, answer);
        if (kind == DialogKind::BuiltIn) {
            auto* dialog = new NewMCUPresetDlg;
            dialog->setMode(mode);
            dialog->setLayoutMode(false);
            dialog_.reset(dialog);
        } else {
            auto* dialog = new MCUPreset_Load_Save_Dlg;
            dialog->setMode(mode);
            dialog_.reset(dialog);
        }
    }
    ~ProgramDialogFixture() { SetMsgBoxAnswerer({}); }

    bool Show()
    {
        dialog_->show();
        QApplication::setActiveWindow(dialog_.get());
        return QTest::qWaitForWindowActive(dialog_.get(), DialogWaitMs);
    }

    QDialog* dialog() const { return dialog_.get(); }
    NewMCUPresetDlg* builtIn() const { return qobject_cast<NewMCUPresetDlg*>(dialog_.get()); }
    MCUPreset_Load_Save_Dlg* programs() const { return qobject_cast<MCUPreset_Load_Save_Dlg*>(dialog_.get()); }
    myPushButton* Button(int n) const
    {
        return dialog_->findChild<myPushButton*>(QStringLiteral("QB_UserID") + QString::number(n));
    }
    QLabel* Label(int n) const { return dialog_->findChild<QLabel*>(QStringLiteral("label_Preset_") + QString::number(n)); }

    void Click(int n) const { QTest::mouseClick(Button(n), Qt::LeftButton); }
    // As the user does it: the right press focuses the button and reaches the dialog.
    void RightClick(int n) const
    {
        QTest::mousePress(Button(n), Qt::RightButton);
        QTest::mouseRelease(Button(n), Qt::RightButton);
    }
    void RightClickBackground() const
    {
        const QPoint empty(4, 4);
        QTest::mousePress(dialog_.get(), Qt::RightButton, {}, empty);
        QTest::mouseRelease(dialog_.get(), Qt::RightButton, {}, empty);
    }
    bool Focus(int n) const
    {
        Button(n)->setFocus(Qt::OtherFocusReason);
        return QTest::qWaitFor([&] { return Button(n)->hasFocus(); }, DialogWaitMs);
    }
    // The program buttons 1..6 that show checked.
    QList<int> Checked() const
    {
        QList<int> checked;
        for (int n = 1; n <= 6; ++n)
            if (Button(n)->isBtnChecked())
                checked << n;
        return checked;
    }
    QStringList Labels() const
    {
        QStringList labels;
        for (int n = 1; n <= 6; ++n)
            labels << Label(n)->text();
        return labels;
    }

    QStringList asked;

private:
    std::unique_ptr<QDialog> dialog_;
};
