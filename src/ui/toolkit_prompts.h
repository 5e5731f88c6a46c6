// Fills the `Prompts` port with the toolkit's widgets: `runtime.install<Prompts, ToolkitPrompts>()`.
#pragma once

#include "model/core/prompts.h"

namespace gm {

// Hands nearly every prompt straight to a widget helper and keeps no state of its own. Only
// `gainedItem` builds its node here: icon and words first, then a plate as wide as the words need.
class ToolkitPrompts : public Prompts {
public:
    void toast(const std::string& text) override;
    void toastWithColor(const std::string& markup) override;
    void pictureText(const std::string& pictureId, const std::string& style) override;
    void confirm(Confirm box) override;
    void showBusy(Busy busy) override;
    void closeBusy() override;
    void gainedItem(int templateId, std::int64_t amount) override;
    void powerChange(int total, int change) override;
    void playSound(const std::string& effectName) override;
};

}  // namespace gm
