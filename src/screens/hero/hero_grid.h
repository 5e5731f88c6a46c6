// The square cell of the growth tabs: one item with its count and name, or one hero head with its frame and stars,
// with an optional plus or minus corner flag. Its owner decides what a touch does.
#pragma once

#include <functional>
#include <optional>

#include "platform/input/touch_target.h"
#include "platform/widgets/label.h"

namespace gm::Hero {

class HeroGrid {
public:
    static constexpr char LAYOUT[] = "ui/new_hero_grid.json";
    enum KIND { ITEM = 1, HERO = 3 };

    /// Dresses a widget made from `LAYOUT`; the cell starts empty and takes no touches.
    explicit HeroGrid(pf::Widget& root);

    /// For a hero, `amount` is its quality; a star of 0 takes the template's own.
    void initialize(int id, int templateId, int kind, int amount, int level = 0, int star = 0);
    void setEmpty();
    bool isEmpty() const { return _empty; }

    int getNumber() const { return _amount; }
    void setNumber(int number);
    std::optional<int> getId() const { return _id; }
    void setId(int id) { _id = id; }
    std::optional<int> getTemplateId() const { return _templateId; }
    int kind() const { return _kind; }
    int quality() const { return _quality; }
    int star() const { return _star; }

    /// Every phase of a touch on the cell; the guide replays a tap through the same widget.
    void addTouchEventListener(std::function<void(HeroGrid&, const pf::Touch&)> listener);
    void setTouchEnabled(bool enabled);

    void setAddFlag();
    void setSubFlag();
    void setNoFlag();
    bool hasFlag() const { return _flag; }
    void setSelected() { _selected = true; }
    void setUnselected() { _selected = false; }
    bool isSelected() const { return _selected; }

    void showName(bool shown) { _name->setVisible(shown); }
    pf::Label& number() const { return *_number; }
    const pf::WidgetPtr& touchArea() const { return _guang; }
    pf::Widget& root() const { return _root; }

private:
    void setData();
    void fillItem();
    void fillHero();
    void setFlagPicture(const char* frame);

    pf::Widget& _root;
    pf::WidgetPtr _guang, _image, _rightFlag;
    std::shared_ptr<pf::Label> _name, _number;
    std::optional<int> _id, _templateId;
    int _kind = ITEM;
    int _amount = 0;
    int _level = 0;
    int _quality = 1;
    int _star = 0;
    bool _flag = false;
    bool _selected = false;
    bool _empty = true;
};

}  // namespace gm::Hero
