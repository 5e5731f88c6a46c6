// What the compound screen asks of each of its tabs, and the pieces that the gem and totem tabs share.
#pragma once

#include <string>

#include "framework/scope.h"
#include "model/compound/compound_events.h"
#include "platform/widgets/label.h"
#include "tables/tuples/attribute_amount.h"

namespace gm::Plugin {
class Effect;
}

namespace gm::Util {
class UINumSelect;
}

namespace gm::Compound {

class DataProxy;

/// One tab's content: made the first time its tab is chosen, kept until the screen closes.
class Tab : public fw::Scope {
public:
    ~Tab() override = default;

    const pf::WidgetPtr& ui() const { return _ui; }
    /// A hidden tab neither shows nor takes touches.
    virtual void setVisible(bool shown, int zOrder);
    virtual void finalize();

    // What the screen passes on to the current tab.
    virtual void onCharacterInfoUpdate() {}
    virtual void onCharacterFragmentUpdate() {}
    virtual void onResponseCompoundHero(const CompoundedHero& /*answer*/) {}
    virtual void showCompoundSuccessEffect() {}
    virtual void refreshView(int /*selectIdx*/) {}

protected:
    /// Blocks touches with the opening busy layer until `ready()` holds, or its own time runs out.
    void holdBusyUntil(std::function<bool()> ready);
    /// The flashes over the arrow and the target, then the caption; `done` runs unless the tab has ended by then.
    /// A success that comes while the flashes of another play cuts them short, so only the last goes on.
    void playCompoundSuccess(pf::Node& panel, std::function<void()> done);

    pf::WidgetPtr _ui;

private:
    void removeSuccessFlash();

    std::weak_ptr<Plugin::Effect> _flash;  ///< the success flash now playing
};

/// A line of the compounding tabs' text file.
std::string compoundTxt(int line);

/// The left or right panel of the gem and totem tabs: a stone, the top level, or nothing.
struct StonePanel {
    explicit StonePanel(pf::Node& panel);

    /// A count of 0 shows too. The two lines below the name are the first two attribute pairs.
    void show(int templateId, int level, int count, const std::vector<tables::AttributeAmount>& attributes = {}) const;
    void showTopLevel() const;
    void clear() const;

    pf::NodePtr root;
    pf::WidgetPtr cell;
    std::shared_ptr<pf::Label> name, pro1, pro2;
};

/// The quantity picker of the gem and totem tabs, titled, without its background and with a maximum of 1.
std::shared_ptr<Util::UINumSelect> addCountPicker(pf::Widget& anchor);
/// Offers up to `count`, all of them at first; 0 locks the picker at 0.
void offerCount(Util::UINumSelect& picker, int count);

/// The gem and totem tabs' empty tip and its go button, which take touches only while shown.
void showEmptyTip(pf::Widget& view, bool shown);

}  // namespace gm::Compound
