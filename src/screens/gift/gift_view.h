// The welfare screen: the gift categories on the left, the page of the chosen one on the right. The code page is
// the screen's own; the others are pages made at their first choice and kept until the screen closes.
#pragma once

#include <map>

#include "framework/view.h"
#include "model/gift/gift_routes.h"
#include "ui/lists/row_list.h"

namespace tables {
struct Gifts;
}

namespace gm::Gift {

class GiftDataProxy;
class GiftPage;
struct GiftEntry;

class GiftView : public fw::View {
public:
    explicit GiftView(GiftArgs args = {});
    void initialize() override;

    /// 1 the sign-in page's sign button, 2 the close button.
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    pf::WidgetPtr getCloseBtn() override { return child("ButtonClose"); }
    pf::NodePtr getPopAnimationNode() override { return child("Panel"); }
    pf::WidgetPtr getSiginBtn() const;

    /// Keeps what a gift code may hold: ASCII letters and digits.
    static std::string cleanCode(std::string_view text);

private:
    std::vector<const tables::Gifts*> listedGifts() const;
    void updateList();
    void fillEntry(GiftEntry& entry, int position);
    void selectEntry(int position);
    void showPage(int position);
    void redeem();

    GiftDataProxy& _gifts;
    std::vector<const tables::Gifts*> _rows;
    int _selected = 1;
    std::optional<int> _shownPosition;
    std::optional<int> _shownCate;
    std::shared_ptr<GiftPage> _currentPage;
    std::map<int, std::shared_ptr<GiftPage>> _pages;
    std::shared_ptr<Common::RowList<GiftEntry>> _list;
};

}  // namespace gm::Gift
