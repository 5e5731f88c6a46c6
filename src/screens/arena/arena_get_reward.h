// The reward of the first cup band that waits: its cup and two rewards, claimed with one button. A touch beside the
// panel closes it without a claim.
#pragma once

#include <optional>
#include <vector>

#include "framework/view.h"

namespace gm::Util {
class UIItemIcon;
}

namespace gm::Arena {

class AreanIcon;

class GetReward : public fw::View {
public:
    GetReward();
    void initialize() override;

    /// The band shown and claimed, from the first of the waiting rewards.
    std::optional<int> cupId() const { return _cupId; }
    const std::shared_ptr<AreanIcon>& cupIcon() const { return _cup; }

protected:
    void finalize() override;

private:
    void showBand();
    void claim();

    std::optional<int> _cupId;
    std::vector<std::shared_ptr<Util::UIItemIcon>> _rewards;
    std::shared_ptr<AreanIcon> _cup;
};

}  // namespace gm::Arena
