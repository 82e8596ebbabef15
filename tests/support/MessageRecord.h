#pragma once
// Message boxes answered without being shown, each one recorded as
// "text|icon|layout|ms" for a test to compare.

#include "controls/ShowMsgBox.h"

#include <QString>
#include <QStringList>

namespace testsupport {

inline QString MessageRecord(const QString& text, int icon, int layout, int ms)
{
    return QStringLiteral("%1|%2|%3|%4").arg(text).arg(icon).arg(layout).arg(ms);
}

// Every box from now on gets `answer` (1 yes or confirmed, 0 no or cancelled)
// and is recorded into `shown`, which outlives the answerer.
inline void RecordMessageBoxes(QStringList& shown, int answer = 1)
{
    SetMsgBoxAnswerer([&shown, answer](const QString& text, int icon, int layout, int ms) {
        shown << MessageRecord(text, icon, layout, ms);
        return answer;
    });
}

}
