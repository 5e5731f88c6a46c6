// Opens every view: at once, or after its resources have loaded (one such view at a time), or after a state switch.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "framework/events/event.h"
#include "framework/game/resource_manager.h"

namespace pf {
class Node;
}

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

    /// Whether the view, open, waits hidden for the pictures of its first frame, as one that the game opens does for a
    /// few frames at most: it then hides nothing and takes no taps, though game code finds it.
    bool waitsForPictures(const View& view) const;
    /// For a view that closes, or shows: it waits no more, and taps reach what lies under it again.
    void stopWaiting(const View& view);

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
    /// Once the view is initialized: shows it at once if its pictures are ready, or else hides it until they are.
    void showWhenPicturesAreReady(View& view);
    /// Each frame while a view waits hidden.
    void showViewsReady();

    /// A view hidden while its pictures are made, from the frame in which that began; while it is initialized, from
    /// none.
    struct Hidden {
        std::weak_ptr<View> view;
        std::optional<std::int64_t> sinceFrame;
        std::shared_ptr<pf::Node> shield;  ///< over what it is to cover, taking the taps meant for it
        std::shared_ptr<pf::Node> paused;  ///< its layer, whose actions wait with it

        /// Gives the taps back to what lies under the view, and lets its actions run.
        void release() const;
    };

    Preload<LoadingView>::Maker _makeDefaultView;
    std::deque<Request> _queue;
    std::deque<Request> _waiting;
    std::optional<Request> _current;
    std::optional<PreloadBatch> _batch;
    std::shared_ptr<LoadingView> _loadingView;
    Timer _settle;
    std::vector<Hidden> _hidden;
    Timer _lookingForPictures;
};

}  // namespace fw
