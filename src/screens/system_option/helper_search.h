// What the encyclopedia holds besides its table of entries, and the search through all of it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tables {
struct SkillTemplate;
}

namespace gm::GameHelper {

/// The category that stands for the resource page, which has no entries.
inline constexpr int RESOURCE_CATEGORY = 5;

struct Page {
    int category;
    int entry;  ///< from 1; 0 on the resource page

    bool operator==(const Page&) const = default;
};

struct TwoColumns {
    const char* first;
    const char* second;
};
struct GemRow {
    const char* equipLevel;
    const char* gemLevel;
    const char* gemCount;
};

inline constexpr std::array<TwoColumns, 6> EQUIP_PARTS{{{"武器", "提升物攻、法攻"},
                                                        {"衣服", "提升血量、物防"},
                                                        {"帽子", "提升血量、法防"},
                                                        {"鞋子", "提升血量"},
                                                        {"护符", "提升物攻、法攻、血量"},
                                                        {"戒指", "提升物攻、法攻、血量"}}};
inline constexpr std::array<GemRow, 4> GEM_INLAY{
    {{"20级", "3级", "1个"}, {"40级", "4级", "2个"}, {"60级", "7级", "3个"}, {"80级", "10级", "4个"}}};

/// The protagonist's first-level skills, in table order.
std::vector<const tables::SkillTemplate*> protagonistSkills();

/// Every page whose texts hold `text` as plain bytes, in the encyclopedia's order, repeats kept.
std::vector<Page> search(std::string_view text);

}  // namespace gm::GameHelper
