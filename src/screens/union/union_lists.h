// The three guild lists of the no-guild window, the top list also in the player's guild: advised, searched, top.
#pragma once

#include <string>

#include "screens/union/union_panel.h"
#include "screens/union/union_render.h"
#include "ui/lists/row_list.h"

namespace pf {
class EditBox;
class Label;
}  // namespace pf

namespace gm::Union {

using UnionRows = Common::RowList<UnionRender>;

/// Blocks input while a list builds its first rows.
void freezeWhileListBuilds();

/// The guilds that the server advises to this player.
class AdviceView : public UnionPanel {
public:
    explicit AdviceView(pf::Widget& panelLayer);

private:
    void onListChanged(const UnionList& list);

    std::shared_ptr<UnionRows> _list;
    std::shared_ptr<pf::Label> _tip;
};

/// A search by guild name or id.
class UnionSearch : public UnionPanel {
public:
    explicit UnionSearch(pf::Widget& panelLayer);

private:
    void onTouchSearch();
    void onListChanged(const UnionList& list);

    std::shared_ptr<UnionRows> _list;
    std::shared_ptr<pf::EditBox> _input;
    std::string _lastKey;
};

/// The top guilds, the king guild of the guild battle first when it is known as the rows are made.
class UnionTop : public UnionPanel {
public:
    explicit UnionTop(pf::Widget& panelLayer);

private:
    void onListChanged(const UnionList& list);

    std::shared_ptr<UnionRows> _list;
    std::shared_ptr<pf::Label> _tip;
};

}  // namespace gm::Union
