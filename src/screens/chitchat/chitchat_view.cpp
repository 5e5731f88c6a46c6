/*
 * Runs the chat window from its slide-in to its slide-out: it switches tabs, decides whether the
 * player may write in the current one, and sends lines, faces and voices to that tab's wire
 * channel. Panels are made on the first visit to their tab and kept until finalize. The input
 * field is shared between windows, so it is borrowed in initialize and detached in finalize.
 * Permission is worked out in one place, inputRule; applyInputRules stores the answer in _refusal
 * and sets the touch state of the controls, and must run after each change of tab, chat partner or
 * input mode.
 */
#include "screens/chitchat/chitchat_view.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/game/state.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/chitchat/chitchat_events.h"
#include "model/core/character_vo.h"
#include "model/core/constants.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/union/union_data_proxy.h"
#include "platform/actions/actions.h"
#include "platform/shell/shell.h"
#include "platform/widgets/edit_box.h"
#include "screens/chitchat/chat_speech.h"
#include "screens/chitchat/items_panel.h"
#include "ui/choices/tab_group.h"
#include "ui/popup_layers.h"
#include "ui/ui_speech.h"

namespace gm::Chitchat {
namespace {

using namespace ChitchatConst;

constexpr int EDIT_BOX_TAG = 100;
constexpr int EDIT_BOX_LENGTH = 60;
constexpr double OPEN_SECONDS = 0.3;
constexpr double CLOSE_SECONDS = 0.5;
constexpr double CLOSED_X = -800;
// The gmLevel that is excused from the level limit of the world channel.
constexpr int NOVICE_GUIDE = 1;

/// One input field serves every chat window of the run, and keeps what was typed in it.
struct SharedEditBox {
    std::shared_ptr<pf::EditBox> box;
};

// The size counts only on the first call, which makes the field; later windows get the same one.
// It is detached from its last parent before it is returned, as a node can have only one.
std::shared_ptr<pf::EditBox> sharedEditBox(pf::Size size) {
    auto& shared = fw::Runtime::current().get<SharedEditBox>();
    if (!shared.box) {
        shared.box = pf::make<pf::EditBox>(size);
        shared.box->setFontSize(20);
        shared.box->setMaxLength(EDIT_BOX_LENGTH);
        shared.box->setPlaceholder(Util::textWithStringID("TEXT_COMMON_EDITBOX_DEFAULT_LABEL"));
        shared.box->setAnchor({0, 0});
        shared.box->setTag(EDIT_BOX_TAG);
    }
    shared.box->removeFromParent();
    return shared.box;
}

/// The speech service records on Android only; elsewhere the voice switch would lead to a button that does nothing.
bool hasVoiceInput() {
    return fw::Runtime::current().shell().phone->inAndroid();
}

}  // namespace

ChitchatView::ChitchatView(const ChitchatArgs& args)
    : View(std::string(CHITCHAT_VIEW.name)), _tab(args.tabIndex.value_or(CHANNEL_WORLD)), _chaterInfo(args.chaterInfo) {
    // Paired with the opposite event in finalize, which brings the main view back.
    fw::sendStateEvent(STATE_EVENT.HIDE_MAIN_VIEW, true);
}

void ChitchatView::initialize() {
    widgetFromJsonFile("ui/new_chitchat.json");
    popupParent(Layer::Game)->addChild(getLayer());
    const auto frame = child("fg");
    // The layout's own position is the end of the slide; the frame starts one width to the left of
    // it, fully transparent.
    const pf::Vec2 place = frame->position();
    frame->setOpacity(0);
    frame->setPosition(place.x - frame->width(), place.y);
    frame->runAction(pf::spawn({pf::moveTo(OPEN_SECONDS, place), pf::fadeIn(OPEN_SECONDS)}));

    // The names stand in the order of the CHANNEL_ numbers, because changeTabPanel takes the index
    // of the clicked tab as the channel.
    _tabs = child("fg/container/tabs")
                ->add<TabGroup>(TabGroup::Names{"世界", "公会", "组队", "私聊", "苹果园"}, TabGroup::HORIZONTAL,
                                "tab_btn_5.png", "tab_btn_6.png");
    _tabs->setCheckBoxClickFunc(makeHandle(&ChitchatView::changeTabPanel));

    addEventHandler(STATE_EVENT.ADD_ITEMS, &ChitchatView::addItems);
    auto& chat = fw::getDataProxy<ChitchatDataProxy>();
    bind(chat.unreadMsgCount, &ChitchatView::showPrivateMark);
    // Must not run at once: _tab may already hold the private channel asked for by the route,
    // while applyInputRules needs _editBox, which is set further down.
    bind(
        chat.curChaterInfo,
        [this] {
            if (_tab == CHANNEL_CHAT) applyInputRules();
        },
        fw::CallNow::No);
    bind(worldStatus().inBattle, &ChitchatView::moveWithBattle, fw::CallNow::No);

    addButtons();

    const auto input = child("fg/container/editbox_panel/img_input");
    _editBox = sharedEditBox(input->size());
    input->addChild(_editBox);
    if (const std::string& unsent = chat.getInputStringRecord(); !unsent.empty()) _editBox->setText(unsent);

    // Zero stands for no tab shown. Left in _tab, the requested number would make changeTabPanel
    // return early as if that tab were already open. When the request is refused, such as the
    // guild tab for a player without a guild, _tab is still zero and the world tab opens instead.
    const int first = std::exchange(_tab, 0);
    changeTabPanel(first);
    if (_tab == 0) changeTabPanel(CHANNEL_WORLD);
}

/// Close, the items panel, send, and the voice switch where the device can record; a refused player is told why.
void ChitchatView::addButtons() {
    onTap("fg/btn_close", &ChitchatView::onButtonClose);
    onTap("touchpanel", &ChitchatView::onButtonClose);
    onTap("fg/container/functionbtn", [this] {
        if (_refusal.refused) return prompts().toast(_refusal.text);
        fw::addView<ItemsPanel>();
    });
    onTap("fg/container/button_send", &ChitchatView::sendLine);
    // Reached only while input is refused, since applyInputRules gives this area touches just
    // then; the same holds for btn_layer below.
    onTap("fg/container/editbox_panel/img_input", [this] {
        if (_refusal.refused) prompts().toast(_refusal.text);
    });
    onTap("fg/container/voice_panel/btn_layer", [this] {
        if (_refusal.refused) prompts().toast(_refusal.text);
    });
    const auto voiceSwitch = child<pf::Widget>("fg/container/editbox_panel/voice_input");
    voiceSwitch->setVisible(hasVoiceInput());
    if (hasVoiceInput()) {
        onTap(voiceSwitch, &ChitchatView::switchMode);
        onTap("fg/container/voice_panel/editbox_input", &ChitchatView::switchMode);
        child<pf::Widget>("fg/container/voice_panel/btn_layer/btn_send_voice")
            ->setOnTouch(makeHandle(&ChitchatView::onVoiceTouch));
    }
}

// Hands the unsent text to the chat data for the next window. The panels hold a reference to this
// window's root widget, so they must not outlive it, and the shared field is detached so that it
// does not stay tied to this layer.
void ChitchatView::finalize() {
    fw::sendGlobalEvent(STATE_EVENT.RECORD_INPUT_STRING, _editBox ? _editBox->text() : "");
    fw::sendStateEvent(STATE_EVENT.HIDE_MAIN_VIEW, false);
    _panels.clear();
    if (_editBox) _editBox->removeFromParent();
}

ChatPanel* ChitchatView::shownPanel() const {
    const auto found = _panels.find(_tab);
    return found == _panels.end() ? nullptr : found->second.get();
}

// Checks the tab's conditions first, then makes the panel if needed, and only then switches. A
// refusal leaves panel and _tab untouched.
void ChitchatView::changeTabPanel(int index) {
    // Puts the highlight back on the open tab after a refused click; during initialize there may
    // be none yet.
    const auto keepShown = [this] {
        if (_tab != 0) _tabs->setSelectedIndex(_tab, false);
    };
    if (index == CHANNEL_UNION && !fw::getDataProxy<Union::UnionDataProxy>().hasUnion()) {
        keepShown();
        return prompts().toast("你还没有加入公会！");
    }
    if (index == CHANNEL_APPLE && !Util::isSystemOpened(SYSTEM_ID::APPLE_GARDEN)) {
        keepShown();
        if (const auto tip = Util::getSystemOpenTip(SYSTEM_ID::APPLE_GARDEN)) prompts().toast(*tip);
        return;
    }
    // Comes before the map access, which would otherwise add an empty entry for a number that has
    // no tab.
    if (index < CHANNEL_WORLD || index > CHANNEL_APPLE) return;
    auto& panel = _panels[index];
    if (!panel) {
        if (index == CHANNEL_CHAT) {
            panel = std::make_unique<PrivateChat>(*widget(), _chaterInfo);
        } else {
            panel = std::make_unique<ChannelChat>(*widget(), wireChannelOfTab(index));
        }
        panel->setVisible(false);
    }
    if (index == _tab) return;
    // shownPanel looks up _tab, so the old panel has to be hidden before _tab changes;
    // applyInputRules reads _tab too and has to come after.
    if (ChatPanel* shown = shownPanel()) shown->setVisible(false);
    _tabs->setSelectedIndex(index, false);
    _tab = index;
    panel->setVisible(true);
    applyInputRules();
}

// Gives the reason why the current tab refuses input, or an empty Refusal. In the world channel a
// player of level 7 is refused and one of level 8 is not; the private channel needs a chosen
// partner.
ChitchatView::Refusal ChitchatView::inputRule() const {
    if (_tab == CHANNEL_WORLD) {
        const CharacterVO& player = Util::getCharacterVO();
        if (player.level < ChannelChat::WORLD_CHAT_LOWEST_LEVEL && player.gmLevel != NOVICE_GUIDE) {
            return {true, fmt::format("主角{}级开启世界聊天", ChannelChat::WORLD_CHAT_LOWEST_LEVEL)};
        }
    }
    if (_tab == CHANNEL_CHAT && !fw::getDataProxy<ChitchatDataProxy>().curChaterInfo()) {
        return {true, "请选择私聊对象"};
    }
    return {};
}

// While input is refused, the areas around the field and the voice button take the touches, so
// that a tap can show the reason. Otherwise the field works in text mode and the button in voice
// mode, never both.
void ChitchatView::applyInputRules() {
    _refusal = inputRule();
    const bool refused = _refusal.refused;
    _editBox->setEnabled(!refused && !_voiceMode);
    child<pf::Widget>("fg/container/editbox_panel/img_input")->setTouchEnabled(refused);
    child<pf::Widget>("fg/container/voice_panel/btn_layer")->setTouchEnabled(refused);
    child<pf::Widget>("fg/container/voice_panel/btn_layer/btn_send_voice")
        ->setTouchEnabled(!refused && _voiceMode && hasVoiceInput());
}

void ChitchatView::switchMode() {
    _voiceMode = !_voiceMode;
    child("fg/container/editbox_panel")->setVisible(!_voiceMode);
    child("fg/container/voice_panel")->setVisible(_voiceMode);
    child<pf::Widget>("fg/container/voice_panel/editbox_input")->setTouchEnabled(_voiceMode);
    applyInputRules();
}

bool ChitchatView::checkFaces(std::string_view text) {
    if (countFaces(text) <= FacePanel::MAX_FACE_NUM) return true;
    prompts().toast(fmt::format(" 输入表情超过不能超过 {}个！", FacePanel::MAX_FACE_NUM));
    return false;
}

void ChitchatView::sendLine() {
    // The send button stays touchable during a refusal, so the rule is checked here as well.
    if (_refusal.refused) return prompts().toast(_refusal.text);
    const std::string text = _editBox->text();
    if (text.empty()) return prompts().toast("请输入聊天内容!");
    if (!checkFaces(text)) return;
    fw::getDataProxy<ChitchatDataProxy>().fiterAndSendMessage(wireChannelOfTab(_tab), text);
    _editBox->setText("");
}

// Appends the code at the end of the text. A code that would bring the count above the limit is
// dropped and the text stays as it was.
void ChitchatView::addItems(const std::string& code) {
    const std::string text = _editBox->text() + code;
    if (checkFaces(text)) _editBox->setText(text);
}

void ChitchatView::onVoiceTouch(const pf::Touch& touch) {
    auto& speech = ChatSpeech::getInstance();
    // The channel is copied into the callback, so a recording goes to the tab that was open at the
    // touch, even if the player changes tabs before it is sent.
    const int channel = wireChannelOfTab(_tab);
    UiSpeech::onSpeechBtnClick(
        touch, {
                   .startRecord = [&speech, channel] { speech.startRecord(channel); },
                   .stopRecord = [&speech] { speech.stopRecord(); },
                   .cancleRecord = [&speech] { speech.cancleRecord(); },
                   .showRecordView =
                       [&speech](bool cancelling) {
                           speech.showRecordView(cancelling ? ChatRecordView::CANCEL : ChatRecordView::RECORD);
                       },
                   .removeRecordView = [&speech] { speech.removeRecordView(); },
               });
}

void ChitchatView::showPrivateMark() {
    const auto& partners = fw::getDataProxy<ChitchatDataProxy>().privateUnreadMsgCount();
    _tabs->showNotice(CHANNEL_CHAT, std::ranges::any_of(partners, [](const auto& each) { return each.count > 0; }));
}

void ChitchatView::moveWithBattle() {
    const BattleState state = worldStatus().inBattle();
    if (state != BattleState::STATE_FIGHTING && state != BattleState::STATE_END) return;
    const pf::NodePtr layer = getLayer();
    // Keeping the actions lets a running slide go on in the new layer; a closing slide ends in
    // closeView, which would otherwise not be called. The local pointer keeps the layer alive
    // while it has no parent.
    layer->removeFromParent(pf::Cleanup::KeepActions);
    if (state == BattleState::STATE_FIGHTING) {
        getFightLayerByName(FIGHT_TOP_LAYER)->addChild(layer);
    } else {
        getState()->addToLayer(Layer::Game, layer);
    }
    if (ChatPanel* shown = shownPanel()) shown->refresh();
}

void ChitchatView::onButtonClose() {
    _editBox->setEnabled(false);
    child<pf::Widget>("fg/container/functionbtn")->setTouchEnabled(false);
    child<pf::Widget>("touchpanel")->setTouchEnabled(false);
    const auto frame = child("fg");
    // Ends an opening slide that would pull the frame back, and also an earlier closing one, so
    // that only the last sequence reaches closeView.
    frame->stopAllActions();
    frame->runAction(pf::sequence({pf::moveTo(CLOSE_SECONDS, {CLOSED_X, frame->y()}), pf::hide(),
                                   pf::call(makeHandle([this] { closeView(); }))}));
}

}  // namespace gm::Chitchat
