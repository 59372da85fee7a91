#include <gtest/gtest.h>

#include <QImage>

#include "../Pictures.h"
#include "CliRunner.h"
#include "FakeDialogs.h"
#include "FakeFtpDialogs.h"
#include "FtpServerFixture.h"
#include "PageDocument.h"
#include "QtPictures.h"
#include "ScopedHome.h"
#include "TempFolder.h"
#include "document/DocumentTemplate.h"
#include "document/SectionDocument.h"
#include "ftp/CurlFtpClient.h"
#include "insert/ImageInsertion.h"
#include "remote/FtpAddress.h"
#include "services/NoSurface.h"
#include "session/Navigation.h"
#include "session/Session.h"

namespace htmlsim::testing {
namespace {

std::string ProtocolLabel(const ::testing::TestParamInfo<RemoteProtocol>& info) {
    return SchemeOf(info.param);
}

// The session and the libcurl client against a real server of each protocol. The server is
// new to the client: the first connection asks to trust it, once.
class SessionOnServer : public ::testing::TestWithParam<RemoteProtocol> {
  protected:
    SessionOnServer()
        : server(MakeServerFixture(GetParam())), session(dialogs, program.File("program")) {
        std::filesystem::create_directories(server->LocalPath("/site"));
        std::filesystem::create_directories(server->LocalPath("/other"));
        WriteFileBytes(server->LocalPath("/other/b.html"), "<HTML>b</HTML>\r\n");
        session.SetFtpClient(client);
        session.AttachDesignServices(surface, pictures);
        session.Start("");
        ftpDialogs.trustAnswers.push_back(true);
    }

    void EnterFtpModeAs(const FtpConnectionDetails& details, const std::string& folder) {
        ftpDialogs.connectionAnswers.push_back(details);
        ftpDialogs.folderAnswers.push_back(folder);
        session.NewFtpProjectCommand();
    }

    std::string Remote(const std::string& path) const {
        return ReadFileBytes(server->LocalPath(path));
    }

    ScopedHome home;
    std::unique_ptr<RemoteServerFixture> server;
    TempFolder program;
    FakeDialogs dialogs;
    FakeFtpDialogs ftpDialogs;
    platform::CurlFtpClient client{ftpDialogs, platform::FtpTimeouts{5, 5, 5}};
    NoSurface surface;
    QtPictures pictures;
    Session session;
};

// A new page with its support files, a local picture put beside it, a link creating the next
// page, Back and Forward, an edit saved, and a page opened in another folder.
TEST_P(SessionOnServer, PagesPicturesLinksAndHistoryLiveOnTheServer) {
    EnterFtpModeAs(server->Writer(), "/site/");
    ASSERT_EQ(session.DocumentSource(), kFtpDocument) << dialogs.messages[0].text;
    ftpDialogs.fileAnswers.push_back("/site/page.html");
    session.SaveCommand();
    EXPECT_EQ(Remote("/site/page.html"), NewDocumentTemplate());
    EXPECT_EQ(Remote("/site/MyStyle.css"), StyleSheetText());
    EXPECT_EQ(Remote("/site/HTMLSimulation.js"), ScriptText());

    ASSERT_TRUE(WritePicture(program.File("shot.png"), 40, 30));
    dialogs.fileAnswers.push_back(program.File("shot.png"));
    InsertImageFromFile(session);
    EXPECT_EQ(Remote("/site/shot.png"), ReadFileBytes(program.File("shot.png")));
    const std::string withPicture = session.DocumentText();
    EXPECT_NE(GetSectionText(withPicture, "Images").find("<canvas id='Canvas_1' SRC='shot.png'"),
              std::string::npos);

    Navigation navigation(session);
    navigation.FollowLink("next.html");
    EXPECT_EQ(Remote("/site/page.html"), withPicture);  // saved before leaving
    EXPECT_EQ(Remote("/site/next.html"), NewDocumentTemplate());
    navigation.Back();
    EXPECT_EQ(session.PathAndName(), "/site/page.html");
    EXPECT_EQ(session.DocumentText(), withPicture);
    session.SetDocumentText(withPicture + "<!-- edited -->\r\n");
    navigation.Forward();
    EXPECT_EQ(session.PathAndName(), "/site/next.html");
    EXPECT_EQ(Remote("/site/page.html"), withPicture + "<!-- edited -->\r\n");

    ftpDialogs.connectionAnswers.push_back(server->Writer());
    ftpDialogs.fileAnswers.push_back("/other/b.html");
    session.OpenFtpFileCommand();
    EXPECT_EQ(client.File().RemoteFolder, "/other/");
    EXPECT_EQ(session.DocumentText(), "<HTML>b</HTML>\r\n");
    EXPECT_EQ(ftpDialogs.hostsShown.size(), GetParam() == RemoteProtocol::Ftp ? 0u : 1u);
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].text;
}

// A wrong password is refused without showing it; an upload cut off after some bytes leaves
// the old page whole.
TEST_P(SessionOnServer, ARefusedPasswordAndACutUploadLoseNothing) {
    auto wrong = server->Writer();
    wrong.password = "not-the-password";
    ftpDialogs.connectionAnswers.push_back(wrong);
    EXPECT_FALSE(client.Connect());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const std::string refusal = dialogs.messages[0].text;
    EXPECT_NE(refusal.find("refused the login of user 'writer'"), std::string::npos) << refusal;
    EXPECT_EQ(refusal.find("not-the-password"), std::string::npos);
    dialogs.messages.clear();

    const auto cutting = MakeServerFixture(GetParam(), 64 * 1024);
    std::filesystem::create_directories(cutting->LocalPath("/site"));
    WriteFileBytes(cutting->LocalPath("/site/index.html"), "old page\r\n");
    ftpDialogs.trustAnswers.push_back(true);
    ftpDialogs.connectionAnswers.push_back(cutting->Writer());
    ASSERT_TRUE(client.Connect()) << dialogs.messages[0].text;
    EXPECT_FALSE(client.WriteRemoteText("/site/index.html", std::string(1024 * 1024, 'x')));
    EXPECT_TRUE(client.StatusFlag());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("was lost while writing '/site/index.html'"),
              std::string::npos)
        << dialogs.messages[0].text;
    EXPECT_EQ(ReadFileBytes(cutting->LocalPath("/site/index.html")), "old page\r\n");
}

INSTANTIATE_TEST_SUITE_P(Protocols, SessionOnServer,
                         ::testing::Values(RemoteProtocol::Sftp, RemoteProtocol::FtpExplicitTls,
                                           RemoteProtocol::FtpImplicitTls, RemoteProtocol::Ftp),
                         ProtocolLabel);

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
