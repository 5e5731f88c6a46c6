// Brings the client's files up to date against the resource server, once, before the game is loaded.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/update/manifest.h"

namespace pf {
class FileSystem;
}

namespace fw {

class ManifestsAhead;
class ResourceFetcher;

/// What the update shows while it runs.
class UpdateDisplay {
public:
    virtual ~UpdateDisplay() = default;

    virtual void showProgress(double percent, const std::string& text) = 0;
    /// The update has stopped for good.
    virtual void showError(const std::string& text) = 0;
};

class AutoUpdate {
public:
    /// `enterMain` is called at most once, from inside Http::poll. `reloadSpeech` is called just before it when
    /// every file was current already: voice messages find their storage folder then.
    AutoUpdate(const pf::FileSystem& files, ResourceFetcher& resManager, UpdateDisplay& updateUI,
               std::function<void()> enterMain, std::function<void()> reloadSpeech = {});
    ~AutoUpdate();

    void start();
    /// Whether the server's files differ from those applied last time; absent at the first launch.
    std::optional<bool> hadUpdated() const { return _hadUpdated; }

private:
    /// Fetches a file and goes on with `next`, or stops with the text `failure`.
    void fetch(const std::string& name, const char* failure, std::function<void()> next);
    bool isStale(const std::string& archive);

    void onDownloadedMd5();
    void onDownloadedServerVersion();
    void onDownloadedResManager();
    void checkUpdateUIVersion();
    void onDownloadedUpdateUI();
    void removeUnlistedFiles();

    const pf::FileSystem& _files;
    ResourceFetcher& _resManager;
    UpdateDisplay& _updateUI;
    std::function<void()> _enterMain;
    std::function<void()> _reloadSpeech;
    std::optional<bool> _hadUpdated;
    Manifest _serverManifest;
    std::unique_ptr<ManifestsAhead> _ahead;
};

}  // namespace fw
