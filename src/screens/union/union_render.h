// The row of every guild list: badge, name and members, level, join condition, and apply or withdraw.
#pragma once

#include "framework/scope.h"
#include "model/union/union_records.h"
#include "platform/widgets/widget.h"

namespace pf {
class DigitLabel;
class Label;
}  // namespace pf

namespace gm::Union {

class UnionIcon;

class UnionRender {
public:
    explicit UnionRender(pf::Widget& item);

    /// A row of the top list: its rank stands left of the badge.
    void setUpTopRow();
    /// Null for a row past the end of a list that shrank.
    void show(const UnionPtr& guild);
    /// As `show`, with the rank and the king's crown.
    void showRanked(const UnionPtr& guild, int rank, std::optional<int> kingId);

private:
    std::shared_ptr<pf::Label> label(std::string_view name) const;
    void showDeclaration() const;

    pf::Widget* _item;
    std::shared_ptr<pf::Widget> _box;  ///< the row's "content"
    std::shared_ptr<UnionIcon> _badge;
    std::shared_ptr<pf::DigitLabel> _rank;
    UnionPtr _guild;
    fw::BindList _bindings;
};

/// What a list panel's rows show, from index 1.
const UnionList& adviceRows();
const UnionList& searchRows();
const UnionList& topRows();

}  // namespace gm::Union
