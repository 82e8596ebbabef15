/*
 * Builds the translated channel-type names from a table of source strings, one per named type in
 * type order, so a type number indexes its name in CHTypeNames.
 */
#include "tuning/ChannelTypeNames.h"

#include "model/ChannelTypes.h"
#include "model/GlobalConfig.h"

#include <QCoreApplication>
#include <iterator>

namespace {
// Indexed by channel type; translated in the main window's context.
const char* const ChannelTypeSourceNames[] = {
    QT_TRANSLATE_NOOP("Ormix", "空"),
    QT_TRANSLATE_NOOP("Ormix", "前左高频"),
    QT_TRANSLATE_NOOP("Ormix", "前左中频"),
    QT_TRANSLATE_NOOP("Ormix", "前左低频"),
    QT_TRANSLATE_NOOP("Ormix", "前左中高"),
    QT_TRANSLATE_NOOP("Ormix", "前左中低"),
    QT_TRANSLATE_NOOP("Ormix", "前左全频"),
    QT_TRANSLATE_NOOP("Ormix", "前右高频"),
    QT_TRANSLATE_NOOP("Ormix", "前右中频"),
    QT_TRANSLATE_NOOP("Ormix", "前右低频"),
    QT_TRANSLATE_NOOP("Ormix", "前右中高"),
    QT_TRANSLATE_NOOP("Ormix", "前右中低"),
    QT_TRANSLATE_NOOP("Ormix", "前右全频"),
    QT_TRANSLATE_NOOP("Ormix", "后左高频"),
    QT_TRANSLATE_NOOP("Ormix", "后左低频"),
    QT_TRANSLATE_NOOP("Ormix", "后左全频"),
    QT_TRANSLATE_NOOP("Ormix", "后右高频"),
    QT_TRANSLATE_NOOP("Ormix", "后右低频"),
    QT_TRANSLATE_NOOP("Ormix", "后右全频"),
    QT_TRANSLATE_NOOP("Ormix", "中置高频"),
    QT_TRANSLATE_NOOP("Ormix", "中置低频"),
    QT_TRANSLATE_NOOP("Ormix", "中置全频"),
    QT_TRANSLATE_NOOP("Ormix", "左超低"),
    QT_TRANSLATE_NOOP("Ormix", "右超低"),
    QT_TRANSLATE_NOOP("Ormix", "超低"),
};
// The table and ChType::NamedCount must change together: a type added to only one of them stops
// the build, instead of leaving a type with no name or a name with no type.
static_assert(std::size(ChannelTypeSourceNames) == ChType::NamedCount);
}

void InitCHTypeNames()
{
    // Cleared first, so a second call after a language change replaces the names instead of
    // appending a second set.
    CHTypeNames.clear();
    // QT_TRANSLATE_NOOP only marked the strings for the translation tools; the lookup happens
    // here, under the translator installed at the time of the call, and a string with no
    // translation comes back as it stands.
    for (const char* name : ChannelTypeSourceNames)
        CHTypeNames.append(QCoreApplication::translate("Ormix", name));
}
