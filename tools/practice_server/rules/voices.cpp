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
    {{"刚到晨风镇，这里好热闹#18", "征战第二章的野狼怎么打？", "有没有大佬带带副本？", "今天终于升到二十级了#01",
      "谁知道经验精华哪里多？", "陪老婆逛苹果园去咯"},
     {"你好呀，我也是新来的", "好啊，带带我吧#01", "刚下副本，有什么事？", "老婆叫我去苹果园了，回头聊"},
     "加上啦，以后一起玩！"},
    {{"苹果园谁要一起偷果子？", "今天的苹果又熟了#16", "我家那位又去打副本了", "有人想去黑暗深渊吗？",
      "新做的时装好看吗#22", "晚上好呀，大家吃饭了吗"},
     {"你好呀，我在苹果园", "好的，等我一下", "谢谢你的提醒", "今天运气不错#01"},
     "你好呀，以后常来苹果园坐坐"},
    {{"锻造失败三次了#13", "强化到十级的武器谁见过？", "有没有人卖宝石？", "收材料，价格好商量", "升阶卷轴又不够用了",
      "打铁的手艺，越练越稳"},
     {"在打铁，稍等", "要强化的话找我准没错", "材料够吗？不够我这有", "哈哈，锤子都抡冒烟了"},
     "加了，缺装备找老陈"},
    {{"露水未干，今天也要加油", "公会里有人一起做试炼吗？", "魂力神殿今天打到第几层了？", "刚抽到一个紫色英雄#16",
      "谁的星阵摆法能借我看看？", "清晨的晨风镇最好看了"},
     {"你好，今天的露水很美", "好啊，一起加油", "嗯嗯，我在做公会试炼", "谢谢你来找我#22"},
     "很高兴认识你"},
    {{"一个人刷副本也挺好", "港口的风好大", "燃烧征途一个人也能打", "宝藏海湾今天开了哥布林", "独来独往惯了#05",
      "有人去港口看日落吗？"},
     {"嗯", "我在港口，有事说", "一个人习惯了，不过谢谢", "好，回头见"},
     "嗯，加了"},
    {{"我的英雄榜又多了一个#16", "种族试炼今天开哪个？", "求推荐一个会治疗的英雄", "森林里的鹿真可爱",
      "有人一起做每日历险吗？", "英雄升星好贵啊#13"},
     {"嗨！我在种族试炼", "好啊，加个好友吧", "你有什么好英雄推荐吗？", "哈哈，我也是这么想的"},
     "嗨，以后一起做历险吧！"},
    {{"今天的竞技场好难打#05", "竞技场谁来单挑？", "又被人挤出前十了", "火系英雄才是王道", "晚上十点竞技场见",
      "连胜五场，手感火热#18"},
     {"来竞技场，打一场就知道了", "稍等，我在打竞技场", "不服来战#05", "好，晚点一起"},
     "加了，竞技场见#05"},
    {{"月色真好", "有人听过港口的琴声吗？", "不接受组队邀请，谢谢", "世界BOSS的掉落太少了", "弦断有谁听#22",
      "今晚的月亮好圆"},
     {"……嗯", "我在听琴，晚点回你", "这个我也不太清楚#22", "月亮出来了，你看到了吗"},
     "……你好"},
    {{"有人一起打世界BOSS吗？", "碎银矿战，守矿的来", "公会战今晚见，兄弟们", "北境的雪还没停", "守住矿点就是胜利",
      "新人有问题可以问我"},
     {"收到！晚点一起", "世界BOSS快开了，来吗？", "有什么问题尽管问", "守好你的矿，兄弟"},
     "欢迎，北境的朋友"},
    {{"星岚之塔第十层怎么过？", "地下城的宝箱终于开出好东西了", "黑暗深渊的精英关谁过了？", "云深不知处#01",
      "组队刷地下城，缺一个", "求一个公会，活跃玩家，天天在线"},
     {"我在地下城，信号不好", "组队吗？还缺一个", "没看懂，再说一遍？", "云里雾里的#13"},
     "你好，我是云深处"},
    {{"晚上八点组队刷副本，来的扣1", "新区人好多啊#18", "千山暮雪，只影向谁去", "竞技场的奖励今晚结算",
      "谁的战力过三万了？", "有一起去港口的吗"},
     {"在的，什么事？", "八点副本，别迟到", "这个主意不错", "雪大，路上小心"},
     "加了，八点副本一起？"},
    {{"战力榜前三，欢迎挑战", "星阵第二排放坦克更稳", "阵容比战力更重要", "新人先把主线做完再说",
      "世界BOSS打进前五有好东西", "苍穹之上，无人能及#05"},
     {"有话直说", "先把星阵摆好再来找我", "战力多少了？", "好，我记下了"},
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
