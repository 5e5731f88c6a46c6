// Runs the resource update behind its screen, before any of the game is loaded.
#pragma once

#include <memory>
#include <string>

#include "app/update/auto_update.h"
#include "app/update/resource_fetcher.h"

namespace pf {
class Widget;
}

namespace gm {

class Launcher : private fw::UpdateDisplay {
public:
    /// Starts the update. Its screen is made only once a frame could show it: a check that finds nothing to fetch
    /// within the first poll goes straight on to the game without it.
    explicit Launcher(const std::string& resourceUrl);
    ~Launcher() override;

    /// Moves the downloads on; true once the game may start.
    bool poll();
    /// After the game has started, once a frame: finishes what the update left for later. True once it is done.
    bool pollWaitList();

private:
    void showProgress(double percent, const std::string& text) override;
    void showError(const std::string& text) override;
    /// Made and shown in the current runtime when first needed.
    pf::Widget& screen();

    std::unique_ptr<pf::Http> _http;
    fw::ResourceFetcher _resources;
    fw::AutoUpdate _update;
    std::shared_ptr<pf::Widget> _screen;
    bool _finished = false;
    bool _failed = false;
    bool _askedOnce = false;
};

}  // namespace gm
