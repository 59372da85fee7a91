#include <gtest/gtest.h>

#include "CliRunner.h"
#include "FakeDialogs.h"
#include "FakeFtpDialogs.h"
#include "FtpServerFixture.h"
#include "TempFolder.h"
#include "document/DocumentTemplate.h"
#include "ftp/CurlFtpClient.h"
#include "session/Session.h"

namespace htmlsim::testing {
namespace {

// The session and the libcurl client against a real server.
class SessionOnFtpServer : public ::testing::Test {
  protected:
    SessionOnFtpServer() : session(dialogs, program.File("program")) {
        std::filesystem::create_directories(server.LocalPath("/site"));
        std::filesystem::create_directories(server.LocalPath("/other"));
        WriteFileBytes(server.LocalPath("/other/b.html"), "<HTML>b</HTML>\r\n");
        session.SetFtpClient(client);
        session.Start("");
    }

    void EnterFtpModeAs(const FtpConnectionDetails& details, const std::string& folder) {
        ftpDialogs.connectionAnswers.push_back(details);
        ftpDialogs.folderAnswers.push_back(folder);
        session.NewFtpProjectCommand();
    }

    std::string Remote(const std::string& path) const {
        return ReadFileBytes(server.LocalPath(path));
    }

    FtpServerFixture server;
    TempFolder program;
    FakeDialogs dialogs;
    FakeFtpDialogs ftpDialogs;
    platform::CurlFtpClient client{ftpDialogs, platform::FtpTimeouts{5, 5, 5}};
    Session session;
};

TEST_F(SessionOnFtpServer, NewPageOpenAndSaveOnTheServer) {
    EnterFtpModeAs(server.Writer(), "/site/");
    ftpDialogs.fileAnswers.push_back("/site/page.html");
    session.SaveCommand();
    EXPECT_EQ(Remote("/site/page.html"), NewDocumentTemplate());
    EXPECT_EQ(Remote("/site/MyStyle.css"), StyleSheetText());
    EXPECT_EQ(Remote("/site/HTMLSimulation.js"), ScriptText());

    WriteFileBytes(server.LocalPath("/site/MyStyle.css"), "/* mine */");
    session.SetDocumentText("<HTML>\xe9" "dited</HTML>");
    session.SaveCommand();
    EXPECT_EQ(Remote("/site/page.html"), "<HTML>\xe9" "dited</HTML>");
    EXPECT_EQ(Remote("/site/MyStyle.css"), "/* mine */");

    ftpDialogs.connectionAnswers.push_back(server.Writer());
    ftpDialogs.fileAnswers.push_back("/other/b.html");
    session.OpenFtpFileCommand();
    EXPECT_EQ(client.File().RemoteFolder, "/other/");
    EXPECT_EQ(session.DocumentText(), "<HTML>b</HTML>\r\n");

    // A page that is not there yet is created on the server.
    session.OpenDocument("/other/c.html");
    EXPECT_EQ(Remote("/other/c.html"), NewDocumentTemplate());
    EXPECT_EQ(Remote("/other/MyStyle.css"), StyleSheetText());
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].text;
}

TEST_F(SessionOnFtpServer, FaultsAreShownOnceAndLoseNothing) {
    auto wrong = server.Writer();
    wrong.password = "guess";
    EnterFtpModeAs(wrong, "/site/");
    EXPECT_EQ(session.DocumentSource(), kLocalDocument);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("refused the login of user 'writer'"),
              std::string::npos);

    EnterFtpModeAs(server.Reader(), "/other/");
    ftpDialogs.connectionAnswers.push_back(server.Reader());
    ftpDialogs.fileAnswers.push_back("/other/b.html");
    session.OpenFtpFileCommand();
    session.SetDocumentText("<HTML>changed</HTML>");
    EXPECT_FALSE(session.SaveDocument());
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text,
              "Permission denied: the FTP server does not let user 'reader' write "
              "'/other/HTMLSimulation.js'.");
    EXPECT_EQ(Remote("/other/b.html"), "<HTML>b</HTML>\r\n");

    server.Stop();
    EXPECT_FALSE(session.SaveDocument());
    session.OpenDocument("/other/missing.html");
    ASSERT_EQ(dialogs.messages.size(), 4u);  // one each for the save and the open
    EXPECT_NE(dialogs.messages[3].text.find("Cannot reach the FTP server"), std::string::npos);
    EXPECT_EQ(session.DocumentText(), "<HTML>changed</HTML>");
    EXPECT_EQ(session.PathAndName(), "/other/b.html");
}

TEST(CliOnFtpServer, DocumentsNamedByAnFtpAddress) {
    FtpServerFixture server;
    std::filesystem::create_directories(server.LocalPath("/site"));
    const std::string base =
        "ftp://writer:write-secret@127.0.0.1:" + std::to_string(server.Port()) + "/site/";
    CliResult created = RunCli({"new", base + "a.html"});
    EXPECT_EQ(created.exitStatus, 0) << created.err;
    EXPECT_EQ(ReadFileBytes(server.LocalPath("/site/a.html")), NewDocumentTemplate());
    EXPECT_TRUE(std::filesystem::exists(server.LocalPath("/site/MyStyle.css")));

    TempFolder local;
    WriteFileBytes(local.File("a.html"), NewDocumentTemplate());
    const CliResult remote = RunCli({"sections", base + "a.html"});
    const CliResult onDisk = RunCli({"sections", local.File("a.html")});
    EXPECT_EQ(remote.exitStatus, 0) << remote.err;
    EXPECT_EQ(remote.out, onDisk.out);

    const CliResult missing = RunCli({"sections", base + "none.html"});
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_EQ(missing.err, "message: File Does Not Exist: '/site/none.html'\n");
    const CliResult refused =
        RunCli({"sections",
                "ftp://writer:nope@127.0.0.1:" + std::to_string(server.Port()) + "/site/a.html"});
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_EQ(refused.err.find("nope"), std::string::npos);  // the password is never shown
}

}  // namespace
}  // namespace htmlsim::testing
