// A select control: a button with the chosen text, from which a column of options slides out.
#pragma once

#include "platform/widgets/widget.h"

namespace gm {

/// Add it after the widgets that its options are to cover. While it is open, it takes every touch that reaches it.
class DropDownList : public pf::TouchLayer {
public:
    static constexpr double HEIGHT_ITEM = 33;
    static constexpr double ITEM_SHOW_TIME = 0.2;

    /// Runs whenever an option is tapped, even the chosen one. Options count from 1.
    using Callback = std::function<void(const std::string& text, int index)>;

    /// `dictDown`: whether the options open downwards.
    DropDownList(bool dictDown, double width, Callback changeCb);

    /// With fewer texts than the chosen index, the first is chosen.
    void setDataList(std::vector<std::string> texts);
    int selectIndex() const { return _selectIdx; }
    /// Does not call back.
    void setSelectIndex(int index);
    /// Of the select button's bottom left corner.
    void setPos(pf::Vec2 position) { _selectedBg->setPosition(position); }

protected:
    void initialize() override;

private:
    double restY() const;
    void addOption(int index);
    void showChosenText();
    void choose(int index);
    void setOpen(bool open);

    bool _dictDown;
    double _itemWidth;
    Callback _onClickCb;
    int _selectIdx = 1;
    bool _itemShowFlag = false;
    pf::WidgetPtr _selectedBg;
    pf::WidgetPtr _selectFlag;
    pf::WidgetPtr _itemBtn;
    std::vector<std::string> _texts;
    std::vector<pf::WidgetPtr> _items;
};

}  // namespace gm
