#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "../Pictures.h"
#include "CliRunner.h"
#include "FakeDialogs.h"
#include "FakeFtpClient.h"
#include "FakeFtpDialogs.h"
#include "FakeSecretStore.h"
#include "QtPictures.h"
#include "RemoteServers.h"
#include "ScopedHome.h"
#include "ScopedVariable.h"
#include "TempFolder.h"
#include "document/DocumentTemplate.h"
#include "document/SectionDocument.h"
#include "ftp/CurlFtpClient.h"
#include "insert/ImageInsertion.h"
#include "insert/RemoteImageInsertion.h"
#include "remote/FtpAddress.h"
#include "remote/HostTrust.h"
#include "services/NoSurface.h"
#include "session/Navigation.h"
#include "session/Session.h"

namespace htmlsim::testing {
namespace {

using platform::CurlFtpClient;
using platform::FtpTimeouts;

// Short timeouts keep the fault tests quick; libcurl counts the login in the connect time.
constexpr FtpTimeouts kTimeouts{5, 5, 5};

// One client with its own scripted dialogs, as a fresh run of the program would have; told
// whether to trust a host new to it, when it is to be asked.
struct Client {
    Client() { CollectErrors(client, errors); }
    explicit Client(bool trustsNewHost) : Client() {
        dialogs.trustAnswers.push_back(trustsNewHost);
    }

    bool ConnectAs(const FtpConnectionDetails& details) {
        dialogs.connectionAnswers.push_back(details);
        return client.Connect();
    }

    FakeFtpDialogs dialogs;
    CurlFtpClient client{dialogs, kTimeouts};
    std::vector<std::string> errors;
};

// The line OpenSSH would write for the server: its name, key type and key, from the .pub file.
std::string ExpectedKnownHostsLine(const SftpServerFixture& server) {
    const std::string publicKey = server.HostPublicKey();
    const size_t keyEnd = publicKey.find(' ', publicKey.find(' ') + 1);
    return "[127.0.0.1]:" + std::to_string(server.Port()) + " " + publicKey.substr(0, keyEnd) +
           "\n";
}

class SftpTrust : public ::testing::Test {
  protected:
    SftpTrust() {
        std::filesystem::create_directories(home.KnownHosts().parent_path());
        WriteFileBytes(home.KnownHosts(), TestDataFile("ssh/known_hosts"));
        std::filesystem::create_directories(server.LocalPath("/site"));
    }

    ScopedHome home;
    SftpServerFixture server;
};

// A new host is asked for once and appended as one line, every other byte kept; OpenSSH reads
// that line, and the program reads OpenSSH's hashed form of it. A changed key is refused.
TEST_F(SftpTrust, ANewHostIsAppendedOnceAndAChangedKeyIsRefused) {
    const std::string before = ReadFileBytes(home.KnownHosts());
    Client declining(false);
    EXPECT_FALSE(declining.ConnectAs(server.Writer()));
    ASSERT_EQ(declining.dialogs.hostsShown.size(), 1u);
    const HostIdentity shown = declining.dialogs.hostsShown[0];
    EXPECT_EQ(shown.server, "127.0.0.1:" + std::to_string(server.Port()));
    EXPECT_EQ(shown.kind, "ssh-ed25519 key");
    // As OpenSSH shows it.
    TempFolder scratch;
    WriteFileBytes(scratch.File("host.pub"), server.HostPublicKey());
    EXPECT_NE(RunShell("ssh-keygen -l -E sha256 -f '" + scratch.File("host.pub") + "'")
                  .out.find(" " + shown.fingerprint + " "),
              std::string::npos)
        << shown.fingerprint;
    EXPECT_EQ(ReadFileBytes(home.KnownHosts()), before);
    ASSERT_EQ(declining.errors.size(), 1u);
    EXPECT_NE(declining.errors[0].find(shown.fingerprint), std::string::npos);

    Client accepting(true);
    ASSERT_TRUE(accepting.ConnectAs(server.Writer())) << ::testing::PrintToString(accepting.errors);
    EXPECT_EQ(ReadFileBytes(home.KnownHosts()), before + ExpectedKnownHostsLine(server));
    EXPECT_NE(RunShell("ssh-keygen -F '[127.0.0.1]:" + std::to_string(server.Port()) + "' -f '" +
                       home.KnownHosts().string() + "'")
                  .out,
              "");

    ASSERT_EQ(RunShell("ssh-keygen -q -H -f '" + home.KnownHosts().string() + "'").exitStatus, 0);
    const std::string hashed = ReadFileBytes(home.KnownHosts());
    ASSERT_EQ(hashed.find("[127.0.0.1]"), std::string::npos);
    Client again;
    EXPECT_TRUE(again.ConnectAs(server.Writer())) << ::testing::PrintToString(again.errors);
    EXPECT_TRUE(again.dialogs.hostsShown.empty());

    server.ChangeHostKey();
    server.Start();
    Client fooled(true);
    EXPECT_FALSE(fooled.ConnectAs(server.Writer()));
    EXPECT_TRUE(fooled.dialogs.hostsShown.empty());  // never offered to override
    ASSERT_EQ(fooled.errors.size(), 1u);
    EXPECT_TRUE(fooled.errors[0].starts_with("WARNING: the SFTP server 127.0.0.1:"))
        << fooled.errors[0];
    EXPECT_EQ(ReadFileBytes(home.KnownHosts()), hashed);
}

// The command line never asks: a new host fails the command unless --accept-new-host is given.
TEST_F(SftpTrust, TheCommandLineTrustsANewHostOnlyWhenTold) {
    const std::string before = ReadFileBytes(home.KnownHosts());
    const std::string address =
        "sftp://writer:write-secret@127.0.0.1:" + std::to_string(server.Port()) + "/~/site/a.html";
    const CliResult refused = RunCli({"new", address});
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_NE(refused.err.find("is not trusted"), std::string::npos) << refused.err;
    EXPECT_EQ(ReadFileBytes(home.KnownHosts()), before);
    EXPECT_FALSE(std::filesystem::exists(server.LocalPath("/site/a.html")));

    const CliResult accepted = RunCli({"--accept-new-host", "new", address});
    EXPECT_EQ(accepted.exitStatus, 0) << accepted.err;
    EXPECT_EQ(ReadFileBytes(server.LocalPath("/site/a.html")), NewDocumentTemplate());
    EXPECT_EQ(ReadFileBytes(home.KnownHosts()), before + ExpectedKnownHostsLine(server));
}

// Key logins: through an agent the test starts, and from a key file whose passphrase is asked.
TEST_F(SftpTrust, KeysFromTheAgentAndFromAFileWithAPassphrase) {
    TempFolder keys;
    MakeSshKey(keys.File("agent_key"), "");
    MakeSshKey(keys.File("file_key"), "pass phrase");
    server.AuthorizeKey(keys.File("agent_key.pub"));
    server.AuthorizeKey(keys.File("file_key.pub"));
    server.Start();

    const std::string socket = keys.File("agent.sock");
    const std::string agent = RunShell("ssh-agent -a '" + socket + "' -s").out;
    const size_t pidAt = agent.find("SSH_AGENT_PID=");
    ASSERT_NE(pidAt, std::string::npos) << agent;
    const std::string agentPid = agent.substr(pidAt + 14, agent.find(';', pidAt) - pidAt - 14);
    {
        const ScopedVariable agentSocket("SSH_AUTH_SOCK", socket.c_str());
        EXPECT_EQ(RunShell("ssh-add -q '" + keys.File("agent_key") + "'").exitStatus, 0);
        auto viaAgent = server.Writer();
        viaAgent.password.clear();
        viaAgent.sshLogin = SshLogin::Agent;
        Client agentClient(true);
        EXPECT_TRUE(agentClient.ConnectAs(viaAgent))
            << ::testing::PrintToString(agentClient.errors);
        EXPECT_TRUE(agentClient.client.WriteRemoteText("/site/by-agent.html", "agent"));
        RunShell("kill " + agentPid);
    }

    auto viaFile = server.Writer();
    viaFile.password.clear();
    viaFile.sshLogin = SshLogin::KeyFile;
    viaFile.keyFile = keys.File("file_key");
    Client fileClient;
    fileClient.dialogs.passphraseAnswers.push_back("pass phrase");
    EXPECT_TRUE(fileClient.ConnectAs(viaFile)) << ::testing::PrintToString(fileClient.errors);
    EXPECT_EQ(fileClient.dialogs.passphraseKeys, std::vector<std::string>{keys.File("file_key")});
    EXPECT_TRUE(fileClient.client.RemoteFileExists("/site/by-agent.html"));

    Client cancelled;  // no passphrase typed: nothing is tried
    EXPECT_FALSE(cancelled.ConnectAs(viaFile));
    EXPECT_TRUE(cancelled.errors.empty());
}

// A self-signed certificate is refused before the user name is sent; pinned, it is accepted
// from then on; forgotten, it is asked for again.
TEST(FtpsTrust, ASelfSignedCertificateIsRefusedPinnedAndForgotten) {
    ScopedHome home;
    FtpServerOptions options;
    options.protocol = RemoteProtocol::FtpExplicitTls;
    FtpServerFixture server(options);

    Client declining(false);
    EXPECT_FALSE(declining.ConnectAs(server.Writer()));
    ASSERT_EQ(declining.dialogs.hostsShown.size(), 1u);
    EXPECT_EQ(declining.dialogs.hostsShown[0].kind, "TLS certificate");
    ASSERT_EQ(declining.errors.size(), 1u);
    EXPECT_NE(declining.errors[0].find(declining.dialogs.hostsShown[0].fingerprint.substr(7)),
              std::string::npos)
        << declining.errors[0];
    EXPECT_NE(server.CommandLog().find("AUTH"), std::string::npos);
    EXPECT_EQ(server.CommandLog().find("USER"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(home.Config() / "htmlsim" / "pinned-certificates"));

    Client accepting(true);
    ASSERT_TRUE(accepting.ConnectAs(server.Writer())) << ::testing::PrintToString(accepting.errors);
    EXPECT_NE(server.CommandLog().find("USER"), std::string::npos);
    EXPECT_TRUE(ReadFileBytes(home.Config() / "htmlsim" / "pinned-certificates")
                    .starts_with("127.0.0.1:" + std::to_string(server.Port()) + " sha256//"));

    Client later;
    EXPECT_TRUE(later.ConnectAs(server.Writer()));
    EXPECT_TRUE(later.dialogs.hostsShown.empty());

    EXPECT_TRUE(IsHostTrusted(server.Writer()));
    EXPECT_TRUE(ForgetTrustedHost(server.Writer()));
    Client afterForgetting;
    EXPECT_FALSE(afterForgetting.ConnectAs(server.Writer()));
    EXPECT_EQ(afterForgetting.dialogs.hostsShown.size(), 1u);
}

// "Remember password": a fresh session connects from an address without a password and asks
// nothing; the password is in no file of the user's.
TEST(RememberedPassword, AFreshSessionConnectsWithoutAskingAndNoFileHoldsIt) {
    ScopedHome home;
    SftpServerFixture server;
    FakeSecretStore secrets;
    auto remembered = server.Writer();
    remembered.remember = true;
    {
        Client first(true);
        first.client.SetSecretStore(&secrets);
        ASSERT_TRUE(first.ConnectAs(remembered)) << ::testing::PrintToString(first.errors);
    }
    EXPECT_EQ(secrets.secrets.size(), 1u);

    Client fresh;
    fresh.client.SetSecretStore(&secrets);
    auto fromAddress = server.Writer();
    fromAddress.password.clear();
    secrets.lookups.clear();
    EXPECT_TRUE(fresh.client.ConnectTo(fromAddress)) << ::testing::PrintToString(fresh.errors);
    EXPECT_TRUE(fresh.dialogs.proposedConnections.empty());
    EXPECT_FALSE(secrets.lookups.empty());
    EXPECT_FALSE(AnyFileHolds(home.Home(), "write-secret"));
    EXPECT_FALSE(AnyFileHolds(home.Config(), "write-secret"));

    FakeSecretStore none;
    none.whyUnavailable = "no secret service";
    Client withoutService;
    withoutService.client.SetSecretStore(&none);
    EXPECT_FALSE(withoutService.client.ConnectTo(fromAddress));
    EXPECT_EQ(withoutService.dialogs.proposedConnections.size(), 1u);  // asked for the password
}

class CurlFtpClientTest : public ::testing::Test, protected Client {
  protected:
    CurlFtpClientTest() {
        std::filesystem::create_directories(server.LocalPath("/site/img"));
        WriteFileBytes(server.LocalPath("/site/index.html"), "old page\r\n");
    }

    FtpServerFixture server;
};

TEST_F(CurlFtpClientTest, TransfersEveryByteUnchangedAndListsFolders) {
    ASSERT_TRUE(ConnectAs(server.Writer()));
    EXPECT_EQ(client.File().RemoteFolder, "/");
    EXPECT_EQ(client.File().ServerAddress,
              "ftp://writer@127.0.0.1:" + std::to_string(server.Port()));
    ASSERT_TRUE(client.ChangeRemoteFolder("site"));
    EXPECT_EQ(client.File().RemoteFolder, "/site/");

    std::string text = "<html>\r\n\xe9t\xe9 \x80\x00 end\n";
    text += std::string(1, '\0') + "\r";
    ASSERT_TRUE(client.WriteRemoteText("my page.html", text));
    EXPECT_EQ(ReadFileBytes(server.LocalPath("/site/my page.html")), text);
    EXPECT_EQ(client.ReadRemoteText("/site/my page.html"), text);
    ASSERT_TRUE(client.WriteRemoteText("index.html", "new page"));  // renamed over the old one
    EXPECT_EQ(ReadFileBytes(server.LocalPath("/site/index.html")), "new page");

    EXPECT_TRUE(client.RemoteFileExists("index.html"));
    EXPECT_FALSE(client.RemoteFileExists("missing.html"));
    EXPECT_FALSE(client.RemoteFileExists("/site/img"));  // a folder is not a file
    EXPECT_FALSE(client.ChangeRemoteFolder("/gone"));
    EXPECT_EQ(client.File().RemoteFolder, "/site/");
    EXPECT_FALSE(client.ReadRemoteText("missing.html"));
    EXPECT_EQ(errors, (std::vector<std::string>{"The remote folder '/gone/' does not exist.",
                                                "The remote file '/site/missing.html' does not "
                                                "exist."}));
    errors.clear();

    const auto entries = client.ListRemoteFolder("/site/");
    ASSERT_TRUE(entries.has_value());
    std::vector<RemoteEntry> sorted = *entries;
    std::sort(sorted.begin(), sorted.end(),
              [](const RemoteEntry& a, const RemoteEntry& b) { return a.name < b.name; });
    const std::vector<RemoteEntry> expected{
        {"img", true}, {"index.html", false}, {"my page.html", false}};
    EXPECT_EQ(sorted, expected);  // no temporary upload left behind

    testing::TempFolder local;
    const std::string picture = "\x89PNG\r\n\x1a\n" + std::string(70000, '\x07');
    WriteFileBytes(local.File("a.png"), picture);
    ASSERT_TRUE(client.Upload("/site/img/a.png", local.File("a.png")));
    EXPECT_EQ(client.DownloadBytes("img/a.png"), picture);
    ASSERT_TRUE(client.Download(local.File("copy.png"), "/site/img/a.png"));
    EXPECT_EQ(ReadFileBytes(local.File("copy.png")), picture);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CurlFtpClientTest, RefusedLoginMissingRightAndALostServerAreReportedWithoutThePassword) {
    auto wrong = server.Writer();
    wrong.password = "not-the-password";
    EXPECT_FALSE(ConnectAs(wrong));
    EXPECT_TRUE(client.StatusFlag());
    EXPECT_FALSE(client.IsConnected());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "The FTP server 127.0.0.1:" + std::to_string(server.Port()) +
                             " refused the login of user 'writer'. Check the user name and "
                             "password.");
    EXPECT_EQ(errors[0].find("not-the-password"), std::string::npos);

    ASSERT_TRUE(ConnectAs(server.Reader()));
    EXPECT_EQ(client.ReadRemoteText("/site/index.html"), "old page\r\n");
    EXPECT_FALSE(client.WriteRemoteText("/site/index.html", "overwritten"));
    EXPECT_FALSE(client.StatusFlag());  // the connection is fine, the right is missing
    EXPECT_EQ(errors.back(),
              "Permission denied: the FTP server does not let user 'reader' write "
              "'/site/index.html'.");
    EXPECT_EQ(ReadFileBytes(server.LocalPath("/site/index.html")), "old page\r\n");
    errors.clear();

    // The server stopped mid-session, then back again.
    server.Stop();
    EXPECT_FALSE(client.RemoteFileExists("/site/index.html"));
    EXPECT_TRUE(client.StatusFlag());  // callers end silently instead of "missing file"
    EXPECT_FALSE(client.WriteRemoteText("/site/index.html", "lost"));
    EXPECT_TRUE(client.StatusFlag());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Cannot reach the FTP server 127.0.0.1:" + std::to_string(server.Port()) +
                             ". Check the address and that the server is running.");

    server.Start();  // the next operation logs in again by itself
    EXPECT_EQ(client.ReadRemoteText("/site/index.html"), "old page\r\n");
    EXPECT_FALSE(client.StatusFlag());
    EXPECT_EQ(errors.size(), 2u);
}

TEST(CurlFtpClientTimeouts, AServerThatNeverAnswersIsGivenUp) {
    // A socket that listens but never speaks: the connection opens, the greeting never comes.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(silent, 1), 0);
    socklen_t length = sizeof address;
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);

    FakeFtpDialogs dialogs;
    CurlFtpClient client(dialogs, FtpTimeouts{2, 2, 2});
    FtpConnectionDetails details = FakeFtpClient::Login();
    details.host = "127.0.0.1";
    details.port = ntohs(address.sin_port);
    dialogs.connectionAnswers.push_back(details);
    EXPECT_FALSE(client.Connect());
    EXPECT_TRUE(client.StatusFlag());
    EXPECT_EQ(client.LastError(), "The FTP server 127.0.0.1:" + std::to_string(details.port) +
                                      " did not answer in time.");
    close(silent);
}

// The session and the libcurl client against a real server of each protocol, pictures decoded
// as in the editor. The server is new to the client: the first connection asks to trust it, once.
class SessionOnServer : public ::testing::TestWithParam<RemoteProtocol> {
  protected:
    SessionOnServer()
        : server(MakeServerFixture(GetParam())), session(dialogs, program.File("program")) {
        for (const char* folder : {"/site", "/other", "/pics"}) {
            std::filesystem::create_directories(server->LocalPath(folder));
        }
        WriteFileBytes(server->LocalPath("/other/b.html"), "<HTML>b</HTML>\r\n");
        session.SetFtpClient(client);
        session.AttachDesignServices(surface, pictures);
        session.Start("");
        ftpDialogs.trustAnswers.push_back(true);
    }

    std::string Remote(const std::string& path) const {
        return ReadFileBytes(server->LocalPath(path));
    }

    ScopedHome home;
    std::unique_ptr<RemoteServerFixture> server;
    TempFolder program;
    FakeDialogs dialogs;
    FakeFtpDialogs ftpDialogs;
    CurlFtpClient client{ftpDialogs, kTimeouts};
    NoSurface surface;
    QtPictures pictures;
    Session session;
};

// A new page with its support files, a local picture uploaded beside it and a remote one
// downloaded once, a link creating the next page, Back and Forward, an edit saved, and a page
// opened in another folder.
TEST_P(SessionOnServer, PagesPicturesLinksAndHistoryLiveOnTheServer) {
    ftpDialogs.connectionAnswers.push_back(server->Writer());
    ftpDialogs.folderAnswers.push_back("/site/");
    session.NewFtpProjectCommand();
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
    ASSERT_TRUE(WritePicture(server->LocalPath("/pics/photo.jpg"), 20, 10));
    ftpDialogs.fileAnswers.push_back("/pics/photo.jpg");
    InsertImageFromFtp(session);
    // Gone from the server, the picture fetched before still serves.
    std::filesystem::remove(server->LocalPath("/pics/photo.jpg"));
    ftpDialogs.fileAnswers.push_back("/pics/photo.jpg");
    InsertImageFromFtp(session);
    EXPECT_EQ(session.Design().ImageCount(), 3);
    EXPECT_EQ(session.Design().Image(3).Width, 20);
    InsertImageFromFtp(session);  // the chooser cancelled: nothing happens
    EXPECT_EQ(session.Design().ImageCount(), 3);
    const std::string withPicture = session.DocumentText();
    const std::string images = GetSectionText(withPicture, "Images");
    EXPECT_NE(images.find("<canvas id='Canvas_1' SRC='shot.png' width='40' Height='30'"),
              std::string::npos);
    EXPECT_NE(images.find("<IMG SRC='../pics/photo.jpg'"), std::string::npos);
    // The first picture is the page's canvas; the others become image maps, said each time.
    EXPECT_EQ(dialogs.MessageTexts(),
              std::vector<std::string>(2,
                                       "This page has a canvas already and a page holds one: "
                                       "the picture is inserted as an image map."));
    dialogs.messages.clear();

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
                         [](const auto& info) { return SchemeOf(info.param); });

TEST(CurlFtpClientListing, AServerWithoutMachineListingsIsListedTheOlderWay) {
    FtpServerOptions options;
    options.machineListings = false;
    FtpServerFixture server(options);
    std::filesystem::create_directories(server.LocalPath("/site/img"));
    WriteFileBytes(server.LocalPath("/site/my page.html"), "page");
    Client client;
    ASSERT_TRUE(client.ConnectAs(server.Writer()));
    const auto entries = client.client.ListRemoteFolder("/site/");
    ASSERT_TRUE(entries.has_value());
    const std::vector<RemoteEntry> expected{{"img", true}, {"my page.html", false}};
    EXPECT_TRUE(
        std::is_permutation(entries->begin(), entries->end(), expected.begin(), expected.end()))
        << entries->size();
    EXPECT_TRUE(client.errors.empty());
    const std::string log = server.CommandLog();
    EXPECT_NE(log.find("MLSD\n"), std::string::npos) << log;  // asked first, refused
    EXPECT_NE(log.find("LIST\n"), std::string::npos) << log;
}

}  // namespace
}  // namespace htmlsim::testing
