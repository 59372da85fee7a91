#pragma once

#include <string>
#include <string_view>

namespace htmlsim {

// A remote address ("scheme://user:password@host:port/path") as it may be kept on disk: any
// password is dropped, the user name stays so a reconnection can propose it.
std::string AddressWithoutPassword(std::string_view address);

// The parts a reconnection proposes; empty where the address has none.
struct RemoteServer {
    std::string host;
    std::string user;
};
RemoteServer ServerOfAddress(std::string_view address);

}  // namespace htmlsim
