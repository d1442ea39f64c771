/*
 * Loads and stores the folder paths through one table that pairs each settings name with a member.
 */
#include "core/util/Folders.h"

#include "platform/Settings.h"

namespace {

constexpr char Section[] = "Folders";

// A new folder needs a row here, and both loops then pick it up. Changing a name abandons the
// value stored under it.
constexpr struct {
    const char* name;
    QString CFolders::*field;
} Values[] = {
    {"DocFolder", &CFolders::docFolder},       {"PaletteFolder", &CFolders::paletteFolder},
    {"ImportFolder", &CFolders::importFolder}, {"ExportFolder", &CFolders::exportFolder},
    {"RecAviFolder", &CFolders::recAviFolder}, {"RecBmpFolder", &CFolders::recBmpFolder},
};

}  // namespace

void CFolders::Read()
{
    for (const auto& [name, field] : Values)
        this->*field = CSettings::GetString(Section, name);
}

void CFolders::Write() const
{
    for (const auto& [name, field] : Values)
        CSettings::WriteString(Section, name, this->*field);
}
