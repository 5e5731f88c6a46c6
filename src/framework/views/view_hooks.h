// The port through which the game takes part in every view's life: freezing layer, triggers, guide and unlock tips.
#pragma once

#include <memory>
#include <vector>

#include "framework/runtime.h"
#include "framework/view.h"

namespace pf {
class Text;
}

namespace fw {

/// The bubble that points at a control of a feature that has just opened.
class OpenTip {
public:
    virtual ~OpenTip() = default;

    /// False once it has been tapped away or finalized.
    virtual bool isAlive() const = 0;
    virtual void enable(bool visible) = 0;
    virtual void finalize() = 0;
};

/// A view's row of the tips table, with what the unlock data says of its system.
struct OpenTipRow {
    int systemId;
    bool isOpened;
    int openingValue;  ///< The value of the system's first open condition.
};

/// Unfilled, it does nothing. Fill it with `Runtime::install<ViewHooks, GameViewHooks>()`.
class ViewHooks : public Singleton<ViewHooks> {
public:
    virtual ~ViewHooks() = default;

    /// Just before `initialize`: the place to show the freezing layer.
    virtual void willInitialize(View& view) {}
    /// After a view that was asked for with `addView` is initialized, and after any view is finalized: for triggers.
    virtual void didOpen(View& view) {}
    virtual void didClose(View& view) {}

    /// Whether a tap on the layout's "PanelGray" closes the view.
    virtual bool closesOnBackdrop(const View& view) { return true; }
    /// The place to end a guide step that points at this view.
    virtual void didCloseOnBackdrop(View& view) {}
    /// Ends the open guides, since another is about to open.
    virtual void removeGuideView() {}

    /// The notice of newly opened features; null for a view that the tips table does not name.
    virtual const Signal<>* systemOpenNotice(const View& view) { return nullptr; }
    /// In table order.
    virtual std::vector<OpenTipRow> openTipRows(const View& view) { return {}; }
    virtual int characterLevel() { return 0; }
    virtual std::shared_ptr<OpenTip> makeOpenTip(int systemId, View& view, const View::TipTargets& targets) {
        return nullptr;
    }

    /// Gives the default loading scene's label the game's first text style.
    virtual void styleLoadingLabel(pf::Text& label) {}
};

}  // namespace fw
