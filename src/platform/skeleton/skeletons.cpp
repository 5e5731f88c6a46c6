/*
 * Keeps parsed skeletons by file and shares them with whoever plays them. A load answers from the
 * store or else parses the file and adds it. Requests for later wait in a queue that `update`
 * works through in order, using the same load.
 */
#include "platform/skeleton/skeletons.h"

#include "platform/base/error.h"
#include "platform/io/file_system.h"
#include "platform/io/first_sound.h"
#include "platform/skeleton/skeleton_data.h"

namespace pf {

Skeletons::Data Skeletons::load(std::string_view file) {
    if (const auto found = _byFile.find(file); found != _byFile.end()) return found->second;
    Data data;
    guarded("skeleton " + std::string(file), [&] {
        SkeletonData parsed = loadFirstSound(_engine.files(), file, [&](const std::string& path) {
            return parseSkeleton(readWhole(path), _engine.pictures());
        });
        parsed.file = file;
        data = std::make_shared<const SkeletonData>(std::move(parsed));
        _byFile.emplace(file, data);
    });
    // Still null if the loading failed. Nothing was stored then, so the next call tries again.
    return data;
}

void Skeletons::loadLater(std::string file, Progress progress) {
    _waiting.push_back({std::move(file), std::move(progress)});
}

Skeletons::Data Skeletons::named(std::string_view name) const {
    for (const auto& [file, data] : _byFile) {
        if (data->name == name) return data;
    }
    return nullptr;
}

void Skeletons::unload(std::string_view file) {
    _byFile.erase(std::string(file));
}

void Skeletons::purgeUnused() {
    // A count of one means that the store holds the last pointer.
    std::erase_if(_byFile, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Skeletons::update(double /*dt*/) {
    // What a callback asks for waits for the next frame.
    for (std::size_t due = _waiting.size(); due > 0; --due) {
        const Request request = std::move(_waiting.front());
        _waiting.pop_front();
        const bool wasLoaded = isLoaded(request.file);
        load(request.file);
        if (request.progress) guarded("skeleton " + request.file, [&] { request.progress(1); });
        // Files already in the store cost little, so the loop goes on past them; a new one ends
        // the frame's work, even if it failed.
        if (!wasLoaded) return;
    }
}

}  // namespace pf
