/*
 * Binary-searches allSchemas(), which must stay sorted by name, and treats an unregistered table
 * as not found.
 */
#include "tables/schema.h"

#include <algorithm>

namespace tables {

const Schema* findSchema(std::string_view name) {
    const auto schemas = allSchemas();
    const auto found = std::ranges::lower_bound(schemas, name, {}, &Schema::name);
    return found != schemas.end() && (*found)->name == name && (*found)->registered ? *found : nullptr;
}

}  // namespace tables
