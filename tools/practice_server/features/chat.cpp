// Chat: the five channels, a history of each, private lines kept for the absent, and residents who talk.
#include <deque>
#include <set>

#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/features/garden_world.h"
#include "practice_server/features/guild_world.h"
#include "practice_server/rules/circle.h"
#include "practice_server/rules/portrait.h"
#include "practice_server/rules/roles.h"
#include "practice_server/rules/team_roster.h"
#include "practice_server/rules/voices.h"
#include "protocol/p18.pb.h"

namespace practice {
namespace {

using Line = p18::sc_18001_chatMessage;

namespace CHANNEL {
constexpr int WORLD = 1;
constexpr int UNION = 2;
constexpr int PRIVATE = 3;
constexpr int TEAM = 4;
constexpr int APPLE = 5;
}  // namespace CHANNEL

constexpr std::size_t KEPT_LINES = 50;
constexpr int APPLE_GARDEN_SYSTEM = 503;
constexpr int WELCOME_TEXT = 18101;
constexpr int APPLE_TEXT = 18102;
constexpr double REPLY_SECONDS = 3;
/// A resident speaks in the world about once a minute, so that each line of the three who talk rests its while.
constexpr int LEAST_TALK_SECONDS = 40;
constexpr int MOST_TALK_SECONDS = 80;
constexpr int HISTORY_LINES = 10;
constexpr int REPORTED = 1;
constexpr std::size_t RESIDENT_WITH_PICTURE = 3;  ///< the one resident who uploaded a head picture
constexpr int NO_PICTURE = 1;
constexpr int NO_RECORDING = 1;

struct ChatLog {
    std::map<int, std::deque<Line>> channels;
    bool residentsTalk = false;
    const Player* lastSpeaker = nullptr;  ///< of the residents in the world channel
};

/// Private lines that arrived while the player was away.
struct Mailbag {
    std::vector<Line> lines;
};

struct Reports {
    std::set<Id64> reported;
};

/// The recordings of voice lines, by speaker and voice id, for whoever asks to hear one.
struct Recordings {
    std::map<std::pair<Id64, int>, std::string> bytes;
};

/// A line names the sender's guild by its badge and short name, and his job in it, as the guild's lists do.
void writeGuild(const Player& sender, Line& line) {
    if (sender.guildId == 0) return;
    auto& guilds = guild::guildsOf(sender.world).byId;
    const auto found = guilds.find(sender.guildId);
    if (found == guilds.end()) return;
    const guild::Member* member = found->second.member(sender.id);
    if (!member) return;
    line.set_short_name(found->second.shortName);
    line.set_icon_id(found->second.iconId);
    line.set_job(member->job);
}

Line lineOf(const Player& sender, const std::string& words) {
    Line line;
    sender.id.writeTo(*line.mutable_id());
    line.set_name(sender.name);
    line.set_lv(sender.level());
    line.set_vip_lv(sender.vipLevel);
    line.set_score(600 + 45 * sender.level());
    line.set_send_time(sender.world.now());
    line.set_gm_lv(0);
    line.add_param(words);
    writeGuild(sender, line);
    return line;
}

Line systemLine(World& world, int textId, std::vector<std::string> parameters) {
    Line line;
    Id64{}.writeTo(*line.mutable_id());
    line.set_send_time(world.now());
    line.set_msgid(textId);
    for (auto& parameter : parameters) line.add_param(std::move(parameter));
    return line;
}

p18::sc_18001 pushOf(int channel, const Line& line) {
    p18::sc_18001 push;
    push.set_channel(channel);
    *push.add_chatmessage() = line;
    return push;
}

void keep(World& world, int channel, const Line& line) {
    auto& lines = world.state<ChatLog>().channels[channel];
    lines.push_back(line);
    if (lines.size() > KEPT_LINES) lines.pop_front();
}

template <class Wants>
void tellAll(World& world, int channel, const Line& line, Wants wants) {
    keep(world, channel, line);
    const auto push = pushOf(channel, line);
    for (Player& player : world.players()) {
        if (player.isOnline() && wants(player)) player.send(push);
    }
}

bool hasGarden(const Player& player) {
    return player.openSystems.contains(APPLE_GARDEN_SYSTEM);
}

void tellPrivately(Player& receiver, const Line& line) {
    if (receiver.isOnline()) return receiver.send(pushOf(CHANNEL::PRIVATE, line));
    receiver.state<Mailbag>().lines.push_back(line);
}

/// The writer has shown the line already; the rest of the team hears it.
void tellTeam(Player& player, const Line& line) {
    keep(player.world, CHANNEL::TEAM, line);
    if (const TeamRecord* team = teamOf(player)) tell(*team, pushOf(CHANNEL::TEAM, line), &player);
}

/// A voice line carries its id and length; its recording stays here for the listeners to ask for.
void keepVoice(Player& speaker, const p18::cs_18001& request, Line& line) {
    if (request.voice_id() <= 0) return;
    line.set_voice_id(request.voice_id());
    line.set_length(request.length());
    speaker.world.state<Recordings>().bytes[{speaker.id, request.voice_id()}] = request.voice_bytes();
}

void say(Player& player, const p18::cs_18001& request) {
    World& world = player.world;
    Line line = lineOf(player, request.msg());
    keepVoice(player, request, line);
    switch (request.channel()) {
        case CHANNEL::WORLD: return tellAll(world, CHANNEL::WORLD, line, [](const Player&) { return true; });
        case CHANNEL::UNION:
            if (player.guildId == 0) return;
            return tellAll(world, CHANNEL::UNION, line,
                           [&](const Player& each) { return each.guildId == player.guildId; });
        case CHANNEL::TEAM: return tellTeam(player, line);
        case CHANNEL::APPLE:
            return tellAll(world, CHANNEL::APPLE, line,
                           [&](const Player& each) { return each.id != player.id && hasGarden(each); });
        case CHANNEL::PRIVATE: break;
        default: return;
    }
    Player* receiver = world.findPlayer(gm::Id64::from(request.user_id()));
    if (!receiver || receiver->id == player.id) return;
    tellPrivately(*receiver, line);
    if (!isResident(*receiver)) return;
    const Id64 asker = player.id;
    const Id64 resident = receiver->id;
    world.after(REPLY_SECONDS, [&world, asker, resident] {
        Player* back = world.findPlayer(asker);
        Player* from = world.findPlayer(resident);
        if (!back || !from) return;
        noteAbout(*from, world.now());
        tellPrivately(*back, lineOf(*from, nextReply(world, *from, asker)));
    });
}

void sendKept(Player& player, const p18::cs_18000&) {
    const auto& log = player.world.state<ChatLog>();
    for (const int channel : {CHANNEL::WORLD, CHANNEL::APPLE, CHANNEL::UNION}) {
        const auto found = log.channels.find(channel);
        if (found == log.channels.end()) continue;
        if (channel == CHANNEL::APPLE && !hasGarden(player)) continue;
        p18::sc_18001 push;
        push.set_channel(channel);
        for (const Line& line : found->second) {
            const bool ownGuild = channel != CHANNEL::UNION || (player.guildId != 0 && [&] {
                                      const Player* sender = player.world.findPlayer(gm::Id64::from(line.id()));
                                      return sender && sender->guildId == player.guildId;
                                  }());
            if (ownGuild) *push.add_chatmessage() = line;
        }
        if (push.chatmessage_size() > 0) player.send(push);
    }
    auto& kept = player.state<Mailbag>().lines;
    if (kept.empty()) return;
    p18::sc_18001 push;
    push.set_channel(CHANNEL::PRIVATE);
    for (const Line& line : kept) *push.add_chatmessage() = line;
    kept.clear();
    player.send(push);
}

bool isKept(World& world, int channel, std::string_view words) {
    const auto& log = world.state<ChatLog>().channels;
    const auto found = log.find(channel);
    return found != log.end() && std::ranges::any_of(found->second, [&](const Line& line) {
               return line.msgid() == 0 && line.param_size() > 0 && line.param(0) == words;
           });
}

/// Only a resident who is about talks in the world, so that his card and the friend list show him online; and only
/// one whose next line has rested, and is none of those that the world's channel keeps and the chat lists.
std::vector<Player*> residentsWithWords(World& world, int at) {
    std::vector<Player*> about;
    for (Player* each : residents(world)) {
        if (!seemsOnline(world, *each)) continue;
        const std::string words = comingWorldLine(world, *each, at);
        if (!words.empty() && !isKept(world, CHANNEL::WORLD, words)) about.push_back(each);
    }
    return about;
}

/// The residents take turns: none speaks twice running while another has something to say.
std::vector<Player*> residentsWhoseTurnItIs(World& world, int at) {
    std::vector<Player*> speakers = residentsWithWords(world, at);
    const Player* last = world.state<ChatLog>().lastSpeaker;
    if (speakers.size() > 1) std::erase(speakers, last);
    return speakers;
}

Line residentSays(World& world, const Player& speaker, int at) {
    world.state<ChatLog>().lastSpeaker = &speaker;
    Line line = lineOf(speaker, nextWorldLine(world, speaker, at));
    line.set_send_time(at);
    return line;
}

void residentTalks(World& world) {
    world.after(world.random.between(LEAST_TALK_SECONDS, MOST_TALK_SECONDS), [&world] { residentTalks(world); });
    const auto speakers = residentsWhoseTurnItIs(world, world.now());
    if (speakers.empty()) return;
    const Player& speaker = *speakers[world.random.between(0, static_cast<int>(speakers.size()) - 1)];
    tellAll(world, CHANNEL::WORLD, residentSays(world, speaker, world.now()), [](const Player&) { return true; });
}

void gardenNews(World& world) {
    tellAll(world, CHANNEL::APPLE, systemLine(world, APPLE_TEXT, {}), hasGarden);
    world.after(garden::APPLE_SECONDS, [&world] { gardenNews(world); });
}

/// The world's talk begins with the first player, and has some history by then.
void startTalking(World& world) {
    auto& log = world.state<ChatLog>();
    if (std::exchange(log.residentsTalk, true)) return;
    for (int said = 0; said < HISTORY_LINES; ++said) {
        const int at = world.now() - 60 * (HISTORY_LINES - said);
        const auto speakers = residentsWhoseTurnItIs(world, at);
        if (speakers.empty()) break;
        keep(world, CHANNEL::WORLD,
             residentSays(world, *speakers[static_cast<std::size_t>(said) % speakers.size()], at));
    }
    world.after(20, [&world] { residentTalks(world); });
    world.after(garden::APPLE_SECONDS, [&world] { gardenNews(world); });
}

p18::sc_18004 voiceOf(Player& player, const p18::cs_18004& request) {
    p18::sc_18004 answer;
    *answer.mutable_user_id() = request.user_id();
    answer.set_voice_id(request.voice_id());
    const auto& kept = player.world.state<Recordings>().bytes;
    const auto found = kept.find({gm::Id64::from(request.user_id()), request.voice_id()});
    answer.set_result(found == kept.end() ? NO_RECORDING : 0);
    if (found != kept.end()) answer.set_voice_bytes(found->second);
    return answer;
}

p18::sc_18005 takeHead(Player&, const p18::cs_18005&) {
    return withResult<p18::sc_18005>(0);
}

/// Players keep the head of their career, but for one resident, who uploaded a picture.
p18::sc_18006 headOf(Player& player, const p18::cs_18006& request) {
    p18::sc_18006 head;
    *head.mutable_user_id() = request.user_id();
    Player* owner = player.world.findPlayer(gm::Id64::from(request.user_id()));
    head.set_sex(owner ? owner->sex : 1);
    head.set_career(owner ? owner->career : Player::PLAYED_CAREER);
    const auto& known = residents(player.world);
    const bool uploaded = owner && known.size() > RESIDENT_WITH_PICTURE && known[RESIDENT_WITH_PICTURE] == owner;
    head.set_result(uploaded ? 0 : NO_PICTURE);
    if (uploaded) head.set_head_bytes(portraitPng(static_cast<std::uint32_t>(owner->id.low)));
    return head;
}

p18::sc_18007 report(Player& player, const p18::cs_18007& request) {
    const bool fresh = player.state<Reports>().reported.insert(gm::Id64::from(request.user_id())).second;
    return withResult<p18::sc_18007>(fresh ? 0 : REPORTED);
}

}  // namespace

void installChat(World& world) {
    world.on(say);
    world.on(sendKept);
    world.on(voiceOf);
    world.on(takeHead);
    world.on(headOf);
    world.on(report);
    world.hooks.signedIn.add([](Player& player) {
        startTalking(player.world);
        player.send(pushOf(CHANNEL::WORLD, systemLine(player.world, WELCOME_TEXT, {player.name})));
    });
}

void keepResidentsQuiet(World& world) {
    world.state<ChatLog>().residentsTalk = true;
}

void sayPrivately(const Player& from, Player& to, const std::string& words) {
    tellPrivately(to, lineOf(from, words));
}

void sayInTheWorld(const Player& from, const std::string& words) {
    tellAll(from.world, CHANNEL::WORLD, lineOf(from, words), [](const Player&) { return true; });
}

}  // namespace practice
