/*
 * Picks what a resident says in public, in private answers and as a greeting from a fixed table.
 * His position in `residents(world)` is his index in that table, so the two orders must agree. How
 * far he has come in his lines, and when he said them, is kept in a `Rounds` held by the world.
 * `comingWorldLine` looks at the next public line without using it up; `nextWorldLine` asks it
 * first and then moves the round on. Lines tied to a time of day are passed over at other hours.
 */
#include "practice_server/rules/voices.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <span>
#include <string_view>

#include "practice_server/core/world.h"
#include "practice_server/rules/roles.h"

namespace practice {
namespace {

// The views point at string literals, so they stay valid for the whole run; callers get copies as
// std::string.
struct Voice {
    std::array<std::string_view, 20> world;
    /// The first answers a player who writes to him, whatever he writes; the rest come after, in rounds.
    std::array<std::string_view, 4> replies;
    std::string_view greeting;
};

/// In the order of the residents: a newcomer and his wife, a smith, a poet, a loner, a collector of heroes, a
/// fighter of the arena, a musician, a guardian of the north, an explorer, a leader of raids and the strongest of them.
constexpr std::array<Voice, 12> VOICES{{
    {{"刚到晨风镇，这里好热闹#18",  "征战第二章，野狼怎么打？", "副本好难，有大佬带带吗？",
      "好耶！终于升到二十级了#01",  "经验精华，哪里多？",       "老婆喊我，去苹果园咯！",
      "任务好多，先做哪个？",       "新手礼包，领了没？",       "新英雄，是紫色的#16",
      "老婆说，明天一起打竞技场。", "第一次进公会，好紧张。",   "背包满了，东西往哪放？",
      "今天的签到，别忘了。",       "晨风镇的路，我还不熟。",   "刚学会摆星阵#18",
      "苹果派真香，老婆做的。",     "谁能教我，怎么强化？",     "竞技场，第一次赢了#01",
      "背包里的药水，快用完了。",   "新手村的任务，做完了。"},
     {"你好呀，我也是新来的。", "好啊，带带我吧#01", "刚下副本，有什么事？", "老婆叫我了，回头聊。"},
     "加上啦，以后一起玩！"},
    {{"苹果园里，谁要一起偷果子？", "苹果，今天又熟了#16",      "我家那位，又去打副本了。", "黑暗深渊，有人想去吗？",
      "新做的时装，好看吗#22",      "晚上好呀，大家吃饭了吗？", "苹果园的篱笆，又该修了。", "谁家的苹果，被偷光了#13",
      "他说打完副本，就来陪我。",   "今天做了苹果派#01",        "摘苹果的，来我家。",       "晚风吹过，果园好安静。",
      "果园里的鸟，又来偷吃了。",   "今天的晚霞，好美#22",      "他又忘了吃饭。",           "谁想要苹果，来拿。",
      "果子熟了，要赶紧摘。",       "晚风凉了，多穿点。",       "我家果园，升到三级了。",   "等他回来，一起看星星。"},
     {"你好呀，我在苹果园。", "好的，等我一下。", "嗯嗯，我听着呢。", "有空来果园玩#01"},
     "你好呀，以后常来苹果园坐坐。"},
    {{"锻造，失败三次了#13",      "强化到十级，谁见过？",   "宝石，有没有人卖？",     "收材料，价格好商量。",
      "唉，升阶卷轴又不够用了。", "打铁的手艺，越练越稳。", "炉火正旺，今天开工。",   "好装备，都是敲出来的。",
      "镶宝石，手要稳。",         "唉，又砸坏一把锤子#13",  "谁的装备要修，拿来。",   "十次强化，全成了#18",
      "这块铁，成色不错。",       "年轻人，装备要常修。",   "铁匠铺今天，生意好。",   "打一把好剑，要三天。",
      "淬火的时候，别说话。",     "锤子一响，黄金万两#18",  "装备升阶，找我就对了。", "今天的炉子，格外旺。"},
     {"在打铁，稍等。", "要强化？找我准没错。", "材料够吗？不够我这有。", "哈哈，锤子都抡冒烟了。"},
     "加了，缺装备找老陈。"},
    {{"露水未干，今天也要加油。",    "公会试炼，有人一起吗？",   "魂力神殿，今天打到第几层了？",
      "运气真好，抽到紫色英雄了#16", "星阵摆法，谁能借我看看？", "清晨时分，晨风镇最好看。",
      "晨风吹过，花开满城。",        "一首小诗，送给大家。",     "日出之前，最安静。",
      "露珠里，有一个太阳。",        "今天的天空，真蓝#22",      "写诗和打怪，都要耐心。",
      "花落无声，人在远方。",        "一杯清茶，一本书。",       "雨后的晨风镇，好清新。",
      "今天，写不出诗#13",           "风起了，叶子在跳舞。",     "诗在路上，人在风里。",
      "夕阳下，影子好长。",          "每一天，都是新的诗。"},
     {"你好，今天的露水很美。", "好啊，一起加油。", "嗯嗯，我在做公会试炼。", "谢谢你来找我#22"},
     "很高兴认识你。"},
    {{"一个人刷副本，也挺好。",   "港口的风好大。",
      "燃烧征途，一个人也能打。", "宝藏海湾开了，今天是哥布林。",
      "独来独往惯了#05",          "港口的日落，有人去看吗？",
      "海浪声，听着好睡觉。",     "又一个人，打完了试炼。",
      "港口的船，今天没来。",     "不用组队，我自己来。",
      "钓了一下午鱼#05",          "夜里的港口，没什么人。",
      "一壶酒，一条船。",         "海上起雾了。",
      "独自看海，也不错。",       "船票，还没买到。",
      "远方的岛，听说有宝藏。",   "风浪越大，鱼越贵#05",
      "今天，不想说话。",         "灯塔亮了。"},
     {"嗯。", "我在港口，有事说。", "一个人习惯了，不过谢谢。", "好，回头见。"},
     "嗯，加了。"},
    {{"英雄榜上，又多了一个#16", "种族试炼，今天开哪个？",   "求推荐：会治疗的英雄。", "森林里的鹿，真可爱。",
      "每日历险，有人一起吗？",  "英雄升星好贵啊#13",        "新英雄到手，开心#18",    "英雄图鉴，还差三个。",
      "英雄碎片，有人换吗？",    "林子里，又见到那只鹿了。", "进化石，谁还有多的？",   "最喜欢，治疗系的英雄。",
      "今天抽卡，又歪了#13",     "森林里，有小精灵。",       "英雄升到五星了#18",      "经验药水，谁有多余的？",
      "鹿角上，挂着露珠。",      "收集英雄，是我的爱好。",   "新出的英雄，好看吗？",   "林子里的蘑菇，能吃吗？"},
     {"嗨！我在种族试炼。", "好啊，加个好友吧！", "有好英雄吗？推荐一个呀！", "嗯嗯，我看到啦！"},
     "嗨，以后一起做历险吧！"},
    {{"今天竞技场，好难打#05",  "竞技场，谁来单挑？",    "唉，又被人挤出前十了。", "火系英雄，才是王道。",
      "晚上十点，竞技场见。",   "连胜五场，手感火热#18", "今天，要冲进前五。",     "刚刚被反杀了#13",
      "竞技场的徽章，攒够了。", "谁敢接我一招？",        "输了不要紧，再来。",     "火焰之力，燃烧吧#05",
      "火焰不灭，战斗不止。",   "再赢一场，就升段了。",  "对手太强了#13",          "竞技场，今天人好多。",
      "连招，练了一下午。",     "胜利属于勇者#05",       "被打回原形了。",         "明天继续冲榜。"},
     {"稍等，我在打竞技场。", "来竞技场，打一场就知道了。", "不服来战#05", "好，晚点一起。"},
     "加了，竞技场见#05"},
    {{"月色真好。",         "港口的琴声，有人听过吗？", "不接受组队邀请，谢谢。", "世界BOSS，掉落太少了。",
      "弦断有谁听#22",      "今晚的月亮好圆。",         "琴弦又断了一根。",       "夜深了，弹一曲给你们听。",
      "风里，有歌声。",     "安静一点，好吗？",         "月光下，适合发呆。",     "新曲子，还没有名字#22",
      "一曲终了，人未散。", "今晚的风，有点凉。",       "琴声里，有故事。",       "谁在唱歌？",
      "星星出来了#22",      "弦上的月光，好亮。",       "安静的夜，适合弹琴。",   "明天，再写一首。"},
     {"……嗯。", "我在听琴，晚点回你。", "这个，我也不太清楚#22", "月亮出来了，你看到了吗？"},
     "……你好。"},
    {{"世界BOSS，有人一起打吗？", "碎银矿战，守矿的来。",   "公会战今晚见，兄弟们。", "北境的雪，还没停。",
      "守住矿点，就是胜利。",     "新人有问题，可以问我。", "北境的兄弟，集合了。",   "今晚守矿，谁跟我去？",
      "雪地里，脚印都冻住了。",   "新人别怕，有我们在。",   "公会战，一个都不能少。", "北风再冷，也要守住。",
      "北境的夜，很长。",         "兄弟们，今天辛苦了。",   "守矿的，换班了。",       "雪停了，出发。",
      "有人，在打我们的矿！",     "公会的旗，不能倒。",     "北境，欢迎每一个勇士。", "今晚喝酒，我请客#18"},
     {"有问题？尽管问。", "要打BOSS了，来吗？", "收到！晚点一起。", "守好你的矿，兄弟。"},
     "欢迎，北境的朋友。"},
    {{"星岚之塔，第十层怎么过？",
      "地下城的宝箱，终于开出好东西了。",
      "深渊精英关，谁过了？",
      "云深不知处#01",
      "组队刷地下城，缺一个。",
      "求一个公会，活跃玩家，天天在线。",
      "地下城第三层，有宝箱。",
      "找到一条新路#18",
      "深渊里，好黑啊！",
      "云雾散了，看见远山。",
      "探险归来，腿都软了。",
      "宝藏海湾，今天开了吗？",
      "雾里，有一座塔。",
      "探险笔记，又写满一本。",
      "山那边，是什么？",
      "地图上，没有这条路。",
      "迷路了#13",
      "哪里有新副本？",
      "宝箱里，是一只靴子。",
      "云开雾散，好风景。"},
     {"我在地下城，信号不好。", "组队吗？还缺一个。", "没看懂，再说一遍？", "云里雾里的#13"},
     "你好，我是云深处。"},
    {{"晚上八点，组队刷副本，来的扣1。",
      "新区人好多啊#18",
      "千山暮雪，只影向谁去？",
      "竞技场的奖励，今晚结算。",
      "谁的战力，过三万了？",
      "一起去港口吗？",
      "副本队伍，还差一个治疗。",
      "今天的副本，大家辛苦了。",
      "打完这一轮，休息一下。",
      "雪落千山，人在路上。",
      "组队的，报一下战力。",
      "明晚八点，老地方见。",
      "今晚副本，几点开？",
      "人齐了，出发。",
      "治疗跟紧，别掉队。",
      "这次的首领，有点难。",
      "大家的装备，修好了吗？",
      "副本通关了#18",
      "下一轮，谁来坦克？",
      "雪又下了，路难走。"},
     {"在的，什么事？", "八点副本，别迟到。", "好，我想想。", "雪大，路上小心。"},
     "加了，八点副本一起？"},
    {{"战力榜前三，欢迎挑战。", "坦克，放第二排更稳。",       "阵容，比战力更重要。",
      "新人听我的，先做主线。", "打世界BOSS？前五有好东西。", "苍穹之上，无人能及#05",
      "又破纪录了。",           "想变强，就多练。",           "天外有天，别骄傲。",
      "竞技场第一，我来守。",   "技能的顺序，也很重要。",     "今天，谁来挑战我？",
      "高处不胜寒#05",          "对手，越来越少了。",         "输给我，不丢人。",
      "战力，又涨了一点。",     "想拜师的，先过我这关。",     "今天只打一场。",
      "强者，从不抱怨。",       "风在耳边，我在云上。"},
     {"有话直说。", "星阵摆好了，再来找我。", "战力多少了？", "好，我记下了。"},
     "加了，好好练。"},
}};

/// A line that speaks of a time of day, said only then by the world's clock: from the first hour up to the second,
/// past midnight where the first is the later.
struct TimedLine {
    // Must match a line of `VOICES` byte for byte, with its # ending. A line that differs in one
    // character is not found here and so counts as fit for any hour. Answers can be listed too, as
    // the last entry shows.
    std::string_view words;
    int fromHour;
    // This hour itself is already too late. 24 means up to midnight, since the computed hour goes
    // no higher than 23: {15, 24} covers 15:00 to 23:59.
    int untilHour;
};

constexpr std::array<TimedLine, 23> TIMED_LINES{{
    {"露水未干，今天也要加油。", 5, 11}, {"清晨时分，晨风镇最好看。", 5, 10},  {"露珠里，有一个太阳。", 5, 10},
    {"鹿角上，挂着露珠。", 5, 10},       {"炉火正旺，今天开工。", 5, 11},      {"日出之前，最安静。", 3, 6},
    {"钓了一下午鱼#05", 15, 24},         {"连招，练了一下午。", 15, 24},       {"今天的晚霞，好美#22", 16, 20},
    {"夕阳下，影子好长。", 16, 20},      {"港口的日落，有人去看吗？", 15, 19}, {"晚上好呀，大家吃饭了吗？", 17, 22},
    {"晚风吹过，果园好安静。", 17, 5},   {"晚风凉了，多穿点。", 17, 5},        {"兄弟们，今天辛苦了。", 17, 5},
    {"今晚的月亮好圆。", 18, 5},         {"今晚的风，有点凉。", 18, 5},        {"星星出来了#22", 18, 5},
    {"弦上的月光，好亮。", 18, 5},       {"安静的夜，适合弹琴。", 18, 5},      {"北境的夜，很长。", 18, 5},
    {"夜深了，弹一曲给你们听。", 21, 5}, {"月亮出来了，你看到了吗？", 18, 5},
}};

// Words that have no entry in `TIMED_LINES` suit any hour, so only the exceptions need listing.
bool suitsTheHour(World& world, std::string_view words, int at) {
    const auto timed = std::ranges::find(TIMED_LINES, words, &TimedLine::words);
    if (timed == TIMED_LINES.end()) return true;
    // The remainder of a negative number is negative in C++, so a moment before today's midnight
    // needs a day added and a second remainder. One hour before midnight gives -3600, then 82800,
    // which is hour 23. Moments on later days wrap the same way.
    const int intoTheDay =
        ((at - world.todayAt(0)) % World::SECONDS_A_DAY + World::SECONDS_A_DAY) % World::SECONDS_A_DAY;
    const int hour = intoTheDay / 3600;
    // A span such as 18 to 5 crosses midnight, so passing either test is enough: hour 23 passes
    // the first, hour 3 the second, and hour 5 fails both. A span such as 5 to 11 needs both tests
    // to hold.
    return timed->fromHour <= timed->untilHour ? timed->fromHour <= hour && hour < timed->untilHour
                                               : hour >= timed->fromHour || hour < timed->untilHour;
}

/// Where a resident is in his rounds of lines, and when he last said each of his world lines.
struct Round {
    // Only grows and is not wrapped here; whoever reads it takes the remainder by the number of
    // lines.
    std::size_t next = 0;
    // Keyed by the wrapped index of the line. A line without an entry has not been said yet.
    std::map<std::size_t, int> saidAt;
};

// Talk and answers have separate rounds, so a private chat does not move a resident's public talk
// along.
struct Rounds {
    std::map<Id64, Round> world;
    std::map<Id64, Round> replies;
    /// The players to whom each resident has answered.
    std::map<Id64, std::set<Id64>> answered;
};

// Gives null for a player who is no resident, and for residents beyond the end of the table, who
// therefore stay silent. Callers must test for it.
const Voice* voiceOf(World& world, const Player& player) {
    const auto& known = residents(world);
    // Compares addresses, not ids: a copy of a resident's `Player` would not be found.
    const auto at = std::ranges::find(known, &player);
    const auto index = static_cast<std::size_t>(at - known.begin());
    return at == known.end() || index >= VOICES.size() ? nullptr : &VOICES[index];
}

/// His round, which starts from a place of his own.
Round& roundOf(World& world, std::map<Id64, Round>& rounds, Id64 speaker, std::size_t lines) {
    // The random start is drawn only when the speaker has no round yet; later calls find the
    // stored one. `lines` must be at least 1, or the range to draw from would be empty.
    auto [place, isNew] = rounds.try_emplace(speaker);
    if (isNew) place->second.next = static_cast<std::size_t>(world.random.between(0, static_cast<int>(lines) - 1));
    return place->second;
}

// With a rest of 1800 seconds, a line said at 1000 is ready again at 2800 exactly. A moment
// earlier than the last saying counts as not rested.
bool hasRested(const Round& round, std::size_t line, int at) {
    const auto said = round.saidAt.find(line);
    return said == round.saidAt.end() || at - said->second >= LINE_REST_SECONDS;
}

/// The next of his answers that suits the hour.
std::string nextOf(World& world, std::map<Id64, Round>& rounds, Id64 speaker, std::span<const std::string_view> lines) {
    Round& round = roundOf(world, rounds, speaker, lines.size());
    // Passes over at most one line fewer than there are, so the loop ends even if none suits the
    // hour, and the last one reached is then said anyway. With three answers and `next` at 2, an
    // evening answer there is skipped at noon: `next` becomes 3, which wraps to answer 0.
    for (std::size_t passed = 1; passed < lines.size(); ++passed) {
        if (suitsTheHour(world, lines[round.next % lines.size()], world.now())) break;
        ++round.next;
    }
    // The increment comes after the pick, so the following call starts one line further on.
    return std::string(lines[round.next++ % lines.size()]);
}

/// How far on in his round lies his next line for the hour of `at`: one of another time of day waits for it.
std::size_t linesToSkip(World& world, const Voice& voice, const Round& round, int at) {
    // Only counts and leaves the round as it is, so that looking ahead and speaking can both use
    // it. 0 means that the line at `next` already suits.
    for (std::size_t ahead = 0; ahead < voice.world.size(); ++ahead) {
        if (suitsTheHour(world, voice.world[(round.next + ahead) % voice.world.size()], at)) return ahead;
    }
    // Reached only if all his lines belong to other hours, which is true of no resident in the
    // present table.
    return 0;
}

}  // namespace

// Asking changes nothing that was said, but the first call for a resident creates his round and
// draws its random start.
std::string comingWorldLine(World& world, const Player& resident, int at) {
    const Voice* voice = voiceOf(world, resident);
    if (!voice) return {};
    const Round& round = roundOf(world, world.state<Rounds>().world, resident.id, voice->world.size());
    const std::size_t line = (round.next + linesToSkip(world, *voice, round, at)) % voice->world.size();
    // If this line still rests he stays silent; no later line is tried in its place.
    return hasRested(round, line, at) ? std::string(voice->world[line]) : std::string();
}

// The words are fetched before the round moves. That they are not empty also proves that he has a
// voice and that his round exists, which the dereference and `at` below rely on.
std::string nextWorldLine(World& world, const Player& resident, int at) {
    std::string words = comingWorldLine(world, resident, at);
    if (words.empty()) return words;
    const Voice& voice = *voiceOf(world, resident);
    Round& round = world.state<Rounds>().world.at(resident.id);
    // Must use the same `at` as the look ahead, while `next` is still unmoved, or another line
    // than the one returned would be marked as said.
    round.next += linesToSkip(world, voice, round, at);
    round.saidAt[round.next++ % voice.world.size()] = at;
    return words;
}

// Leaves his round alone, so listing the lines draws no random start.
std::vector<std::string> worldLinesOf(World& world, const Player& resident) {
    const Voice* voice = voiceOf(world, resident);
    return voice ? std::vector<std::string>(voice->world.begin(), voice->world.end()) : std::vector<std::string>();
}

// Gives an empty text only when the player has no voice; answers need no rest between them.
std::string nextReply(World& world, const Player& resident, Id64 asker) {
    const Voice* voice = voiceOf(world, resident);
    if (!voice) return {};
    Rounds& rounds = world.state<Rounds>();
    // `insert` reports true only the first time this asker writes to this resident. That first
    // answer is given without regard to the hour.
    if (rounds.answered[resident.id].insert(asker).second) return std::string(voice->replies.front());
    // Leaves out the first answer. The round belongs to the resident, not to the asker, so a
    // question from one player moves on what the next one hears.
    return nextOf(world, rounds.replies, resident.id, std::span(voice->replies).subspan(1));
}

std::string greetingOf(World& world, const Player& resident) {
    const Voice* voice = voiceOf(world, resident);
    return voice ? std::string(voice->greeting) : std::string();
}

}  // namespace practice
