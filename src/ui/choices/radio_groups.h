// Two ways to choose exactly one option: among a layout's check boxes, or in a row of texts. Options count from 1.
#pragma once

#include "framework/scope.h"
#include "platform/widgets/check_box.h"

namespace gm {

/// Makes check boxes behave as radio buttons for as long as it lives. Nothing is selected at the start.
class RadioButtonGroup {
public:
    using BoxPtr = std::shared_ptr<pf::CheckBox>;

    /// `beforeClickCB` refuses a tap by answering false. The box still toggles itself afterwards: tick it before
    /// refusing to have it end unticked.
    RadioButtonGroup(std::vector<BoxPtr> btnList, std::function<void(int index)> callBack,
                     std::function<bool(int index)> beforeClickCB = {});

    std::optional<int> selectIndex() const { return _selectIndex; }
    /// Calls back and then ticks the box, unless it is the selected one.
    void setSelectIndex(int index);
    /// Selects and calls back, without ticking.
    void setSelection(const BoxPtr& box);
    /// Null for none.
    BoxPtr getSelection() const;
    BoxPtr getBtnByIndex(int index) const;
    void setTouchEnabled(bool enabled);

private:
    void initTouchEvent();

    std::vector<BoxPtr> _btnList;
    std::function<void(int)> _callBack;
    std::function<bool(int)> _beforeClickCB;
    std::optional<int> _selectIndex;
    fw::Scope _scope;
};

/// Texts for parchment, with a highlight of 100 x 44 behind the selected one. The first is centred on the node's
/// origin; the others follow to the right, or upwards. Nothing is selected at the start.
class RadioTextGroup : public pf::Node {
public:
    using Texts = std::vector<std::string>;
    enum class ORIENTATION { HORIZONTAL = 1, VERTICAL = 2 };

    RadioTextGroup(Texts textList, std::function<void(int index)> callBack,
                   ORIENTATION orientation = ORIENTATION::HORIZONTAL, double gap = 100);

    std::optional<int> selectIndex() const { return _selectIndex; }
    /// Does not call back.
    void setSelectIndex(int index);
    void setSelection(const pf::WidgetPtr& background, bool notCallBack = false);
    /// An option's background, which takes its touches; null for none.
    pf::WidgetPtr getSelection() const;
    pf::WidgetPtr getBtnByIndex(int index) const;
    void setTouchEnabled(bool enabled);

    void showNotice(int index = 1, bool show = false);
    void finalize() { removeFromParent(); }

protected:
    void initialize() override;

private:
    Texts _textList;
    std::function<void(int)> _callBack;
    ORIENTATION _orientation;
    double _gap;
    std::vector<pf::WidgetPtr> _backgrounds;
    std::vector<pf::WidgetPtr> _labels;
    std::optional<int> _selectIndex;
};

}  // namespace gm
