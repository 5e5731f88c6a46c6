#include "app/update/resource_fetcher.h"

#include "app/update/manifests_ahead.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/io/archive.h"
#include "platform/io/digest.h"
#include "platform/io/file_system.h"
#include "platform/io/first_sound.h"
#include "platform/io/http.h"
#include "platform/io/own_folders.h"

namespace fw {
namespace {

constexpr auto SETTINGS_FILE = "src/resourcemanager";
/// Bodies are written here as they come, then moved into place once whole and checked.
constexpr auto DRAFTS = "downloads/";
/// The server's settings may ask for fewer transfers at once, never for more.
constexpr int MOST_CONNECTIONS = 4;
constexpr std::uint64_t KB = 1024;
constexpr std::uint64_t MB = KB * KB;
/// In the client manifest: the file is ours, but an interrupted update may have left either version of it.
constexpr auto UNSURE = "00000000000000000000000000000000";
/// About a millisecond of looking at each frame, which finds every file of the pack within half a second.
constexpr size_t CHECKS_PER_POLL = 200;

bool isTopLevelArchive(const std::string& name) {
    return name.ends_with(".zip") && name.find('/') == name.npos;
}

/// What a file of the update can be, by its kind: a longer body is refused, and an archive that holds more than its
/// kind can need is refused whole. The game's own archives together hold fewer files than the pack.
struct FileKind {
    std::string_view name;  ///< empty for any other
    std::uint64_t mostBytes;
    pf::ArchiveLimits unpacked;
    /// Fetched into memory, and written only when it differs from the copy in place: every launch fetches it.
    bool small = false;
};
constexpr FileKind KINDS[] = {
    {"src/server_version_md5", 4 * KB, {}, true},
    {"server_version.zip", 16 * MB, {.mostEntries = 4, .mostBytes = 64 * MB}},  // the manifest and its control table
    {"resourcemanager.zip", 1 * MB, {.mostEntries = 4, .mostBytes = 4 * MB}},
    {"updateui.zip", 32 * MB, {.mostEntries = 256, .mostBytes = 64 * MB}},
};
constexpr FileKind GAME_ARCHIVE = {{}, 256 * MB, {.mostEntries = 4096, .mostBytes = 512 * MB}};
constexpr FileKind PLAIN_FILE = {{}, 64 * MB, {}};

const FileKind& kindOf(const std::string& name) {
    for (const FileKind& kind : KINDS) {
        if (kind.name == name) return kind;
    }
    return isTopLevelArchive(name) ? GAME_ARCHIVE : PLAIN_FILE;
}

/// Whether the name passes, inside the writable folder, through a link, which could lead a write or a delete outside.
bool passesThroughLink(const pf::FileSystem& files, const std::string& name) {
    return pf::passesThroughLink(files.writablePath(), name);
}

/// Whether the name is, or lies in, a folder that the client keeps for itself, which no update may fill.
bool isClientsOwn(std::string_view name) {
    return std::ranges::any_of(std::array{std::string_view(DRAFTS), std::string_view(pf::SET_ASIDE_FOLDER)},
                               [&](std::string_view folder) {
                                   return name.starts_with(folder) || name == folder.substr(0, folder.size() - 1);
                               });
}

/// Removes what the folder holds, if it exists. The folder stays for the next download: removing and making it again at
/// every launch costs more than the rest of a check that finds nothing to fetch.
void empty(const std::string& folder) {
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::error_code ignored;
        std::filesystem::remove_all(entry->path(), ignored);
    }
}

}  // namespace

ResourceFetcher::ResourceFetcher(const pf::FileSystem& files, pf::Http& http, std::string resourceUrl)
    : _files(files), _http(http), _resourceUrl(std::move(resourceUrl)) {
    if (!_resourceUrl.ends_with('/')) _resourceUrl += '/';
    // What a killed update left half fetched.
    if (!passesThroughLink(_files, DRAFTS)) empty(_files.writablePath() + DRAFTS);
}

ResourceFetcher::~ResourceFetcher() {
    _http.cancelAll();
}

void ResourceFetcher::init(std::string clientManifestName, Manifest serverManifest, ManifestsAhead* ahead) {
    saveClientVersion();
    _clientManifestName = std::move(clientManifestName);
    _server = std::move(serverManifest);
    // Without a readable client manifest, checkFile goes by the files themselves.
    _client.clear();
    if (const auto text = _files.read(_clientManifestName)) {
        pf::guarded(_clientManifestName,
                    [&] { _client = ahead ? ahead->parse(_clientManifestName, *text) : parseManifest(*text); });
    }
    pf::guarded(SETTINGS_FILE, [&] { readSettings(); });
    takeSetAsideFiles();
}

void ResourceFetcher::takeSetAsideFiles() {
    namespace fs = std::filesystem;
    const std::string folder = _files.writablePath() + pf::SET_ASIDE_FOLDER;
    // Whatever else stands there, a file or a link, goes: it holds nothing that was set aside.
    if (!pf::makeOwnFolder(_files.writablePath(), pf::SET_ASIDE_FOLDER)) return;
    std::vector<std::string> names;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::end(entry); entry.increment(error)) {
        const std::string name = entry->path().lexically_relative(folder).generic_string();
        if (entry->is_regular_file(error) && (_client.contains(name) || _server.contains(name))) names.push_back(name);
    }
    // A file that failed to load is fetched again, as one that a killed update left unsure.
    if (!names.empty()) markUnsure(names);
    fs::remove_all(folder, error);
}

void ResourceFetcher::readSettings() {
    const auto settings = nlohmann::json::parse(_files.read(SETTINGS_FILE).value_or("{}"));
    _connections = std::clamp(settings.value("connections", _connections), 1, MOST_CONNECTIONS);
    _tries = std::clamp(settings.value("tries", _tries), 1, 10);
}

bool ResourceFetcher::checkFile(const std::string& name) {
    const auto listed = _server.find(name);
    if (listed == _server.end()) return false;
    const auto known = _client.find(name);
    if (known != _client.end() && known->second == listed->second) return isPresent(name);

    // Read a block at a time, since the file may be large.
    const auto path = _files.find(name);
    if (!path || pf::md5OfFile(*path) != listed->second) return false;
    _client[name] = listed->second;
    _clientChanged = true;
    return true;
}

std::vector<std::string> ResourceFetcher::recordedFiles() const {
    std::vector<std::string> names;
    auto known = _client.begin();  // Both are in the order of their paths, so one walk finds each.
    for (const auto& [name, digest] : _server) {
        while (known != _client.end() && known->first < name) ++known;
        if (known != _client.end() && known->first == name && known->second == digest) names.push_back(name);
    }
    return names;
}

void ResourceFetcher::deferPresenceChecks(std::vector<std::string> names) {
    _unchecked = std::move(names);
    _checkedCount = 0;
}

bool ResourceFetcher::pollWaitList() {
    const size_t end = std::min(_unchecked.size(), _checkedCount + CHECKS_PER_POLL);
    for (; _checkedCount < end; ++_checkedCount) {
        if (!checkFile(_unchecked[_checkedCount])) _missing.push_back(_unchecked[_checkedCount]);
    }
    if (_checkedCount < _unchecked.size()) return false;
    if (!_missing.empty() && !_download.done) {
        pf::log("update", fmt::format("fetching {} missing files again", _missing.size()));
        download(
            std::exchange(_missing, {}), [](size_t, size_t) {},
            [](bool whole) {
                if (!whole) pf::log("update", "the missing files could not all be fetched");
            });
    }
    return _missing.empty() && !_download.done;
}

void ResourceFetcher::getResource(const std::string& name, Done done) {
    if (_client.contains(name)) markUnsure({name});
    kindOf(name).small ? fetchSmall(name, std::move(done)) : fetch(name, 1, std::move(done));
}

void ResourceFetcher::download(const std::vector<std::string>& names, Progress progress, Done done) {
    markUnsure(names);
    _download = {{names.begin(), names.end()}, 0, names.size(), std::move(progress), std::move(done)};
    if (names.empty()) return _download.done(true);
    for (int i = 0; i < _connections; ++i) downloadNext();
}

void ResourceFetcher::removeFile(const std::string& name) {
    if (passesThroughLink(_files, name) || !_files.remove(name)) return pf::report("cannot delete " + name);
    _folders.clear();
    _client.erase(name);
    _clientChanged = true;
}

void ResourceFetcher::saveClientVersion() {
    if (!std::exchange(_clientChanged, false) || _clientManifestName.empty()) return;
    if (!_files.write(_clientManifestName, formatManifest(_client))) pf::report("cannot write " + _clientManifestName);
}

void ResourceFetcher::markUnsure(const std::vector<std::string>& names) {
    for (const auto& name : names) _client[name] = UNSURE;
    _clientChanged = true;
    saveClientVersion();
}

void ResourceFetcher::fetch(const std::string& name, int triesLeft, Done done) {
    const std::string draft = newDraft();
    const auto failed = [=, this](const std::string& why) {
        pf::log("update", name + ": " + why);
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        triesLeft > 1 ? fetch(name, triesLeft - 1, done) : done(false);
    };
    // A draft that cannot be written now would not be on another try either.
    const auto cannotStart = [&](const std::string& why) {
        pf::log("update", name + ": " + why);
        done(false);
    };
    if (draft.empty()) return cannotStart("there is no room for its download");
    const auto stored = [=, this](const pf::HttpResponse& response) {
        try {
            if (!response.ok) throw pf::Error(response.failure);
            store(name, draft);
        } catch (const pf::Error& failure) {
            return failed(failure.what());
        }
        done(true);
    };
    try {
        _http.get(_resourceUrl + pf::escapeUrlPath(name), {kindOf(name).mostBytes, draft}, stored);
    } catch (const pf::Error& failure) {
        cannotStart(failure.what());
    }
}

void ResourceFetcher::fetchSmall(const std::string& name, Done done) {
    const auto failed = [=](const std::string& why) {
        pf::log("update", name + ": " + why);
        done(false);
    };
    const auto stored = [=, this](const pf::HttpResponse& response) {
        try {
            if (!response.ok) throw pf::Error(response.failure);
            storeBytes(name, response.body);
        } catch (const pf::Error& failure) {
            return failed(failure.what());
        }
        done(true);
    };
    try {
        _http.get(_resourceUrl + pf::escapeUrlPath(name), {kindOf(name).mostBytes}, stored);
    } catch (const pf::Error& failure) {
        failed(failure.what());
    }
}

std::string ResourceFetcher::newDraft() {
    if (!pf::makeOwnFolder(_files.writablePath(), DRAFTS)) return {};
    return _files.writablePath() + DRAFTS + std::to_string(++_drafts);
}

void ResourceFetcher::store(const std::string& name, const std::string& draft) {
    const auto listed = _server.find(name);
    if (listed != _server.end() && pf::md5OfFile(draft) != listed->second) {
        throw pf::Error("its digest does not match");
    }
    // The archive itself is written last, so that it counts as current only once all of it is unpacked.
    if (isTopLevelArchive(name)) unpack(draft, kindOf(name).unpacked);
    place(draft, name);
    if (listed == _server.end() || _clientManifestName.empty()) return;
    _client[name] = listed->second;
    _clientChanged = true;
}

void ResourceFetcher::storeBytes(const std::string& name, const std::string& bytes) {
    const auto listed = _server.find(name);
    if (listed != _server.end() && pf::md5(bytes) != listed->second) throw pf::Error("its digest does not match");
    if (_files.readWritten(name) != bytes) {
        const std::string draft = newDraft();
        if (draft.empty() || !pf::writeFileAtomically(draft, bytes)) throw pf::Error("cannot write " + name);
        place(draft, name);
    }
    if (listed == _server.end() || _clientManifestName.empty()) return;
    _client[name] = listed->second;
    _clientChanged = true;
}

void ResourceFetcher::unpack(const std::string& archiveFile, const pf::ArchiveLimits& limits) {
    pf::Archive archive = pf::Archive::openFile(archiveFile, limits);
    for (const std::string& name : archive.names()) {
        if (passesThroughLink(_files, name)) throw pf::Error("refused to write " + name + " through a link");
    }
    std::vector<std::string> drafts;
    const auto dropDrafts = [&] {
        std::error_code ignored;
        for (const std::string& draft : drafts) std::filesystem::remove(draft, ignored);
    };
    try {
        for (std::size_t file = 0; file < archive.names().size(); ++file) {
            drafts.push_back(newDraft());
            const std::unique_ptr<std::FILE, decltype(&std::fclose)> out(
                drafts.back().empty() ? nullptr : std::fopen(drafts.back().c_str(), "wb"), &std::fclose);
            if (!out) throw pf::Error("cannot unpack " + archive.names()[file]);
            archive.unpack(file, [&](std::string_view block) {
                if (std::fwrite(block.data(), 1, block.size(), out.get()) != block.size()) {
                    throw pf::Error("cannot unpack " + archive.names()[file]);
                }
            });
        }
        for (std::size_t file = 0; file < drafts.size(); ++file) place(drafts[file], archive.names()[file]);
    } catch (const pf::Error&) {
        dropDrafts();
        throw;
    }
}

void ResourceFetcher::place(const std::string& draft, const std::string& name) {
    if (!pf::isSafeRelativePath(name) || passesThroughLink(_files, name)) {
        throw pf::Error("refused to write " + name + " through a link");
    }
    if (isClientsOwn(name)) throw pf::Error("refused to write " + name + " into the client's own folders");
    _folders.clear();
    const std::filesystem::path path = _files.writablePath() + name;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (!error) std::filesystem::rename(draft, path, error);
    if (error) throw pf::Error("cannot write " + name);
}

bool ResourceFetcher::isPresent(const std::string& name) {
    const size_t slash = name.find('/');
    if (slash == name.npos) return _files.exists(name);
    // Most search paths lack most top folders: a launch with nothing to update checks every file this way.
    for (const std::string& folder : searchPathsHolding(std::string_view(name).substr(0, slash))) {
        if (pf::isFile(_path.assign(folder).append(name))) return true;
    }
    return false;
}

const std::vector<std::string>& ResourceFetcher::searchPathsHolding(std::string_view topFolder) {
    if (const auto known = _folders.find(topFolder); known != _folders.end()) return known->second;
    std::vector<std::string> holding;
    std::error_code ignored;
    for (const std::string& folder : _files.searchPaths()) {
        if (std::filesystem::is_directory(folder + std::string(topFolder), ignored)) holding.push_back(folder);
    }
    return _folders.emplace(topFolder, std::move(holding)).first->second;
}

void ResourceFetcher::downloadNext() {
    if (_download.waiting.empty()) return;
    fetch(_download.waiting.front(), _tries, [this](bool fetched) { onDownloaded(fetched); });
    _download.waiting.pop_front();
}

void ResourceFetcher::onDownloaded(bool fetched) {
    if (fetched) {
        _download.progress(++_download.fetched, _download.total);
        if (_download.fetched < _download.total) return downloadNext();
    }
    _http.cancelAll();
    saveClientVersion();
    std::exchange(_download, {}).done(fetched);
}

}  // namespace fw
