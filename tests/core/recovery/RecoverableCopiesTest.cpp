#include <gtest/gtest.h>

#include "FakeFtpClient.h"
#include "FakeFtpDialogs.h"
#include "RecoveryTestSupport.h"
#include "recovery/RecoverableCopies.h"

namespace htmlsim::testing {
namespace {

class RecoverableCopies : public RecoveryTest {
  protected:
    RecoveryRecord LocalRecord(const std::string& name) {
        RecoveryRecord record;
        record.path = File(name);
        record.encoding = "UTF-8";
        record.original = StampOfFile(File(name));
        return record;
    }
    std::vector<std::string> OfferedIds() {
        std::vector<std::string> ids;
        for (const auto& copy : TakeRecoverableCopies(recoveryFolder, locks)) {
            ids.push_back(copy.id);
        }
        return ids;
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
    EXPECT_EQ(OfferedIds(), std::vector<std::string>{"orphan"});
    EXPECT_FALSE(CopyExists("unsaved"));
    EXPECT_TRUE(CopyExists("held"));
}

TEST_F(RecoverableCopies, AnOriginalChangedOrRemovedSinceTheCopyIsReported) {
    Write("a.html", "first\r\n");
    Write("b.html", "first\r\n");
    recoveryFolder.Write("a", "mine", LocalRecord("a.html"));
    recoveryFolder.Write("b", "mine", LocalRecord("b.html"));
    Write("a.html", "someone else's longer text\r\n");
    std::filesystem::remove(File("b.html"));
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

TEST_F(RecoverableCopies, ARemoteCopyReconnectsAskingForThePasswordBeforeItOpens) {
    FakeFtpDialogs ftpDialogs;
    FakeFtpClient ftp(ftpDialogs);
    session.SetFtpClient(ftp);
    ftp.PutFile("/www/page.html", "<HTML>old</HTML>");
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

}  // namespace
}  // namespace htmlsim::testing
