#include <gtest/gtest.h>

#include <QImage>

#include "CliRunner.h"
#include "FakeDialogs.h"
#include "FakeFtpDialogs.h"
#include "FtpServerFixture.h"
#include "PageDocument.h"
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

// The page and its support files are written on the server, a page elsewhere is opened there.
TEST_F(SessionOnFtpServer, NewPageSavedAndAnotherOpenedOnTheServer) {
    EnterFtpModeAs(server.Writer(), "/site/");
    ftpDialogs.fileAnswers.push_back("/site/page.html");
    session.SaveCommand();
    EXPECT_EQ(Remote("/site/page.html"), NewDocumentTemplate());
    EXPECT_EQ(Remote("/site/MyStyle.css"), StyleSheetText());
    EXPECT_EQ(Remote("/site/HTMLSimulation.js"), ScriptText());

    ftpDialogs.connectionAnswers.push_back(server.Writer());
    ftpDialogs.fileAnswers.push_back("/other/b.html");
    session.OpenFtpFileCommand();
    EXPECT_EQ(client.File().RemoteFolder, "/other/");
    EXPECT_EQ(session.DocumentText(), "<HTML>b</HTML>\r\n");
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].text;
}

// The client's own messages (refused login, missing right) are checked with the client; here the
// session must show a lost server once per command and keep the typed text.
TEST_F(SessionOnFtpServer, ALostServerIsShownOnceAndLosesNothing) {
    EnterFtpModeAs(server.Writer(), "/other/");
    ftpDialogs.connectionAnswers.push_back(server.Writer());
    ftpDialogs.fileAnswers.push_back("/other/b.html");
    session.OpenFtpFileCommand();
    session.SetDocumentText("<HTML>changed</HTML>");

    server.Stop();
    EXPECT_FALSE(session.SaveDocument());
    session.OpenDocument("/other/missing.html");
    ASSERT_EQ(dialogs.messages.size(), 2u);  // one each for the save and the open
    EXPECT_NE(dialogs.messages[1].text.find("Cannot reach the FTP server"), std::string::npos);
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

TEST(CliOnFtpServer, DesignOfARemotePageIsTheDesignOfTheSameFilesOnDisk) {
    FtpServerFixture server;
    TempFolder local;
    const std::string page = DesignDocument(
        "<IMG SRC='./ftp-design-shot.png' Name='Shot' Width='200' STYLE='position:absolute; "
        "left:12px; top:14px'/>\r\n",
        "", "");
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    std::filesystem::create_directories(server.LocalPath("/site"));
    for (const std::filesystem::path& folder : {server.LocalPath("/site"), local.Path()}) {
        WriteFileBytes(folder / "page.html", page);
        ASSERT_TRUE(
            picture.save(QString::fromStdString((folder / "ftp-design-shot.png").string())));
    }
    const CliResult remote =
        RunCli({"design", "ftp://writer:write-secret@127.0.0.1:" + std::to_string(server.Port()) +
                              "/site/page.html"});
    CliResult onDisk = RunCli({"design", local.File("page.html")});
    ASSERT_EQ(remote.exitStatus, 0) << remote.err;
    // Only the folder of the picture differs.
    const std::string localFolder = local.Path().string() + "/";
    for (auto at = onDisk.out.find(localFolder); at != std::string::npos;
         at = onDisk.out.find(localFolder)) {
        onDisk.out.replace(at, localFolder.size(), "/site/");
    }
    EXPECT_EQ(remote.out, onDisk.out);
    EXPECT_NE(remote.out.find("\"Height\": 150"), std::string::npos);
}

}  // namespace
}  // namespace htmlsim::testing
