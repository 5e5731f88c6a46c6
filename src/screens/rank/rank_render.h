// A row of the rank lists: badge or number, name, and up to three values, reused as the list scrolls.
#pragma once

#include <memory>
#include <string>

#include "protocol/id64.h"

namespace pf {
class DigitLabel;
class Image;
class Label;
class Node;
class Widget;
}  // namespace pf

namespace gm {
class RichTextField;

struct SoulTempleRankVo;
}  // namespace gm

namespace gm::Union {
struct PreviousKing;
}

namespace gm::Rank {

struct RankBaseVo;

class RankRender {
public:
    static constexpr char LAYOUT[] = "ui/new_rank_render.json";

    explicit RankRender(pf::Widget& item);

    void renderEstimateItem(const RankBaseVo& row, int index);
    void renderLevelItem(const RankBaseVo& row, int index);
    void renderKingItem(const Union::PreviousKing& row);
    void renderSoulTempleItem(const SoulTempleRankVo& row, int index);

private:
    void showPlayer(int index, Id64 id, const std::string& name, const std::string& guild, int value);
    void showBadge(int index);
    void showName(Id64 id, const std::string& name);
    void placeName(double x);

    std::shared_ptr<pf::Label> _value, _union, _value1;
    std::shared_ptr<pf::Widget> _panel;
    std::shared_ptr<RichTextField> _name;
    std::shared_ptr<pf::Image> _top3;
    std::shared_ptr<pf::DigitLabel> _number;
};

}  // namespace gm::Rank
