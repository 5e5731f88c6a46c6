// The officers' list of the players who asked to join the guild, to approve or refuse one by one or all at once.
#pragma once

#include "framework/view.h"
#include "model/union/union_records.h"
#include "screens/union/player_row.h"
#include "ui/lists/row_list.h"

namespace gm::Union {

class MyUnionApplyRender : public PlayerRow {
public:
    explicit MyUnionApplyRender(pf::Widget& item);
    void show(const MemberPtr& applicant, int index);

private:
    void openMenu(pf::Vec2 point) const override;

    MemberPtr _applicant;
    int _index = 0;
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
