/*
 * Puts a result code into words and copies one row of a received rank list into a plain struct.
 */
#include "model/arena/arena_events.h"

#include "model/core/numbered_text.h"
#include "protocol/p23.pb.h"

namespace gm::Arena {

std::string errorTxt(int code) {
    static constexpr NumberedText TEXTS[] = {
        {0, ""},         {1, "挑战次数不够"}, {2, "挑战cd中"},     {3, "挑战对手不存在"},
        {4, "元宝不足"}, {5, "购买次数不足"}, {6, "鼓舞次数不足"}, {7, "不需要清cd"},
        {8, "没有战报"},
    };
    // Code 0 is in the table and gives its empty text; a code that is not, such as 9, gives the
    // fallback.
    return findText(TEXTS, code).value_or("未知错误");
}

// A missing name becomes one space, not an empty text. Without a position, `rankNum` reads "0".
RankVo::RankVo(const p23::Rank& data, int position)
    : userId(Id64::from(data.user_id())),
      rankScore(data.score()),
      userName(data.has_name() ? data.name() : " "),
      unionName(data.has_guild_name() ? data.guild_name() : " "),
      unionSName(data.has_guild_short_name() ? data.guild_short_name() : " "),
      unionIconId(data.guild_badge()),
      attWinCount(data.att_win()),
      defWinCount(data.def_win()),
      rankFall(data.delta_order()),
      rankNum(std::to_string(position)) {}

}  // namespace gm::Arena
