#include <gtest/gtest.h>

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

TEST(FtpAddress, ReadsUserPasswordHostPortAndPathAndRefusesTheRest) {
    const auto full = ParseFtpAddress("ftp://ann:s%3Acret@pw@example.org:2121/www/my%20page.html");
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->details.user, "ann");
    EXPECT_EQ(full->details.password, "s:cret@pw");
    EXPECT_EQ(full->details.port, 2121);
    EXPECT_EQ(full->path, "/www/my page.html");

    const auto bare = ParseFtpAddress("FTP://example.org");
    ASSERT_TRUE(bare.has_value());
    EXPECT_EQ(bare->details.user, "anonymous");
    EXPECT_EQ(bare->path, "/");

    EXPECT_EQ(ParseFtpAddress("ftp://u:p@[::1]:21/a.html").value().details.host, "::1");

    EXPECT_FALSE(IsFtpAddress("/home/ann/page.html"));
    EXPECT_FALSE(IsFtpAddress("ftp:/x"));
    for (const char* refused : {"http://example.org/a.html", "ftp://u:p@example.org:99999/a.html",
                                "ftp://u:p@/a.html", "ftp://u:%zz@example.org/a.html"}) {
        EXPECT_FALSE(ParseFtpAddress(refused)) << refused;
    }
}

TEST(FtpAddress, SchemesChooseTheProtocolAndItsPortAndTildeMeansHome) {
    struct Case {
        const char* address;
        RemoteProtocol protocol;
        int port;
        const char* path;
    };
    const Case cases[] = {
        {"sftp://ann@example.org/~/site/a.html", RemoteProtocol::Sftp, 22, "~/site/a.html"},
        {"SFTP://ann@example.org:2222/srv/a.html", RemoteProtocol::Sftp, 2222, "/srv/a.html"},
        {"ftpes://ann:pw@example.org/a.html", RemoteProtocol::FtpExplicitTls, 21, "/a.html"},
        {"ftps://ann:pw@example.org/a.html", RemoteProtocol::FtpImplicitTls, 990, "/a.html"},
        {"ftp://example.org/~", RemoteProtocol::Ftp, 21, "~"},
        {"ftp://example.org/~x/a.html", RemoteProtocol::Ftp, 21, "/~x/a.html"},
    };
    for (const Case& c : cases) {
        const auto address = ParseFtpAddress(c.address);
        ASSERT_TRUE(address.has_value()) << c.address;
        EXPECT_EQ(address->details.protocol, c.protocol) << c.address;
        EXPECT_EQ(address->details.port, c.port) << c.address;
        EXPECT_EQ(address->path, c.path) << c.address;
    }
    EXPECT_EQ(ParseFtpAddress("sftp://example.org/a.html")->details.user, "");
    EXPECT_FALSE(IsFtpAddress("scp://example.org/a.html"));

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

TEST(FtpListing, MachineListingKeepsNamesWithSpacesAndSkipsNavigation) {
    const std::string listing =
        "type=cdir;perm=elcmp;modify=20260101120000; .\r\n"
        "type=pdir;perm=elcmp; ..\r\n"
        "type=dir;size=4096;modify=20260101120000;perm=el; img\r\n"
        "type=file;size=120;modify=20260101120000;perm=r; my page.html\r\n"
        "Type=File;Size=3; x;y.txt\r\n";
    const auto entries = ParseMachineListing(listing);
    const std::vector<RemoteEntry> expected{
        {"img", true}, {"my page.html", false}, {"x;y.txt", false}};
    EXPECT_EQ(entries, expected);
}

TEST(FtpListing, UnixListingReadsTypeAndName) {
    const std::string listing =
        "total 12\r\n"
        "drwxr-xr-x   2 owner    group        4096 Jan 01 12:00 img\r\n"
        "-rw-r--r--   1 owner    group         120 Jan 01  2025 my page.html\r\n"
        "lrwxrwxrwx   1 owner    group           9 Jan 01 12:00 latest -> page.html\r\n"
        "drwxr-xr-x   2 owner    group        4096 Jan 01 12:00 ..\r\n";
    const auto entries = ParseUnixListing(listing);
    const std::vector<RemoteEntry> expected{
        {"img", true}, {"my page.html", false}, {"latest", false}};
    EXPECT_EQ(entries, expected);
}

// The keys of tests/data/ssh/known_hosts, made with ssh-keygen; "example.org" is hashed there.
constexpr const char* kExampleKey =
    "AAAAC3NzaC1lZDI1NTE5AAAAIE66jDf5LS9mL7/42hKqdwz+rEPKlQUSmpmMQw/pYN2Y";
constexpr const char* kAuthorityKey =
    "AAAAC3NzaC1lZDI1NTE5AAAAIDZXo11LcQ2dCgt7xbv3fwflATalDXF16DYS1nKx72Ly";
constexpr const char* kRevokedKey =
    "AAAAC3NzaC1lZDI1NTE5AAAAIFWkKfROavskX1av4gqsala0EpVqP16jtjtHkjTSMH21";
// A key of the same type that the file does not hold.
constexpr const char* kOtherKey =
    "AAAAC3NzaC1lZDI1NTE5AAAAILkxY43+iTuCVbIIvH3OilZLAyBT/5EW/RcJT+LBpmcV";

std::string Blob(const char* base64) {
    return Base64Decode(base64).value();
}

std::string KnownHostsFile() {
    return testing::ReadFileBytes(std::string(HTMLSIM_TEST_DATA) + "/ssh/known_hosts");
}

TEST(KnownHosts, HashedListedRevokedAndAuthorityLinesAreReadAsOpenSshReadsThem) {
    const std::string file = KnownHostsFile();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(CheckHostKey(file, "example.org", 22, Blob(kExampleKey)), HostKeyStatus::Known);
    EXPECT_EQ(CheckHostKey(file, "EXAMPLE.org", 22, Blob(kExampleKey)), HostKeyStatus::Unknown)
        << "a hashed name is compared as typed";
    EXPECT_EQ(CheckHostKey(file, "files.example.net", 22, Blob(kExampleKey)), HostKeyStatus::Known);
    EXPECT_EQ(CheckHostKey(file, "192.0.2.7", 22, Blob(kExampleKey)), HostKeyStatus::Known);
    EXPECT_EQ(CheckHostKey(file, "example.org", 22, Blob(kOtherKey)), HostKeyStatus::Changed);
    EXPECT_EQ(CheckHostKey(file, "example.org", 2222, Blob(kExampleKey)), HostKeyStatus::Unknown);
    EXPECT_EQ(CheckHostKey(file, "files.example.net", 22, Blob(kRevokedKey)),
              HostKeyStatus::Revoked);
    // An authority signs host certificates; it does not vouch for a plain key.
    EXPECT_EQ(CheckHostKey(file, "www.example.org", 22, Blob(kAuthorityKey)),
              HostKeyStatus::Unknown);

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

struct SplitCase {
    const char* full;
    const char* folder;
    const char* name;
    const char* extension;
};

struct PathCase {
    const char* base;
    const char* path;
    const char* result;
};

TEST(SplitFTPPath, CutsAtTheLastSlashAndTheLastDot) {
    const SplitCase cases[] = {
        {"/www/site/index.html", "/www/site/", "index", "html"},
        {"readme", "", "readme", ""},
        {"/a/b.tar.gz", "/a/", "b.tar", "gz"},
        {"/a/ b ", "/a/", "b", ""},           // no dot: spaces trimmed
        {"/a/ b .txt", "/a/", " b ", "txt"},  // with a dot: kept
        {"/a/.htaccess", "/a/", "", "htaccess"},
        {"/a/", "/a/", "", ""},
        {"", "", "", ""},
    };
    for (const SplitCase& c : cases) {
        const FTPPathParts parts = SplitFTPPath(c.full);
        EXPECT_EQ(parts.folder, c.folder) << c.full;
        EXPECT_EQ(parts.name, c.name) << c.full;
        EXPECT_EQ(parts.extension, c.extension) << c.full;
    }
}

TEST(FolderOfAndGetExtension, LookBackwardsForTheirSeparator) {
    EXPECT_EQ(FolderOf("C:\\docs\\page.html"), "C:\\docs\\");
    EXPECT_EQ(FolderOf("page.html"), "");
    EXPECT_EQ(GetExtension("/a.b/page.HTML"), "HTML");
    EXPECT_EQ(GetExtension("readme"), "");
    EXPECT_EQ(GetExtension("ends."), "");
}

TEST(priInterpretFTPRelativePathName, ResolvesAgainstTheBaseFolder) {
    const PathCase cases[] = {
        {"/www/site/index.html", "./img/a.jpg", "/www/site/img/a.jpg"},
        {"/www/site/index.html", "../img/a.jpg", "/www/img/a.jpg"},
        {"/www/site/index.html", "..\\img\\a.jpg", "/www/img/a.jpg"},
        {"/www/site/index.html", "img/", "/www/site/img/"},
        {"/www/site/index.html", "/WWW/Site/p.html", "/WWW/Site/p.html"},
        // A step back in the middle climbs from where it stands.
        {"/www/site/index.html", "x/../y/z.html", "/www/site/y/z.html"},
        {"/www/site/index.html", "..//img/a.jpg", "/www/img/a.jpg"},
        {"index.html", "./a.jpg", "/a.jpg"},
    };
    for (const PathCase& c : cases) {
        testing::FakeDialogs dialogs;
        EXPECT_EQ(priInterpretFTPRelativePathName(c.base, c.path, dialogs), c.result) << c.path;
        EXPECT_TRUE(dialogs.messages.empty()) << c.path;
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

TEST(FTPCreateRelativePathName, BuildsTheReferenceFromTheBaseFolder) {
    const PathCase cases[] = {
        {"/www/site/index.html", "/www/site/img/a.jpg", "./img/a.jpg"},
        {"/www/site/index.html", "/www/other/b.html", "../other/b.html"},
        {"/www/site/index.html", "/WWW/Site/x.gif", "./x.gif"},
        {"/www/site/index.html", "/elsewhere/y.gif", "../../elsewhere/y.gif"},
        {"/www/site/index.html", "/www/sitemap/y.gif", "../sitemap/y.gif"},
        {"/www/site/index.html", "/www/site/a/b/Readme", "./a/b/Readme"},
        {"", "/x/y.png", ""},
        {"/index.html", "", ""},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(FTPCreateRelativePathName(c.base, c.path), c.result) << c.path;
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
