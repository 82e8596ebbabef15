#pragma once
// The translated names of the 25 channel types, shown by the channel-type
// buttons and menus.

// Fills CHTypeNames in the current language.
void InitCHTypeNames();
