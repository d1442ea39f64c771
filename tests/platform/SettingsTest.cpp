/*
 * Puts known bytes or values into the settings file, then compares what the getters return and
 * what is left on disk. CSettings::Close ends each round of writes and reports whether they were
 * stored.
 */
#include "platform/Settings.h"

#include "platform/Folders.h"
#include "tests/support/Support.h"

#include <QCoreApplication>

TEST(Settings, AreStoredAsPlainValuesAndNonsenseReadsAsTheFallback)
{
    const QString path = WriteBytes(HomePath(".config/Zept Software/Velmorin.conf"),
                                    "[Settings]\nWord=many\nHuge=99999999999\nHigh=300\nGood=7\n");
    EXPECT_EQ(CSettings::GetInt(SettingsSection, "Word", 1), 1);
    EXPECT_EQ(CSettings::GetInt(SettingsSection, "Huge", 1), 1);
    // The limits 1 to 256 turn 300 into the fallback, not into 256.
    EXPECT_EQ(CSettings::GetInt(SettingsSection, "High", 1, 1, 256), 1);
    EXPECT_EQ(CSettings::GetInt(SettingsSection, "Good", 1, 1, 256), 7);
    EXPECT_FALSE(CSettings::GetBytes(SettingsSection, "Good"));

    // The explicit length 5 keeps the leading zero byte, which would otherwise end the string at
    // once.
    const QByteArray binary("\0\xff,\"\n", 5);
    CSettings::WriteFlag(SettingsSection, "Flag", true);
    CSettings::WriteBytes(SettingsSection, "Binary", binary);
    ASSERT_TRUE(CSettings::Close());
    EXPECT_TRUE(ReadBytes(path).contains("\nFlag=1\n"));
    EXPECT_EQ(CSettings::GetBytes(SettingsSection, "Binary"), binary);
}

TEST(Settings, ANearlyFullDiskLeavesTheOldFile)
{
    CSettings::WriteString(SettingsSection, "Long", QString(2000, 'x'));
    ASSERT_TRUE(CSettings::Close());
    const QByteArray old = ReadBytes(GetSettingsPath());
    {
        const CFullDisk fullDisk(500);
        CSettings::WriteInt(SettingsSection, "New", 1);
        // Delivers anything WriteInt may have posted while the disk is still full.
        QCoreApplication::sendPostedEvents();
        EXPECT_FALSE(CSettings::Close());
    }
    EXPECT_EQ(ReadBytes(GetSettingsPath()), old);
}
