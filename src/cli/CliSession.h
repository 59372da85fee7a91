#pragma once

#include <memory>
#include <string>

#include "CliDialogs.h"
#include "ProgramParts.h"
#include "session/Session.h"

namespace htmlsim::cli {

// The editor's session without a window, answering through CliDialogs.
class CliSession {
  public:
    CliSession();

    Session& Get() { return mSession; }
    CliDialogs& Dialogs() { return mDialogs; }

    // The document a command-line argument names: a local path made absolute, or the remote
    // path of an address such as sftp://user:password@host:port/path, after connecting to its
    // server and entering FTP mode in the path's folder. "" (with a message) when that fails.
    std::string DocumentPath(const std::string& argument);
    bool DocumentExists(const std::string& path);

    // Opens an existing document; false (with a message) when there is none at that path.
    bool OpenExisting(const std::string& path);

    // 0 when no message was printed, else 1: every message of a command tells of a failure.
    int ExitStatus() const;

  private:
    CliDialogs mDialogs;
    Session mSession;
    std::unique_ptr<RemoteDocuments> mRemote;
};

// Whether servers met for the first time are trusted (--accept-new-host).
bool& AcceptNewHosts();

// The path an argument names, made absolute.
std::string AbsolutePath(const std::string& argument);

}  // namespace htmlsim::cli
