// The entry to the dark abyss: the wheel of floors, a floor's normal and elite level, and the player's settings.
#pragma once

#include "framework/view.h"
#include "model/hero_road/abyss_texts.h"
#include "model/hero_road/hero_road_command.h"
#include "model/hero_road/hero_road_data_proxy.h"
#include "model/hero_road/hero_road_routes.h"
#include "platform/input/touch_target.h"
#include "screens/hero_road/chapter_list.h"

namespace gm::HeroRoad {

class HeroRoadView : public fw::View {
public:
    explicit HeroRoadView(HeroRoadArgs args);
    void initialize() override;

private:
    void finalize() override { _chapterListView.reset(); }
    void addWheel();
    void addTapHandlers();
    void onSwipe(const pf::Touch& touch);

    void onSelectChapter(int chapterId);
    /// The shown floor's level of that kind, or null.
    const Dungeons::HeroRoadVO* findLevel(bool elite) const;
    void onUpdateLevels();
    void showEliteLevel(const Dungeons::HeroRoadVO& level);
    bool isTooWeakFor(const Dungeons::HeroRoadVO& level) const;
    std::optional<AbyssText> refusalToEnter(const Dungeons::HeroRoadVO& level) const;
    void onClickLevel(bool elite);

    void updateAotuFight();
    void updateFreeze();
    void updateExpPoint();

    HeroRoadArgs _args;
    HeroRoadDataProxy& _proxy;
    HeroRoadCommand& _command;
    std::optional<ChapterList> _chapterListView;
    std::optional<int> _chapterUID;
};

}  // namespace gm::HeroRoad
