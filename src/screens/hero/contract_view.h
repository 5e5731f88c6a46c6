// The hero screen's contract tab: each contract of the shown owner, its state, and the ways to sign, replace or get.
#pragma once

#include "framework/timer/timer.h"
#include "screens/hero/hero_tab_view.h"

namespace p17 {
class sc_17024;
class sc_17025;
}  // namespace p17
namespace tables {
struct PartnerContract;
}
namespace gm::Util {
class UITextEffect;
}

namespace gm::Hero {

enum class CONSTRACTSTATE { LOCK = 1, NOHERO, NEEDUPGRADE, CANSIGNIN, ISCONSTRACT };
enum class OPENCONDITION { STAR = 1, QUALITY, LEVEL };

/// What one row of the tab shows, worked out afresh on every rebuild.
struct ContractRow {
    const tables::PartnerContract* contract = nullptr;
    CONSTRACTSTATE state = CONSTRACTSTATE::CANSIGNIN;
    int templateId = 0, quality = 0, star = 0;  ///< of the head
    OPENCONDITION lockKind = OPENCONDITION::STAR;
    int lockValue = 0;
    HeroPtr hero;  ///< the best candidate, or the bound hero
};

/// The state of a contract row for the owner at a roster index.
ContractRow contractRowFor(int ownerIndex, const tables::PartnerContract& contract);

/// "英雄达到3星开启", "英雄达到紫色开启", "英雄达到40级开启".
std::string lockText(OPENCONDITION kind, int value);

class ContractView : public HeroTabView {
public:
    static constexpr double SEAL_SCALE = 2.5;
    static constexpr double SEAL_SECONDS = 0.4;
    static constexpr double NEW_COLOUR_DELAY = 0.6;
    static constexpr double COLOUR_DELAY = 0.001;

    explicit ContractView(HeroTabArgs args);
    void initialize() override;
    void updateInfo(std::optional<int> index = {}) override;

    const std::vector<ContractRow>& rows() const { return _rows; }

protected:
    void finalize() override;

private:
    Id64 ownerId() const;
    void setItemView(pf::Widget& item, const ContractRow& row);
    void setItemEvent(pf::Widget& item, const ContractRow& row);
    void act(const ContractRow& row) const;
    void signRespond(const p17::sc_17025& answer);
    void cancelRespond(const p17::sc_17024& answer);
    bool ownerStillThere() const;
    void contractSuccessEff();

    std::vector<ContractRow> _rows;
    std::vector<fw::Timer> _colourTimers;
    std::shared_ptr<Util::UITextEffect> _successEffect;
};

}  // namespace gm::Hero
