// The small popup that offers to open a gift pack as soon as it is gained.
#pragma once

#include "framework/view.h"
#include "model/gift/gift_routes.h"

namespace gm::Gift {

class UseGiftView : public fw::View {
public:
    explicit UseGiftView(const Pack::GainTip& item);
    void initialize() override;

    pf::NodePtr getPopAnimationNode() override { return child<pf::Node>("Panel"); }

private:
    void finalize() override;
    void useOne();

    int _templateId;
};

}  // namespace gm::Gift
