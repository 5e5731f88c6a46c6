// The cells that draw stones: a row of the gem tab's list, and one gem slot or bag gem of the forge's gem tab.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "framework/scope.h"
#include "platform/widgets/label.h"
#include "protocol/id64.h"

namespace gm::Util {
class UIItemIcon;
}

namespace gm::Compound {

/// A row of the gem tab's list, for one entry of the compound proxy's stone list.
struct StoneItemI {
    explicit StoneItemI(pf::Widget& row);

    /// `index` counts from 1 in the proxy's list.
    void fill(int index);
    void refreshSelectState() const;

    pf::Widget& root;
    pf::Vec2 cellPos;
    std::shared_ptr<pf::Label> name, level, count;
    pf::WidgetPtr selected, up;
    std::shared_ptr<Util::UIItemIcon> icon;
    int index = 0;
};

/// A gem: `id` is the bag entry's (none when inlaid), `count` what the cell shows (none for an inlaid gem), and
/// `equipLvl` the required level of the equipment that holds it (inlaid gems only).
struct StoneRecord {
    std::optional<Id64> id{};
    int templateId = 0;
    std::optional<int> count{};
    std::optional<int> equipLvl{};
    bool upCost = false;  ///< set on a touch when the gem can be levelled up
};

/// An open slot without a gem, a locked slot with the text that says what opens it, or a gem.
using StoneData = std::variant<std::monostate, std::string, StoneRecord>;

/// The middle of a panel of a layout, which stands on its bottom left corner, in its parent's space.
pf::Vec2 centreOf(const pf::Node& panel);

/// The highest level to which a gem may be raised in equipment of that required level; 0 below 20.
int maxGemLevelIn(int equipLvl);

/// One gem slot of a piece (1 to 6), or one bag gem of the gem picker (no slot).
class StoneItemII : public fw::Scope {
public:
    using ClickEvent = std::function<void(const StoneData&, std::optional<int> slot)>;

    explicit StoneItemII(std::optional<int> slot = {});

    const pf::WidgetPtr& ui() const { return _ui; }
    void setOnClickEvent(ClickEvent callback) { _onClick = std::move(callback); }
    void setPos(pf::Vec2 position) { _ui->setPosition(position); }
    /// Writing draws the cell anew. Set `upStoneCost` first: drawing a gem reads `canUp`.
    const StoneData& data() const { return _data; }
    void setData(StoneData data);
    std::optional<int> stonePos() const { return _slot; }
    /// The owner's word that the gem shown can be levelled up with the bag's gems.
    bool upStoneCost() const { return _upStoneCost; }
    void setUpStoneCost(bool canLevelUp) { _upStoneCost = canLevelUp; }
    bool canUp() const;

private:
    void draw();
    void drawGem(const StoneRecord& gem);
    void onClick();

    std::optional<int> _slot;
    StoneData _data;
    bool _upStoneCost = false;
    int _gemLevel = 0;
    ClickEvent _onClick;
    pf::WidgetPtr _ui, _cellPos, _clickDesc;
    std::shared_ptr<pf::Label> _name, _pro1, _pro2, _openLimit, _openLimit1;
};

}  // namespace gm::Compound
