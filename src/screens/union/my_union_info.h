// The card of the player's guild above the first two tabs: badge, name, level, experience, id, declaration, and the
// management button with its menu, the declaration editor, the dismissal and the leaving.
#pragma once

#include "framework/timer/timer.h"
#include "screens/union/union_panel.h"

namespace gm {
class RichTextField;
}

namespace gm::Union {

class UnionIcon;
class UnionMainView;

class MyUnionInfo : public UnionPanel {
public:
    /// The item whose description tells where guild experience comes from.
    static constexpr int EXP_ID = 12;

    MyUnionInfo(pf::Widget& panelLayer, UnionMainView& window);

    void onTouchManager();
    void chooseEntry(int index);
    void editDeclaration();
    void dismiss();
    void quit();

private:
    std::shared_ptr<pf::Label> label(std::string_view name) const;
    void showName(int memberCount);
    void showExp();
    void showDeclaration(const std::string& desc);
    void showManager();
    void showExpTip(pf::Vec2 point) const;

    UnionMainView* _window;
    std::shared_ptr<UnionIcon> _badge;
    std::shared_ptr<RichTextField> _declaration;
    std::string _expTip;
    fw::Timer _refresh;
};

/// "12.34%": p × 100 cut (not rounded) to two decimals, without trailing zeros.
std::string expPercentText(int exp, int expMax);
/// The bar never shows less than a tenth.
double expBarPercent(int exp, int expMax);

}  // namespace gm::Union
