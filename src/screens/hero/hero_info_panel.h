// The preview of one hero template, owned or not: model, attributes, skills, partner, and three flip panels.
#pragma once

#include "framework/timer/timer.h"
#include "framework/view.h"
#include "model/hero/hero_routes.h"

namespace tables {
struct CombineSkill;
struct PartnerContract;
struct PartnerGrowth;
struct PartnerTemplate;
}  // namespace tables

namespace gm::Common {
class ArmatureUI;
}
namespace gm::Util {
class UIHeroIcon;
class UIHeroTypeIcon;
class UISkillIcon;
class UIStar;
}  // namespace gm::Util
namespace gm {
class RichTextField;
}

namespace gm {

// Shared by two source files: the list, taps, flips, attributes and skills in one, the partner
// block and the contents of the flip panels in the other. Both work on the same current-hero
// fields below.
class HeroInfoPanel : public fw::View {
public:
    // DRAW is the resting state, to which a second tap on an open panel's button returns.
    enum class VISIBLE_TYPE { DETAIL = 1, CONTRACT = 2, DRAW = 3 };

    // Where the detail and contract panels wait before their first use; a panel that is flipped
    // away later goes to AWAY_X.
    static constexpr double HIDDEN_X = -290;
    static constexpr double AWAY_X = -490;
    static constexpr double FLIP_SECONDS = 0.25;
    // Must stay longer than FLIP_SECONDS, or a tap could interrupt a turn.
    static constexpr double TOUCH_LOCK_SECONDS = 0.4;
    // The layout has to hold cells named "skill1" up to this number.
    static constexpr int SKILL_SLOTS = 5;
    static constexpr double STAR_PITCH = 29;

    explicit HeroInfoPanel(const HeroInfoPanelArgs& args);
    void initialize() override;

    /// The only way a hero is shown; callers set the quality first. Nothing changes for an index without a row.
    void updateHeroByIndex(int index);
    void updatePanelVisible(VISIBLE_TYPE type);
    // Switches to the hero of a tapped partner head, at the quality given.
    void onHeadTouch(int templateId, int quality);

    int currentIndex() const { return _index; }
    int currentTemplateId() const { return _templateId; }
    int quality() const { return _quality; }
    std::optional<VISIBLE_TYPE> visibleType() const { return _visibleType; }

private:
    void buildTemplateList(int race);
    void initComponents();
    void initTouchEvent();
    void updatePreNextBtn(int index);
    void step(int by);
    void toggle(VISIBLE_TYPE type);
    pf::NodePtr panelOf(VISIBLE_TYPE type) const;
    void flip(const pf::NodePtr& panel) const;

    void updateModule();
    void updateDetail();
    void updatePal();
    void addPalDesAndHead(const tables::CombineSkill& combination, int ownerTemplateId, bool shownIsPartner);
    void updateSkill();
    void updateMoreDetailPanel();
    void addDetailItem(const tables::PartnerGrowth& growth);
    void updateContactPanel();
    void addContactItem(const tables::PartnerContract& contract);
    void updateDrawPanel();

    int _openingTemplateId;
    int _race;
    bool _showBack;
    // Set before `updateHeroByIndex`, which redraws by it.
    int _quality;
    // Points at template rows without owning them; a 1-based index i is element i - 1.
    std::vector<const tables::PartnerTemplate*> _templates;
    // 0 until a hero has been shown.
    int _index = 0;
    int _templateId = 0;
    const tables::PartnerTemplate* _hero = nullptr;

    // Empty until the first flip, which counts as DRAW.
    std::optional<VISIBLE_TYPE> _visibleType;
    // The x of an open flip panel, taken from the layout's detail panel.
    double _homeX = 0;
    bool _touchOpen = true;
    fw::Timer _touchTimer;

    std::shared_ptr<Common::ArmatureUI> _model;
    std::shared_ptr<Util::UIHeroTypeIcon> _typeBadge;
    std::vector<std::shared_ptr<Util::UISkillIcon>> _skills;
    std::shared_ptr<Util::UIStar> _moduleStars;
    std::shared_ptr<Util::UIStar> _drawStars;
    std::vector<std::shared_ptr<Util::UIHeroIcon>> _palHeads;
    std::shared_ptr<RichTextField> _noPalNote;
};

}  // namespace gm
