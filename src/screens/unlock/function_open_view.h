// The base of the announcements whose icon flies, at a tap, to the control where the new thing now lives.
#pragma once

#include "framework/view.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace gm {

class FunctionOpenView : public fw::View {
public:
    static constexpr double FLY_SPEED = 600;

    void initialize() override;

protected:
    using View::View;

    /// Makes the view's layer, on the state's popup layer unless a kind says otherwise.
    virtual void addToLayer() { createLayer(Layer::Popup); }
    virtual void initOpenCfgData() = 0;
    virtual void initComponent() = 0;
    virtual std::string getFlyImgPath() const = 0;
    /// On the screen.
    virtual pf::Vec2 getOpenTargetPosition() const = 0;
    /// A tap before the flight.
    virtual void onTapped() { beginFly(); }
    virtual void flyCompleteCallBack() { closeView(); }

    /// The plate, in the middle of the screen, with a bobbing arrow over the icon's place.
    void createBg();
    void createFlyImg();
    std::shared_ptr<pf::Label> createLbl(std::string text, pf::Vec2 position);
    /// Rich text to the right of the icon, hanging from `top` on the plate.
    void createDesc(std::string_view text, int color, double top);
    void beginFly();

    static pf::Vec2 iconPosition();
    static void bob(pf::Node& node);

    /// Holds all but the icon, and goes when the flight starts.
    pf::NodePtr _backdrop;
    std::shared_ptr<pf::Image> _bg;
    std::shared_ptr<pf::Image> _flyImg;

private:
    void createMode();

    bool _isFlying = false;
};

}  // namespace gm
