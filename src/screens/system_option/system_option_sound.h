// The settings' first tab: music and effect volumes, the automatic playing of voice messages, and the account switch.
#pragma once

#include "screens/system_option/option_panel.h"

namespace pf {
class Slider;
}

namespace gm::SystemOption {

class SystemOptionSound : public OptionPanel {
protected:
    std::string_view layout() const override { return "ui/new_system_option_sound.json"; }
    void build() override;

private:
    static void showPercent(pf::Slider& slider, int percent);
    void applyMusic(int percent);
    void applyEffect(int percent);
    static void relogin();

    std::shared_ptr<pf::Slider> _music, _effect;
};

}  // namespace gm::SystemOption
