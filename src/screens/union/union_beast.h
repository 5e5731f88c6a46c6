// The world beast tab: its level and attributes, the day's fosters with their cool-down, and the king guild's hire.
#pragma once

#include "framework/timer/timer.h"
#include "screens/union/union_panel.h"

namespace gm {
class RichTextField;
}

namespace gm::Union {

class UnionBeast : public UnionPanel {
public:
    explicit UnionBeast(pf::Widget& panelLayer);

    void onTouchFoster(int type);
    void onTouchHire();

private:
    std::shared_ptr<pf::Label> label(std::string_view name) const;
    void updateView();
    void toggleElements();
    void updateCdTimer();
    void updateFosterCd();
    void updateHireCd();
    void updateAttr();

    int _needContribute = 0;
    std::shared_ptr<RichTextField> _fosterCount;
    std::shared_ptr<RichTextField> _fosterCdText;
    std::shared_ptr<RichTextField> _hireCdText;
    fw::Timer _fosterCdTimer;
    fw::Timer _hireCdTimer;
};

}  // namespace gm::Union
