#include "screens/hero/skill_entries.h"

#include <fmt/core.h>

#include "framework/util/math.h"

#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "tables/t_skill_template_table.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm::Hero {
namespace {

constexpr double TEXT_WIDTH = 450;
constexpr double ITEM_WIDTH = 540;
constexpr double TITLE_SIZE = 20;
constexpr double TEXT_SIZE = 18;
constexpr double TEXT_LEFT = 24;
constexpr double TEXT_TOP = 42;  ///< below the item's top
constexpr double BELOW_TITLE = 50;
constexpr double LINE_HEIGHT = 33;
constexpr double COLUMN_GAP = 24;
constexpr const char* ARROW = "→";

std::string valueText(const tables::Cell& cell, bool whole) {
    if (const auto value = cell.toNumber()) {
        return whole ? std::to_string(static_cast<long long>(*value)) : fw::numberToText(*value);
    }
    return cell.isText() ? cell.text() : std::string();
}

/// An entry's item with its title plate, for a body of that height.
std::shared_ptr<pf::Widget> titledItem(const std::string& title, double bodyHeight) {
    auto item = std::make_shared<pf::Widget>();
    const double height = bodyHeight + BELOW_TITLE;
    item->setSize({ITEM_WIDTH, height});
    auto plate = item->add<pf::Image>();
    plate->setPicture("common_diban4.png");
    plate->setPosition(plate->size().width / 2, height - 17);
    auto caption = item->add<pf::Label>();
    caption->setFontSize(TITLE_SIZE);
    caption->setArea({TEXT_WIDTH, 28});
    caption->setTextColor(pf::Color{255, 246, 213});
    caption->setText(title);
    caption->setAlignment(pf::HAlign::Left, pf::VAlign::Center);
    caption->setPosition(16 + TEXT_WIDTH / 2, height - 17);
    return item;
}

/// A one-line text of the entries' look.
std::shared_ptr<RichTextField> addWords(pf::Node& item, const std::string& words) {
    auto text = pf::make<RichTextField>();
    text->setText(words, TEXT_WIDTH, TEXT_SIZE, LCColor::BLACK);
    item.addChild(text);
    return text;
}

double widestOf(const std::vector<UpgradeGroup>& groups, std::string UpgradeLine::*part) {
    double widest = 0;
    for (const auto& group : groups) {
        for (const auto& line : group.lines) {
            widest = std::max(widest, RichTextField::getWordSize(line.*part, TEXT_SIZE).width);
        }
    }
    return widest;
}

}  // namespace

void addSkillEntry(pf::ListView& list, const std::string& title, const std::string& context) {
    auto text = pf::make<RichTextField>();
    text->setText(context.empty() ? " " : context, TEXT_WIDTH, TEXT_SIZE, LCColor::BLACK);
    const auto item = titledItem(title, text->getSize().height);
    item->addChild(text);
    text->setPosition(TEXT_LEFT, item->height() - TEXT_TOP);
    list.addItem(item);
}

std::vector<UpgradeLine> upgradeLines(const tables::SkillTemplate& row, bool wholeNumbers) {
    std::vector<UpgradeLine> lines;
    for (const auto& line : row.upgrade_des) {
        lines.push_back({line.label + ":", valueText(line.now, wholeNumbers), valueText(line.next, false)});
    }
    return lines;
}

std::string upgradeText(const tables::SkillTemplate& row, bool wholeNumbers) {
    std::string text;
    for (const UpgradeLine& line : upgradeLines(row, wholeNumbers)) {
        if (!text.empty()) text += "<br>";
        text += line.label + "  " + fmt::format("{:>8}", line.before) + "     →     #G" + line.after + "#n";
    }
    return text;
}

void addUpgradeEntry(pf::ListView& list, const std::string& title, const std::vector<UpgradeGroup>& groups) {
    size_t count = 0;
    double markWidth = 0;
    for (const auto& group : groups) {
        count += std::max<size_t>(1, group.lines.size());
        if (!group.mark.empty())
            markWidth = std::max(markWidth, RichTextField::getWordSize(group.mark, TEXT_SIZE).width);
    }
    if (count == 0) return addSkillEntry(list, title, "");
    const double labelsAt = TEXT_LEFT + markWidth;
    const double beforeEnds =
        labelsAt + widestOf(groups, &UpgradeLine::label) + COLUMN_GAP + widestOf(groups, &UpgradeLine::before);
    const double arrowAt = beforeEnds + COLUMN_GAP;
    const double afterAt = arrowAt + RichTextField::getWordSize(ARROW, TEXT_SIZE).width + COLUMN_GAP;

    const auto item = titledItem(title, static_cast<double>(count) * LINE_HEIGHT);
    double top = item->height() - TEXT_TOP;
    for (const auto& group : groups) {
        if (!group.mark.empty()) addWords(*item, group.mark)->setPosition(TEXT_LEFT, top);
        if (group.lines.empty()) top -= LINE_HEIGHT;
        for (const UpgradeLine& line : group.lines) {
            addWords(*item, line.label)->setPosition(labelsAt, top);
            const auto before = addWords(*item, line.before);
            before->setPosition(beforeEnds - before->usedWidth(), top);
            addWords(*item, ARROW)->setPosition(arrowAt, top);
            addWords(*item, "#G" + line.after + "#n")->setPosition(afterAt, top);
            top -= LINE_HEIGHT;
        }
    }
    list.addItem(item);
}

}  // namespace gm::Hero
