/*
 * Start values of the tool settings; TempSetting 75 means 25 °C.
 */
#include "model/ToolSettings.h"

float ScaleFactor = 1.0f;
int DelayUnit = DelayUnitMs;
int TempSetting = 75;
int OutCHCount = 6;
int EQBandCount = 15;
int DeviceMode = 3;
