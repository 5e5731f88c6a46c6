// The spending and daily-recharge pages of the welfare screen: a strip of tier cards, each a gift for reaching a
// number of crystals spent or recharged today, a progress line toward the next tier, and a button to recharge.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "screens/gift/gift_page.h"
#include "ui/lists/row_list.h"

namespace gm {
class RichTextField;
}

namespace gm::Gift {

class GiftDataProxy;
struct TierCard;

/// A tier, whichever table it comes from.
struct Tier {
    int type = 0;
    std::string name;
    int templateId = 0;
    int condition = 0;
    std::string picture;  ///< the card's title
};

/// What one page reads and says; the two pages differ only in this.
struct TierPageRules {
    std::string layout;
    std::string cardLayout;
    std::vector<Tier> tiers;
    std::function<std::int64_t()> amount;
    std::function<bool(int type)> got;
    /// Positions from 1: the first unclaimed tier short of its threshold, and the first unclaimed one reached.
    std::function<std::optional<int>()> nextTier;
    std::function<std::optional<int>()> firstReached;  ///< only where the list follows the tiers
    std::function<void(int type)> claim;
    std::function<std::string(const Tier&)> threshold;
    std::function<std::string(std::int64_t amount, const Tier&)> hint;
    double hintWidth = 0;
};

class TierGiftPage : public GiftPage {
public:
    /// `host` is the screen that closes when the player goes to recharge, or null.
    TierGiftPage(std::string name, pf::WidgetPtr content, fw::View* host, TierPageRules rules);
    void initialize() override;
    void refreshGiftList() override;

protected:
    GiftDataProxy& _gifts;

private:
    void finalize() override;
    void fillCard(TierCard& card, int position);
    void drawRewards(TierCard& card, const Tier& tier);
    void adjustList();
    void updateProgress();

    pf::WidgetPtr _content;
    fw::View* _host;
    TierPageRules _rules;
    std::shared_ptr<Common::RowList<TierCard>> _list;
    std::shared_ptr<RichTextField> _hint;
    bool _finalized = false;
};

/// Gifts for the crystals spent today.
class ConsumeView : public TierGiftPage {
public:
    static constexpr const char* NAME = "Gift.ConsumeView";
    ConsumeView(pf::WidgetPtr content, fw::View* host);
};

/// Gifts for the crystals recharged today.
class DailyCharge : public TierGiftPage {
public:
    static constexpr const char* NAME = "Gift.DailyCharge";
    explicit DailyCharge(pf::WidgetPtr content);
};

}  // namespace gm::Gift
