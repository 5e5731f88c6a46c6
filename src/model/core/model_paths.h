// The file and frame names of character models, head pictures and effects.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gm::Util {

enum class ModelType : char { BATTLE = 'a', TOWN = 'b', HEAD = 'c', HALF_BODY = 'd' };

struct CharacterModel {
    std::string id;
    std::string path;
};

std::string getAvatarModelPath(std::string_view modelId, ModelType type = ModelType::BATTLE);
std::string getEffectFilePath(std::string_view effectName);

/// The protagonist's model. Star 0 counts as 1; head and half-body pictures do not depend on the star.
std::optional<CharacterModel> getCharacterModel(int career, int sex, ModelType type = ModelType::BATTLE, int star = 1);

/// The frame of the protagonist's head picture.
std::optional<std::string> getCharacterHeadName(int career, int sex, bool circle = false);

}  // namespace gm::Util
