/*
 * Carries out the action behind a tapped link, given as an id of fields joined by "_".
 * `followLink` reads the first field as the kind and passes the rest to one function per kind,
 * which checks that the fields are there and, for some kinds, that the player's present state
 * allows the action. What happens then is done through the view controller, the world status, a
 * global event or the shared `LinkHandlers`, which features fill at run time. Refusals with a
 * reason are shown as toasts; an incomplete id mostly does nothing.
 */
#include "ui/text/rich_text_links.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/runtime.h"
#include "framework/util/math.h"
#include "framework/util/strings.h"
#include "model/core/character_data_proxy.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/route.h"
#include "model/core/shell_bridges.h"
#include "model/core/texts.h"
#include "model/core/time_text.h"
#include "model/core/util.h"
#include "model/core/view_controller.h"
#include "model/core/view_lists.h"
#include "model/core/world_status.h"
#include "model/pack/pack_routes.h"
#include "tables/t_underline_redirect_table.h"

namespace gm {
namespace {

// Compared with the table's `open_direct` as 0, 1 and 2, so the order must stay.
enum Redirect { AT_ONCE, BY_NPC, BY_GUIDE };
// The second field of a hero link, counted from 1.
enum HeroPanel { HEROES_OF_PLAYER = 1, HERO_TEMPLATE };
constexpr int ITEM_TEMPLATE = 1;
constexpr int TEXT_ALREADY_IN_TEAM = 47;
constexpr int TEXT_ASK_TO_JOIN = 1037;

/// The fields of a link id, counted from 1. One that is no number counts as absent.
class Fields {
public:
    explicit Fields(std::string_view linkId) : _fields(fw::split(linkId, "_")) {}

    // A position past the last field gives an empty text. Positions below 1 are not allowed, as
    // the index is one less.
    std::string text(std::size_t position) const { return position <= _fields.size() ? _fields[position - 1] : ""; }

    std::optional<std::int64_t> wideNumber(std::size_t position) const {
        const auto value = fw::toNumber(text(position));
        return value ? std::optional(fw::toInt64(*value)) : std::nullopt;
    }

    std::optional<int> number(std::size_t position) const {
        const auto value = fw::toNumber(text(position));
        return value ? std::optional(fw::toInt(*value)) : std::nullopt;
    }

    /// The low half, and the high half in the next field.
    std::optional<Id64> id(std::size_t position) const {
        // Both halves are read wide, since an unsigned half such as 4000000000 does not fit an
        // int. Low 7 followed by high 1 gives `{.high = 1, .low = 7}`; one half alone gives no id.
        const auto low = wideNumber(position);
        const auto high = wideNumber(position + 1);
        if (!low || !high) return std::nullopt;
        return Id64{.high = static_cast<std::uint32_t>(*high), .low = static_cast<std::uint32_t>(*low)};
    }

private:
    std::vector<std::string> _fields;
};

// An unfilled handler is reported under `name` and the link does nothing, so a missing feature
// does not end in a call to an empty function.
template <class Handler, class... Args>
void handOver(const Handler& handler, std::string_view name, const Args&... arguments) {
    if (!handler) return pf::report(fmt::format("no feature has filled the link handler {}", name));
    handler(arguments...);
}

void openPanel(std::string_view linkId) {
    // The whole link id is the key of the table, not just its second field.
    const auto* row = tables::find(&tables::UnderlineRedirect::id, std::string(linkId));
    if (!row) return;
    if (row->open_direct == AT_ONCE) {
        closeView(row->open_panel_name);
        GlobalViewCtl::openViewByName(row->open_panel_name, ViewOptions::from(row->options));
    } else if (row->open_direct == BY_NPC) {
        GlobalViewCtl::closeMainStateViewList();
        // The panel opens only after the walk, so the callback keeps a pointer to the row, which
        // must stay in place until then. The row's options are used only when opening at once.
        worldStatus().findPathToNpc(row->npc_id,
                                    [row] { GlobalViewCtl::openViewByNameInCondition(row->open_panel_name); });
    } else if (row->open_direct == BY_GUIDE) {
        handOver(linkHandlers().startNavigationGuide, "startNavigationGuide", row->guide_id);
    }
}

// The refusals come in a fixed order, and the first that applies is the only one shown; the player
// is asked last.
void joinTeam(const Fields& fields) {
    const auto teamId = fields.wideNumber(2);
    if (!teamId) return;
    if (Util::getDataProxy<Character::CharacterDataProxy>().actState.get() != Character::STATE_TYPE::NONE) {
        return prompts().toast("你在活动中，无法参加副本战斗。");
    }
    if (worldStatus().isBattleShown()) return prompts().toast("正在战斗中");
    // With no `isInTeam` handler the player counts as being in no team, and nothing is reported.
    if (linkHandlers().isInTeam && linkHandlers().isInTeam()) {
        return prompts().toast(Util::fileText("txtteam", TEXT_ALREADY_IN_TEAM));
    }
    prompts().ask(Util::fileText("txtteam", TEXT_ASK_TO_JOIN),
                  [teamId] { handOver(linkHandlers().joinTeam, "joinTeam", *teamId); });
}

void showPlayerInfo(const Fields& fields) {
    if (const auto playerId = fields.id(2)) Util::sendGlobalEvent(GLOBAL_EVENT.CHECK_FRIEND_DETIAL, *playerId);
}

// Field 4 depends on field 2: for the heroes of a player it is the high half of the id that begins
// in field 3, and for a template it is an optional number that falls back to 1. An absent field 2
// equals neither, so nothing opens.
void showHeroInfo(const Fields& fields) {
    if (worldStatus().inBattle.get() == BattleState::STATE_FIGHTING) return prompts().toast("战斗中无法进行此操作");
    if (fields.number(2) == HEROES_OF_PLAYER && fields.id(3)) {
        handOver(linkHandlers().showHeroesOfPlayer, "showHeroesOfPlayer", *fields.id(3));
    } else if (fields.number(2) == HERO_TEMPLATE && fields.number(3)) {
        handOver(linkHandlers().showHeroTemplate, "showHeroTemplate", *fields.number(3), fields.number(4).value_or(1));
    }
}

void showItemsInfo(const Fields& fields) {
    // Closes the open item view even when the link then turns out to show nothing.
    ITEM_INFO_VIEW.close();
    // With a high half the link names an owned item, which need not be in this player's bag.
    if (fields.number(2) != ITEM_TEMPLATE || !fields.number(3) || fields.number(4)) return;
    std::vector<PackConst> buttons;
    // Stops at the first gap, so field 6 counts only after a number in field 5. With 1, 305, no
    // number, and 2 in fields 2 to 5, template 305 opens with one button.
    for (std::size_t position = 5; position <= 6 && fields.number(position); ++position) {
        buttons.push_back(static_cast<PackConst>(*fields.number(position)));
    }
    ITEM_INFO_VIEW.open({.templateId = fields.number(3), .buttons = buttons});
}

void findNpc(const Fields& fields) {
    const auto npcId = fields.number(2);
    if (!npcId) return;
    const WorldStatus& world = worldStatus();
    // This one is not always there, so the walk needs the map scene and the trader's presence;
    // other ids set off at once.
    if (npcId == NPC_ID::MYSTICAL_TRADER) {
        if (world.sceneStatus.get() != SceneStatus::MAP) return prompts().toast("当前无法进行此操作");
        if (!world.mysticalTraderPresent.get()) {
            return prompts().toast("神秘商人目前行踪不定，下次出现估计是" +
                                   TimeText::formatTimeToDDMM(world.mysticalTraderNextTime.get()));
        }
    }
    world.findPathToNpc(*npcId);
}

void openURL(std::string address) {
    if (address.empty()) return;
    if (!address.starts_with("http")) address.insert(0, "http://");
    // An address such as "httpx:..." names another scheme, which a text must not hand to the phone to open.
    if (!address.starts_with("http://") && !address.starts_with("https://")) return;
    // Link ids are split at "_", so an address has to write it as "|": "page|1" becomes "page_1"
    // here.
    std::replace(address.begin(), address.end(), '|', '_');
    Common::WebManager::openURL(address);
}

}  // namespace

// One set for the current runtime, returned by reference so that features can fill the same
// handlers that the links call.
LinkHandlers& linkHandlers() {
    return fw::Runtime::current().get<LinkHandlers>();
}

void followLink(std::string_view linkId) {
    // Comes before the id is read, so this view closes whatever the link does.
    closeView("GetHeroView");
    const Fields fields(linkId);
    // A first field that is no number counts as kind 0, and a kind without a case below does
    // nothing.
    switch (static_cast<LinkKind>(fields.number(1).value_or(0))) {
        case LinkKind::PANEL: return openPanel(linkId);
        case LinkKind::JOIN_TEAM: return joinTeam(fields);
        case LinkKind::PLAYER: return showPlayerInfo(fields);
        case LinkKind::HERO: return showHeroInfo(fields);
        case LinkKind::ITEM: return showItemsInfo(fields);
        case LinkKind::NPC: return findNpc(fields);
        case LinkKind::WEB_PAGE: return openURL(fields.text(2));
    }
}

}  // namespace gm
