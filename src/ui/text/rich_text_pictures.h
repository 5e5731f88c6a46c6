// The pictures behind the face codes of the rich-text markup: chat faces, the link arrow and the voice icon.
#pragma once

#include <optional>

#include "ui/text/text_flow.h"

namespace gm::RichTextPictures {

/// Face n is the effect `FACE_START_NUM` + n, for n from 1 to `FACE_COUNT`.
inline constexpr int FACE_START_NUM = 60000;
inline constexpr int FACE_COUNT = 23;
inline constexpr double FACE_SIZE = 50;
inline constexpr int ARROW = 26;
inline constexpr int VOICE = 29;

/// Nothing for a number that has no picture.
std::optional<TextFlow::Picture> create(int number);

}  // namespace gm::RichTextPictures
