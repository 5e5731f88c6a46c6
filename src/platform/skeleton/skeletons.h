// The store of loaded skeleton files.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine.h"

namespace pf {

struct SkeletonData;

/// Reached by `Engine::current().service<Skeletons>()`.
class Skeletons : public Service {
public:
    using Data = std::shared_ptr<const SkeletonData>;
    /// Hears the progress of one file, from 0 to 1; 1 comes last, also for a file that failed.
    using Progress = std::function<void(double fraction)>;

    explicit Skeletons(Engine& engine) : _engine(engine) {}

    /// Loads the file unless it is in the store. Reports a missing or broken one and answers null.
    Data load(std::string_view file);
    /// Loads it on a later frame: one new file a frame, in the order asked.
    void loadLater(std::string file, Progress progress = {});
    bool isLoaded(std::string_view file) const { return _byFile.contains(file); }
    /// The loaded skeleton of that name, such as "811600_a"; null when there is none.
    Data named(std::string_view name) const;

    /// Forgets a file; nodes that play it go on.
    void unload(std::string_view file);
    /// Forgets every file that no node plays, which lets `Pictures::purgeUnused` drop its pictures.
    void purgeUnused();

    void update(double dt) override;

private:
    struct Request {
        std::string file;
        Progress progress;
    };

    Engine& _engine;
    std::map<std::string, Data, std::less<>> _byFile;
    std::deque<Request> _waiting;
};

}  // namespace pf
