// The exchange stores of the shop panel that have their own request: the friendship, altar and apple stores (by
// points and apples) and the guild store (by contribution).
#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/features/guild_world.h"
#include "practice_server/rules/bag.h"
#include "practice_server/rules/campaign.h"
#include "practice_server/rules/goods.h"
#include "protocol/p33.pb.h"
#include "protocol/p36.pb.h"
#include "tables/t_chapter_template_table.h"
#include "tables/t_guild_shop_table.h"
#include "tables/t_shop_table.h"

namespace practice {
namespace {

enum ExchangeResult : int { EXCHANGED = 0, REFUSED = 1 };
/// The guild's result codes, which the client reads in its guild texts.
enum GuildShopResult : int {
    BOUGHT = 0,
    NO_SUCH_GOODS = 14,
    TOO_LITTLE_CONTRIBUTION = 20,
    NOT_IN_A_GUILD = 21,
    GUILD_LEVEL_TOO_LOW = 22
};
enum ConditionKind : int { LEVEL = 1, CHAPTER = 5, GARDEN_LEVEL = 6 };

constexpr int GOLD_PER_GARDEN_LEVEL = 200;
constexpr int APPLES = 24;  ///< the apple store's price, paid from the garden's apples

bool meetsConditions(Player& player, const tables::Shop& goods) {
    for (const auto& condition : goods.condition) {
        if (condition.kind == LEVEL && player.level() < condition.value) return false;
        if (condition.kind == GARDEN_LEVEL && gardenLevel(player) < condition.value) return false;
        if (condition.kind != CHAPTER) continue;
        const auto* chapter = player.world.data.find(&tables::ChapterTemplate::chapter_id, condition.value);
        if (chapter && !campaign::hasPassed(player, *chapter)) return false;
    }
    return goods.show_level <= player.level();
}

int64_t itemsOf(Player& player, const tables::Shop& goods, int exchanges) {
    const int each = goods.item_id == GOLD ? (gardenLevel(player) + 1) * GOLD_PER_GARDEN_LEVEL : goods.item_num;
    return int64_t{each} * exchanges;
}

bool pay(Player& player, int currency, int64_t price) {
    return currency == APPLES ? spendApples(player, price) : take(player, currency, price);
}

p36::sc_36005 exchange(Player& player, const p36::cs_36005& request) {
    const int amount = request.amount();
    for (const auto* goods : player.world.data.where(&tables::Shop::type, request.type())) {
        if (goods->item_id != request.item_template_id()) continue;
        if (amount < 1 || !meetsConditions(player, *goods)) break;
        if (goods->item_id != GOLD && freeCells(player) < 1) break;
        if (!pay(player, goods->need_item_id, int64_t{goods->need_item_num} * amount)) break;
        give(player, goods->item_id, itemsOf(player, *goods, amount));
        return withResult<p36::sc_36005>(EXCHANGED);
    }
    return withResult<p36::sc_36005>(REFUSED);
}

p33::sc_33100 buyFromGuild(Player& player, const p33::cs_33100& request) {
    const auto* goods = player.world.data.find(&tables::GuildShop::item_id, request.item_id());
    if (!goods || request.amount() < 1) return withResult<p33::sc_33100>(NO_SUCH_GOODS);
    const guild::Guild* guild = guild::guildOf(player);
    if (!guild) return withResult<p33::sc_33100>(NOT_IN_A_GUILD);
    if (guild->level < goods->guild_lv) return withResult<p33::sc_33100>(GUILD_LEVEL_TOO_LOW);
    if (!take(player, GUILD_CONTRIBUTION, int64_t{goods->need_contribute} * request.amount()))
        return withResult<p33::sc_33100>(TOO_LITTLE_CONTRIBUTION);
    // The guild's codes have none for a full bag, so what does not fit comes by mail.
    if (freeCells(player) < 1) {
        sendMail(player, "公会商店", "包裹已满，兑换的物品放在附件中，请清理包裹后领取。",
                 {{goods->item_id, request.amount()}});
    } else {
        give(player, goods->item_id, request.amount());
    }
    return withResult<p33::sc_33100>(BOUGHT);
}

}  // namespace

void installExchangeStores(World& world) {
    world.on(exchange);
    world.on(buyFromGuild);
}

}  // namespace practice
