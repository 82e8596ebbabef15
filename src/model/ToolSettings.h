#pragma once
// The tool's settings: the window's scale, the delay unit, the air
// temperature and the processor's layout.

#include "model/ParamImage.h"

extern float ScaleFactor;
// A design size at ScaleFactor, truncated toward zero. The product is taken
// exactly: 40 at 1.15f is 45.99999..., which float arithmetic would round to 46.
inline int Scaled(int designSize) { return int(double(designSize) * double(ScaleFactor)); }
enum DelayUnitCode { DelayUnitMs = 4, DelayUnitCm = 5, DelayUnitInch = 6 };
extern int DelayUnit;
extern int TempSetting;   // air temperature in °C + 50
extern int OutCHCount;
extern int EQBandCount;
extern int DeviceMode;
