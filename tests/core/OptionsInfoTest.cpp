/*
 * Writes the options to the settings, reads them back and compares the two, also for stored values
 * that make no sense. Whole option objects are compared, so one option that is lost or altered
 * fails the test.
 */
#include "core/util/OptionsInfo.h"

#include "core/util/Persist.h"
#include "tests/support/Support.h"

#include <QThread>

namespace {

// Closes the settings before reading, so that the options come from what was stored, as after a
// restart.
COptionsInfo Stored()
{
    CSettings::Close();
    COptionsInfo options;
    options.Read();
    return options;
}

COptionsInfo Defaults()
{
    COptionsInfo options;
    // Reading turns an automatic thread count into the number for this machine, so the expected
    // options need it as well.
    options.threadCount = QThread::idealThreadCount();
    return options;
}

}  // namespace

TEST(OptionsInfo, EveryOptionSurvivesARestart)
{
    // The values go by position and must follow the order of the members. The path contains a
    // comma and a space, which must come back as parts of one string.
    const COptionsInfo options{{{64, 48},
                                1.1,
                                1.0000000001,
                                5,
                                false,
                                3,
                                DocFormat::Snapshot,
                                false,
                                0,
                                false,
                                false,
                                4000,
                                false,
                                0x102030,
                                true,
                                false,
                                true,
                                true,
                                false,
                                16,
                                -90,
                                9,
                                1,
                                60},
                               "/a, b.vms"};
    options.Write();
    EXPECT_EQ(Stored(), options);
    // The size is stored as two 32-bit numbers, lowest byte first: 0x40 is 64 and 0x30 is 48.
    EXPECT_EQ(CSettings::GetBytes("Settings", "ThumbSize"), QByteArray::fromHex("40000000 30000000"));
}

TEST(OptionsInfo, StoresAutomaticAndUnlimitedInPlaceOfTheirNumbers)
{
    COptionsInfo options = Defaults();
    options.undoLevels = 100;
    options.Write();
    // The fallback 7 differs from both expected values, so a missing entry cannot pass. The ideal
    // thread count is stored as 0 and 100 undo levels as -1, and both read back as the defaults.
    EXPECT_EQ(CSettings::GetInt("Settings", "ThreadCount", 7), 0);
    EXPECT_EQ(CSettings::GetInt("Settings", "UndoLevels", 7), -1);
    EXPECT_EQ(Stored(), Defaults());
}

TEST(OptionsInfo, NonsenseFallsBackToTheDefaults)
{
    // None of these options takes -1000. Each must return to its default instead of some nearest
    // limit, and the same goes for the unusable texts, sizes and factors below.
    for (const char* name :
         {"ScrollDelta", "ThreadCount", "DefDocFmt", "UndoLevels", "NetworkPort", "GridColor",
          "PalExportSize", "HueRotation", "MaxMRUParams", "MaxMRUPalettes", "FrameRate"})
        CSettings::WriteInt("Settings", name, -1000);
    CSettings::WriteString("Settings", "UseSSE2", "maybe");
    CPersist::WriteBinary("Settings", "ThumbSize", QSize(100, 1));
    CPersist::WriteDouble("Settings", "ZoomStep", 1);
    CPersist::WriteFloat("Settings", "ContZoomStep", 3);
    EXPECT_EQ(Stored(), Defaults());
}
