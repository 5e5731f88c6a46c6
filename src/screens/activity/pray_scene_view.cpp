/*
 * Runs the overlay of the prayer map. The buttons only send commands; what is shown follows from
 * the prayer record in the activity data proxy, whose fields are bound to labels, the pray button,
 * the reward pictures and the closing of the view. A success event also plays effects on the own
 * player. The character's activity state is set on construction and reset in finalize, together
 * with the rewards and effects, so that none of it outlasts the view.
 */
#include "screens/activity/pray_scene_view.h"

#include "model/activity/activity_command.h"
#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/core/character_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/util.h"
#include "platform/widgets/label.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "screens/activity/pray_texts.h"
#include "ui/chat/chat_bar.h"
#include "ui/icons/item_picture.h"
#include "ui/models/effect.h"
#include "ui/ui_factory.h"

namespace gm::Activity {
namespace {

struct PrayEffect {
    // The depth is passed on when the effect is created on the player.
    const char* id;
    int depth;
};
constexpr PrayEffect PRAY_EFFECTS[] = {{"50052_b", 1}, {"50052_a", 200}};
constexpr pf::Vec2 EFFECT_OFFSET{6, 95};

PrayActVo& prayer() {
    return fw::getDataProxy<ActivityDataProxy>().prayActVo;
}

Character::CharacterDataProxy& character() {
    return fw::getDataProxy<Character::CharacterDataProxy>();
}

ActivityCommand& command() {
    return fw::globalCommand<ActivityCommand>();
}

/// The own player, or the other one rewarded; null when that player is not on the map.
std::shared_ptr<Role::RoleBase> rewardedRole(Id64 roleId) {
    auto& roles = SceneManager::getInstance().roleManager;
    if (Util::getCharacterVO().isMe(roleId)) return roles.player();
    return roles.getUserById(roleId);
}

}  // namespace

PraySceneView::PraySceneView() : View(std::string(PRAY_SCENE_VIEW.name)) {
    character().actState = Character::STATE_TYPE::PRAY_ACT;
}

PraySceneView::~PraySceneView() = default;

void PraySceneView::initialize() {
    loadLayout("ui/new_pray_scene.json");
    child("chat_place")->add<ChatPlugin>(ChatPlugin::Options{.isMainView = true});
    onTap("panelfanhui/fanhui", [] { command().send30014(); });
    onTap("panelpray/pray", [] { command().send30012(); });
    addEventHandler(GLOBAL_EVENT.ACTIVITY_PRAY_SUCC, [this] {
        refreshNextOpening();
        playPrayEffects();
    });
    bindRecord();
}

void PraySceneView::finalize() {
    // The record belongs to the proxy and outlives this view; rewards left in it would be there
    // for the next one. An empty list makes showRewards return at once.
    prayer().rewardInfoList = {};
    prayer().rewardRoleID.reset();
    // The effects were created through the player, not as part of this view's layout, so they are
    // ended explicitly.
    for (const auto& effect : _effects) effect->finalize();
    _effects.clear();
    character().actState = Character::STATE_TYPE::NONE;
}

void PraySceneView::bindRecord() {
    bind(prayer().playerNum, [this](int count) {
        child<pf::Label>("panelmiaoshu/peopleNum")->setText("当前地图有 " + std::to_string(count) + "人");
    });
    bind(prayer().day, [this](int days) {
        child<pf::Label>("panelmiaoshu/day")->setText("水晶奖励哦 (" + std::to_string(days) + "/3)");
    });
    bind(prayer().vitalityTimes,
         [this](int times) { child<pf::Label>("panelmiaoshu/times")->setText(std::to_string(times) + "次"); });
    bind(prayer().prayState, &PraySceneView::showPrayState);
    bind(prayer().rewardInfoList, [this](const auto&) { showRewards(); });
    bind(prayer().state, [this](int state) {
        // The only place where this view closes itself: leaving by the button just sends the
        // request.
        if (state == ACTIVITY_STATE::CLOSED) closeView();
    });
}

void PraySceneView::showPrayState(int prayState) {
    // Only the value 1 means prayed: it disables the button and shows the next opening instead.
    const bool prayed = prayState == 1;
    if (prayed) refreshNextOpening();
    child("panelpray/prayTime")->setVisible(prayed);
    child<pf::Widget>("panelpray/pray")->setEnabled(!prayed);
}

void PraySceneView::refreshNextOpening() {
    // Worked out against the server's time at the moment of the call; it does not tick on by
    // itself.
    child<pf::Label>("panelpray/prayTime")->setText(nextOpeningText(prayer().nextStartTime, Util::getServerTime()));
}

// The effects are created on the first success and reused afterwards: each is made visible, played
// once and hidden again at its end. With no player on the map nothing is created, and a later
// success can still do it.
void PraySceneView::playPrayEffects() {
    const auto& player = SceneManager::getInstance().roleManager.player();
    if (!player) return;
    if (_effects.empty()) {
        for (const auto& [id, depth] : PRAY_EFFECTS) {
            auto effect = player->createPlugEffect(depth);
            effect->setEffectId(id);
            effect->setPosition(EFFECT_OFFSET);
            _effects.push_back(std::move(effect));
        }
    }
    for (const auto& effect : _effects) {
        effect->ui()->setVisible(true);
        // The callback holds the effect weakly, so it neither keeps it alive nor touches one that
        // finalize has already dropped.
        effect->play(Plugin::Armature::PLAY_ONCE, [weak = std::weak_ptr(effect)] {
            if (const auto shown = weak.lock()) shown->ui()->setVisible(false);
        });
    }
}

// Only items of the item table become pictures, each by its icon: the push names them. They take the scale of the
// layout's mark "rewardPicture".
void PraySceneView::showRewards() {
    const auto& rewards = prayer().rewardInfoList();
    // Only a change of the list leads here, so the role id has to be stored before the list; the
    // other way round, the rewards would not be shown.
    if (rewards.empty() || !prayer().rewardRoleID) return;
    const auto role = rewardedRole(*prayer().rewardRoleID);
    // The rewarded player may not be on this map, and then there is nobody to show the pictures
    // over.
    if (!role) return;
    const auto mark = child("rewardPicture");
    std::vector<pf::NodePtr> pictures;
    for (const auto& reward : rewards) {
        const std::string icon = Pack::CheckItem::checkTexture(reward.item_id);
        if (icon.empty()) continue;
        pictures.push_back(UiFactory::createImage(icon, {.scaleX = mark->scaleX(), .scaleY = mark->scaleY()}));
    }
    role->showPopPicList(pictures);
}

}  // namespace gm::Activity
