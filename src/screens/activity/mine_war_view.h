// The silver-mine war's entry panel: its name, hours and awards, its rules and the way onto its map. Its opener places
// its layer.
#pragma once

#include "framework/view.h"

namespace gm::Activity {

class MineWarfareView : public fw::View {
public:
    static constexpr std::string_view NAME = "Activity.MineWarfareView";

    MineWarfareView();
    void initialize() override;

private:
    void onInfoResult();
};

}  // namespace gm::Activity
