// What stands in a landscape. Each is painted around its foot, about 150 points tall; y points up.
#pragma once

#include "canvas.h"
#include "dice.h"

namespace art {

struct LandmarkColors {
    Color leaf;
    Color stone;
    Color light;
};

using Landmark = void (*)(Canvas&, const LandmarkColors&, Dice&);

namespace landmarks {
void tree(Canvas& canvas, const LandmarkColors& colors, Dice& dice);
void pine(Canvas& canvas, const LandmarkColors& colors, Dice& dice);
void deadTree(Canvas& canvas, const LandmarkColors& colors, Dice& dice);
void cactus(Canvas& canvas, const LandmarkColors& colors, Dice& dice);
void bush(Canvas& canvas, const LandmarkColors& colors, Dice& dice);
void rock(Canvas& canvas, const LandmarkColors& colors, Dice& dice);
void crystal(Canvas& canvas, const LandmarkColors& colors, Dice& dice);
void house(Canvas& canvas, const LandmarkColors& colors, Dice& dice);
void tower(Canvas& canvas, const LandmarkColors& colors, Dice& dice);
void pillar(Canvas& canvas, const LandmarkColors& colors, Dice& dice);
void lamp(Canvas& canvas, const LandmarkColors& colors, Dice& dice);
}  // namespace landmarks

}  // namespace art
