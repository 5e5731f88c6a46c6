/*
 * Draws one post of the guild work screen and sends the player's orders for it to the server.
 * setData is the way in: it stores the data, clears what the last look added, then picks the
 * locked, working, jobless or idle look. A working post counts its own seconds down and turns from
 * END to COLLECT by itself. The touch handlers end in a request with the post's position and
 * redraw nothing; the next setData brings the new look.
 */
#include "screens/union/work_item.h"

#include <cmath>

#include <fmt/core.h>

#include "framework/util/math.h"
#include "model/core/character_vo.h"
#include "model/core/context.h"
#include "model/core/prompts.h"
#include "model/core/spending.h"
#include "model/core/time_text.h"
#include "model/core/util.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_routes.h"
#include "model/union/union_command.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "platform/layout/layout.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "screens/union/union_panel.h"
#include "tables/t_work_template_table.h"
#include "ui/icons/hero_icon.h"
#include "ui/icons/item_icon.h"
#include "ui/models/armature.h"
#include "ui/node_helpers.h"
#include "ui/popup_layers.h"
#include "ui/ui_style.h"

namespace gm::Union {
namespace {

constexpr int FIRST_MINING_JOB = 100;
constexpr std::int64_t REFRESH_PRICE = 50;
// A refresh asks first only above this quality: 3 goes straight through, 4 asks.
constexpr int HIGH_QUALITY = 3;
constexpr double REWARD_ICON_SCALE = 0.4;
constexpr double WORKER_BELOW_MARK = 45;
constexpr int YELLOW = 12;
constexpr int LIGHT_BROWN = 14;

// The background's drawing order among the post's elements: the layout's words, cell and buttons stand above all three,
// and the worker model, added after it, above the first.
namespace Z {
constexpr int WORKING = 0;
constexpr int NO_JOB = 3;
constexpr int LOCKED = 5;
}  // namespace Z

std::string jobPicture(int jobId) {
    return jobId < FIRST_MINING_JOB ? "301_420_kanshu.png" : "301_420_caikuang.png";
}

int guildLevel() {
    return unionProxy().hasUnion() ? unionProxy().myUnion()->lvl() : 0;
}

/// Per hour, in the guild's level; in double, since a server's level at the top of int has no two more.
double contributionRate(const tables::WorkTemplate& job) {
    // A job paying 10 at guild level 5 gives 10 * (2 + 5) = 70 an hour; without a guild the level
    // counts as 0 and it gives 20.
    return job.contribute_per_hour * (2.0 + guildLevel());
}

// Only the first profit entry counts, the same one whose icon showRewardIcon draws; a job without
// profits gives 0 and gets no icon.
double rewardPerMinute(const tables::WorkTemplate& job) {
    return job.other_profit.empty() ? 0 : job.other_profit.front().per_minute;
}

}  // namespace

// Zero in a field means no demand, and its words are left out: level 40 alone gives "40级以上英雄", a
// limit of zeros just "英雄".
std::string needDesc(const tables::WorkLimit& limit) {
    std::string text;
    if (limit.level != 0) text += std::to_string(limit.level) + "级以上";
    if (limit.quality != 0) text += Context::getQualityName(limit.quality);
    if (limit.race != 0) text += Context::getRaceName(limit.race);
    if (limit.sex != 0) text += Context::getSexName(limit.sex);
    return text + "英雄";
}

WorkItem::WorkItem() {
    _ui = pf::loadLayout("ui/new_unionwork.json");
    _bg = _ui->child<pf::Widget>("bg");
    const auto cell = _bg->child<pf::Widget>("gezi");
    cell->setOnTap(makeHandle([this] { onTouchCell(); }));
    _bg->child<pf::Widget>("ButtonShuaxin")->setOnTap(makeHandle([this] { onTouchRefresh(); }));
    _bg->child<pf::Widget>("ButtonShouyi")->setOnTap(makeHandle([this] { onTouchCollect(); }));
    _bg->child<pf::Widget>("ButtonOver")->setOnTap(makeHandle([this] { onTouchEnd(); }));
    updateBtnEnabled(NONE);
}

WorkItem::~WorkItem() {
    clear();
}

std::shared_ptr<pf::Label> WorkItem::label(std::string_view name) const {
    return _bg->child<pf::Label>(name);
}

void WorkItem::setData(WorkData data) {
    // Stored before clear(), because showCellMarks reads _data, as workTimeTick does later.
    _data = std::move(data);
    clear();
    // Must come before drawIdle, since showCellMarks shows a mark only in a visible cell.
    _bg->child("gezi")->setVisible(std::holds_alternative<WorkVo>(_data));
    if (const auto* lock = std::get_if<GuildLevelLock>(&_data))
        return drawLocked(fmt::format("公会{}级开启", lock->level));
    if (const auto* lock = std::get_if<PlayerLevelLock>(&_data))
        return drawLocked(fmt::format("玩家{}级开启", lock->level));
    auto* post = std::get_if<WorkVo>(&_data);
    if (!post) return;
    // A job that the table does not know counts as none.
    const tables::WorkTemplate* job = post->getTemplate();
    // A working post whose job is unknown falls through to the jobless look, which offers a
    // refresh.
    if (post->status == WorkVo::WORKING && job) return drawWorking(*post, *job);
    if (post->status == WorkVo::NO_JOB || !job) {
        setBackground("302_421_chushi.png", Z::NO_JOB);
        setTitle("请刷新工种", Util::colorWithId(YELLOW));
        for (const char* line : {"xuqiu", "hour", "contribution"}) label(line)->setText("");
        return updateBtnEnabled(REFRESH);
    }
    drawIdle(*post, *job);
}

// Takes away what only some looks add, so that each draw method starts from a bare post.
// Background, title and button stay, since each draw method sets them anew.
void WorkItem::clear() {
    _bg->child<pf::Widget>("gezi")->setTouchEnabled(false);
    showCellMarks(false);
    _bg->child("gezi/canWork")->setVisible(false);
    label("maxWorkTime")->setText(" ");
    if (_heroHead) std::exchange(_heroHead, nullptr)->removeFromParent();
    if (_rewardIcon) std::exchange(_rewardIcon, nullptr)->removeFromParent();
    _countdown = {};
    if (_worker) std::exchange(_worker, nullptr)->ui()->removeFromParent();
}

// The picture node is made once and afterwards only changes image and depth, so backgrounds never
// pile up.
void WorkItem::setBackground(const std::string& picture, int zOrder) {
    const auto mark = _bg->child("BgPos");
    if (!_picture) {
        _picture = _bg->add<pf::Image>(picture);
        _picture->setAnchor(pf::anchor::Center);
        _picture->setPosition(mark->position());
    } else {
        _picture->setPicture(picture);
    }
    _picture->setZOrder(zOrder);
}

void WorkItem::setTitle(const std::string& text, pf::Color color) {
    const auto title = label("title");
    title->setText(text);
    title->setTextColor(color);
}

void WorkItem::drawLocked(const std::string& text) {
    setBackground("302_421_weikaifang.png", Z::LOCKED);
    setTitle("未开启", Util::colorWithId(LIGHT_BROWN));
    label("xuqiu")->setText(text);
    for (const char* line : {"hour", "contribution"}) label(line)->setText("");
    updateBtnEnabled(NONE);
}

// Relies on clear() having run: this overwrites _rewardIcon, and an older icon would stay on the
// post with nothing left to remove it.
void WorkItem::showRewardIcon(const tables::WorkTemplate& job) {
    if (job.other_profit.empty()) return;
    const auto holder = _bg->child("rewardIcon");
    const auto icon = Util::addCentred<Util::UIItemIcon>(*holder);
    icon->setItemId(job.other_profit.front().item_id);
    icon->setHasTip(true);
    icon->setScale(REWARD_ICON_SCALE);
    _rewardIcon = icon;
}

void WorkItem::drawIdle(WorkVo& post, const tables::WorkTemplate& job) {
    setBackground(jobPicture(job.id), Z::WORKING);
    setTitle(job.partner_name, Common::UIStyle::qualityColor(job.work_quality));
    updateBtnEnabled(REFRESH);
    showRewardIcon(job);
    // The one place where the cell takes touches, so a hero can be chosen only from the idle look;
    // clear() turns it off again.
    _bg->child<pf::Widget>("gezi")->setTouchEnabled(true);
    showCellMarks(post.hasHeroCanWork);
    // The table's rate is per minute: 2 a minute reads as 120 an hour.
    label("hour")->setText(fw::numberToText(rewardPerMinute(job) * 60) + "/时");
    label("contribution")->setText("贡献度：" + fw::numberToText(contributionRate(job)) + "/时");
    label("maxWorkTime")->setText("(上限" + post.maxWorkTime() + ")");
    label("xuqiu")->setText("需求：" + needDesc(job.work_limit));
}

void WorkItem::drawWorking(const WorkVo& post, const tables::WorkTemplate& job) {
    setBackground(jobPicture(job.id), Z::WORKING);
    setTitle(job.partner_name, Common::UIStyle::qualityColor(job.work_quality));
    showRewardIcon(job);
    // A hero that is not the player's shows as an empty cell.
    if (const HeroPtr hero = fw::getDataProxy<Hero::HeroDataProxy>().getHeroInfoById(post.heroId)) {
        const auto head = Util::addCentred<Util::UIHeroIcon>(*_bg->child("gezi"), hero->templateId, true);
        head->setQuality(hero->quality);
        _heroHead = head;
    }
    // The figure follows the player's sex and the job, not the hero at work, so it appears even
    // when the hero is not found.
    const auto work = Context::getWorkArmatureName(Util::getCharacterVO().sex, job.id);
    _worker = Plugin::Armature::create();
    _worker->setName(work.model);
    const auto mark = _bg->child("PosArmature");
    // Added after setBackground has made the picture: both lie at depth 0, where the later child
    // is drawn on top.
    _bg->addChild(_worker->ui());
    _worker->setPosition(mark->position().x, mark->position().y - WORKER_BELOW_MARK);
    _worker->playAction(work.action, Plugin::Armature::LOOP_FOREVER);
    _secondsLeft = post.timestamp();
    // Fills in the words and the button at once instead of a second later; with 0 seconds left it
    // goes straight to COLLECT.
    workTimeTick();
    if (_secondsLeft > 0) _countdown = every(1, [this] { workTimeTick(); });
}

// Works the earnings out anew from the time elapsed instead of adding them up tick by tick, so no
// rounding gathers. With a work_time of 28800 and 19800 seconds left, 9000 have passed, which at 2
// a minute is 300 items.
void WorkItem::workTimeTick() {
    const auto* post = std::get_if<WorkVo>(&_data);
    const tables::WorkTemplate* job = post ? post->getTemplate() : nullptr;
    if (!job) return;
    const double elapsed = static_cast<double>(job->work_time - _secondsLeft);
    label("hour")->setText(std::to_string(fw::toInt64(rewardPerMinute(*job) / 60 * elapsed)));
    // Contribution counts whole hours only: 9000 seconds are 2.5 hours, floored to 2, so a rate of
    // 70 shows 140.
    const auto hours = std::floor(elapsed / 3600);
    label("contribution")->setText("贡献度：" + std::to_string(fw::toInt64(contributionRate(*job) * hours)));
    if (_secondsLeft <= 0) {
        // The change is local: _data keeps the status WORKING until setData brings another.
        label("xuqiu")->setText("打工已结束");
        updateBtnEnabled(COLLECT);
        _countdown = {};
        return;
    }
    updateBtnEnabled(END);
    label("xuqiu")->setText("打工剩余时间 " + TimeText::formatTimeToDDMMSS(_secondsLeft));
    // Lowered after the label is written, so the first tick shows the full time received.
    --_secondsLeft;
}

// At most one of the two marks shows, and neither unless the post is idle with a known job, so
// clear() may call this whatever data is held.
void WorkItem::showCellMarks(bool canWork) {
    const auto cell = _bg->child("gezi");
    const bool idle = cell->isVisible() && std::holds_alternative<WorkVo>(_data) &&
                      std::get<WorkVo>(_data).status == WorkVo::IDLE && std::get<WorkVo>(_data).getTemplate();
    cell->child("canWork")->setVisible(idle && canWork);
    cell->child("noWork")->setVisible(idle && !canWork);
}

void WorkItem::updateHasHeroCanWork() {
    auto* post = std::get_if<WorkVo>(&_data);
    if (!post || post->status != WorkVo::IDLE || !post->getTemplate()) return;
    // Kept in the post as well, because onTouchCell reads the flag to choose between the hero list
    // and the toast.
    post->hasHeroCanWork = unionProxy().hasHeroCanWork(post->getTemplate()->work_limit);
    showCellMarks(post->hasHeroCanWork);
}

// Shows the one button asked for and hides the others; NONE matches no entry and so hides all
// three.
void WorkItem::updateBtnEnabled(Button shown) {
    const std::array<std::pair<const char*, Button>, 3> buttons{
        {{"ButtonShuaxin", REFRESH}, {"ButtonShouyi", COLLECT}, {"ButtonOver", END}}};
    for (const auto& [name, kind] : buttons) {
        const auto button = _bg->child<pf::Widget>(name);
        Util::setShown(button, kind == shown);
    }
}

void WorkItem::onTouchCell() {
    const auto* post = std::get_if<WorkVo>(&_data);
    if (!post || !post->getTemplate()) return;
    if (!post->hasHeroCanWork) return prompts().toast("携带英雄中没有满足打工条件的英雄");
    if (UNION_MAIN_VIEW.isOpen()) return;
    // Copied out, as the callback runs later, when this item may hold other data or be gone; for
    // the same reason it asks again whether there is a guild.
    const int pos = post->pos;
    HERO_SINGLE_LIST_VIEW.open({.heroes = unionProxy().getHeroWorkListByPos(post->getTemplate()->work_limit),
                                .callback =
                                    [pos](Id64 heroId) {
                                        if (unionProxy().hasUnion()) unionProxy().net().send33105(pos, heroId);
                                    },
                                .title = "满足打工条件的英雄列表"});
}

void WorkItem::onTouchRefresh() {
    const auto* post = std::get_if<WorkVo>(&_data);
    if (!post) return;
    // Too little gold: the button does nothing, and nothing is offered.
    if (!Util::useGold(REFRESH_PRICE)) return;
    const int pos = post->pos;
    const auto* job = post->getTemplate();
    auto& proxy = unionProxy();
    // Goes ahead without asking when no high-quality job would be lost or the player has switched
    // the question off. The null test on job has to stand before its quality is read.
    if (post->status == WorkVo::NO_JOB || !job || job->work_quality <= HIGH_QUALITY || !proxy.isShowMessage)
        return proxy.net().send33102(pos);
    prompts().confirm({.text = "当前工种为高品质工种，产出丰厚，您确定要重新刷新吗？",
                       .buttons = {BUTTON::CANCEL, BUTTON::OK},
                       .onClose =
                           [pos](const Answer& answer) {
                               // Buttons count from 1 in the order given, so 2 is OK; any other
                               // answer sends nothing.
                               if (answer.button != 2 || !unionProxy().hasUnion()) return;
                               // The tick counts only together with OK, and it lives in the guild
                               // proxy, so it silences the question for all posts.
                               if (answer.ticked()) unionProxy().isShowMessage = false;
                               unionProxy().net().send33102(pos);
                           },
                       .checkBox = true});
}

void WorkItem::onTouchCollect() {
    // Needs no prompt, unlike onTouchEnd: the button shows only once the time has run out, so no
    // earnings are cut short.
    if (const auto* post = std::get_if<WorkVo>(&_data)) unionProxy().net().send33103(post->pos);
}

void WorkItem::onTouchEnd() {
    const auto* post = std::get_if<WorkVo>(&_data);
    if (!post) return;
    const int pos = post->pos;
    prompts().confirm({.text = "结束打工，将无法获得更多奖励，确定现在结束吗？",
                       .buttons = {BUTTON::CANCEL, BUTTON::OK},
                       .onClose = [pos](const Answer& answer) {
                           if (answer.button == 2 && unionProxy().hasUnion()) unionProxy().net().send33104(pos);
                       }});
}

}  // namespace gm::Union
