#include "app/update/auto_update.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <ranges>
#include <vector>

#include "app/update/manifests_ahead.h"
#include "app/update/resource_fetcher.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/io/file_system.h"

namespace fw {
namespace {

constexpr auto SERVER_DIGEST = "src/server_version_md5";
constexpr auto CLIENT_DIGEST = "src/client_version_md5";
constexpr auto MANIFEST_ARCHIVE = "server_version.zip";
constexpr auto SERVER_MANIFEST = "src/server_version";
constexpr auto SERVER_CONTROL = "src/server_version_control";
constexpr auto CLIENT_MANIFEST = "src/client_version";
constexpr auto MANAGER_ARCHIVE = "resourcemanager.zip";
constexpr auto SCREEN_ARCHIVE = "updateui.zip";

constexpr auto MANIFEST_FAILED = "下载版本文件出错";
/// The steps before the download have no measure of their own.
constexpr double STEP_PERCENT = 1;

}  // namespace

AutoUpdate::AutoUpdate(const pf::FileSystem& files, ResourceFetcher& resManager, UpdateDisplay& updateUI,
                       std::function<void()> enterMain, std::function<void()> reloadSpeech)
    : _files(files),
      _resManager(resManager),
      _updateUI(updateUI),
      _enterMain(std::move(enterMain)),
      _reloadSpeech(std::move(reloadSpeech)) {}

AutoUpdate::~AutoUpdate() = default;

void AutoUpdate::start() {
    _ahead = std::make_unique<ManifestsAhead>(_files, std::vector<std::string>{SERVER_MANIFEST, CLIENT_MANIFEST});
    fetch(SERVER_DIGEST, "网络环境不好，请查看网络", [this] { onDownloadedMd5(); });
}

void AutoUpdate::fetch(const std::string& name, const char* failure, std::function<void()> next) {
    _resManager.getResource(name, [=, this](bool fetched) {
        pf::log("update", name + (fetched ? " fetched" : " not fetched"));
        fetched ? next() : _updateUI.showError(failure);
    });
}

// An archive that the server does not list has no digest to be checked against and could never become current: asked
// for, it would stop every launch, so it is not.
bool AutoUpdate::isStale(const std::string& archive) {
    return _serverManifest.contains(archive) && !_resManager.checkFile(archive);
}

void AutoUpdate::onDownloadedMd5() {
    const auto digest = parseDigestFile(_files.read(SERVER_DIGEST).value_or(""));
    if (!digest) {
        pf::log("update", "SERVER_VERSION_MD5文件异常: it holds no digest");
        _hadUpdated = false;
        return _enterMain();
    }
    if (const auto stored = _files.read(CLIENT_DIGEST)) _hadUpdated = parseDigestFile(*stored) != digest;
    _resManager.addServerFileVersion(MANIFEST_ARCHIVE, *digest);
    if (_hadUpdated == false) return onDownloadedServerVersion();

    _updateUI.showProgress(STEP_PERCENT, "下载版本文件...");
    fetch(MANIFEST_ARCHIVE, MANIFEST_FAILED, [this, digest] {
        _updateUI.showProgress(STEP_PERCENT, "更新客户端版本文件...");
        _files.write(CLIENT_DIGEST, formatDigestFile(*digest));
        onDownloadedServerVersion();
    });
}

void AutoUpdate::onDownloadedServerVersion() {
    const bool loaded = pf::guarded(SERVER_MANIFEST, [this] {
        _serverManifest = _ahead->parse(SERVER_MANIFEST, _files.require(SERVER_MANIFEST));
        _files.require(SERVER_CONTROL);
    });
    if (!loaded) {
        // Forgetting the digest makes the next launch fetch the manifest again, and not fail here for ever.
        _files.remove(CLIENT_DIGEST);
        return _updateUI.showError(MANIFEST_FAILED);
    }
    _resManager.init(CLIENT_MANIFEST, _serverManifest, _ahead.get());
    if (!isStale(MANAGER_ARCHIVE)) return checkUpdateUIVersion();
    _updateUI.showProgress(STEP_PERCENT, "更新资源管理器...");
    fetch(MANAGER_ARCHIVE, "更新资源管理器出错", [this] { onDownloadedResManager(); });
}

// The fetched archive brings the manager's data, never code of its own, so the same manager starts again on it.
void AutoUpdate::onDownloadedResManager() {
    _resManager.init(CLIENT_MANIFEST, _serverManifest);
    checkUpdateUIVersion();
}

void AutoUpdate::checkUpdateUIVersion() {
    if (!isStale(SCREEN_ARCHIVE)) return onDownloadedUpdateUI();
    _updateUI.showProgress(STEP_PERCENT, "更新加载界面...");
    fetch(SCREEN_ARCHIVE, "更新加载界面出错", [this] { onDownloadedUpdateUI(); });
}

void AutoUpdate::onDownloadedUpdateUI() {
    // Under the manifest that was applied before, a file that was recorded as current can only have gone missing
    // since; looking for it waits until the game has started.
    const bool sameManifest = _hadUpdated == false;
    std::vector<std::string> recorded = sameManifest ? _resManager.recordedFiles() : std::vector<std::string>();
    std::vector<std::string> wanted;
    auto next = recorded.cbegin();  // in the manifest's order
    for (const auto& [path, digest] : _serverManifest) {
        if (next != recorded.cend() && *next == path) {
            ++next;
        } else if (!_resManager.checkFile(path)) {
            wanted.push_back(path);
        }
    }
    _resManager.deferPresenceChecks(std::move(recorded));
    removeUnlistedFiles();
    _resManager.saveClientVersion();
    if (wanted.empty()) {
        if (_reloadSpeech) _reloadSpeech();
        return _enterMain();
    }

    const auto showCount = [this](size_t fetched, size_t total) {
        _updateUI.showProgress(100.0 * fetched / total, fmt::format("下载资源 {}/{}", fetched, total));
    };
    showCount(0, wanted.size());
    _resManager.download(wanted, showCount,
                         [this](bool whole) { whole ? _enterMain() : _updateUI.showError("下载资源出错"); });
}

void AutoUpdate::removeUnlistedFiles() {
    std::vector<std::string> unlisted;
    std::ranges::set_difference(_resManager.getClientVersion() | std::views::keys, _serverManifest | std::views::keys,
                                std::back_inserter(unlisted));
    for (const std::string& path : unlisted) _resManager.removeFile(path);
}

}  // namespace fw
