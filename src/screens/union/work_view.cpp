/*
 * Shows the player's work posts as a list and keeps it current while the screen is open.
 * initialize turns away a player without a guild before anything is loaded, then subscribes to the
 * events and builds the list once. Afterwards items change in place: updateSingleWorkInfo puts a
 * post into its item, and updateHeroInfo rechecks which idle posts a hero may take. _items owns
 * the objects behind the rows, in the order in which an update searches for its place.
 */
#include "screens/union/work_view.h"

#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_events.h"
#include "model/union/union_routes.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "screens/union/union_panel.h"
#include "screens/union/work_item.h"
#include "tables/t_work_template_table.h"
#include "ui/motion/text_effect.h"
#include "ui/node_helpers.h"

namespace gm::Union {

// A level just reached counts as open: if the posts opened at 3, 5 and 8, guild level 5 would
// leave only 8.
std::vector<int> getLimitUnionLevel(int guildLevel) {
    std::vector<int> levels;
    for (const int level : POST_GUILD_LEVELS) {
        if (guildLevel < level) levels.push_back(level);
    }
    return levels;
}

std::vector<int> getLimitRoleLevel(int playerLevel) {
    std::vector<int> levels;
    for (const int level : POST_PLAYER_LEVELS) {
        if (playerLevel < level) levels.push_back(level);
    }
    return levels;
}

WorkView::WorkView() : View(std::string(UNION_WORK_VIEW.name), FullScreen) {}

WorkView::~WorkView() = default;

void WorkView::initialize() {
    auto& proxy = unionProxy();
    // Reached past the button's gate, or by a link: the posts are those of a guild.
    if (!proxy.hasUnion()) {
        prompts().toast("你未加入任何公会，无法进行公会打工");
        return closeView();
    }
    proxy.myUnion()->hasWorkStation = false;
    loadLayout("ui/new_unionworkview.json");
    const auto cover = child<pf::Widget>("HideLayer");
    Util::setShown(cover, false);
    onTap(getCloseBtn(), &WorkView::closeView);
    onTap("View/BtnBack", [this] {
        closeView();
        if (!UNION_MAIN_VIEW.isOpen()) UNION_MAIN_VIEW.open();
    });
    bind(Util::getCharacterVO().gold,
         [this](std::int64_t gold) { child<pf::Label>("View/ImgBg2/LabValue")->setText(std::to_string(gold)); });
    addEventHandler(GLOBAL_EVENT.CHARACTER_UPDATE_INFO, &WorkView::updateDevoteValue);
    addEventHandler(UNION_EVENT.UPDATE_SINGLE_WORK_INFO, &WorkView::updateSingleWorkInfo);
    addEventHandler(UNION_EVENT.WORK_VIEW_EFFECT, &WorkView::updateHeroInfo);
    // A guild lost while the screen is open takes the posts with it.
    bind(
        proxy.myUnion,
        [this](const MyUnionPtr& guild) {
            // Only the loss of the guild closes the screen; its state at opening was checked
            // above, hence no call on binding.
            if (!guild) closeView();
        },
        fw::CallNow::No);
    updateDevoteValue();
    buildList();
}

void WorkView::finalize() {
    // Destroys the items now, which ends their countdowns and removes what they drew.
    _items.clear();
}

pf::NodePtr WorkView::getPopAnimationNode() {
    return child("View");
}

pf::WidgetPtr WorkView::getCloseBtn() {
    return child<pf::Widget>("View/BtnClose");
}

void WorkView::updateDevoteValue() {
    child<pf::Label>("View/ImgBg1/LabValue")->setText(std::to_string(Util::getCharacterVO().guildDonate));
}

void WorkView::addItem(WorkData data) {
    auto item = std::make_unique<WorkItem>();
    item->setData(std::move(data));
    child<pf::ListView>("View/ListView")->addItem(item->ui());
    // The list was given only the widget; the item has to live on here for its countdown and later
    // updates.
    _items.push_back(std::move(item));
}

void WorkView::buildList() {
    auto& proxy = unionProxy();
    const auto& guild = *proxy.myUnion();
    for (auto [pos, post] : guild.workList) {
        // post is a copy, so the flag reaches the item without changing the guild's record.
        if (const auto* job = post.getTemplate()) post.hasHeroCanWork = proxy.hasHeroCanWork(job->work_limit);
        addItem(post);
    }
    for (const int level : getLimitUnionLevel(guild.lvl())) addItem(GuildLevelLock{level});
    for (const int level : getLimitRoleLevel(Util::getCharacterVO().level())) addItem(PlayerLevelLock{level});
}

void WorkView::updateSingleWorkInfo(const WorkVo& update) {
    WorkVo post = update;
    for (const auto& item : _items) {
        const auto* shown = std::get_if<WorkVo>(&item->data());
        // An update goes to its own post or, failing that, to the first lock: with posts 1 and 2
        // ahead of the locks, position 2 redraws the second item and position 3 takes over the
        // first lock. With neither found, nothing changes.
        if (!item->isPlaceholder() && (!shown || shown->pos != post.pos)) continue;
        if (const auto* job = post.getTemplate()) post.hasHeroCanWork = unionProxy().hasHeroCanWork(job->work_limit);
        item->setData(post);
        return;
    }
}

void WorkView::updateHeroInfo(const std::string& effect) {
    const auto cover = child<pf::Widget>("HideLayer");
    Util::setShown(cover, true);
    // Weak, because the effect may end after the screen and its cover are gone.
    const std::weak_ptr<pf::Widget> weakCover = cover;
    Util::UITextEffect::play(*cover, effect, {.endCb = [weakCover] {
        if (const auto shown = weakCover.lock()) {
            Util::setShown(shown, false);
        }
    }});
    for (const auto& item : _items) item->updateHasHeroCanWork();
}

}  // namespace gm::Union
