// One chapter of the campaign: its stages on a map, and its star awards. Every campaign challenge starts here.
#pragma once

#include "framework/view.h"
#include "model/dungeons/dungeons_events.h"
#include "model/dungeons/dungeons_routes.h"
#include "screens/dungeons/hunter_level_item.h"
#include "screens/dungeons/hunter_stars_award_view.h"

namespace gm::HuntersHall {

class HuntersHallView : public fw::View {
public:
    /// A stage or chapter that is unknown gives way to the last chapter that can be opened.
    explicit HuntersHallView(HuntersHallArgs args);
    void initialize() override;

    /// 1 and 6 are the marker and the chest of the stage that the step names; then close, store, back, a ready box.
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    pf::WidgetPtr getCloseBtn() override { return child("closeBtn"); }

private:
    void addEventHandlers();
    void addTapHandlers();
    int firstChapterUID() const;

    void updateChapterInfo(int chapterUID);
    void updateLevelList();
    void updateVitality();
    void showNextChapter();

    void onChallenge(int levelUID);
    void onResponseSweepDone(const Dungeons::StageResult& answer);
    void onResponsePassedAward(const p16::sc_16010& answer);
    void onResponsePassAll();

    HuntersHallArgs _args;
    Dungeons::DungeonsDataProxy& _proxy;
    const Dungeons::ChapterVO* _chapter = nullptr;
    std::vector<HunterLevelItem> _levelItems;
    std::optional<HunterStarsAwardView> _starsAward;
    std::optional<int> _selectedLevelUID;
};

}  // namespace gm::HuntersHall
