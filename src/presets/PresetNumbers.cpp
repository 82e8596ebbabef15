/*
 * Accepts only JSON numbers that are whole and in the 32-bit range; 3.5, 2147483648 and "7" all
 * give 0.
 */
#include "presets/PresetNumbers.h"

#include <cmath>
#include <cstdint>
#include <limits>

int JsonToInt32(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    const bool inRange = number >= double(std::numeric_limits<std::int32_t>::min()) &&
                         number <= double(std::numeric_limits<std::int32_t>::max());
    if (!inRange || std::trunc(number) != number)
        return 0;
    return int(number);
}
