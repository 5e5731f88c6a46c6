// A resource server for tests: a pack that tools/publish publishes and an ordinary web server serves on loopback.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/io/file_system.h"

namespace test {

/// Starts a program, found by its path or on PATH, with its output going to a descriptor and its errors nowhere. It
/// ends with this process at the latest.
pid_t startProgram(std::vector<std::string> words, int output);

class ResourceSite {
public:
    ResourceSite();
    ~ResourceSite();

    /// Puts a file into the pack; clients see it after publish().
    void put(const std::string& name, const std::string& bytes) const;
    void drop(const std::string& name) const;
    /// Puts a whole folder into the pack, such as the client's own.
    void putFolder(const std::string& folder) const;
    void publish() const;

    const std::string& url() const { return _url; }
    /// The published folder, for tests that damage it. Ends in a slash.
    std::string folder() const { return _root.path() + "site/"; }

private:
    pf::TemporaryFolder _root;
    pid_t _server = 0;
    std::string _url;
};

}  // namespace test
