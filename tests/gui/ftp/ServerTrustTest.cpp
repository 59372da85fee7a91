#include <gtest/gtest.h>

#include <cstdlib>

#include "CliRunner.h"
#include "FakeFtpClient.h"
#include "FakeFtpDialogs.h"
#include "FakeSecretStore.h"
#include "FtpServerFixture.h"
#include "ScopedHome.h"
#include "SftpServerFixture.h"
#include "document/DocumentTemplate.h"
#include "ftp/CurlFtpClient.h"
#include "remote/HostTrust.h"

namespace htmlsim::testing {
namespace {

constexpr platform::FtpTimeouts kTimeouts{5, 5, 5};

// One client with its own scripted dialogs, as a fresh run of the program would have.
struct Client {
    Client() { CollectErrors(curl, errors); }

    bool ConnectAs(const FtpConnectionDetails& details) {
        dialogs.connectionAnswers.push_back(details);
        return curl.Connect();
    }

    FakeFtpDialogs dialogs;
    platform::CurlFtpClient curl{dialogs, kTimeouts};
    std::vector<std::string> errors;
};

std::string OutputOf(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            output.append(buffer, n);
        }
        pclose(pipe);
    }
    return output;
}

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
        WriteFileBytes(home.KnownHosts(), ReadFileBytes(std::string(HTMLSIM_SOURCE_DIR) +
                                                        "/tests/data/ssh/known_hosts"));
        std::filesystem::create_directories(server.LocalPath("/site"));
    }

    ScopedHome home;
    SftpServerFixture server;
};

// A new host is asked for once and appended as one line, every other byte kept; OpenSSH reads
// that line, and the program reads OpenSSH's hashed form of it. A changed key is refused.
TEST_F(SftpTrust, ANewHostIsAppendedOnceAndAChangedKeyIsRefused) {
    const std::string before = ReadFileBytes(home.KnownHosts());
    Client declining;
    declining.dialogs.trustAnswers.push_back(false);
    EXPECT_FALSE(declining.ConnectAs(server.Writer()));
    ASSERT_EQ(declining.dialogs.hostsShown.size(), 1u);
    const HostIdentity shown = declining.dialogs.hostsShown[0];
    EXPECT_EQ(shown.server, "127.0.0.1:" + std::to_string(server.Port()));
    EXPECT_EQ(shown.kind, "ssh-ed25519 key");
    // As OpenSSH shows it.
    TempFolder scratch;
    WriteFileBytes(scratch.File("host.pub"), server.HostPublicKey());
    EXPECT_NE(OutputOf("ssh-keygen -l -E sha256 -f '" + scratch.File("host.pub") + "'")
                  .find(" " + shown.fingerprint + " "),
              std::string::npos)
        << shown.fingerprint;
    EXPECT_EQ(ReadFileBytes(home.KnownHosts()), before);
    ASSERT_EQ(declining.errors.size(), 1u);
    EXPECT_NE(declining.errors[0].find(shown.fingerprint), std::string::npos);

    Client accepting;
    accepting.dialogs.trustAnswers.push_back(true);
    ASSERT_TRUE(accepting.ConnectAs(server.Writer())) << ::testing::PrintToString(accepting.errors);
    EXPECT_EQ(ReadFileBytes(home.KnownHosts()), before + ExpectedKnownHostsLine(server));
    EXPECT_NE(OutputOf("ssh-keygen -F '[127.0.0.1]:" + std::to_string(server.Port()) + "' -f '" +
                       home.KnownHosts().string() + "'"),
              "");

    ASSERT_EQ(
        std::system(
            ("ssh-keygen -q -H -f '" + home.KnownHosts().string() + "' >/dev/null 2>&1").c_str()),
        0);
    const std::string hashed = ReadFileBytes(home.KnownHosts());
    ASSERT_EQ(hashed.find("[127.0.0.1]"), std::string::npos);
    Client again;
    EXPECT_TRUE(again.ConnectAs(server.Writer())) << ::testing::PrintToString(again.errors);
    EXPECT_TRUE(again.dialogs.hostsShown.empty());

    server.ChangeHostKey();
    server.Start();
    Client fooled;
    fooled.dialogs.trustAnswers.push_back(true);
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
    const std::string agent = OutputOf("ssh-agent -a '" + socket + "' -s");
    const size_t pidAt = agent.find("SSH_AGENT_PID=");
    ASSERT_NE(pidAt, std::string::npos) << agent;
    const std::string agentPid = agent.substr(pidAt + 14, agent.find(';', pidAt) - pidAt - 14);
    setenv("SSH_AUTH_SOCK", socket.c_str(), 1);
    EXPECT_EQ(std::system(("ssh-add -q '" + keys.File("agent_key") + "' 2>/dev/null").c_str()), 0);

    auto viaAgent = server.Writer();
    viaAgent.password.clear();
    viaAgent.sshLogin = SshLogin::Agent;
    Client agentClient;
    agentClient.dialogs.trustAnswers.push_back(true);
    EXPECT_TRUE(agentClient.ConnectAs(viaAgent)) << ::testing::PrintToString(agentClient.errors);
    EXPECT_TRUE(agentClient.curl.WriteRemoteText("/site/by-agent.html", "agent"));
    std::system(("kill " + agentPid).c_str());
    unsetenv("SSH_AUTH_SOCK");

    auto viaFile = server.Writer();
    viaFile.password.clear();
    viaFile.sshLogin = SshLogin::KeyFile;
    viaFile.keyFile = keys.File("file_key");
    Client fileClient;
    fileClient.dialogs.passphraseAnswers.push_back("pass phrase");
    EXPECT_TRUE(fileClient.ConnectAs(viaFile)) << ::testing::PrintToString(fileClient.errors);
    EXPECT_EQ(fileClient.dialogs.passphraseKeys, std::vector<std::string>{keys.File("file_key")});
    EXPECT_TRUE(fileClient.curl.RemoteFileExists("/site/by-agent.html"));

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

    Client declining;
    declining.dialogs.trustAnswers.push_back(false);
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

    Client accepting;
    accepting.dialogs.trustAnswers.push_back(true);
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
        Client first;
        first.curl.SetSecretStore(&secrets);
        first.dialogs.trustAnswers.push_back(true);
        ASSERT_TRUE(first.ConnectAs(remembered)) << ::testing::PrintToString(first.errors);
    }
    EXPECT_EQ(secrets.secrets.size(), 1u);

    Client fresh;
    fresh.curl.SetSecretStore(&secrets);
    auto fromAddress = server.Writer();
    fromAddress.password.clear();
    secrets.lookups.clear();
    EXPECT_TRUE(fresh.curl.ConnectTo(fromAddress)) << ::testing::PrintToString(fresh.errors);
    EXPECT_TRUE(fresh.dialogs.proposedConnections.empty());
    EXPECT_FALSE(secrets.lookups.empty());
    EXPECT_FALSE(AnyFileHolds(home.Home(), "write-secret"));
    EXPECT_FALSE(AnyFileHolds(home.Config(), "write-secret"));

    FakeSecretStore none;
    none.whyUnavailable = "no secret service";
    Client withoutService;
    withoutService.curl.SetSecretStore(&none);
    EXPECT_FALSE(withoutService.curl.ConnectTo(fromAddress));
    EXPECT_EQ(withoutService.dialogs.proposedConnections.size(), 1u);  // asked for the password
}

}  // namespace
}  // namespace htmlsim::testing
