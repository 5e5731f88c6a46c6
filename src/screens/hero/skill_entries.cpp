#include "screens/hero/skill_entries.h"

#include <fmt/core.h>

#include "framework/util/math.h"

#include "platform/layout/layout.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "tables/t_skill_template_table.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm::Hero {
namespace {

constexpr char ENTRY_LAYOUT[] = "ui/new_hero_skill_entry.json";
// The entry's width less the text's margin: a condition that names a task stays on one line.
constexpr double TEXT_WIDTH = 504;
constexpr double TITLE_SIZE = 20;
constexpr double TEXT_SIZE = 18;

std::string valueText(const tables::Cell& cell, bool whole) {
    if (const auto value = cell.toNumber()) {
        return whole ? std::to_string(static_cast<long long>(*value)) : fw::numberToText(*value);
    }
    return cell.isText() ? cell.text() : std::string();
}

/// How far below the top of the entry's layout a mark of it stands.
double belowTop(const pf::Node& entry, const pf::Node& mark) {
    return entry.height() - mark.position().y;
}

}  // namespace

// The plate and the title stand where the layout's mark "title" is, the text where its mark "text" is, both measured
// from the entry's top; the entry is as wide as the layout.
void addSkillEntry(pf::ListView& list, const std::string& title, const std::string& context) {
    const pf::WidgetPtr layout = pf::loadLayout(ENTRY_LAYOUT);
    const auto titleMark = layout->child("title");
    const auto textMark = layout->child("text");
    const double titleBelowTop = belowTop(*layout, *titleMark) - titleMark->height() / 2;

    auto item = std::make_shared<pf::Widget>();
    auto plate = item->add<pf::Image>();
    plate->setPicture("common_diban4.png");
    auto caption = item->add<pf::Label>();
    caption->setFontSize(TITLE_SIZE);
    caption->setArea({TEXT_WIDTH, titleMark->height()});
    caption->setTextColor(pf::Color{255, 246, 213});
    caption->setText(title);
    item->setSize({TEXT_WIDTH, 0});
    auto text = RichTextField::addTo(*item, context.empty() ? " " : context, TEXT_SIZE, LCColor::BLACK);
    const double height = text->getSize().height + 50;
    item->setSize({layout->width(), height});
    plate->setPosition(plate->size().width / 2, height - titleBelowTop);
    caption->setAlignment(pf::HAlign::Left, pf::VAlign::Center);
    caption->setPosition(titleMark->position().x + TEXT_WIDTH / 2, height - titleBelowTop);
    text->setPosition(textMark->position().x, height - belowTop(*layout, *textMark));
    list.addItem(item);
}

std::string upgradeText(const tables::SkillTemplate& row, bool wholeNumbers) {
    std::string lines;
    for (const auto& line : row.upgrade_des) {
        if (!lines.empty()) lines += "<br>";
        // The values after are green, not yellow: yellow cannot be read on the parchment these texts stand on.
        lines += line.label + ":  " + fmt::format("{:>8}", valueText(line.now, wholeNumbers)) + "     →     #G" +
                 valueText(line.next, false) + "#n";
    }
    return lines;
}

}  // namespace gm::Hero
