// The popup that tells what was just won. The guide and the task scripts wait while it is open.
#pragma once

#include "framework/view.h"
#include "model/dungeons/dungeons_routes.h"

namespace gm::HuntersHall {

class AwardConfirmPanel : public fw::View {
public:
    explicit AwardConfirmPanel(AwardConfirmArgs args);
    void initialize() override;

private:
    void finalize() override;
    void confirm();

    AwardConfirmArgs _args;
};

}  // namespace gm::HuntersHall
