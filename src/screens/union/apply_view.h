// The officers' list of the players who asked to join the guild, to approve or refuse one by one or all at once.
#pragma once

#include "framework/view.h"
#include "model/union/union_records.h"
#include "ui/lists/row_list.h"

namespace pf {
class Label;
}
namespace gm::Util {
class UIUserIcon;
}

namespace gm::Union {

class MyUnionApplyRender {
public:
    explicit MyUnionApplyRender(pf::Widget& item);
    void show(const MemberPtr& applicant, int index);

private:
    std::shared_ptr<pf::Label> label(std::string_view name) const;
    void openMenu(pf::Vec2 point) const;

    pf::Widget* _item;
    std::shared_ptr<pf::Widget> _box;  ///< the row's "content"
    std::shared_ptr<Util::UIUserIcon> _head;
    MemberPtr _applicant;
    int _index = 0;
    pf::Vec2 _touchEnd;
};

class MyUnionApplyView : public fw::View {
public:
    MyUnionApplyView();
    void initialize() override;

    pf::WidgetPtr getCloseBtn() override;

private:
    void follow(const MyUnionPtr& guild);
    void refresh();

    std::shared_ptr<Common::RowList<MyUnionApplyRender>> _list;
    MyUnionPtr _guild;
};

/// Highest level first.
void sortApplicants(MemberList& applicants);

}  // namespace gm::Union
