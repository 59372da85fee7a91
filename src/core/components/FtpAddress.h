#pragma once

#include <optional>
#include <string>

#include "components/FtpDialogs.h"

namespace htmlsim {

// A document named by an address ftp://user:password@host:port/path/page.html.
struct FtpAddress {
    FtpConnectionDetails details;
    std::string path;  // absolute, "/" separated
};

// Whether the text is meant as an FTP address (it starts with "ftp://", in any case).
bool IsFtpAddress(const std::string& text);

// The connection and path of an FTP address; user and password may be percent-encoded
// ("%40" for "@"). Nothing when the text is no well-formed FTP address.
std::optional<FtpAddress> ParseFtpAddress(const std::string& text);

}  // namespace htmlsim
