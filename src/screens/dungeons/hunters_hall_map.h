// The campaign's world map: a building for each chapter, on one region for each town.
#pragma once

#include "framework/view.h"
#include "model/dungeons/dungeons_routes.h"
#include "screens/dungeons/hunter_chapter_item.h"

namespace gm::HuntersHall {

class HuntersHallMap : public fw::View {
public:
    explicit HuntersHallMap(HuntersHallMapArgs args);
    void initialize() override;

    /// 1 is the chapter at the position that the step names, and 2 the close button.
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    pf::WidgetPtr getCloseBtn() override { return child("closeBtn"); }

private:
    void updateInfo();
    void showRegion(int number);
    void transferMap(int mapId);
    void updateCapterList();
    void addItem(const Dungeons::ChapterVO& chapter, int position);
    void enterChapter(const Dungeons::ChapterVO& chapter);

    HuntersHallMapArgs _args;
    std::vector<std::shared_ptr<HunterChapterItem>> _chapterItems;
};

}  // namespace gm::HuntersHall
