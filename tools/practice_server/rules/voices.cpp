#include "practice_server/rules/voices.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <string_view>

#include "practice_server/core/world.h"
#include "practice_server/rules/roles.h"

namespace practice {
namespace {

struct Voice {
    std::array<std::string_view, 6> world;
    std::array<std::string_view, 4> replies;
    std::string_view greeting;
};

/// In the order of the residents: a newcomer and his wife, a smith, a poet, a loner, a collector of heroes, a
/// fighter of the arena, a musician, a guardian of the north, an explorer, a leader of raids and the strongest of them.
constexpr std::array<Voice, 12> VOICES{{
    {{"刚到晨风镇，这里好热闹#18", "征战第二章，野狼怎么打？", "副本好难，有大佬带带吗？", "好耶！终于升到二十级了#01",
      "经验精华，哪里多？", "老婆喊我，去苹果园咯"},
     {"你好呀，我也是新来的", "好啊，带带我吧#01", "刚下副本，有什么事？", "老婆叫我了，回头聊"},
     "加上啦，以后一起玩！"},
    {{"苹果园里，谁要一起偷果子？", "今天的苹果又熟了#16", "我家那位，又去打副本了", "黑暗深渊，有人想去吗？",
      "新做的时装好看吗#22", "晚上好呀，大家吃饭了吗"},
     {"你好呀，我在苹果园", "好的，等我一下", "谢谢你的提醒", "今天运气不错#01"},
     "你好呀，以后常来苹果园坐坐"},
    {{"锻造失败三次了#13", "强化到十级，谁见过？", "宝石，有没有人卖？", "收材料，价格好商量", "唉，升阶卷轴又不够用了",
      "打铁的手艺，越练越稳"},
     {"在打铁，稍等", "要强化？找我准没错", "材料够吗？不够我这有", "哈哈，锤子都抡冒烟了"},
     "加了，缺装备找老陈"},
    {{"露水未干，今天也要加油", "公会试炼，有人一起吗？", "魂力神殿，今天打到第几层了？", "运气真好，抽到紫色英雄了#16",
      "星阵摆法，谁能借我看看？", "清晨时分，晨风镇最好看"},
     {"你好，今天的露水很美", "好啊，一起加油", "嗯嗯，我在做公会试炼", "谢谢你来找我#22"},
     "很高兴认识你"},
    {{"一个人刷副本，也挺好", "港口的风好大", "燃烧征途，一个人也能打", "宝藏海湾开了，今天是哥布林", "独来独往惯了#05",
      "港口的日落，有人去看吗？"},
     {"嗯", "我在港口，有事说", "一个人习惯了，不过谢谢", "好，回头见"},
     "嗯，加了"},
    {{"英雄榜上，又多了一个#16", "种族试炼，今天开哪个？", "求推荐：会治疗的英雄", "森林里的鹿真可爱",
      "每日历险，有人一起吗？", "英雄升星好贵啊#13"},
     {"嗨！我在种族试炼", "好啊，加个好友吧", "有好英雄吗？推荐一个呀", "哈哈，我也是这么想的"},
     "嗨，以后一起做历险吧！"},
    {{"今天竞技场，好难打#05", "竞技场，谁来单挑？", "唉，又被人挤出前十了", "火系英雄，才是王道", "晚上十点，竞技场见",
      "连胜五场，手感火热#18"},
     {"来竞技场，打一场就知道了", "稍等，我在打竞技场", "不服来战#05", "好，晚点一起"},
     "加了，竞技场见#05"},
    {{"月色真好", "港口的琴声，有人听过吗？", "不接受组队邀请，谢谢", "世界BOSS，掉落太少了", "弦断有谁听#22",
      "今晚的月亮好圆"},
     {"……嗯", "我在听琴，晚点回你", "这个我也不太清楚#22", "月亮出来了，你看到了吗"},
     "……你好"},
    {{"世界BOSS，有人一起打吗？", "碎银矿战，守矿的来", "公会战今晚见，兄弟们", "北境的雪还没停", "守住矿点，就是胜利",
      "新人有问题，可以问我"},
     {"收到！晚点一起", "要打BOSS了，来吗？", "有问题？尽管问", "守好你的矿，兄弟"},
     "欢迎，北境的朋友"},
    {{"星岚之塔，第十层怎么过？", "地下城的宝箱，终于开出好东西了", "深渊精英关，谁过了？", "云深不知处#01",
      "组队刷地下城，缺一个", "求一个公会，活跃玩家，天天在线"},
     {"我在地下城，信号不好", "组队吗？还缺一个", "没看懂，再说一遍？", "云里雾里的#13"},
     "你好，我是云深处"},
    {{"晚上八点，组队刷副本，来的扣1", "新区人好多啊#18", "千山暮雪，只影向谁去", "竞技场的奖励，今晚结算",
      "谁的战力，过三万了？", "有一起去港口的吗"},
     {"在的，什么事？", "八点副本，别迟到", "这个主意不错", "雪大，路上小心"},
     "加了，八点副本一起？"},
    {{"战力榜前三，欢迎挑战", "坦克，放第二排更稳", "阵容，比战力更重要", "新人听我的，先做主线",
      "打世界BOSS？前五有好东西", "苍穹之上，无人能及#05"},
     {"有话直说", "星阵摆好了，再来找我", "战力多少了？", "好，我记下了"},
     "加了，好好练"},
}};

/// Where each resident is in his rounds of lines.
struct Rounds {
    std::map<Id64, std::size_t> world;
    std::map<Id64, std::size_t> replies;
};

const Voice* voiceOf(World& world, const Player& player) {
    const auto& known = residents(world);
    const auto at = std::ranges::find(known, &player);
    const auto index = static_cast<std::size_t>(at - known.begin());
    return at == known.end() || index >= VOICES.size() ? nullptr : &VOICES[index];
}

std::string nextOf(World& world, std::map<Id64, std::size_t>& rounds, Id64 speaker,
                   std::span<const std::string_view> lines) {
    auto [place, isNew] = rounds.try_emplace(speaker);
    if (isNew) place->second = static_cast<std::size_t>(world.random.between(0, static_cast<int>(lines.size()) - 1));
    return std::string(lines[place->second++ % lines.size()]);
}

}  // namespace

std::string nextWorldLine(World& world, const Player& resident) {
    const Voice* voice = voiceOf(world, resident);
    return voice ? nextOf(world, world.state<Rounds>().world, resident.id, voice->world) : std::string();
}

std::string nextReply(World& world, const Player& resident) {
    const Voice* voice = voiceOf(world, resident);
    return voice ? nextOf(world, world.state<Rounds>().replies, resident.id, voice->replies) : std::string();
}

std::string greetingOf(World& world, const Player& resident) {
    const Voice* voice = voiceOf(world, resident);
    return voice ? std::string(voice->greeting) : std::string();
}

}  // namespace practice
