#pragma once
// The steps of the program's start: the user-interface scale, the names, the
// skin, the font, the language and the main window with its first connect.

#include <QLocale>

class Ormix;

constexpr double DesignDotsPerInch = 96.0;
// The silent connection attempt after start.
constexpr int AutoConnectDelayMs = 1000;

// The scale of every window for a screen's logical dots per inch.
float ScaleFactorForDpi(double logicalDpi);
// The language to start in: the stored one, or the system's when none is stored.
int StartLanguage(int stored, QLocale::Language systemLanguage);

// Before the application object: the toolkit must not scale the windows a
// second time, the tool draws nothing with OpenGL, and the font configuration
// starts being read.
void PrepareProcess();
// Everything between the application object and the main window: scale,
// codec, names, skin, font and language.
void SetUpApplication();
// Builds the main window, makes it the application's event filter, shows it
// and schedules the silent connect.
Ormix* OpenMainWindow();
