// The first-recharge page of the welfare screen: the gift's contents, the crystals recharged toward it, and a
// recharge button that turns into a claim button once the gift can be taken.
#pragma once

#include "screens/gift/gift_page.h"

namespace gm::Gift {

class GiftDataProxy;

class FirstRechargeView : public GiftPage {
public:
    static constexpr const char* NAME = "Gift.FirstRechargeView";
    static constexpr int GIFT_PACK = 800008;
    static constexpr int SHOWCASE_HERO = 602008;

    explicit FirstRechargeView(pf::WidgetPtr content);
    void initialize() override;

    /// The drop that the pack opens to: the one its props row names, else 80008.
    static int giftDrop();

private:
    void refreshState();
    void fillContents();

    pf::WidgetPtr _content;
    GiftDataProxy& _gifts;
};

}  // namespace gm::Gift
