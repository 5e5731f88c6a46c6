/*
 * Builds the target panels' arguments from view options; without a number in option 1 it looks up
 * id 0.
 */
#include "model/target/target_routes.h"

#include "tables/lookup.h"
#include "tables/t_target_table.h"

namespace gm {

TargetDetailArgs TargetDetailArgs::fromOptions(const ViewOptions& options) {
    return {tables::find(&tables::Target::id, options.number(1).value_or(0))};
}

}  // namespace gm
