// The married pair side by side in their fashions, with the spouse's information and a private chat.
#pragma once

#include <optional>

#include "framework/view.h"
#include "model/pack/item_vo.h"

namespace gm::Common {
class ArmatureUI;
}

namespace gm::Plugin {
class Effect;
class NickName;
}  // namespace gm::Plugin

namespace gm::Util {
class UIItemIcon;
}

namespace gm::Marry {

class CoupleView : public fw::View {
public:
    CoupleView();
    ~CoupleView() override;
    void initialize() override;
    pf::WidgetPtr getCloseBtn() override;

    bool hasModels() const { return _models[0] != nullptr; }
    /// The effect of a worn ring that has one, shown between the two.
    bool showsRingEffect() const { return _ringEffect != nullptr; }

protected:
    void finalize() override;

private:
    struct Figure {
        std::string model;
        int sex;
        std::string name;
    };

    void writeRecord();
    void onSpouseDetails();
    void buildModels();
    void addFigure(int slot, const Figure& figure);
    void fillCell(const char* cell, const Pack::ItemPtr& worn);

    Pack::ItemPtr _suit, _ring;
    bool _detailsShown = false;
    std::shared_ptr<Plugin::Effect> _ringEffect;
    std::array<std::shared_ptr<Common::ArmatureUI>, 2> _models;
    std::array<std::unique_ptr<Plugin::NickName>, 2> _names;
    std::array<std::shared_ptr<Util::UIItemIcon>, 2> _cells;
};

}  // namespace gm::Marry
