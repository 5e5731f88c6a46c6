// One element of a layout with its words understood: all that is needed to build and place its widget.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/text_style.h"

namespace pf::layout {

struct Expansion;

enum class Kind { Panel, Image, Label, Digits, Button, Check, Slider, Bar, Scroll, List, Edit };
enum class Flow { None, Row, Column, Grid };

/// One side of a size: a share of the room, plus points.
struct Length {
    double share = 0;
    double points = 0;
};

/// Either a side of the parent (as an anchor) and an offset from it, or with no side a position.
struct Place {
    std::optional<Vec2> side;
    Vec2 offset;
};

struct Element {
    Kind kind = Kind::Panel;
    std::string name;
    std::vector<Element> children;

    // Size and place
    std::optional<Length> width;
    std::optional<Length> height;
    std::optional<Place> place;
    std::optional<Vec2> anchor;
    bool free = false;

    // How the children are lined up. `align` and `justify` run from 0 (start) to 1 (end).
    Flow flow = Flow::None;
    Insets padding;
    Vec2 gap;
    int columns = 1;
    std::optional<double> align;
    double justify = 0;
    bool spread = false;

    // Any node
    int zOrder = 0;
    int tag = -1;
    double scale = 1;
    double rotation = 0;
    double opacity = 255;
    std::optional<bool> touch;
    bool hidden = false;
    bool ghost = false;
    bool clip = false;
    bool grey = false;
    bool disabled = false;
    bool flipX = false;
    bool flipY = false;

    // Pictures
    std::string sheet;
    std::string picture;
    std::string pressedPicture;
    std::string offPicture;
    std::string markPicture;
    std::string trackPicture;
    std::string thumbPicture;
    std::optional<Color> fill;
    std::optional<Insets> insets;
    bool slice = false;
    bool fit = false;

    // Text
    std::string text;
    double fontSize = 20;
    std::optional<Color> color;
    std::optional<Color> ink;
    std::optional<Color> outline;
    std::optional<HAlign> hAlign;
    std::optional<VAlign> vAlign;

    // Single kinds
    Size cell;
    char firstGlyph = '0';
    double percent = 0;
    int maxLength = 0;
    bool reverse = false;
    bool selected = false;
    bool titleInside = false;
    bool horizontal = false;
    bool bothWays = false;
    bool noBounce = false;
    bool numeric = false;
    bool password = false;
    bool multiline = false;

    bool scrolls() const { return kind == Kind::Scroll || kind == Kind::List; }
};

/// The theme's names for colours.
using Palette = std::map<std::string, std::string>;

/// Throws pf::Error, naming the element, on a word that is unknown or has a bad value.
Element interpret(const Expansion& expansion, const Palette& palette);
Color parseColor(const std::string& text, const Palette& palette);

}  // namespace pf::layout
