// The search for players by name, over the friend window; a found player's row opens the card.
#pragma once

#include "framework/view.h"
#include "model/friend/friend_routes.h"
#include "ui/lists/row_list.h"

namespace pf {
class EditBox;
}

namespace gm::Friend {

class FriendSearchRow {
public:
    explicit FriendSearchRow(pf::Widget& item) : _item(&item) {}
    /// Null for a row past the end of results that shrank.
    void show(const SearchResult* player);

private:
    pf::Widget* _item;
};

class FriendSearch : public fw::View {
public:
    static constexpr int NAME_LENGTH = 6;

    FriendSearch();
    void initialize() override;
    pf::NodePtr getPopAnimationNode() override;

    void onUpdateSearchResult();

protected:
    void finalize() override;

private:
    void search();

    std::optional<std::string> _lastSearched;
    std::shared_ptr<pf::EditBox> _name;
    std::shared_ptr<Common::RowList<FriendSearchRow>> _list;
};

}  // namespace gm::Friend
