// The small popups around the hero template preview: the altar's heroes, where to get a hero, and the portrait.
#pragma once

#include "framework/view.h"
#include "model/hero/hero_routes.h"

namespace gm::Util {
class UIStar;
}

namespace gm {

namespace Common {

/// The heads of every hero that the summoning altar of one star yields; those the player owns in colour.
class AllHeroView : public fw::View {
public:
    static constexpr int HEADS_A_ROW = 4;
    static constexpr double PITCH_X = 120;
    static constexpr double PITCH_Y = 110;
    static constexpr pf::Size GRID_ROW{510, 110};
    static constexpr pf::Size SCROLL_SIZE{510, 220};

    explicit AllHeroView(const AllHeroArgs& args = {});
    void initialize() override;

private:
    void initListView();
    void openHero(int templateId) const;

    int _star;
};

}  // namespace Common

/// Where a hero template can be had: its head, name and quality, and up to four links to the features that yield it.
class GetHeroView : public fw::View {
public:
    static constexpr int MAX_SOURCES = 4;

    explicit GetHeroView(const GetHeroArgs& args);
    void initialize() override;

    /// "1星英雄召唤{22}" as an underlined link "1_22" with an arrow; an entry without a brace as plain text.
    static std::string textConvert(std::string_view entry);

private:
    void initializeComponents();
    void initializeInf();

    GetHeroArgs _args;
};

/// A hero's full-body portrait, turned a quarter to fill the screen.
class HeroDrawView : public fw::View {
public:
    static constexpr double TURN_SECONDS = 0.3;
    static constexpr pf::Vec2 TURNED_POSITION{570, 384};
    static constexpr double FRAME_MARGIN = 15;
    static constexpr double STAR_PITCH = 29;

    explicit HeroDrawView(const HeroDrawArgs& args);
    void initialize() override;

private:
    void updateDrawPanel();
    void playAction();
    void closeTurningBack();

    int _templateId;
    pf::Vec2 _home{};
    bool _closing = false;
};

/// Fills the portrait panel of the preview and of the portrait popup, whose layouts share the names inside it.
void fillPortrait(const fw::View& view, std::string_view prefix, int templateId, std::shared_ptr<Util::UIStar>& stars);

}  // namespace gm
