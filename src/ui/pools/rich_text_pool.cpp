/*
 * Lends rich text fields keyed by their text alone, and lays out a new one only when no idle field
 * has that text.
 */
#include "ui/pools/rich_text_pool.h"

#include "framework/runtime.h"
#include "ui/pools/node_pool.h"

namespace fw {
namespace {

struct RichTexts : NodePool, Singleton<RichTexts> {
    RichTexts() : NodePool({.tag = ">>>> fw.RichTextPool <<<<", .collectMinutes = 20}) {}
};

}  // namespace

gm::RichTextPtr RichTextPool::getLabel(const std::string& text, double width, double size, int color, int lineNum,
                                       double leading) {
    auto label = RichTexts::getInstance().takeIdle<gm::RichTextField>(text);
    if (!label) {
        label = pf::make<gm::RichTextField>();
        // Skipped for a reused field: once a "Hi" made 100 wide is freed, asking for "Hi" at 200
        // returns the one 100 wide.
        label->setText(text, width, size, color, lineNum, leading);
    }
    RichTexts::getInstance().handOut(text, label);
    return label;
}

void RichTextPool::freeLabel(const gm::RichTextPtr& label) {
    RichTexts::getInstance().giveBack(label);
}

}  // namespace fw
