#include "remote/FtpAddress.h"

#include <gtest/gtest.h>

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

    const auto ipv6 = ParseFtpAddress("ftp://u:p@[::1]:21/a.html");
    ASSERT_TRUE(ipv6.has_value());
    EXPECT_EQ(ipv6->details.host, "::1");

    EXPECT_FALSE(IsFtpAddress("/home/ann/page.html"));
    EXPECT_FALSE(IsFtpAddress("ftp:/x"));
    EXPECT_FALSE(ParseFtpAddress("http://example.org/a.html"));
    EXPECT_FALSE(ParseFtpAddress("ftp://u:p@example.org:99999/a.html"));
    EXPECT_FALSE(ParseFtpAddress("ftp://u:p@/a.html"));
    EXPECT_FALSE(ParseFtpAddress("ftp://u:%zz@example.org/a.html"));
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

}  // namespace
}  // namespace htmlsim
