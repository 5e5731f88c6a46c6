/*
 * Forwards to the framework's plugins, the current state, the clocks and the data proxies, so that
 * game code reaches them through short calls. Nothing is cached here: the lookups are made anew on
 * every call. strToInt64 is different in kind, as it parses an id by taking two runs of digits off
 * a text.
 */
#include "model/core/util.h"

#include <charconv>

#include "framework/game/game_plugin.h"
#include "framework/game/state.h"
#include "framework/net/net_plugin.h"
#include "framework/util/math.h"
#include "model/core/character_data_proxy.h"
#include "model/core/feature_links.h"
#include "model/core/game_server_data_proxy.h"
#include "platform/base/log.h"
#include "tables/t_partner_template_table.h"

namespace gm::Util {
namespace {

/// Takes the next run of digits off the text.
std::optional<std::uint32_t> takeHalf(std::string_view& text) {
    const std::size_t start = text.find_first_of("0123456789");
    if (start == std::string_view::npos) return std::nullopt;
    std::uint32_t half = 0;
    // Parsing stops at the first non-digit, and on overflow the end still lies behind the whole
    // run. So 4294967296 yields no value, yet the text is advanced past it.
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), half);
    text.remove_prefix(end - text.data());
    return error == std::errc{} ? std::optional(half) : std::nullopt;
}

}  // namespace

fw::GamePlugin& getGamePlugin() {
    return fw::GamePlugin::getInstance();
}

fw::NetPlugin& getNetPlugin() {
    return fw::NetPlugin::getInstance();
}

fw::State* getCurrentState() {
    return getGamePlugin().getCurrentState();
}

void addView(std::shared_ptr<fw::View> view) {
    fw::State* state = getCurrentState();
    // Throws rather than dropping the view, whereas getViewByName answers null in the same
    // situation.
    if (!state) throw pf::Error("gm.Util.addView: there is no state yet");
    state->addView(std::move(view));
}

fw::View* getViewByName(std::string_view viewName) {
    const fw::State* state = getCurrentState();
    // The pointer owns nothing, so it is good only while the view lives.
    return state ? state->getViewByName(viewName).get() : nullptr;
}

std::int64_t getServerTime() {
    return getDataProxy<GameServer::GameServerDataProxy>().getServerTime();
}

std::int64_t getDeviceTime() {
    return fw::toInt64(fw::Runtime::current().clock().now());
}

pf::LocalTime toLocalTime(std::int64_t timestamp) {
    return fw::Runtime::current().clock().toLocal(timestamp);
}

std::int64_t fromLocalTime(const pf::LocalTime& local) {
    return fw::Runtime::current().clock().fromLocal(local);
}

CharacterVO& getCharacterVO() {
    return getDataProxy<Character::CharacterDataProxy>().getUserCharacterVO();
}

int getCharacterLevel() {
    return getCharacterVO().level();
}

const tables::PartnerTemplate* getHeroInfo(int templateId) {
    const auto* row = tables::find(&tables::PartnerTemplate::id, templateId);
    // The log does not replace a check: callers still receive null.
    if (!row) pf::log("Util", "找不到英雄配置表记录");
    return row;
}

void setItemsTipsEnabled(bool enabled) {
    featureLinks().itemTipsEnabled = enabled;
}

Id64 strToInt64(std::string_view text) {
    std::string_view rest = text;
    // The first call shortens the rest, so the order of these two lines decides which half is
    // which: 12_34 gives high 12 and low 34.
    const auto high = takeHalf(rest);
    const auto low = takeHalf(rest);
    if (!high || !low) {
        throw pf::Error("bad argument " + std::string(text) +
                        " to gm.Util.strToInt64 ( expected at least two numbers in argument)");
    }
    return {*high, *low};
}

}  // namespace gm::Util
