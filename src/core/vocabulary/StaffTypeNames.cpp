#include "StaffTypeNames.h"

#include <array>

namespace StaffTypeNames {

namespace {

struct Names
{
    StaffType type;
    const char *heading;
    const char *one;
    const char *several;
    // Other staff are counted as a group: "1 other staff", not "1 other staff member".
    bool countedAsGroup;
};

constexpr std::array<Names, StaffTypeCount> Table{{
    {StaffType::Physician, "Physicians", "physician", "physicians", false},
    {StaffType::Nurse, "Nurses", "nurse", "nurses", false},
    {StaffType::Other, "Other staff", "other staff member", "other staff", true},
}};

static_assert(rostrel::model::inEnumerationOrder(Table, &Names::type));

const Names &namesOf(StaffType type)
{
    return at(Table, type);
}

} // namespace

QString heading(StaffType type)
{
    return QString::fromLatin1(namesOf(type).heading);
}

QString one(StaffType type)
{
    return QString::fromLatin1(namesOf(type).one);
}

QString several(StaffType type)
{
    return QString::fromLatin1(namesOf(type).several);
}

QString counted(StaffType type, int count)
{
    const Names &names = namesOf(type);
    return QString::fromLatin1(count == 1 && !names.countedAsGroup ? names.one : names.several);
}

} // namespace StaffTypeNames
