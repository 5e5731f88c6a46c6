// What the rows of members and of applicants share: the head, the name as a link to the card, a menu at a tap.
#pragma once

#include <memory>
#include <string>

#include "platform/widgets/widget.h"
#include "protocol/id64.h"

namespace pf {
class Label;
}
namespace gm::Util {
class UIUserIcon;
}

namespace gm::Union {

class PlayerRow {
public:
    /// `item` has a "content" holding "head" and "PanelName".
    explicit PlayerRow(pf::Widget& item);
    virtual ~PlayerRow() = default;
    PlayerRow(const PlayerRow&) = delete;
    PlayerRow& operator=(const PlayerRow&) = delete;

protected:
    /// The name is plain for the player himself; for another it opens his card. It is never read as markup.
    void showPerson(Id64 id, const std::string& nick, bool linked);
    std::shared_ptr<pf::Label> label(std::string_view name) const;
    /// Where the touch on the row ended.
    virtual void openMenu(pf::Vec2 point) const = 0;

    pf::Widget* _item;
    std::shared_ptr<pf::Widget> _box;  ///< the row's "content"
    std::shared_ptr<Util::UIUserIcon> _head;

private:
    pf::Vec2 _touchEnd;
};

}  // namespace gm::Union
