// The hero strip that the hero screen and the forge embed: the shown member's name, grade, model and six worn
// pieces, and a row of heads with which the player switches between the members of a list.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "framework/view.h"
#include "model/hero/fighter.h"
#include "model/pack/item_vo.h"

namespace p17 {
class sc_17006;
}

namespace gm::Util {
class UIHeroTypeIcon;
class UIStar;
}  // namespace gm::Util

namespace gm::Common {

class CircleListView;
class HeroModelStage;

/// What the host's callback hears.
enum class HeroEventType { onClickHero, onClickEquip, updateHero, updateEquip };

/// One of the six cells: position n shows the worn item of sub-category n (1 weapon, 2 clothes, 3 headgear,
/// 4 shoes, 5 amulet, 6 ring).
struct EquipCell {
    int position = 0;
    pf::WidgetPtr widget;
    Pack::ItemPtr item;  ///< null while empty
};

/// A view that its host adds to the state and places with `setViewParent`; it never puts itself on a state layer.
/// The first member of every list is the player (`HeroDataProxy::getCharacterInfo`).
class HeroInfoView : public fw::View {
public:
    static constexpr std::string_view VIEW_NAME = "Common.HeroInfoView";
    using Callback = std::function<void(HeroEventType, const Hero::Fighter& hero, const Pack::ItemPtr& equip,
                                        std::optional<int> cell)>;

    HeroInfoView(std::vector<Hero::Fighter> heroes, std::optional<Id64> heroId, bool highlight = false);
    ~HeroInfoView() override;
    void initialize() override;

    void setViewParent(pf::NodePtr parent, int depth = 0);
    void setPos(pf::Vec2 position);
    pf::Vec2 getPos() const { return _position; }
    pf::WidgetPtr getUi() const { return widget(); }
    /// Replaces an earlier one. The redraws of `initialize` run before there is one: read the getters after.
    void addEventCallback(Callback callback) { _callback = std::move(callback); }

    /// Replaces the list, and shows the member of that id, or the first one.
    void setHeroData(std::vector<Hero::Fighter> heroes, std::optional<Id64> heroId = {});
    /// Shows another member of the list; an id outside it changes nothing.
    void setHeroById(Id64 id);
    /// Selects a cell, or none.
    void setSelectEquipCell(std::optional<int> position);
    void setEquipVisible(bool visible);
    void setEquipSelectVisible(bool visible);
    void setHeroListVisible(bool visible);
    /// The player beside the spouse, when the player is shown and married.
    void setHeroCoupleArmatureView(bool couple);

    const Hero::Fighter& getHeroInfo() const { return _shown; }
    /// Null when no cell is selected or the selected one is empty.
    Pack::ItemPtr getEquipInfo() const;
    std::optional<int> getCellPos() const { return _selected; }
    /// Its items hold the heads; a head's touch target is its "cellBg".
    const std::shared_ptr<CircleListView>& getHeroList() const { return _heads; }
    const std::array<EquipCell, 6>& getCellList() const { return _cells; }
    /// The member at that position of the list, or null when it has left the roster.
    const std::optional<Hero::Fighter>& memberAt(int index) const { return _heroListData.at(index - 1); }
    int memberCount() const { return static_cast<int>(_heroListData.size()); }
    int shownIndex() const { return _shownIndex; }
    const HeroModelStage& modelStage() const { return *_stage; }

protected:
    void finalize() override;

private:
    void addEventHandlers();
    void buildHeadList();
    void fillHead(pf::Widget& item, int index);
    void setSelectedHero(int index);
    void clearMarker();
    void restartMarkerTimer();
    void notify(HeroEventType kind, const Pack::ItemPtr& equip = nullptr, std::optional<int> cell = {});

    void updateHeroInfo();
    void showMastery();
    void showStatus();
    void updateHeroEquips();
    void refreshSelectedState(std::optional<int> position);
    void refreshHeroList();
    void onClickHeroCellCallback(int index);
    void onClickEquipCell(int position);
    void onClickFireBtn();
    void onDismissHeroRes(const p17::sc_17006& answer);
    void onUpdateItemInfo();
    void onUpdateHeroData();
    void onUpdateRoleData();

    std::vector<std::optional<Hero::Fighter>> _heroListData;
    std::optional<Id64> _givenId;
    Hero::Fighter _shown;
    int _shownIndex = 0;
    std::array<EquipCell, 6> _cells{};
    std::optional<int> _selected;
    bool _noAutoSelect = false;
    bool _keepHighlight = false;
    bool _equipVisible = true;
    bool _highlight;
    bool _released = false;
    bool _hasShown = false;
    Callback _callback;
    fw::Timer _markerTimer;
    int _markedIndex = 0;
    pf::NodePtr _parent;
    int _depth = 0;
    pf::Vec2 _position{};
    double _headRowX = 0;

    std::shared_ptr<CircleListView> _heads;
    std::shared_ptr<Util::UIHeroTypeIcon> _typeIcon;
    std::shared_ptr<Util::UIStar> _stars;
    pf::NodePtr _masteryGrey;
    std::unique_ptr<HeroModelStage> _stage;
};

}  // namespace gm::Common
