// One recipe line, read into its layers: a painter's name and its arguments.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "color.h"

namespace art {

/// A fault in a recipe; the builder adds the file and the path.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Point {
    double x = 0, y = 0;
};

struct Size {
    double w = 0, h = 0;
    double least() const { return w < h ? w : h; }
};

struct Layer {
    std::string painter;
    std::string text;
    std::optional<Size> size;
    std::optional<Color> color;
    std::set<std::string> flags;
    std::map<std::string, std::string> options;

    bool has(const std::string& flagOrOption) const;
    Color colorOr(Color fallback) const { return color.value_or(fallback); }
    std::string option(const std::string& key) const;
    double number(const std::string& key, double fallback) const;
    Color colorOption(const std::string& key, Color fallback) const;
    Point offset() const;
};

/// The layers of a line, bottom first; never empty.
std::vector<Layer> parseLine(const std::string& line);

std::vector<std::string> split(const std::string& text, char separator);

}  // namespace art
