// The level-gift page of the welfare screen: a gift for each level step, free or at a reduced price, each taken once
// the player reaches its level.
#pragma once

#include "screens/gift/gift_page.h"
#include "ui/lists/row_list.h"

namespace gm::Gift {

class GiftDataProxy;
struct LevelGiftRow;

class LevelView : public GiftPage {
public:
    static constexpr const char* NAME = "Gift.LevelView";

    explicit LevelView(pf::WidgetPtr content);
    void initialize() override;

private:
    void finalize() override;
    void fillRow(LevelGiftRow& row, int position);

    pf::WidgetPtr _content;
    GiftDataProxy& _gifts;
    int _level = 0;  ///< the player's, as the page opened
    std::shared_ptr<Common::RowList<LevelGiftRow>> _list;
};

}  // namespace gm::Gift
