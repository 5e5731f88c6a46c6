// The GPU layer's shaders: one vertex shader, and a fragment shader for each way a piece of a call is shaded.
#pragma once

#include "platform/render/draw_pieces.h"

namespace pf::shaders {

/// Where the programs read each vertex's parts.
enum Attribute : unsigned { PLACE, COLOR, EFFECTS };

/// Compiles and links the program for that shading, with the alpha test of masks or without it, and sets its
/// uniforms but the threshold; throws when the driver refuses it.
unsigned make(bool testsAlpha, Shading shading);

}  // namespace pf::shaders
