// The bar of a chapter's stars, with a box for each of its star awards.
#pragma once

#include "framework/scope.h"
#include "model/dungeons/records.h"
#include "ui/gauges/treasure_box.h"
#include "ui/gauges/ui_progress_bar.h"

namespace gm::HuntersHall {

/// Dresses the widgets under a holder of the chapter screen's layout.
class HunterStarsAwardView : public fw::Scope {
public:
    explicit HunterStarsAwardView(pf::Node& holder);

    /// Of more than three awards, the last three show.
    void updateAwardInfo(const Dungeons::ChapterVO& chapter);
    /// The first box that is ready, or null.
    pf::WidgetPtr getHasRewardBox() const;

private:
    struct Slot {
        pf::NodePtr node;
        Util::UITreasureBox treasure;
        tables::StarAward award{};
    };

    void touchBox(const Slot& slot);

    std::vector<Slot> _slots;
    std::shared_ptr<Util::UIProgressBar> _progress;
    int _chapterUID = 0;
};

}  // namespace gm::HuntersHall
