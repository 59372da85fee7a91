#include <gtest/gtest.h>

#include <QImage>

#include "../Pictures.h"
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

// The page and its support files are written on the server, a page elsewhere is opened there;
// a lost server is shown once per command and the typed text stays.
TEST_F(SessionOnFtpServer, PagesSavedAndOpenedOnTheServerAndALostServerLosesNothing) {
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
    session.SetDocumentText("<HTML>changed</HTML>");

    server.Stop();
    EXPECT_FALSE(session.SaveDocument());
    session.OpenDocument("/other/missing.html");
    ASSERT_EQ(dialogs.messages.size(), 2u);  // one each for the save and the open
    EXPECT_NE(dialogs.messages[1].text.find("Cannot reach the FTP server"), std::string::npos);
    EXPECT_EQ(session.DocumentText(), "<HTML>changed</HTML>");
    EXPECT_EQ(session.PathAndName(), "/other/b.html");
}

// New and design on documents named by an FTP address; the picture is fetched from the server.
TEST(CliOnFtpServer, DocumentsNamedByAnFtpAddress) {
    FtpServerFixture server;
    std::filesystem::create_directories(server.LocalPath("/site"));
    const std::string base =
        "ftp://writer:write-secret@127.0.0.1:" + std::to_string(server.Port()) + "/site/";
    const CliResult created = RunCli({"new", base + "a.html"});
    EXPECT_EQ(created.exitStatus, 0) << created.err;
    EXPECT_EQ(ReadFileBytes(server.LocalPath("/site/a.html")), NewDocumentTemplate());
    EXPECT_TRUE(std::filesystem::exists(server.LocalPath("/site/MyStyle.css")));
    const CliResult refused = RunCli(
        {"new", "ftp://writer:nope@127.0.0.1:" + std::to_string(server.Port()) + "/site/b.html"});
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_EQ(refused.err.find("nope"), std::string::npos);  // the password is never shown

    // The design of a remote page is the design of the same files on disk.
    TempFolder local;
    const std::string page = DesignDocument(
        "<IMG SRC='./ftp-design-shot.png' Name='Shot' Width='200' STYLE='position:absolute; "
        "left:12px; top:14px'/>\r\n",
        "", "");
    for (const std::filesystem::path& folder : {server.LocalPath("/site"), local.Path()}) {
        WriteFileBytes(folder / "page.html", page);
        ASSERT_TRUE(WritePicture((folder / "ftp-design-shot.png").string(), 400, 300));
    }
    const CliResult remote = RunCli({"design", base + "page.html"});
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
