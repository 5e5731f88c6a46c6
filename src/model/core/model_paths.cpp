/*
 * Turns a career, sex, form and star into model ids and file names. The career's table row
 * supplies the id or picture name, and the path is then put together from it by a fixed pattern. A
 * missing row or entry gives an empty optional, not a default picture.
 */
#include "model/core/model_paths.h"

#include <fmt/core.h>

#include "platform/base/log.h"
#include "tables/t_career_template_table.h"

namespace gm::Util {
namespace {

// Runs through the whole list without stopping, so among several entries for one sex the last one
// wins.
std::optional<std::string> lastPicture(const std::vector<tables::CareerIcon>& icons, int sex) {
    std::optional<std::string> picture;
    for (const tables::CareerIcon& icon : icons) {
        if (icon.sex == sex) picture = icon.picture;
    }
    return picture;
}

// Head and half-body return before the star is looked at; the other forms need an entry that
// matches both sex and star, and again the last match wins.
std::optional<std::string> modelId(const tables::CareerTemplate& career, int sex, ModelType type, int star) {
    if (type == ModelType::HEAD) return lastPicture(career.icon, sex);
    // The one reader of the half-body list; the lookup offers the form though no screen asks for it yet.
    if (type == ModelType::HALF_BODY) return lastPicture(career.half_icon, sex);
    std::optional<std::string> id;
    for (const tables::CareerModel& entry : career.model) {
        if (entry.sex == sex && entry.star == star) id = entry.model;
    }
    return id;
}

}  // namespace

std::string getAvatarModelPath(std::string_view modelId, ModelType type) {
    // The enum's value is the letter in the path: id "h1" with BATTLE gives
    // "character/h1/h1_a/h1_a.ExportJson".
    return fmt::format("character/{0}/{0}_{1}/{0}_{1}.ExportJson", modelId, static_cast<char>(type));
}

std::string getEffectFilePath(std::string_view effectName) {
    return fmt::format("fx/{0}/{0}.ExportJson", effectName);
}

std::optional<CharacterModel> getCharacterModel(int career, int sex, ModelType type, int star) {
    const auto* row = tables::find(&tables::CareerTemplate::career, career);
    const auto id = row ? modelId(*row, sex, type, star == 0 ? 1 : star) : std::nullopt;
    if (!id) {
        pf::log("Util", "找不到主角的模型数据");
        return std::nullopt;
    }
    // Only the head is a plain picture; the half-body's id goes through the model path with the
    // letter 'd'.
    return CharacterModel{*id, type == ModelType::HEAD ? "icon/head/" + *id + ".png" : getAvatarModelPath(*id, type)};
}

// Unlike `getCharacterModel`, this fails without a log line.
std::optional<std::string> getCharacterHeadName(int career, int sex, bool circle) {
    const auto* row = tables::find(&tables::CareerTemplate::career, career);
    const auto picture = row ? lastPicture(row->icon, sex) : std::nullopt;
    if (!picture) return std::nullopt;
    return *picture + (circle ? "_1.png" : ".png");
}

}  // namespace gm::Util
