// The hero screen's evolution tab: what the next step of quality or star gives and needs, the material hero that it
// consumes, and the request to evolve.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "framework/timer/timer.h"
#include "model/core/hero_vo.h"
#include "screens/hero/hero_tab_view.h"

namespace p17 {
class sc_17011;
}

namespace gm::Util {
class UISkillIcon;
class UITextEffect;
}  // namespace gm::Util

namespace gm::Hero {

class HeroGrid;

class EvolutionView : public HeroTabView {
public:
    static constexpr int SLOTS = 2;
    static constexpr double SLOT_PITCH = 115;
    static constexpr int MATERIAL_QUALITY = 4;

    explicit EvolutionView(HeroTabArgs args);
    ~EvolutionView() override;
    void initialize() override;
    void updateInfo(std::optional<int> index = {}) override;
    pf::WidgetPtr getEvolutionButton() override { return _evolutionButton; }

    bool isStarEvolution() const { return _evolutionType == 1; }
    bool isWaiting() const { return _waiting; }
    const HeroPtr& chosenHero() const { return _hasSelectHeroInfo; }

    /// What the picker hands back; public for the guide and tests, which pick as the picker does.
    void onPickHero(Id64 id);

protected:
    void finalize() override;

private:
    /// The values that the tab compares, or what a step adds to them.
    struct Values {
        int attack = 0, hp = 0, pdef = 0, mdef = 0, power = 0;
    };

    void initComponents();
    /// A bag push: the shown entry, its step and its materials again; a chosen material hero is dropped.
    void updateItems();
    void resetDisplay();
    void display();
    void showHero();
    void showCharacter();
    void showTop(const char* textId, int quality);
    void showAfter(int toQuality);
    void setStars(const char* panel, int count);
    void setCompare(const char* name, const std::string& before, const std::string& after, bool rises);
    /// Without gains, as at the top, only the values as they are.
    void compareValues(const Values& now, const std::optional<Values>& gains);
    void showRequirement(const char* textId, int required, int level);
    void showSkill(int templateId, int star, int quality);
    void fillMaterials(const std::vector<std::pair<std::string, std::vector<int>>>& tuples);
    void fillItemSlot(int slot, const std::string& kind, int templateId, int needed);
    void fillHeroSlot(int slot, int templateId, int star, int level);
    void touchOnAddHero();
    void chooseHero(const HeroPtr& hero);
    void touchOnEvolution();
    void onHerosEvolutionRespond(const p17::sc_17011& answer);
    pf::Widget& slotWidget(int slot) const;

    std::array<std::unique_ptr<HeroGrid>, SLOTS> _cells{};
    std::shared_ptr<Util::UISkillIcon> _skillIcon;
    std::shared_ptr<Util::UITextEffect> _txtImg;
    pf::WidgetPtr _evolutionButton;
    Id64 _heroId{};
    int _evolutionType = 0;  ///< 0 quality, 1 star
    int _reachLevel = 0;     ///< the required level while the entry is below it
    bool _isAllowToEvolution = true;
    int _noAllowIndex = 0;
    bool _hasSelectHero = true;
    HeroPtr _hasSelectHeroInfo;
    int _heroSlot = 0;
    int _needTemplateId = 0;
    int _needStar = 1;
    int _needHeroLevel = 1;
    bool _hasStep = false;
    double _tipHomeX = 0;
    bool _waiting = false;  ///< a request is out: a second tap would spend the next step's materials unseen
    fw::Timer _answerWait;
};

}  // namespace gm::Hero
