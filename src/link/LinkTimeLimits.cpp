/*
 * One static table, read through LinkLimits and replaced only by the test seam.
 */
#include "link/LinkTimeLimits.h"

namespace {
LinkTimeLimits Limits;
}

const LinkTimeLimits& LinkLimits() { return Limits; }

void testseam::SetLinkTimeLimits(const LinkTimeLimits& limits) { Limits = limits; }
