/*
 * Defines the global phase-dialog pointer, starting as null.
 */
#include "mainwindow/panels/PolarityDialog.h"

PolarityDialog* PhaseDlgWnd = nullptr;
