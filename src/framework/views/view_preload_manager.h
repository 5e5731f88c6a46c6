// Opens every view: at once, or after its resources have loaded (one such view at a time), or after a state switch.
#pragma once

#include <deque>
#include <optional>

#include "framework/events/event.h"
#include "framework/game/resource_manager.h"

namespace fw {

class LoadingView;
class View;

class ViewPreloadManager : public Singleton<ViewPreloadManager> {
public:
    /// Between the last file and the opening of the view.
    static constexpr double SETTLE_SECONDS = 0.1;

    /// Left empty, the built-in loading view is the default again.
    void setDefaultLoadingView(Preload<LoadingView>::Maker maker) { _makeDefaultView = std::move(maker); }

    void load(std::shared_ptr<View> view, EventList viewEventList);

    /// Opens the views that were asked for during a state switch, in that order.
    void executeWaitForLoad();

    /// Takes the files of the view that is being preloaded.
    void updatePreloadList(const std::vector<std::string>& files);

    /// Drops every view that has not opened yet.
    void clear();

private:
    struct Request {
        std::shared_ptr<View> view;
        EventList events;
        Preload<LoadingView> preload = {};
    };

    void execute();
    void onProgress(const std::string& file);
    void finishPreload();
    void showView(const Request& request);

    Preload<LoadingView>::Maker _makeDefaultView;
    std::deque<Request> _queue;
    std::deque<Request> _waiting;
    std::optional<Request> _current;
    std::optional<PreloadBatch> _batch;
    std::shared_ptr<LoadingView> _loadingView;
    Timer _settle;
};

}  // namespace fw
