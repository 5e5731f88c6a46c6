// The icon of a player's head: the uploaded picture, or else the head of the player's career and sex.
#pragma once

#include "framework/scope.h"
#include "ui/icons/hero_icon.h"

namespace gm::Util {

/// Only an icon with a background takes touches.
class UIUserIcon : public UIHeroIcon {
public:
    explicit UIUserIcon(std::optional<Id64> userId = std::nullopt, bool showBg = false);

    /// A head that is not known yet is asked for, and the default head shows until it comes.
    std::optional<Id64> userId() const { return _userId; }
    void setUserId(Id64 userId);

    void finalize() override;

protected:
    void initialize() override;
    pf::Image* touchLayer() const override { return bg().get(); }

private:
    void showHead();

    std::optional<Id64> _userId;
    fw::Scope _scope;
};

}  // namespace gm::Util
