// A resource server for tests: a pack that tools/publish publishes and a web server serves on loopback. The server
// serves the folder as Python's plain one does, and may be told to lie about some names.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/file_system.h"

namespace test {

/// Starts a program, found by its path or on PATH, with its output going to a descriptor, its input read from another
/// if one is given, and its errors nowhere. It ends with this process at the latest.
pid_t startProgram(std::vector<std::string> words, int output, int input = -1);

class ResourceSite {
public:
    ResourceSite();
    ~ResourceSite();

    /// From now on the site answers for that name with a length of its own and bytes of its own, as a hostile server
    /// would; without `claims` it names no length.
    void lie(const std::string& name, std::optional<std::uint64_t> claims, std::uint64_t sends) const;

    /// Puts a file into the pack; clients see it after publish().
    void put(const std::string& name, const std::string& bytes) const;
    /// A file of that many zero bytes, which takes no room in the pack.
    void putZeros(const std::string& name, std::uint64_t bytes) const;
    void drop(const std::string& name) const;
    /// Puts a whole folder into the pack, such as the client's own.
    void putFolder(const std::string& folder) const;
    void publish() const;

    const std::string& url() const { return _url; }
    /// The most requests that the server has served at once.
    int mostAtOnce() const;
    /// The published folder, for tests that damage it. Ends in a slash.
    std::string folder() const { return _root.path() + "site/"; }

private:
    std::string liesFile() const { return _root.path() + "lies.json"; }

    pf::TemporaryFolder _root;
    pid_t _server = 0;
    std::string _url;
};

}  // namespace test
