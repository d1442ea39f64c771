/*
 * Stores lengths and texts in an archive and loads them back, comparing the exact bytes, then
 * feeds it bytes that must be refused. Both directions run through a callback that gets the
 * archive.
 */
#include "platform/Archive.h"

#include "tests/support/Support.h"

TEST(Archive, TextsAndCountsGrowTheirPrefixAtTheRightLengths)
{
    // A prefix grows from its short form to wider ones, each announced by a field full of ff
    // bytes. Texts leave the two-byte form at 0xFFFE, counts only at 0xFFFF.
    const struct {
        int length;
        const char* textPrefix;
        const char* countPrefix;
    } cases[] = {
        {0, "00", "0000"},
        {254, "fe", "fe00"},
        {255, "ffff00", "ff00"},
        {0xFFFD, "fffdff", "fdff"},
        {0xFFFE, "fffffffeff0000", "feff"},
        {0xFFFF, "ffffffffff0000", "ffffffff0000"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.length);
        const QByteArray body(test.length, 'x');
        const QByteArray bytes = CArchive::StoreBytes([&](CArchive& ar) {
            ar.WriteCount(test.length);
            ar << QString(body);
        });
        EXPECT_EQ(bytes, QByteArray::fromHex(test.countPrefix) + QByteArray::fromHex(test.textPrefix) + body);
        CArchive::LoadBytes(bytes, "bytes", [&](CArchive& ar) {
            EXPECT_EQ(ar.ReadCount(1), uint32_t(test.length));
            EXPECT_EQ(ar.Read<QString>(), body);
        });
    }
}

TEST(Archive, RefusesWhatTheRemainingBytesCannotHold)
{
    // ReadCount takes the least size of an element, so a count is checked before memory is
    // reserved for it: 2 elements of 4 bytes need 8 bytes, but only 7 follow.
    const struct {
        const char* hex;
        CArchive::Serializer read;
        const char* message;
    } cases[] = {
        {"ffffffffffff7f41", [](CArchive& ar) { ar.Read<QString>(); }, "f has a bad format."},
        {"020001020304050607", [](CArchive& ar) { ar.ReadCount(4); }, "f has a bad format."},
        {"ffffffff", [](CArchive& ar) { ar.ExchangeVersion(1); }, "f has a bad format."},
        {"566d6358", [](CArchive& ar) { ar.ExchangeMagic("Vmct"); }, "f has a bad format."},
        {"010203", [](CArchive& ar) { ar.Read<int32_t>(); }, "f ends unexpectedly."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.hex);
        // ReportErrors turns the exception into a message that names the archive.
        EXPECT_FALSE(
            ReportErrors([&] { CArchive::LoadBytes(QByteArray::fromHex(test.hex), "f", test.read); }));
        EXPECT_EQ(User().TakeMessages(), QStringList{test.message});
    }
}
