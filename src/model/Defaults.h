#pragma once
// Defaults of the parameter image and the functions that copy and test parts of it.

// Resets the whole image, its copies and the selection; main calls it first.
void InitDefaultData();
// Default channel types of CurSysData by DeviceMode.
void SetDefaultCHType();
// The channel's input-mix levels from its channel type.
void SetDefaultMix(int channel);
// The channel's crossover from its channel type.
void SetDefaultHLP(int channel);

enum BlockKind { KindMusic = 3, KindOutput = 4 };
bool IsEQGainChanged(int channel, int kind);
bool IsByPassEQGainChanged(int channel, int kind);
void CopyOutCHEQ(int src, int dst);
bool CopyCHToBuf(int kind, int index);
bool PasteCHFromBuf(int kind, int index);
bool HasCHType();
