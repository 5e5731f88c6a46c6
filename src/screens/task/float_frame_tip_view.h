// Announces a finished main task, with its reward and the next objective. Closing it claims the reward.
#pragma once

#include "framework/view.h"

namespace gm {

struct TaskRecord;

class FloatFrameTipView : public fw::View {
public:
    FloatFrameTipView();
    void initialize() override;

protected:
    void finalize() override;

private:
    void showTask(const TaskRecord& task);
    void shrinkAway();

    pf::NodePtr _background;
};

}  // namespace gm
