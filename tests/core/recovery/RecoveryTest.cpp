#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "../session/SessionTestSupport.h"
#include "DataTable.h"
#include "FakeFtpClient.h"
#include "FakeFtpDialogs.h"
#include "PageDocument.h"
#include "recovery/LineDifference.h"
#include "recovery/RecoverableCopies.h"
#include "recovery/RecoveryFolder.h"
#include "recovery/RecoveryKeeper.h"
#include "recovery/RecoveryLocks.h"
#include "recovery/RecoveryRecord.h"
#include "recovery/RecoverySchedule.h"
#include "recovery/RemoteAddress.h"

namespace htmlsim::testing {
namespace {

namespace fs = std::filesystem;

// tests/data/recovery/addresses.txt
TEST(RecoveryPieces, PasswordsNeverStayInAnAddress) {
    for (const auto& row : DataTable("recovery/addresses.txt")) {
        EXPECT_EQ(AddressWithoutPassword(row.at(0)), row.at(1)) << row.at(0);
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

// Locks as a set: the test says which ones another running editor holds.
class FakeRecoveryLocks : public RecoveryLocks {
  public:
    std::set<std::string> heldElsewhere;
    std::set<std::string> held;

    bool TryTake(const std::string& id) override {
        return !heldElsewhere.contains(id) && held.insert(id).second;
    }
    void Release(const std::string& id) override { held.erase(id); }
};

// A session with a recovery keeper over a scratch recovery folder and a clock the test moves.
class RecoveryTest : public SessionTest {
  protected:
    std::string Copy(const std::string& id, const char* extension) const {
        return recoveryFolder.Path() + "/" + id + extension;
    }
    bool CopyExists(const std::string& id) const { return fs::exists(Copy(id, ".html")); }
    // Typing in the Document Editor as the window reports it: the keeper notices at once.
    void TypeAt(double seconds, const std::string& text) {
        now = seconds;
        Type(text);
        keeper.Notice();
    }
    void WaitUntil(double seconds) {
        now = seconds;
        keeper.WriteIfDue();
    }

    double now = 100.0;
    RecoveryFolder recoveryFolder{folder.File("data/htmlsim/recovery")};
    FakeRecoveryLocks locks;
    RecoveryKeeper keeper{session, recoveryFolder, locks, "mine", [this] { return now; }};
};

class RecoverableCopies : public RecoveryTest {
  protected:
    RecoveryRecord LocalRecord(const std::string& name) {
        RecoveryRecord record;
        record.path = File(name);
        record.encoding = "UTF-8";
        record.original = StampOfFile(File(name));
        return record;
    }
};

TEST_F(RecoverableCopies, OnlyCopiesNoRunningEditorHoldsAreOfferedUntilTheUserChooses) {
    Write("a.html", "a1\r\na2\r\n");
    Write("b.html", "b1\r\nb2\r\nb3\r\n");
    recoveryFolder.Write("held", "a1\r\nchanged", LocalRecord("a.html"));
    recoveryFolder.Write("orphan", "b1\r\nb2 edited\r\nb3\r\nb4", LocalRecord("b.html"));
    RecoveryRecord unsaved;
    unsaved.path = File("");
    recoveryFolder.Write("unsaved", "new\r\npage", unsaved);
    locks.heldElsewhere = {"held"};

    auto copies = TakeRecoverableCopies(recoveryFolder, locks);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].id, "orphan");
    EXPECT_EQ(copies[0].changes.added, 2u);
    EXPECT_EQ(copies[0].changes.removed, 1u);
    EXPECT_FALSE(copies[0].originalChanged);
    EXPECT_EQ(copies[0].original, "b1\r\nb2\r\nb3\r\n");
    EXPECT_EQ(copies[1].id, "unsaved");
    EXPECT_EQ(copies[1].changes.added, 2u);
    EXPECT_FALSE(copies[1].original);
    EXPECT_EQ(locks.held, (std::set<std::string>{"mine", "orphan", "unsaved"}));
    // Taken by this editor: another one starting now does not offer them.
    EXPECT_TRUE(TakeRecoverableCopies(recoveryFolder, locks).empty());

    PutOffRecoverableCopy(copies[0], locks);
    DeleteRecoverableCopy(copies[1], recoveryFolder, locks);
    const auto offered = TakeRecoverableCopies(recoveryFolder, locks);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].id, "orphan");
    EXPECT_FALSE(CopyExists("unsaved"));
    EXPECT_TRUE(CopyExists("held"));
}

TEST_F(RecoverableCopies, AnOriginalChangedOrRemovedSinceTheCopyIsReported) {
    Write("a.html", "first\r\n");
    Write("b.html", "first\r\n");
    recoveryFolder.Write("a", "mine", LocalRecord("a.html"));
    recoveryFolder.Write("b", "mine", LocalRecord("b.html"));
    Write("a.html", "someone else's longer text\r\n");
    fs::remove(File("b.html"));
    const auto copies = TakeRecoverableCopies(recoveryFolder, locks);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_TRUE(copies[0].originalChanged);
    EXPECT_TRUE(copies[1].originalChanged);
    EXPECT_FALSE(copies[1].original);
}

TEST_F(RecoverableCopies, OpenMakesTheCopyAChangedDocumentThatSavesWhereItBelongs) {
    Write("page.html", "<HTML>old</HTML>\r\n");
    recoveryFolder.Write("orphan", "<HTML>recovered</HTML>", LocalRecord("page.html"));
    session.Start("");
    keeper.Notice();
    const auto copies = TakeRecoverableCopies(recoveryFolder, locks);
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_TRUE(OpenRecoverableCopy(copies[0], session, keeper, locks));
    EXPECT_EQ(session.PathAndName(), File("page.html"));
    EXPECT_TRUE(session.ChangedSinceSaved());
    EXPECT_EQ(Read("page.html"), "<HTML>old</HTML>\r\n");
    EXPECT_EQ(keeper.Id(), "orphan");
    EXPECT_EQ(locks.held, std::set<std::string>{"orphan"});

    session.SaveCommand();
    keeper.Notice();
    EXPECT_EQ(Read("page.html"), "<HTML>recovered</HTML>\r\n");
    EXPECT_FALSE(CopyExists("orphan"));
}

// A session that reaches an FTP server holding /www/page.html.
class RemoteRecovery : public RecoveryTest {
  protected:
    RemoteRecovery() {
        session.SetFtpClient(ftp);
        ftp.PutFile("/www/page.html", "<HTML>old</HTML>");
    }
    FakeFtpDialogs ftpDialogs;
    FakeFtpClient ftp{ftpDialogs};
};

TEST_F(RemoteRecovery, ACopyReconnectsAskingForThePasswordBeforeItOpens) {
    RecoveryRecord record;
    record.remote = true;
    record.server = "ftp://ann:secret@example.org:21";
    record.path = "/www/page.html";
    recoveryFolder.Write("remote", "<HTML>recovered</HTML>", record);
    session.Start("");

    auto copies = TakeRecoverableCopies(recoveryFolder, locks);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].record.Address(), "ftp://ann@example.org:21/www/page.html");
    // Cancelled: nothing opens, the copy waits for the next start.
    EXPECT_FALSE(OpenRecoverableCopy(copies[0], session, keeper, locks));
    EXPECT_EQ(session.DocumentSource(), kLocalDocument);
    EXPECT_TRUE(CopyExists("remote"));

    copies = TakeRecoverableCopies(recoveryFolder, locks);
    ftpDialogs.connectionAnswers.push_back(FakeFtpClient::Login());
    ASSERT_TRUE(OpenRecoverableCopy(copies.at(0), session, keeper, locks));
    ASSERT_EQ(ftpDialogs.proposedConnections.size(), 2u);
    EXPECT_EQ(ftpDialogs.proposedConnections[1].host, "example.org");
    EXPECT_EQ(ftpDialogs.proposedConnections[1].user, "ann");
    EXPECT_EQ(ftpDialogs.proposedConnections[1].password, "");
    session.SaveCommand();
    EXPECT_EQ(ftp.files["/www/page.html"], "<HTML>recovered</HTML>");
}

const std::string kPage = PageDocument({{"Main", "old body\r\n"}, {"Other", "kept\r\n"}});

class RecoveryKeeping : public RecoveryTest {
  protected:
    RecoveryKeeping() {
        Write("page.html", kPage);
        session.Start(File("page.html"));
        keeper.Notice();
        session.SwitchTab(kDocumentEditorTab);
        session.SelectSection(1);  // "Main"
    }
};

TEST_F(RecoveryKeeping, TheCopyFollowsTheTypingAfterAQuietMomentAndGoesWithTheSave) {
    EXPECT_FALSE(keeper.NextDeadline());
    TypeAt(100, "typed\n");
    EXPECT_EQ(keeper.NextDeadline(), 102.0);
    TypeAt(101, "typed more\n");
    WaitUntil(102.9);
    EXPECT_FALSE(CopyExists("mine"));

    WaitUntil(103);
    // The typing was never put back into the document, yet the copy holds it.
    const std::string copy = ReadFileBytes(Copy("mine", ".html"));
    EXPECT_NE(copy.find("<!-- Section: Main -->\r\ntyped more\r\n<!-- Section End -->"),
              std::string::npos)
        << copy;
    EXPECT_NE(copy.find("kept\r\n"), std::string::npos);
    EXPECT_EQ(Read("page.html"), kPage);
    const auto record = recoveryFolder.Record("mine");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->path, File("page.html"));
    EXPECT_FALSE(record->remote);
    EXPECT_EQ(record->encoding, "UTF-8");
    ASSERT_TRUE(record->original);
    EXPECT_EQ(record->original->size, kPage.size());
    EXPECT_GT(record->savedAtSeconds, 0);
    EXPECT_EQ(fs::status(recoveryFolder.Path()).permissions(), fs::perms::owner_all);
    for (const char* extension : {".html", ".json"}) {
        EXPECT_EQ(fs::status(Copy("mine", extension)).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_FALSE(keeper.NextDeadline());

    // Steady typing is kept at least every 30 seconds.
    for (int second = 200; second < 230; ++second) {
        TypeAt(second, "steady " + std::to_string(second) + "\n");
        WaitUntil(second + 0.5);
    }
    EXPECT_EQ(keeper.NextDeadline(), 230.0);
    WaitUntil(230);
    EXPECT_NE(ReadFileBytes(Copy("mine", ".html")).find("steady 229"), std::string::npos);

    session.SaveCommand();
    keeper.Notice();
    EXPECT_FALSE(CopyExists("mine"));
    EXPECT_FALSE(fs::exists(Copy("mine", ".json")));
    EXPECT_TRUE(locks.held.contains("mine"));
    keeper.DocumentClosed();
    EXPECT_TRUE(locks.held.empty());
}

TEST_F(RecoveryKeeping, UndoingBackToTheFileRemovesTheCopy) {
    TypeAt(100, "typed\n");
    WaitUntil(102);
    ASSERT_TRUE(CopyExists("mine"));
    TypeAt(103, "old body\n");
    EXPECT_FALSE(CopyExists("mine"));
    EXPECT_FALSE(keeper.NextDeadline());
}

TEST_F(RecoveryKeeping, ACopyThatCannotBeWrittenIsReportedOnceAndTheEditingGoesOn) {
    // The recovery folder's parent is a file: nothing can be made below it.
    Write("data", "not a folder");
    TypeAt(100, "first\n");
    WaitUntil(102);
    TypeAt(103, "second\n");
    WaitUntil(105);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text.rfind(
                  "Your changes could not be kept for recovery after a crash: ", 0),
              0u)
        << dialogs.messages[0].text;
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(keeper.NextDeadline());
    session.SaveCommand();
    EXPECT_NE(Read("page.html").find("second\r\n"), std::string::npos);
}

TEST_F(RemoteRecovery, TheRecordOfAnOpenDocumentNamesTheServerAndPathButNoPassword) {
    ftpDialogs.connectionAnswers.push_back(FakeFtpClient::Login("secret"));
    ftpDialogs.fileAnswers.push_back("/www/page.html");
    session.OpenFtpFileCommand();
    ASSERT_EQ(session.DocumentSource(), kFtpDocument);
    keeper.Notice();
    session.SetDocumentText("<HTML>changed</HTML>");
    keeper.Notice();
    WaitUntil(102);

    const std::string record = ReadFileBytes(Copy("mine", ".json"));
    EXPECT_EQ(record.find("secret"), std::string::npos) << record;
    EXPECT_EQ(ReadFileBytes(Copy("mine", ".html")), "<HTML>changed</HTML>");
    const auto read = recoveryFolder.Record("mine");
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->remote);
    EXPECT_EQ(read->Address(), "ftp://ann@example.org:21/www/page.html");
    EXPECT_FALSE(read->original);
}

}  // namespace
}  // namespace htmlsim::testing
