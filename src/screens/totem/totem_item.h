// One of the player's four totem slots: the totem it holds, its level, whether it waits for elements, and its effects.
#pragma once

#include <functional>

#include "framework/scope.h"
#include "model/totem/totem_vo.h"
#include "platform/widgets/widget.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

namespace gm::Plugin {
class Effect;
}

namespace gm::Totem {

class TotemItem {
public:
    enum BtnType { NONE = 0, CHOOSE = 1, CHANGE = 2 };

    TotemItem();
    ~TotemItem();
    TotemItem(const TotemItem&) = delete;
    TotemItem& operator=(const TotemItem&) = delete;

    /// Shows a slot's record, or an empty slot. Set `pos` first.
    void setData(const std::optional<TotemPos>& record);
    const std::optional<TotemPos>& data() const { return _record; }

    void setPos(int pos) { _pos = pos; }
    int pos() const { return _pos; }
    TOTEM_STATE state() const { return _state; }
    void setState(TOTEM_STATE state) { _state = state; }
    /// With the body that was touched.
    void setClickFunc(std::function<void(TotemItem&)> callback) { _clickFunc = std::move(callback); }
    void setChoiceFunc(std::function<void()> callback) { _choiceFunc = std::move(callback); }
    void setSelected(bool selected);
    void setLockImgVisible(bool visible);
    void setPlusImgVisible(bool visible);
    void setBtnType(BtnType type);

    const pf::WidgetPtr& widget() const { return _widget; }
    /// Owners that show the item without buttons move these into the room the buttons leave.
    std::shared_ptr<pf::Label> labelName() const;
    std::shared_ptr<pf::Label> labelLv() const;
    /// Where in the body a notice mark stands: on the corner, clear of the name.
    pf::Vec2 noticeAt() const;
    /// The body, which takes the item's touch.
    const pf::WidgetPtr& root() const { return _root; }
    void finalize();

private:
    void releaseEffects();
    void showPicture(const std::string& picture, bool waiting);

    pf::WidgetPtr _widget, _root;
    std::shared_ptr<pf::Image> _picture, _greyCopy;
    std::vector<std::shared_ptr<Plugin::Effect>> _effects;
    std::optional<TotemPos> _record;
    int _pos = 1;
    TOTEM_STATE _state = TOTEM_STATE::LOCKED;
    std::function<void(TotemItem&)> _clickFunc;
    std::function<void()> _choiceFunc;
    double _choiceY = 0;
    fw::Scope _scope;
};

}  // namespace gm::Totem
