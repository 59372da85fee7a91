#pragma once

#include <optional>
#include <string>

#include "remote/FtpDialogs.h"

namespace htmlsim {

// A document named by an address scheme://user:password@host:port/path/page.html, the scheme
// one of sftp, ftpes (FTP with explicit TLS), ftps (implicit TLS) and ftp.
struct FtpAddress {
    FtpConnectionDetails details;
    // Absolute and "/" separated; "~/..." when the address said "/~/...": inside the user's
    // home folder.
    std::string path;
};

// Whether the text is meant as a remote address (it starts with one of the schemes, in any
// case).
bool IsFtpAddress(const std::string& text);

// The connection and path of a remote address; user and password may be percent-encoded
// ("%40" for "@"). The port defaults to the scheme's. Nothing when the text is no well-formed
// address.
std::optional<FtpAddress> ParseFtpAddress(const std::string& text);

// The address of a remote document without its password, as recent documents keep it.
std::string AddressWithoutPassword(const FtpConnectionDetails& details, const std::string& path);
// The scheme of a protocol: "sftp", "ftpes", "ftps" or "ftp".
const char* SchemeOf(RemoteProtocol protocol);

}  // namespace htmlsim
