/*
 * Polls the world status at a steady interval and, whenever no story is running, enters the next
 * stage of the range that has one, or the single stage given again and again.
 */
#include "screens/battle_preview/story_preview.h"

#include "battle/timeline/stage.h"
#include "model/core/prompts.h"
#include "model/core/world_status.h"
#include "ui/dialogs/message_box.h"

namespace gm::BattlePreview {

void StoryPreview::start(const StoryPreviewArgs& range) {
    Common::MessageBox::setSuppressed(true);
    resetScope();
    _range = range;
    _cursor = range.storyFrom;
    after(8, [this] {
        every(1, &StoryPreview::check);
        check();
    });
}

void StoryPreview::check() {
    if (worldStatus().inStory.get()) return;
    if (!_range.storyTo) {
        worldStatus().enterWorld(_range.storyFrom);
        return;
    }
    const auto& hasStory = ActionNode::stageLinks().hasStory;
    while (hasStory && _cursor <= *_range.storyTo) {
        const int stageId = _cursor++;
        if (!hasStory(stageId)) continue;
        prompts().toast("当前播放剧情 ： " + std::to_string(stageId));
        worldStatus().enterWorld(stageId);
        break;
    }
    // Wraps past the end: for 3 to 5, entering 5 leaves the cursor at 6, so the next check starts
    // at 3 again.
    if (_cursor > *_range.storyTo) _cursor = _range.storyFrom;
}

}  // namespace gm::BattlePreview
