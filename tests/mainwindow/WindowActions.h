#pragma once
// What a user does on the main window in the coordination tests: types into
// entry boxes, clicks the window's and the panels' buttons, answers the
// channel-link question and the message boxes.

#include "WindowFixture.h"

#include "controls/FileDialogs.h"
#include "controls/NumSpin.h"
#include "controls/myPushButton.h"
#include "dialogs/Msg_LinkCH_Dlg.h"
#include "dialogs/PresetFileBtn.h"
#include "eqmath/EQFilter.h"
#include "mainwindow/panels/CCFStatic.h"
#include "mainwindow/panels/CH_OutRoute.h"
#include "mainwindow/panels/OutEQControls.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace testsupport {

template <class T>
T* ChildOf(QWidget* panel, const char* name)
{
    return panel->findChild<T*>(QString::fromLatin1(name));
}

// Types into an entry box as a user does and commits it by leaving the box.
inline bool TypeInto(NumSpin* box, const char* text)
{
    box->setFocus(Qt::MouseFocusReason);
    if (!QTest::qWaitFor([box] { return box->hasFocus(); }, LinkWaitMs))
        return false;
    box->selectAll();
    QTest::keyClicks(box, QString::fromLatin1(text));
    box->clearFocus();
    return true;
}

inline bool Click(QAbstractButton* button)
{
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

inline NumSpin* StripBox(Ormix* w, int channel, const char* name)
{
    return ChildOf<NumSpin>(w->OutRoutes[std::size_t(channel)], name);
}
inline myPushButton* StripButton(Ormix* w, int channel, const char* name)
{
    return ChildOf<myPushButton>(w->OutRoutes[std::size_t(channel)], name);
}
inline NumSpin* ColumnBox(Ormix* w, int band, const char* name)
{
    return ChildOf<NumSpin>(w->EQColumns[std::size_t(band)], name);
}
inline myPushButton* FormButton(Ormix* w, const char* name) { return ChildOf<myPushButton>(w, name); }

// A strip's channel button is lit: the current channel or one linked with it.
inline bool StripMarked(Ormix* w, int channel) { return StripButton(w, channel, "QButton_CH")->isBtnChecked(); }

inline CCFStatic* CurveView(Ormix* w)
{
    return ChildOf<CCFStatic>(w, "QOutputEQ_Map");
}

// Where band's point shows on the curve, in the window's coordinates.
inline QPoint BandPoint(Ormix* w, int band)
{
    CCFStatic* view = CurveView(w);
    return view->mapTo(w, view->Filter().PointRects[std::size_t(band)].center().toPoint());
}

// Selects an output as the user does, with its strip's channel button.
inline bool SelectOutput(Ormix* w, int channel) { return Click(StripButton(w, channel, "QButton_CH")) && CurOutCH == channel; }

// The file menu's entries, in its order.
enum FileEntry { OpenSingle, SaveSingle, OpenAll, SaveAll, ImportEQ, ExportEQ };

inline QAction* FileMenuEntry(Ormix* w, int entry)
{
    return ChildOf<PresetFileBtn>(w, "QB_File_Menu")->findChild<QMenu*>()->actions().at(entry);
}

// Triggers a file menu entry whose file dialog returns the path; a dialog
// after that one returns no path.
inline void ChooseInFileMenu(Ormix* w, int entry, const QString& path)
{
    SetFileDialogAnswerer([path](const FileDialogRequest&) { return path; });
    FileMenuEntry(w, entry)->trigger();
    SetFileDialogAnswerer({});
}

// The window active again, so that its entry boxes take the focus.
inline bool Activated(Ormix* w)
{
    w->activateWindow();
    return QTest::qWaitForWindowActive(w, LinkWaitMs);
}

// Clicks one of the window's buttons that may run the channel-link question,
// and answers the question, once it is up, with clicks on its buttons by
// object name. True when the question came up and was answered.
inline bool ClickAnsweringLinkQuestion(myPushButton* button, const QStringList& answerClicks)
{
    bool asked = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* question = qobject_cast<Msg_LinkCH_Dlg*>(QApplication::activeModalWidget());
        if (!question)
            return;
        poll.stop();
        asked = true;
        for (const QString& name : answerClicks) {
            if (auto* answer = question->findChild<QPushButton*>(name))
                answer->click();
        }
    });
    poll.start();
    Click(button);
    return asked;
}

inline const QStringList LeftToRight{QStringLiteral("QB_next")};
inline const QStringList RightToLeft{QStringLiteral("QRB_RightToLeft"), QStringLiteral("QB_next")};
inline const QStringList Closed{QStringLiteral("QRB_RightToLeft"), QStringLiteral("QB_CloseDlg")};
inline const QStringList Skipped{QStringLiteral("QRB_RightToLeft"), QStringLiteral("QB_skip")};

// Message boxes answered with one answer (1 yes, 0 no) and recorded into the
// fixture's list of shown boxes.
inline void AnswerMessagesWith(WindowFixture& fx, int answer)
{
    RecordMessageBoxes(fx.messages, answer);
}

// Every output channel different from every other in every band, crossover
// and setting, and every band's type byte set, so that a copy shows.
inline void MakeChannelsDistinct()
{
    for (int c = 0; c < OutChannelMax; ++c) {
        ChannelBlock& channel = CurProgram.channels[std::size_t(c)];
        for (int b = 0; b < ChannelBlock::BandCount; ++b) {
            channel.bands[std::size_t(b)].set(std::uint16_t(40 + 300 * b + 17 * c),
                                             std::uint16_t(540 + (7 * b + 13 * c) % 120),
                                             std::uint16_t(10 + 3 * b + c), Byte(1 + c % 3));
        }
        channel.hlp.set(std::uint16_t(30 + 10 * c), Byte(c % 3), Byte(c % 7), std::uint16_t(12000 + 500 * c),
                        Byte((c + 1) % 3), Byte((c + 2) % 7));
        channel.settings.setOutOn(Byte(c % 2));
        channel.settings.setPhase(Byte((c + 1) % 2));
        channel.settings.setGain(std::uint16_t(450 + 20 * c));
        channel.settings.setDelay(std::uint16_t(5 * c));
    }
    ByPassCopy = CurProgram;
    BandByPassCopy = CurProgram;
}
}
