#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "CliCommand.h"
#include "CliSession.h"
#include "ProgramParts.h"
#include "Version.h"

namespace htmlsim::cli {

std::vector<CliCommand>& CliCommands() {
    static std::vector<CliCommand> commands;
    return commands;
}

namespace {

void PrintUsage(std::ostream& out) {
    auto commands = CliCommands();
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand& a, const CliCommand& b) { return a.name < b.name; });
    out << "usage: htmlsim-cli [--accept-new-host] COMMAND [ARGUMENTS]\n"
           "       htmlsim-cli --version\n\n"
           "PATH may be a remote address: sftp://, ftpes:// (FTP with explicit TLS), ftps://\n"
           "(implicit TLS) or ftp://user:password@host:port/path/page.html. A server met for\n"
           "the first time is refused unless --accept-new-host is given.\n\ncommands:\n";
    for (const auto& command : commands) {
        out << "  " << command.name << ' ' << command.usage << "\n      " << command.summary
            << '\n';
    }
}

}  // namespace
}  // namespace htmlsim::cli

int main(int argc, char** argv) {
    using namespace htmlsim::cli;
    StartProgram(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    const auto accept = std::find(args.begin(), args.end(), "--accept-new-host");
    if (accept != args.end()) {
        AcceptNewHosts() = true;
        args.erase(accept);
    }
    if (args.empty()) {
        HandOverToFullProgram();  // the usage names every command
        PrintUsage(std::cerr);
        return kExitUsage;
    }
    if (args[0] == "--version") {
        std::cout << "htmlsim-cli " << htmlsim::kVersion << '\n';
        return kExitSuccess;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        HandOverToFullProgram();
        PrintUsage(std::cout);
        return kExitSuccess;
    }
    for (const auto& command : CliCommands()) {
        if (command.name == args[0]) {
            try {
                return command.run(std::vector<std::string>(args.begin() + 1, args.end()));
            } catch (const UsageError&) {
                std::cerr << "usage: htmlsim-cli " << command.name << ' ' << command.usage << '\n';
                return kExitUsage;
            }
        }
    }
    HandOverToFullProgram();  // a command that needs Qt
    std::cerr << "htmlsim-cli: unknown command '" << args[0] << "'\n";
    PrintUsage(std::cerr);
    return kExitUsage;
}
