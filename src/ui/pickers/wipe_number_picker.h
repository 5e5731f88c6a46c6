// The dialog that asks how many times to sweep a stage.
#pragma once

#include "ui/pickers/picker_dialog.h"

namespace gm::Common {

/// It allows as many sweeps as the stage does, and as the challenges and the bag's challenge cards together pay for.
class WipeNumberPicker : public PickerDialog {
public:
    /// `leftTime`: the sweeps that the stage still allows.
    explicit WipeNumberPicker(int leftTime) : _leftTime(leftTime) {}

protected:
    void initialize() override;

private:
    int _leftTime;
};

}  // namespace gm::Common
