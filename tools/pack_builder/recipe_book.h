// All recipes of the content folder, with their patterns spelt out.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace art {

struct Recipe {
    std::string source;                         ///< the file that named it first
    std::string line;                           ///< empty for a sheet
    std::map<std::string, std::string> frames;  ///< a sheet's lines by frame name
};

struct RecipeBook {
    std::map<std::string, Recipe> recipes;  ///< by path under res/
    std::vector<std::string> faults;
};

RecipeBook readRecipes(const std::filesystem::path& folder);

}  // namespace art
