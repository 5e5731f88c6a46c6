/*
 * Connects the sound tab's widgets to the stored options, the chat's automatic playing and the
 * audio manager. The sliders work in whole percent while the volumes are fractions, so build
 * converts with wholePercent, and applyMusic and applyEffect turn a percent back into a fraction.
 * Both also redraw their slider through showPercent, whether the call comes from build or from the
 * slider itself.
 */
#include "screens/system_option/system_option_sound.h"

#include <cmath>

#include "framework/runtime.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/core/audio_manager.h"
#include "model/game_server/game_server_command.h"
#include "model/system_option/system_option_data_proxy.h"
#include "platform/shell/shell.h"
#include "platform/widgets/button.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/image.h"
#include "platform/widgets/slider.h"

namespace gm::SystemOption {
namespace {

int wholePercent(double volume) {
    // Rounding matters because the product can fall just short: 0.29 * 100 gives
    // 28.999999999999996, which a bare cast would cut to 28.
    return static_cast<int>(std::lround(volume * 100));
}

// Looked up on each call, so the check box handlers need to capture nothing.
Chitchat::ChitchatDataProxy& chat() {
    return fw::getDataProxy<Chitchat::ChitchatDataProxy>();
}

}  // namespace

void SystemOptionSound::build() {
    const auto& options = fw::getDataProxy<SystemOptionDataProxy>();
    const auto playAll = child<pf::CheckBox>("fg/playAllCheckBtn");
    const auto playTeam = child<pf::CheckBox>("fg/playTeamCheckBtn");
    playAll->setSelected(chat().autoPlayAllSound());
    playTeam->setSelected(chat().autoPlayTeamSound());
    playAll->setOnToggle(makeHandle([](bool on) { chat().setAutoPlayAllSound(on); }));
    playTeam->setOnToggle(makeHandle([](bool on) { chat().setAutoPlayTeamSound(on); }));

    // The sliders have to be stored before applyMusic and applyEffect run, as both dereference
    // them.
    _music = child<pf::Slider>("fg/music_bar");
    _effect = child<pf::Slider>("fg/effect_bar");
    _music->setOnChange(makeHandle(&SystemOptionSound::applyMusic));
    _effect->setOnChange(makeHandle(&SystemOptionSound::applyEffect));
    // Opening the tab hands the present volumes to the audio manager once more.
    applyMusic(wholePercent(options.getMusicPercent()));
    applyEffect(wholePercent(options.getEffectPercent()));

    child<pf::Widget>("fg/reloginbtn")->setOnTap(makeHandle(&SystemOptionSound::relogin));
}

void SystemOptionSound::showPercent(pf::Slider& slider, int percent) {
    slider.setPercent(percent);
    const auto fill = slider.child<pf::Image>("image");
    fill->setVisible(percent > 0);
    // At full volume the fill is 2 narrower than the slider. With a slider 202 wide, 50 percent
    // gives (202 - 2) * 50 / 100 = 100.
    fill->setSize({(slider.width() - 2) * percent / 100, fill->height()});
}

void SystemOptionSound::applyMusic(int percent) {
    showPercent(*_music, percent);
    Common::AudioManager::getInstance().setMusicVolume(percent * 0.01);
}

void SystemOptionSound::applyEffect(int percent) {
    showPercent(*_effect, percent);
    Common::AudioManager::getInstance().setEffectsVolume(percent * 0.01);
}

void SystemOptionSound::relogin() {
    // The channel forgets the account, so that the next sign-in asks for one.
    fw::Runtime::current().shell().account->authorizeCount(true, -1);
    fw::globalCommand<GameServer::GameServerCommand>().onOK(true);
}

}  // namespace gm::SystemOption
