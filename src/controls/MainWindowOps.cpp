/*
 * Defines the global MainWnd pointer, which starts out null.
 */
#include "controls/MainWindowOps.h"

MainWindowOps* MainWnd = nullptr;
