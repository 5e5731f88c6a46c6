/*
 * Turns the garden's server messages into changes of the shared record, toasts and follow-up
 * questions, and builds the requests that name a target. Command::initialize registers the
 * handlers, free functions that reach the model through garden() and keep no state of their own.
 * Results go into appleGardenVo, whose properties tell the screens, or into the catch target,
 * which the model takes up when a battle ends. Some handlers send again: after a pick or an act of
 * cuteness the whole garden is asked for afresh instead of being adjusted locally.
 */
#include "model/apple_garden/apple_garden_command.h"

#include <algorithm>

#include "model/apple_garden/apple_garden_data_proxy.h"
#include "model/apple_garden/apple_garden_routes.h"
#include "model/core/constants.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "protocol/p24.pb.h"

namespace gm::AppleGarden {
namespace {

constexpr int NO_APPLE_SHIELD = 48;
constexpr int NO_CRYSTAL_SHIELD = 49;

DataProxy& garden() {
    return fw::getDataProxy<DataProxy>();
}

/// Shows a refusal's text; true on success.
template <class Answer>
bool succeeded(const Answer& answer) {
    if (!answer.result()) prompts().toast(errorTxt(answer.fail_reason()));
    return answer.result();
}

template <class Answer>
std::vector<Target> targetsOf(const Answer& answer) {
    std::vector<Target> targets;
    for (const auto& wire : answer.targets()) targets.push_back(Target::from(wire));
    return targets;
}

template <class Request>
Request requestAbout(Id64 target) {
    Request request;
    target.writeTo(*request.mutable_target());
    return request;
}

void handle_24002(const p24::sc_24002& answer) {
    if (answer.result()) garden().appleGardenVo.recommendList = targetsOf(answer);
}

/// Fight type 0 asks for the target's master to be beaten first; an answer that names no master (no id, or the
/// server's "nobody") leaves nobody to fight, so it reads as a plain refusal.
void handle_24003(const p24::sc_24003& answer) {
    if (answer.result()) return;
    const bool namesMaster = answer.has_fight_target() && !Id64::from(answer.fight_target()).isZero();
    // A refused fight with the master (type 1) stops at the toast, so the question below can't
    // lead back to itself.
    if (static_cast<FightType>(answer.fight_type()) != FightType::TARGET || !namesMaster)
        return prompts().toast(errorTxt(answer.fail_reason()));
    prompts().ask(formatText("你需要战胜TA的主人%s，才能抓捕TA成为你的“小苹果”，确认继续吗？", {answer.master_name()}),
                  [master = Id64::from(answer.fight_target())] {
                      // The id was copied because the answer may be gone by the time the player
                      // agrees. This starts a second capture request, now about the master instead
                      // of the first target.
                      garden().appleGardenNet().send_24003(master, FightType::MASTER);
                  });
}

void handle_24004(const p24::sc_24004& answer) {
    if (succeeded(answer)) prompts().toast("你释放了" + answer.target_name() + "！");
}

void handle_24005(const p24::sc_24005& answer) {
    // succeeded() stands first so that a refused STOP still shows its reason; an accepted STOP
    // shows nothing.
    if (succeeded(answer) && static_cast<WorkType>(answer.work_type()) == WorkType::START)
        prompts().pictureText("60059_a", "s2b,hide");
}

void handle_24007(const p24::sc_24007& answer) {
    if (!answer.result()) return;
    std::vector<Target> helpers = targetsOf(answer);
    // Sorted before the assignment, so observers of sosList don't meet the server's order. Equal
    // estimates keep their places: A 300, B 500, C 300 becomes B, A, C.
    std::ranges::stable_sort(helpers, std::greater(), &Target::estimate);
    garden().appleGardenVo.sosList = std::move(helpers);
}

void handle_24008(const p24::sc_24008& answer) {
    if (succeeded(answer)) APPLE_SOS_VIEW.close();
}

void handle_24010(const p24::sc_24010& answer) {
    if (succeeded(answer)) prompts().toast(formatText("采摘成功，获得%d个苹果！", {answer.pick_apple()}));
    // Sent after a refusal too, so that the record catches up with the server's counts.
    garden().appleGardenNet().send_24001();
}

// Doesn't use succeeded(), because two of the refusals open a question about a shop instead of a
// toast; the reason picks the shop.
void handle_24012(const p24::sc_24012& answer) {
    if (answer.result()) return prompts().toast("成功使用护盾");
    switch (answer.fail_reason()) {
        case NO_APPLE_SHIELD:
            return garden().openAppleStore("包裹内无小苹果兑换的护盾，是否前往苹果园商店获取？", STORETYPE::APPLE);
        case NO_CRYSTAL_SHIELD:
            return garden().openAppleStore("包裹内无水晶兑换的护盾，是否前往水晶商店获取？", STORETYPE::CRYSTAL);
        default: prompts().toast(errorTxt(answer.fail_reason()));
    }
}

void handle_24013(const p24::sc_24013& answer) {
    if (succeeded(answer)) garden().appleGardenNet().send_24001();
}

void handle_24015(const p24::sc_24015& push) {
    // DataProxy::fightOver takes this target when the apple battle ends.
    garden().setCatchTarget(CatchTarget{Id64::from(push.id()), push.name()});
}

}  // namespace

std::string errorTxt(int idx) {
    const std::string text = Util::fileText("txtapple_errors", idx);
    return text.empty() ? "未知错误" : text;
}

Command::Command() : fw::Command("AppleGarden.Command") {}

void Command::initialize() {
    addProtocolHandler([](const p24::sc_24001& answer) { garden().appleGardenVo.update(answer); });
    addProtocolHandler(&handle_24002);
    addProtocolHandler(&handle_24003);
    addProtocolHandler(&handle_24004);
    addProtocolHandler(&handle_24005);
    addProtocolHandler(&handle_24007);
    addProtocolHandler(&handle_24008);
    addProtocolHandler([](const p24::sc_24009& answer) { succeeded(answer); });
    addProtocolHandler(&handle_24010);
    addProtocolHandler([](const p24::sc_24011& answer) { succeeded(answer); });
    addProtocolHandler(&handle_24012);
    addProtocolHandler(&handle_24013);
    addProtocolHandler(&handle_24015);
}

void Command::send_24003(Id64 target, FightType fightType) const {
    // Forgets the former target first, so that a win can't offer work to someone from an earlier
    // attempt; handle_24015 names the new one.
    garden().setCatchTarget(std::nullopt);
    auto request = requestAbout<p24::cs_24003>(target);
    // The number goes over the wire, so the order of FightType's members (TARGET 0, MASTER 1) is
    // part of the protocol.
    request.set_fight_type(static_cast<int>(fightType));
    send(request);
}

void Command::send_24004(Id64 target) const {
    send(requestAbout<p24::cs_24004>(target));
}

void Command::send_24005(Id64 target, WorkType workType, WorkFor workFor) const {
    auto request = requestAbout<p24::cs_24005>(target);
    request.set_work_type(static_cast<int>(workType));
    request.set_work_for(static_cast<int>(workFor));
    send(request);
}

void Command::send_24008(Id64 target) const {
    send(requestAbout<p24::cs_24008>(target));
}

}  // namespace gm::AppleGarden
