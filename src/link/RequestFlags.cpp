/*
 * Defines the shared request flags and the pending name update, all starting cleared.
 */
#include "link/RequestFlags.h"

LinkRequests RequestFlags;
Byte NamePending = 0;
