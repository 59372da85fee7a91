#include "components/FtpAddress.h"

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

}  // namespace
}  // namespace htmlsim
