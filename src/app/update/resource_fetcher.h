// Fetches files from the resource server into the writable folder, and knows which local files are current.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/update/manifest.h"

namespace pf {
struct ArchiveLimits;
class FileSystem;
class Http;
}  // namespace pf

namespace fw {

class ManifestsAhead;

class ResourceFetcher {
public:
    using Done = std::function<void(bool fetched)>;
    using Progress = std::function<void(size_t fetched, size_t total)>;

    ResourceFetcher(const pf::FileSystem& files, pf::Http& http, std::string resourceUrl);
    /// Drops the fetches in progress together with their callbacks.
    ~ResourceFetcher();

    /// Takes the server's manifest, and reads the client's and the manager's own settings. The client's manifest is
    /// taken from `ahead` when it parsed the same text.
    void init(std::string clientManifestName, Manifest serverManifest, ManifestsAhead* ahead = nullptr);
    /// Registers the digest that a fetched file must have.
    void addServerFileVersion(const std::string& name, const std::string& digest) { _server[name] = digest; }
    const Manifest& getClientVersion() const { return _client; }

    /// Whether the server lists the file and the local copy is that file.
    bool checkFile(const std::string& name);
    /// The files that the client manifest holds with the server's digest, so that only their presence is in doubt,
    /// in the order of the server's manifest.
    std::vector<std::string> recordedFiles() const;
    /// Leaves looking for these files until the game has started, since they are there unless someone deleted them.
    void deferPresenceChecks(std::vector<std::string> names);
    /// After the game has started: looks for a share of the deferred files, and once all are seen fetches those that
    /// are missing. True when nothing is left to do.
    bool pollWaitList();
    /// Fetches one file; an archive at the top level is also unpacked. The old file stays unless the new one is whole.
    void getResource(const std::string& name, Done done);
    /// Fetches the files a few at a time, and gives up at the first that keeps failing.
    void download(const std::vector<std::string>& names, Progress progress, Done done);
    void removeFile(const std::string& name);
    void saveClientVersion();

private:
    struct Download {
        std::deque<std::string> waiting;
        size_t fetched = 0;
        size_t total = 0;
        Progress progress;
        Done done;
    };

    void readSettings();
    /// Forgets that the files which failed to load were current, and drops the damaged copies.
    void takeSetAsideFiles();
    void markUnsure(const std::vector<std::string>& names);
    void fetch(const std::string& name, int triesLeft, Done done);
    /// Fetches a small file into memory, once.
    void fetchSmall(const std::string& name, Done done);
    /// A new file name in the folder of drafts, or nothing when there is no such folder.
    std::string newDraft();
    /// Checks the fetched file, unpacks it if it is an archive, and moves it into place.
    void store(const std::string& name, const std::string& draft);
    /// Checks a fetched small file, and writes it unless the copy in place holds the same bytes.
    void storeBytes(const std::string& name, const std::string& bytes);
    /// Unpacks each file to a draft, and moves them into place only once all have come out whole.
    void unpack(const std::string& archiveFile, const pf::ArchiveLimits& limits);
    /// Throws when the file cannot be written, or only through a link.
    void place(const std::string& draft, const std::string& name);
    /// What `exists` of the file system answers, but without looking where the file's top folder is missing.
    bool isPresent(const std::string& name);
    const std::vector<std::string>& searchPathsHolding(std::string_view topFolder);
    void downloadNext();
    void onDownloaded(bool fetched);

    const pf::FileSystem& _files;
    pf::Http& _http;
    std::string _resourceUrl;
    std::string _clientManifestName;
    Manifest _server;
    Manifest _client;
    bool _clientChanged = false;
    int _connections = 4;
    int _tries = 3;
    Download _download;
    std::vector<std::string> _unchecked;
    size_t _checkedCount = 0;
    std::vector<std::string> _missing;
    /// The search paths that hold each top folder; forgotten whenever a file is written or deleted.
    std::map<std::string, std::vector<std::string>, std::less<>> _folders;
    std::string _path;
    int _drafts = 0;
};

}  // namespace fw
