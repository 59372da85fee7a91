#include <gtest/gtest.h>

#include "recovery/LineDifference.h"
#include "recovery/RecoveryRecord.h"
#include "recovery/RecoverySchedule.h"
#include "recovery/RemoteAddress.h"

namespace htmlsim {
namespace {

TEST(RecoveryPieces, PasswordsNeverStayInAnAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {"ftp://ann:secret@example.org:21/www/a.html", "ftp://ann@example.org:21/www/a.html"},
        {"sftp://ann:p@ss:w0rd@[::1]:2222/a.html", "sftp://ann@[::1]:2222/a.html"},
        {"ftps://ann@example.org/a@b.html", "ftps://ann@example.org/a@b.html"},
        {"ftp://example.org:21/x:y@z", "ftp://example.org:21/x:y@z"},
        {"/home/ann/page.html", "/home/ann/page.html"},
    };
    for (const auto& [address, kept] : cases) {
        EXPECT_EQ(AddressWithoutPassword(address), kept) << address;
    }
    const RemoteServer server = ServerOfAddress("sftp://ann:p@ss@[::1]:2222/a.html");
    EXPECT_EQ(server.host, "[::1]");
    EXPECT_EQ(server.user, "ann");

    RecoveryRecord record;
    record.remote = true;
    record.server = "ftp://ann:secret@example.org:21";
    record.path = "/a.html";
    const std::string json = RecordToJson(record);
    EXPECT_EQ(json.find("secret"), std::string::npos) << json;
    EXPECT_EQ(RecordFromJson(json)->Address(), "ftp://ann@example.org:21/a.html");
    EXPECT_FALSE(RecordFromJson("{\"path\": 3}"));
    EXPECT_FALSE(RecordFromJson("not json"));
}

TEST(RecoveryPieces, TheScheduleWaitsForAQuietMomentButNeverLongerThanItsLongestWait) {
    RecoverySchedule schedule;
    EXPECT_FALSE(schedule.NextDeadline());
    schedule.Changed(10);
    schedule.Changed(11.5);
    EXPECT_EQ(schedule.NextDeadline(), 13.5);
    EXPECT_FALSE(schedule.Due(13.4));
    EXPECT_TRUE(schedule.Due(13.5));
    for (double t = 12; t < 45; t += 1) {
        schedule.Changed(t);
    }
    EXPECT_EQ(schedule.NextDeadline(), 40.0);
    schedule.Settled();
    EXPECT_FALSE(schedule.Due(100));
}

TEST(RecoveryPieces, LineDifferencesPairChangedLinesSideBySide) {
    const std::string before = "a\r\nb\r\nc\r\nd\r\n";
    const std::string after = "a\r\nB\r\nc\r\nd\r\ne";
    const LineChanges changes = CountLineChanges(before, after);
    EXPECT_EQ(changes.added, 2u);
    EXPECT_EQ(changes.removed, 1u);
    const auto rows = SideBySide(before, after);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].kind, SideBySideRow::Kind::Changed);
    EXPECT_EQ(rows[1].before, "b");
    EXPECT_EQ(rows[1].after, "B");
    EXPECT_EQ(rows[4].kind, SideBySideRow::Kind::Added);
    EXPECT_EQ(rows[4].after, "e");
    EXPECT_EQ(CountLineChanges("x\r\n", "x").added, 0u);
}

}  // namespace
}  // namespace htmlsim
