/*
 * Builds the skill preview's arguments from its options: any side but 1 becomes -1, and any style
 * but "3*3" leaves `style44` true.
 */
#include "model/battle_preview/battle_preview_routes.h"

namespace gm {

SkillPreviewArgs SkillPreviewArgs::fromOptions(const ViewOptions& options) {
    SkillPreviewArgs args;
    args.scriptId = options.text(1).value_or(args.scriptId);
    args.side = options.number(2) == 1 ? 1 : -1;
    args.style44 = options.text(3) != "3*3";
    return args;
}

}  // namespace gm
