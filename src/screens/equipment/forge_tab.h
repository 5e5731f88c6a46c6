// What the forge screen asks of each of its tabs.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/scope.h"
#include "model/core/prompts.h"
#include "model/hero/fighter.h"
#include "model/pack/item_vo.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"

namespace gm::Plugin {
class Effect;
}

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
    virtual void finalize();

    /// The forge hears through this that the tab has asked to put something on, so that the answer comes back here.
    std::function<void()> askedPutOn{};

protected:
    void tellPutOn() const {
        if (askedPutOn) askedPutOn();
    }

    /// What a success shows: an effect at a place of the tab, its words and its sound.
    struct Success {
        const char* effect;
        pf::Vec2 at;
        const char* words;
        const char* sound;
    };
    /// Plays it in place of one still playing; the effect ends with the tab.
    void playSuccess(const Success& success);

    pf::WidgetPtr _ui;

private:
    std::weak_ptr<Plugin::Effect> _success;  ///< its container holds it
};

/// A tab about the one piece selected, whose cell and name show it. The tab binds them, and its cell's tap to
/// `openDetail`.
class PieceTab : public ForgeTab {
public:
    void refreshView(const Hero::Fighter& hero, const Pack::ItemPtr& equip, std::optional<int> cellPos) final;

protected:
    /// Blanks what the tab shows of a piece.
    virtual void clear() = 0;
    /// Shows the rest of the piece, once its cell and name show it.
    virtual void show(const Pack::ItemVO& item) = 0;
    /// The piece's detail, worn by the hero shown.
    void openDetail() const;

    std::optional<Hero::Fighter> _hero;
    Pack::ItemPtr _equip;
    pf::WidgetPtr _cell;
    std::shared_ptr<pf::Label> _name;
};

/// Floats the text of a result code from a table that starts at code 0; nothing for a code outside it.
template <std::size_t N>
void floatResult(const char* const (&texts)[N], int code) {
    if (code >= 0 && code < static_cast<int>(N)) prompts().toast(texts[code]);
}

}  // namespace gm::Equipment
