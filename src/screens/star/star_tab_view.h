// The line-up screen's formation tab: the board with its fighters' models, the hero list, and the moves that drags ask.
#pragma once

#include <map>

#include "framework/scope.h"
#include "model/hero/fighter.h"
#include "platform/widgets/panel.h"
#include "protocol/id64.h"
#include "ui/lists/row_list.h"

namespace gm::Common {
class ArmatureUI;
}

namespace gm::Plugin {
class Effect;
}

namespace gm::Totem {
class TotemItem;
struct TotemPos;
}  // namespace gm::Totem

namespace gm::Star {

class StarMainView;
struct StarHeroItem;

class StarTabViewI : public pf::Panel {
public:
    /// `style` is the line-up shown: 0 the default one, 1 to 5 a race's.
    StarTabViewI(StarMainView& parent, int style);
    ~StarTabViewI() override;

    void updateHeroList(bool isRebuild = false);
    void updateHeroModel();
    void updateCurrLvlLimits();
    /// Ends a drag on the board; with `isRestorePos` its model goes back to its place.
    void clearCurrMoveModel(bool isRestorePos);
    void setTabVisible(bool visible);
    void finalize();

    /// The list's row of the first hero of that template, if it is made.
    pf::WidgetPtr getListItemByID(int templateId) const;
    /// Whether the first hero of that template stands in the shown line-up, so that his row starts no drag.
    bool isPlaced(int templateId) const;
    /// The widget of a board place that takes fighters now.
    pf::WidgetPtr getPosList(int boardPlace) const;
    int style() const { return _style; }
    /// The fighter on a board place, if a model stands there.
    std::optional<Id64> fighterOn(int boardPlace) const;
    /// The slot item of a totem slot, once the slots have come.
    Totem::TotemItem* totemItem(int pos) const;
    /// The board places whose fighters a touched totem lights.
    std::vector<int> highlightedPlaces() const;

protected:
    void initialize() override;

private:
    struct Place {
        pf::WidgetPtr widget;
        std::shared_ptr<Common::ArmatureUI> model;
        Id64 fighterId{};
        int race = 0;
        std::shared_ptr<Plugin::Effect> highlight;
    };
    struct BoardDrag {
        int place = 0;
        pf::Vec2 point{};
        int zOrder = 0;
        pf::Vec2 start{};  ///< where the model's node stood
    };

    void makeHeroList();
    void addBoardTouchLayer();
    int positionOf(const Hero::Fighter& fighter) const;
    void updateNextLvlLimits();
    void resetPosArr();
    void releaseModels();
    void createModel(int boardPlace, const std::string& model, Id64 fighterId, int race);
    std::optional<int> dropHit(pf::Vec2 point) const;
    std::optional<int> modelHit(pf::Vec2 point) const;
    void setSelectedImageState(pf::Vec2 point);

    void createModelCallback(int templateId, pf::Vec2 point);
    void endMoveModelCallback(pf::Vec2 point, const Hero::Fighter& fighter);
    void cancelListDrag();
    void onBoardTouch(const pf::Touch& touch);
    void endBoardDrag(pf::Vec2 point);
    void askChangeOnFight(Id64 heroId, int boardPlace);
    void updateTotemSlots();
    void onTouchTotem(Totem::TotemItem& item);
    void besideThePicture(Totem::TotemItem& item);
    void removeHighlights();
    /// Asks first when `equipmentLevel` is above what the incoming fighter can wear.
    void askWithEquipmentCheck(Id64 heroId, int boardPlace, std::optional<Id64> occupant, int incomingLevel);

    StarMainView& _parent;
    int _style;
    fw::Scope _scope;
    fw::Scope _modelTimers;
    pf::WidgetPtr _view;
    std::map<int, Place> _places;
    std::vector<int> _active;
    bool _locked = false;
    int _currLimit = 0;
    int _nextLimit = 0;
    std::optional<int> _shownPower;
    std::vector<Hero::Fighter> _herosInfo;
    std::shared_ptr<Common::RowList<StarHeroItem>> _list;
    std::shared_ptr<Common::ArmatureUI> _listModel;
    std::optional<BoardDrag> _boardDrag;
    std::int64_t _lastBoardMoveFrame = -1;
    std::map<int, std::unique_ptr<Totem::TotemItem>> _totems;
};

}  // namespace gm::Star
