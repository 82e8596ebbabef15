#pragma once
// Conversions between the image's integer encodings, user units and graph
// coordinates, and the processor's frequency and Q vocabulary.

#include <QString>
#include <array>

// The processor's frequency range, of its bands and crossovers.
constexpr int MinFreqHz = 20;
constexpr int MaxFreqHz = 20000;

// The speed of sound in air, in m/s: at 0 °C, and its rise per °C.
constexpr double SoundSpeedAt0C = 331;
constexpr double SoundSpeedPerDegree = 0.6;
// TempSetting holds the air temperature in °C plus this.
constexpr int TempSettingZeroC = 50;
// The speed of sound in m/s at TempSetting's temperature, from its speed at 0 °C.
double SoundSpeed(double atZeroC);
constexpr double CmPerMetre = 100;
constexpr double FeetPerMetre = 3.2808;
constexpr double InchesPerFoot = 12;

constexpr int QTableSize = 296;
constexpr int HLPFreqCount = 54;
constexpr int FreqGridSize = 241;

// Q of bandwidth index i (0.05 + 0.01 i octaves), rounded to three decimals.
extern const std::array<double, QTableSize> QTable;
// Crossover frequencies the crossover dials step through.
extern const std::array<int, HLPFreqCount> HLPFreqList;
// About 1/24 octave from 19.7 Hz to 20 kHz: the response-curve grid.
extern const std::array<double, FreqGridSize> FreqGrid;

// Truncation toward zero that stays defined where no int holds the value
// (NaN gives 0, out of range the nearest int).
int TruncToInt(double v);
double GainToDB(int gainWord);
int DBToPosY(double db, int height);
float DBToPosYF(double db, int height);
double PosYToDB(int y, int height);
int FreqToPosX(double hz, int width);
float FreqToPosXF(double hz, int width);
int PosXToFreq(int x, int width);
int QValueToIndex(double q);
double GetQValue(int index);
int GetHLPFreqIndex(int hz);
int GetFreqIndex(double hz);
// The channel's delay of CurProgram in the unit (DelayUnitMs, DelayUnitCm, DelayUnitInch).
double GetDelayValue(int channel, int unit);
double RoundToDecimals(double x, int decimals);
bool IsNaNValue(double v);
bool IsInfValue(double v);
double TextToNumber(const QString& text);
// Whether TextToNumber finds a number in the text, rather than giving 0 for none.
bool ReadsAsNumber(const QString& text);
int ClampEQFreq(int channel, int band, int hz);
