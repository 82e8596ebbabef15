#pragma once
// How the owning windows configure an entry box, for the entry-box tests.

#include <QMetaType>
#include <QString>

#include "controls/NumSpin.h"

constexpr int Temp25C = 75;   // 346 m/s
constexpr int Temp17C = 67;

struct SpinSetup {
    int type;
    int min;
    int max;
    double scale;
    int offset;
    double maxDisplayValue;
    int tempSetting = Temp25C;
    QString suffix = {};
};
Q_DECLARE_METATYPE(SpinSetup)

inline void Configure(NumSpin& box, const SpinSetup& s)
{
    box.setSpinRange(s.min, s.max);
    box.setSpinType(s.type, false);
    box.setSpinScale(s.scale);
    box.setSpinOffset(s.offset);
    box.maxDisplayValue = s.maxDisplayValue;
    box.setSuffix(s.suffix);
}

// The output strip's gain and delay boxes, the EQ column's frequency box and
// the phase dialog's box.
inline const SpinSetup ChannelVolume{SpinTypeChannelVolume, 0, 600, 10, 600, 20.0};
inline const SpinSetup StripMs{SpinTypeDelayMs, 0, 259, 0, 0, 5.396};
inline const SpinSetup StripCm{SpinTypeDelayCm, 0, 259, 0, 0, 5.396};
inline const SpinSetup StripInch{SpinTypeDelayInch, 0, 259, 0, 0, 5.396};
inline const SpinSetup EQFreq{SpinTypeEQFreq, 20, 20000, 0, 0, 20.0};
inline const SpinSetup BassPhase{SpinTypeBassPhase, 20, 200, 0, 20, 20.0};
