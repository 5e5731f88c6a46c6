// Announces a feature that has opened. Its icon flies to its button on the main screen, if it has one.
#pragma once

#include "model/unlock/unlock_routes.h"
#include "screens/unlock/function_open_view.h"

namespace tables {
struct SystemOpenTemplate;
}

namespace gm {

class SystemOpenView : public FunctionOpenView {
public:
    struct VIEW_ICON_TYPE {
        enum { MAIN = 1, NPC = 2 };
    };

    explicit SystemOpenView(SystemOpenArgs args);
    void initialize() override;

protected:
    void finalize() override;
    void addToLayer() override { createLayer(Layer::Game); }
    void initOpenCfgData() override;
    void initComponent() override;
    std::string getFlyImgPath() const override;
    pf::Vec2 getOpenTargetPosition() const override;
    void onTapped() override;

private:
    int _systemId;
    const tables::SystemOpenTemplate* _row = nullptr;
    pf::NodePtr _button;
};

}  // namespace gm
