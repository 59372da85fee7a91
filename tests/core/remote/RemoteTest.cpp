#include <gtest/gtest.h>

#include <map>

#include "DataTable.h"
#include "FakeDialogs.h"
#include "FakeFtpClient.h"
#include "FakeFtpDialogs.h"
#include "TempFolder.h"
#include "remote/Digest.h"
#include "remote/FtpAddress.h"
#include "remote/FtpClient.h"
#include "remote/FtpListing.h"
#include "remote/KnownHosts.h"
#include "remote/PathNames.h"
#include "remote/SshKeyFile.h"

namespace htmlsim {
namespace {

// tests/data/remote/addresses.txt
TEST(FtpAddress, ReadsSchemeUserPasswordHostPortAndPathAndRefusesTheRest) {
    const std::map<std::string, RemoteProtocol> protocols{{"sftp", RemoteProtocol::Sftp},
                                                          {"ftpes", RemoteProtocol::FtpExplicitTls},
                                                          {"ftps", RemoteProtocol::FtpImplicitTls},
                                                          {"ftp", RemoteProtocol::Ftp}};
    for (const auto& row : testing::DataTable("remote/addresses.txt")) {
        const std::string& text = row.at(0);
        if (row.at(1) == "not remote") {
            EXPECT_FALSE(IsFtpAddress(text)) << text;
            continue;
        }
        const auto address = ParseFtpAddress(text);
        if (row.at(1) == "refused") {
            EXPECT_FALSE(address) << text;
            continue;
        }
        ASSERT_TRUE(address.has_value()) << text;
        EXPECT_EQ(address->details.protocol, protocols.at(row.at(1))) << text;
        EXPECT_EQ(address->details.host, row.at(2)) << text;
        EXPECT_EQ(address->details.port, std::stoi(row.at(3))) << text;
        EXPECT_EQ(address->details.user, row.at(4)) << text;
        EXPECT_EQ(address->details.password, row.at(5)) << text;
        EXPECT_EQ(address->path, row.at(6)) << text;
    }

    const auto address = ParseFtpAddress("ftpes://ann:pw@[::1]:2121/a b.html");
    ASSERT_TRUE(address.has_value());
    EXPECT_EQ(AddressWithoutPassword(address->details, address->path),
              "ftpes://ann@[::1]:2121/a b.html");
}

using testing::CollectErrors;
using testing::FakeFtpClient;
using testing::FakeFtpDialogs;

class FtpClientTest : public ::testing::Test {
  protected:
    FtpClientTest() {
        CollectErrors(client, errors);
        client.PutFile("/www/site/index.html", "<html>");
        client.PutFile("/www/other/b.html", "b");
    }

    void ConnectAt(const std::string& folder) {
        dialogs.connectionAnswers.push_back(FakeFtpClient::Login());
        ASSERT_TRUE(client.Connect());
        ASSERT_TRUE(client.ChangeRemoteFolder(folder));
    }

    FakeFtpDialogs dialogs;
    FakeFtpClient client{dialogs};
    std::vector<std::string> errors;
};

TEST_F(FtpClientTest, ConnectCancelledOrRefusedLeavesTheClientDisconnectedWithTheFlag) {
    EXPECT_FALSE(client.Connect());
    EXPECT_TRUE(client.StatusFlag());
    EXPECT_TRUE(errors.empty());  // cancelling is not an error

    dialogs.connectionAnswers.push_back(FakeFtpClient::Login("wrong"));
    EXPECT_FALSE(client.Connect("example.org", ""));
    EXPECT_EQ(errors, std::vector<std::string>{"The FTP server refused the login of user 'ann'."});
    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(dialogs.proposedConnections.back().host, "example.org");
}

TEST_F(FtpClientTest, ReconnectingToTheSameServerKeepsTheDocumentAndFolder) {
    ConnectAt("/www/site");
    client.File().RemoteFilePath = "/www/site/index.html";
    EXPECT_EQ(client.File().CaptionText(), "ftp://ann@example.org:21/www/site/index.html");

    dialogs.connectionAnswers.push_back(FakeFtpClient::Login());
    EXPECT_TRUE(client.Connect());
    // The details of the last connection are proposed, password included (memory only).
    EXPECT_EQ(dialogs.proposedConnections.back().password, "secret");
    EXPECT_EQ(client.File().RemoteFilePath, "/www/site/index.html");

    auto other = FakeFtpClient::Login();
    other.user = "bob";
    dialogs.connectionAnswers.push_back(other);
    EXPECT_TRUE(client.Connect());
    EXPECT_EQ(client.File().RemoteFilePath, "");
    EXPECT_EQ(client.File().CaptionText(), "ftp://bob@example.org:21/");
}

TEST_F(FtpClientTest, RemoteFolderChoicesAndMissingFolders) {
    EXPECT_FALSE(client.SelectRemoteFolder());
    EXPECT_EQ(errors.size(), 1u);

    ConnectAt("/www");
    dialogs.folderAnswers.push_back("/www/site/");
    EXPECT_TRUE(client.SelectRemoteFolder());
    EXPECT_EQ(dialogs.folderStarts.back(), "/www/");
    EXPECT_EQ(client.File().RemoteFolder, "/www/site/");

    EXPECT_FALSE(client.ChangeRemoteFolder("/nowhere"));
    EXPECT_EQ(client.File().RemoteFolder, "/www/site/");
    EXPECT_TRUE(client.ChangeRemoteFolder("../other"));  // relative to the current folder
    EXPECT_EQ(client.File().RemoteFolder, "/www/other/");
    EXPECT_EQ(client.RemotePathOf("/a//./b/../c.html"), "/a/c.html");
    EXPECT_EQ(client.RemotePathOf("../../../x/"), "/x/");
}

TEST_F(FtpClientTest, ChoosersLeaveOrSetTheDocumentAsTheirModeSays) {
    ConnectAt("/www/site");
    client.File().RemoteFilePath = "/www/site/index.html";

    dialogs.fileAnswers.push_back("/www/other/b.html");
    EXPECT_EQ(client.ShowOpenDialog("HTML|*.html", FtpClient::kOpenDocumentMode),
              "/www/other/b.html");
    EXPECT_EQ(client.File().RemoteFilePath, "/www/site/index.html");
    EXPECT_EQ(dialogs.fileRequests.back().folder, "/www/site/");

    EXPECT_EQ(client.ShowSaveDialog("", "", 0), "");  // cancelled: nothing changes
    EXPECT_EQ(client.File().RemoteFilePath, "/www/site/index.html");
    dialogs.fileAnswers.push_back("/www/other/new.html");
    EXPECT_EQ(client.ShowSaveDialog("", "", 0), "/www/other/new.html");
    EXPECT_EQ(client.File().RemoteFilePath, "/www/other/new.html");
    EXPECT_EQ(client.File().RemoteFolder, "/www/other/");
    EXPECT_TRUE(errors.empty());
}

// tests/data/remote/listings.txt
TEST(FtpListing, MachineAndUnixListingsKeepNamesWithSpacesAndSkipNavigation) {
    std::map<std::string, std::pair<std::string, std::vector<RemoteEntry>>> listings;
    for (const auto& row : testing::DataTable("remote/listings.txt")) {
        auto& [listing, expected] = listings[row.at(0)];
        listing += row.at(1) + "\r\n";
        if (!row.at(2).empty()) {
            const bool folder = row.at(2).ends_with('/');
            expected.push_back({row.at(2).substr(0, row.at(2).size() - folder), folder});
        }
    }
    EXPECT_EQ(ParseMachineListing(listings["mlsd"].first), listings["mlsd"].second);
    EXPECT_EQ(ParseUnixListing(listings["unix"].first), listings["unix"].second);
}

// Two keys of tests/data/ssh/known_hosts: one it holds, and one of the same type it does not.
constexpr const char* kExampleKey =
    "AAAAC3NzaC1lZDI1NTE5AAAAIE66jDf5LS9mL7/42hKqdwz+rEPKlQUSmpmMQw/pYN2Y";
constexpr const char* kOtherKey =
    "AAAAC3NzaC1lZDI1NTE5AAAAILkxY43+iTuCVbIIvH3OilZLAyBT/5EW/RcJT+LBpmcV";

std::string Blob(const std::string& base64) {
    return Base64Decode(base64).value();
}

std::string KnownHostsFile() {
    return testing::TestDataFile("ssh/known_hosts");
}

// tests/data/remote/known-hosts.txt
TEST(KnownHosts, HashedListedRevokedAndAuthorityLinesAreReadAsOpenSshReadsThem) {
    const std::string file = KnownHostsFile();
    ASSERT_FALSE(file.empty());
    const std::map<std::string, HostKeyStatus> statuses{{"known", HostKeyStatus::Known},
                                                        {"unknown", HostKeyStatus::Unknown},
                                                        {"changed", HostKeyStatus::Changed},
                                                        {"revoked", HostKeyStatus::Revoked}};
    for (const auto& row : testing::DataTable("remote/known-hosts.txt")) {
        EXPECT_EQ(CheckHostKey(file, row.at(0), std::stoi(row.at(1)), Blob(row.at(2))),
                  statuses.at(row.at(3)))
            << row.at(0) << " " << row.at(1) << " " << row.at(2);
    }

    const std::string rsaKnown = "[127.0.0.1]:2222 ssh-rsa AAAAB3NzaC1yc2EAAAADAQABAAAAgQ==\n";
    EXPECT_EQ(CheckHostKey(rsaKnown, "127.0.0.1", 2222, Blob(kOtherKey)),
              HostKeyStatus::OtherTypeKnown);
    EXPECT_EQ(CheckHostKey("*.example.net,!bad.example.net " + std::string("ssh-ed25519 ") +
                               kOtherKey + "\n",
                           "bad.example.net", 22, Blob(kOtherKey)),
              HostKeyStatus::Unknown);
}

TEST(KnownHosts, LinesFingerprintsAndForgettingOneServer) {
    EXPECT_EQ(HostKeyType(Blob(kOtherKey)), "ssh-ed25519");
    EXPECT_EQ(HostKeyType("\xff\xff\xff\xff"), "");
    EXPECT_EQ(KnownHostsLine("127.0.0.1", 2222, Blob(kOtherKey)),
              std::string("[127.0.0.1]:2222 ssh-ed25519 ") + kOtherKey + "\n");
    EXPECT_EQ(KnownHostsName("sftp.example.org", 22), "sftp.example.org");
    // As `ssh-keygen -l -E sha256` shows it.
    EXPECT_EQ(HostKeyFingerprint(Blob(kExampleKey)),
              "SHA256:Suci2kc/F3M2A+Qj81igUUIbFsmORVR9oKbo6CjsG7E");

    const std::string file = KnownHostsFile();
    const std::string firstLineEnd = file.substr(0, file.find('\n') + 1);
    const std::string withoutExample = WithoutKnownHost(file, "example.org", 22);
    // Only the hashed line naming example.org alone goes; the listed one stays.
    EXPECT_EQ(withoutExample, firstLineEnd + file.substr(file.find('\n', firstLineEnd.size()) + 1));
    EXPECT_EQ(WithoutKnownHost(file, "files.example.net", 22), file);
}

// tests/data/remote/split-paths.txt
TEST(SplitFTPPath, CutsAtTheLastSlashAndTheLastDot) {
    for (const auto& row : testing::DataTable("remote/split-paths.txt")) {
        const FTPPathParts parts = SplitFTPPath(row.at(0));
        EXPECT_EQ(parts.folder, row.at(1)) << row.at(0);
        EXPECT_EQ(parts.name, row.at(2)) << row.at(0);
        EXPECT_EQ(parts.extension, row.at(3)) << row.at(0);
    }
}

TEST(FolderOfAndGetExtension, LookBackwardsForTheirSeparator) {
    EXPECT_EQ(FolderOf("C:\\docs\\page.html"), "C:\\docs\\");
    EXPECT_EQ(FolderOf("page.html"), "");
    EXPECT_EQ(GetExtension("/a.b/page.HTML"), "HTML");
    EXPECT_EQ(GetExtension("readme"), "");
    EXPECT_EQ(GetExtension("ends."), "");
}

// tests/data/remote/resolved-paths.txt
TEST(priInterpretFTPRelativePathName, ResolvesAgainstTheBaseFolder) {
    for (const auto& row : testing::DataTable("remote/resolved-paths.txt")) {
        testing::FakeDialogs dialogs;
        EXPECT_EQ(priInterpretFTPRelativePathName(row.at(0), row.at(1), dialogs), row.at(2))
            << row.at(1);
        EXPECT_TRUE(dialogs.messages.empty()) << row.at(1);
    }
}

TEST(priInterpretFTPRelativePathName, BlankGivesNothingAndClimbingTooFarIsReported) {
    testing::FakeDialogs dialogs;
    EXPECT_EQ(priInterpretFTPRelativePathName("/www/site/index.html", "   ", dialogs), "");
    EXPECT_TRUE(dialogs.messages.empty());

    EXPECT_EQ(priInterpretFTPRelativePathName("/a/c.html", "..\\..\\x.html", dialogs), "");
    EXPECT_EQ(dialogs.MessageTexts(),
              std::vector<std::string>{"Relative Path Can't be applied to this base path.\r\n"
                                       "Relative Path: ../../x.html\r\n"
                                       "Base Path: /a/"});

    EXPECT_EQ(priInterpretFTPRelativePathName("c.html", "../x.html", dialogs), "");
    EXPECT_EQ(dialogs.messages.size(), 2u);
}

// tests/data/remote/relative-paths.txt
TEST(FTPCreateRelativePathName, BuildsTheReferenceFromTheBaseFolder) {
    for (const auto& row : testing::DataTable("remote/relative-paths.txt")) {
        EXPECT_EQ(FTPCreateRelativePathName(row.at(0), row.at(1)), row.at(2)) << row.at(1);
    }
}

TEST(IsEncryptedPrivateKey, AnOpenSshKeyByItsCipherAPemKeyByItsMark) {
    const auto openSsh = [](const std::string& base64) {
        return "-----BEGIN OPENSSH PRIVATE KEY-----\n" + base64 +
               "\n-----END OPENSSH PRIVATE KEY-----\n";
    };
    // The magic, then the cipher "none" or "aes256-ctr", then the key derivation "none".
    EXPECT_FALSE(
        IsEncryptedPrivateKey(openSsh("b3BlbnNzaC1rZXktdjEAAAAABG5v\nbmUAAAAEbm9uZQAAAAA=")));
    EXPECT_TRUE(
        IsEncryptedPrivateKey(openSsh("b3BlbnNzaC1rZXktdjEAAAAACmFlczI1Ni1jdHIAAAAEbm9uZQAAAAA=")));
    EXPECT_FALSE(IsEncryptedPrivateKey(openSsh("bm90IGEga2V5")));  // "not a key"
    EXPECT_TRUE(IsEncryptedPrivateKey("-----BEGIN RSA PRIVATE KEY-----\nProc-Type: 4,ENCRYPTED\n"));
    EXPECT_FALSE(IsEncryptedPrivateKey("-----BEGIN RSA PRIVATE KEY-----\nMIIEow==\n"));
}

}  // namespace
}  // namespace htmlsim
