// A hero template's portrait panel, shared by the preview and the portrait popup.
#pragma once

#include <memory>
#include <string_view>

#include "framework/view.h"

namespace gm::Util {
class UIStar;
}

namespace gm {

/// Fills the portrait panel of the preview and of the portrait popup, whose layouts share the names inside it.
void fillPortrait(const fw::View& view, std::string_view prefix, int templateId, std::shared_ptr<Util::UIStar>& stars);

}  // namespace gm
