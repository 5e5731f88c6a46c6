/*
 * Reads the `.json` files under a folder into a map from output path to the line that draws it. An
 * entry's key may be a pattern, which is expanded into names first; what its braces chose is then
 * put into the line. A path ending in `.plist` becomes a sheet, which gathers frames from several
 * entries. An error in an entry or a file is noted in `faults` and reading goes on. References to
 * models are resolved last, once the whole folder has been read.
 */
#include "recipe_book.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "layer.h"

namespace art {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr int LONGEST_RANGE = 5000;

/// One name that a pattern stands for.
struct Match {
    std::string name;
    std::vector<std::string> captures;
    std::size_t firstIndex = 0;
};

struct Braces {
    std::string before, after;
    std::vector<std::string> choices;
};

// Takes a comma list of plain words and ranges such as "1..3". Leading spaces are dropped, and an
// item that is not a range is kept as it stands, even when empty.
std::vector<std::string> choicesOf(const std::string& list) {
    std::vector<std::string> choices;
    for (auto item : split(list, ',')) {
        item.erase(0, item.find_first_not_of(' '));
        int first = 0, last = 0;
        // Nine characters to a number keep both the values and the difference tested below inside
        // an int.
        if (std::sscanf(item.c_str(), "%9d..%9d", &first, &last) != 2) {
            choices.push_back(item);
            continue;
        }
        if (last < first || last - first > LONGEST_RANGE) throw RecipeError("the range " + item + " is empty or huge");
        // A leading zero asks for padding to the width of the first number: "08..11" gives 08, 09,
        // 10, 11, while "8..11" gives 8, 9, 10, 11.
        const std::size_t width = item.front() == '0' ? item.find('.') : 1;
        for (int value = first; value <= last; ++value) choices.push_back(fmt::format("{:0{}}", value, width));
    }
    return choices;
}

std::optional<Braces> firstBraces(const std::string& text) {
    const auto open = text.find('{');
    if (open == std::string::npos) return std::nullopt;
    const auto close = text.find('}', open);
    if (close == std::string::npos) throw RecipeError("a brace is not closed");
    return Braces{text.substr(0, open), text.substr(close + 1), choicesOf(text.substr(open + 1, close - open - 1))};
}

// Replaces the leftmost braces and calls itself for the rest, so "{a,b}/{1..2}" yields a/1, a/2,
// b/1, b/2, with the captures in reading order.
void expand(const Match& match, std::vector<Match>& matches) {
    const auto braces = firstBraces(match.name);
    if (!braces) return matches.push_back(match);
    for (std::size_t i = 0; i < braces->choices.size(); ++i) {
        Match next = match;
        next.name = braces->before + braces->choices[i] + braces->after;
        // Captures are still empty only at the leftmost braces, so this test must come before the
        // push below.
        if (next.captures.empty()) next.firstIndex = i;
        next.captures.push_back(braces->choices[i]);
        expand(next, matches);
    }
}

std::vector<Match> matchesOf(const std::string& pattern) {
    std::vector<Match> matches;
    if (!pattern.starts_with("//")) expand({pattern, {}, 0}, matches);
    return matches;
}

// Braces in the line follow the pattern's leftmost braces and start over when they offer fewer
// choices: for "{a,b,c}.png", the line "{red,blue}" gives red, blue, red. After that "$1" becomes
// the first capture.
std::string lineFor(const Match& match, std::string line) {
    while (const auto braces = firstBraces(line)) {
        line = braces->before + braces->choices[match.firstIndex % braces->choices.size()] + braces->after;
    }
    for (std::size_t i = 0; i < match.captures.size(); ++i) {
        const auto mark = fmt::format("${}", i + 1);
        for (auto at = line.find(mark); at != std::string::npos; at = line.find(mark, at + match.captures[i].size())) {
            line.replace(at, mark.size(), match.captures[i]);
        }
    }
    return line;
}

/// A sheet holds one picture of a name, so two recipes of one frame must agree, or one of them would be lost.
void addFrame(Recipe& sheet, const std::string& name, const std::string& line) {
    const auto [frame, isNew] = sheet.frames.emplace(name, line);
    if (!isNew && frame->second != line) throw RecipeError(name + " is drawn differently by another recipe");
}

void addFrames(Recipe& sheet, const Match& match, const Json& value) {
    if (value.is_string()) return addFrame(sheet, fs::path(match.name).stem().string() + ".png", lineFor(match, value));
    for (const auto& [pattern, line] : value.items()) {
        // Marks in the line refer to the frame's own pattern here, not to the sheet's path.
        for (const auto& frame : matchesOf(pattern)) addFrame(sheet, frame.name, lineFor(frame, line));
    }
}

void addEntry(RecipeBook& book, const std::string& source, const std::string& pattern, const Json& value) {
    for (const auto& match : matchesOf(pattern)) {
        if (match.name.starts_with('/') || match.name.find("..") != std::string::npos) {
            throw RecipeError("the path leaves the pack");
        }
        if (match.name.ends_with(".plist")) {
            addFrames(book.recipes.emplace(match.name, Recipe{source, {}, {}}).first->second, match, value);
        } else {
            // `emplace` leaves an existing recipe alone, so the first one read for a path wins.
            book.recipes.emplace(match.name, Recipe{source, lineFor(match, value), {}});
        }
    }
}

void addFile(RecipeBook& book, const fs::path& file) {
    const auto source = file.filename().string();
    std::string entry;
    // Called for each key of the file, so that a sheet named twice in it keeps the frames of both.
    const auto onParsed = [&](int depth, Json::parse_event_t event, Json& parsed) {
        // Returning true keeps the value in the tree. The frames of a sheet lie deeper and must
        // still be there when its object ends.
        if (depth != 1) return true;
        if (event == Json::parse_event_t::key) entry = parsed;
        if (event != Json::parse_event_t::value && event != Json::parse_event_t::object_end) return true;
        try {
            addEntry(book, source, entry, parsed);
        } catch (const std::exception& error) {
            book.faults.push_back(fmt::format("{}: {}: {}", source, entry, error.what()));
        }
        return true;
    };
    try {
        // Entries join the book during parsing, so those before a syntax error stay in it.
        if (!Json::parse(std::ifstream(file), onParsed).is_object()) throw RecipeError("not an object");
    } catch (const std::exception& error) {
        book.faults.push_back(fmt::format("{}: {}", source, error.what()));
    }
}

/// Puts the model's own line in place of "@ID", so that a portrait is painted again when its model changes.
void resolveModels(const RecipeBook& book, std::string& line) {
    for (auto at = line.find(" @"); at != std::string::npos; at = line.find(" @", at + 1)) {
        // In "portrait @bob big" the id is "bob", looked up as "character/bob". An id without a
        // recipe stays as written.
        const auto id = line.substr(at + 2, line.find(' ', at + 1) - at - 2);
        const auto model = book.recipes.find("character/" + id);
        if (model != book.recipes.end()) line.replace(at + 1, id.size() + 1, "model=`" + model->second.line + "`");
    }
}

}  // namespace

RecipeBook readRecipes(const fs::path& folder) {
    RecipeBook book;
    if (!fs::is_directory(folder)) return book;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified, and the first recipe for a path wins, so sorting makes the
    // result repeatable.
    std::ranges::sort(files);
    for (const auto& file : files) addFile(book, file);
    for (auto& [path, recipe] : book.recipes) {
        if (!path.starts_with("character/")) resolveModels(book, recipe.line);
        for (auto& [name, line] : recipe.frames) resolveModels(book, line);
    }
    return book;
}

}  // namespace art
