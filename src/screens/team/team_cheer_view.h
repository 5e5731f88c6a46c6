// The cheering heroes: up to four of the player's heroes lent to team battles. A hero is dragged from the list onto a
// slot, moved between slots, or taken off.
#pragma once

#include <array>
#include <optional>

#include "framework/view.h"
#include "model/core/hero_vo.h"
#include "ui/lists/row_list.h"

namespace pf {
class Label;
}

namespace gm::Util {
class UIHeroIcon;
}

namespace gm::Team {

class TeamCheerView;

/// 99 for a hero that does not cheer.
inline constexpr int NOT_CHEERING = 99;

/// One hero of the list; a cheering one ignores touches, any other can be dragged out sideways.
class TeamCheerItem {
public:
    explicit TeamCheerItem(pf::Widget& item);
    void show(TeamCheerView& view, const HeroPtr& hero, int cheerPos);

private:
    void onTouch(const pf::Touch& touch);

    enum class Decision { UNDECIDED, DRAGGING, SCROLLING };

    pf::Widget* _item;
    std::shared_ptr<pf::Widget> _cell, _touch;
    std::shared_ptr<pf::Label> _name, _level, _sortNum;
    std::shared_ptr<Util::UIHeroIcon> _icon;
    std::shared_ptr<pf::Node> _typeIcon;
    TeamCheerView* _view = nullptr;
    HeroPtr _hero;
    Decision _decision = Decision::UNDECIDED;
};

class TeamCheerView : public fw::View {
public:
    static constexpr int SLOTS = 4;

    TeamCheerView();
    void initialize() override;

    /// The slot whose rectangle holds the screen point, from 1, or nothing.
    std::optional<int> slotAt(pf::Vec2 point) const;
    int cheeringCount() const;
    int cheerPosOf(Id64 heroId) const;

    /// True for the first move of a drag out of the list in this frame; the later ones of the frame are not handled.
    bool takesHeroMove() { return firstMoveThisFrame(_lastHeroMoveFrame); }
    // What a drag out of the list does.
    void dragHero(const HeroVO& hero, pf::Vec2 point);
    void dropHero(const HeroVO& hero, pf::Vec2 point);
    void endHeroDrag();

private:
    struct SlotHero {
        Id64 heroId;
        std::shared_ptr<Util::UIHeroIcon> icon;
    };
    struct SlotMove {
        int slot = 0;
        pf::Vec2 last{};
        double lastStep = 0;
    };

    void cheerListUpdate();
    void readHeroes();
    bool onSlotTouchBegan(const pf::Touch& touch);
    void onSlotTouch(const pf::Touch& touch);
    void takeOff(int slot);
    void showHighlight(std::optional<int> slot);
    void hideTakeOffButtons();
    void askIfEquipped(Id64 heroId, bool needsAsking, std::function<void()> goOn);
    pf::WidgetPtr slot(int pos) const;
    static bool firstMoveThisFrame(std::int64_t& lastFrame);

    std::vector<HeroPtr> _heroes;
    std::array<SlotHero, SLOTS> _slots{};
    std::optional<SlotMove> _move;
    // At most one move a frame is handled, for each kind of drag: a step then spans the whole frame, so that a quick
    // drag back to the slot is not read as a tap.
    std::int64_t _lastSlotMoveFrame = -1;
    std::int64_t _lastHeroMoveFrame = -1;
    std::shared_ptr<pf::Widget> _slotLayer, _highlight;
    std::shared_ptr<Util::UIHeroIcon> _floating;
    std::shared_ptr<Common::RowList<TeamCheerItem>> _list;
};

}  // namespace gm::Team
