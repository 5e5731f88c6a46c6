// The guild window: the no-guild panel or the player's guild, swapped whenever the player's guild changes.
#pragma once

#include <memory>

#include "framework/view.h"
#include "model/union/union_records.h"

namespace gm::Union {

class NoUnionView;
class MyUnionMain;

class UnionMainView : public fw::View {
public:
    UnionMainView();
    ~UnionMainView() override;
    void initialize() override;

    /// Writes the player's guild contribution into its box.
    void updateDevoteValue();
    pf::WidgetPtr getUnionTrialBtn() const;
    pf::WidgetPtr getUnionWorkBtn() const;

    pf::WidgetPtr getCloseBtn() override;
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;

protected:
    void finalize() override;

private:
    void onMyUnionChanged(const MyUnionPtr& guild);

    pf::WidgetPtr _panelLayer;
    std::unique_ptr<NoUnionView> _noUnion;
    std::unique_ptr<MyUnionMain> _myUnion;
};

}  // namespace gm::Union
