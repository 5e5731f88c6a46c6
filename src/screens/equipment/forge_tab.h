// What the forge screen asks of each of its tabs.
#pragma once

#include <optional>

#include <functional>
#include "framework/scope.h"

#include "model/core/prompts.h"
#include "model/hero/fighter.h"
#include "model/pack/item_vo.h"
#include "platform/widgets/widget.h"

namespace gm::Equipment {

/// One tab's content, made at its first showing and kept until the forge closes.
class ForgeTab : public fw::Scope {
public:
    ~ForgeTab() override = default;

    const pf::WidgetPtr& ui() const { return _ui; }
    /// The hero shown, the piece in the selected cell (null for none or an empty one) and that cell.
    virtual void refreshView(const Hero::Fighter& hero, const Pack::ItemPtr& equip, std::optional<int> cellPos) = 0;
    /// The answer to a request of this tab. While the tab is hidden its text floats and its effects do not play.
    virtual void showErrorTxt(int /*code*/, bool /*current*/) {}
    virtual void finalize() {
        endScope();
        if (_ui) _ui->removeFromParent();
    }

    /// The forge hears through this that the tab has asked to put something on, so that the answer comes back here.
    std::function<void()> askedPutOn{};

protected:
    void tellPutOn() const {
        if (askedPutOn) askedPutOn();
    }

    pf::WidgetPtr _ui;
};

/// Floats the text of a result code from a table that starts at code 0; nothing for a code outside it.
template <std::size_t N>
void floatResult(const char* const (&texts)[N], int code) {
    if (code >= 0 && code < static_cast<int>(N)) prompts().toast(texts[code]);
}

}  // namespace gm::Equipment
