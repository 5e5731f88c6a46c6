// The result of one altar draw: a title flies in, then each result flies to its slot; a hero waits for its popup.
#pragma once

#include "framework/view.h"
#include "model/hotel/hotel_routes.h"

namespace gm::Plugin {
class Effect;
}

namespace gm {

class ExtractAwardView : public fw::View {
public:
    /// An item has a count; a hero has none.
    struct Entry {
        int templateId = 0;
        std::optional<int> count{};
        int quality = 1;
    };

    explicit ExtractAwardView(SummonResult result);
    void initialize() override;

    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    const std::vector<Entry>& results() const { return _itemsInfo; }

    /// Reveals one slot or, past the last, shows the buttons and the price.
    void showItem(int slot);

private:
    void finalize() override;
    void initComponents();
    void initData();
    void initAction();
    void continueShowNextItem(int itemIndex);
    void showButtons();
    void showGetHeroView(const Entry& hero, int nextItemIndex);
    void drawAgain();

    SummonResult _result;
    std::vector<Entry> _itemsInfo;
    int _firstSlot = 0;
    int _lastSlot = 1;
    pf::Vec2 _titlePosition{};
    std::shared_ptr<Plugin::Effect> _titleEffect;
    bool _finished = false;
};

}  // namespace gm
