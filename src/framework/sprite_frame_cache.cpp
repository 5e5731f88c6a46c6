#include "framework/sprite_frame_cache.h"

#include <algorithm>
#include <cctype>

#include "platform/engine.h"
#include "platform/io/file_system.h"
#include "platform/render/pictures.h"

namespace fw {

namespace {

constexpr double PAUSE_SECONDS = 0.15;

// The item, head and own-skill icon sheets are not among them: each of those icons is a sheet of one frame that a
// screen reads when it shows it, which costs less than pinning three large sheets at start (docs/performance.md).
constexpr std::array SHEETS = {
    "ui/guide.plist",
    "ui/chitchat.plist",
    "ui/battle.plist",
    "ui/text.plist",
    "ui/main.plist",
    "ui/scene.plist",
    "ui/applegarden.plist",
    "ui/common2.plist",
    "ui/9grid.plist",
    "ui/3grid.plist",
    "ui/hero.plist",
    "ui/turnreward.plist",
    "icon/skill/other_skill_icon.plist",
};

/// Letters, digits and underscores, then ".png".
bool isPlainFrameName(std::string_view name) {
    constexpr std::string_view EXTENSION = ".png";
    if (!name.ends_with(EXTENSION) || name == EXTENSION) return false;
    name.remove_suffix(EXTENSION.size());
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

void SpriteFrameCache::init() {
    if (_next == SHEETS.size()) return;
    const char* sheet = SHEETS[_next++];
    pf::Engine& engine = Runtime::current().engine();
    if (engine.files().exists(sheet) && engine.pictures().loadSheet(sheet)) {
        for (const std::string& name : engine.pictures().frameNames(sheet)) {
            if (isPlainFrameName(name)) engine.pictures().pin(name);
        }
    }
    _scope.after(PAUSE_SECONDS, [this] { init(); });
}

}  // namespace fw
