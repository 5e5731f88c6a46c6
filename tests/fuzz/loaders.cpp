#include <memory>
#include <string>

#include "framework/runtime.h"
#include "fuzz/fuzz_bytes.h"
#include "fuzz/fuzz_targets.h"
#include "platform/base/error.h"
#include "platform/engine.h"
#include "platform/layout/layout.h"
#include "platform/skeleton/skeleton_data.h"
#include "support/test_runtime.h"
#include "tables/schema.h"
#include "tables/table.h"

namespace test::fuzz {

namespace {

/// Each layout file is parsed once and kept, so the runtime starts afresh now and then to keep memory level.
constexpr int FILES_A_RUNTIME = 200;

class Loaders {
public:
    void layout(std::string_view text) {
        if (++_files % FILES_A_RUNTIME == 0) _runtime.restart();
        const std::string name = "ui/fuzzed_" + std::to_string(_files) + ".json";
        _runtime.writeFile(name, text);
        pf::loadLayout(name);
    }

    /// The store of skeletons reports whatever a file makes the reader throw, with the file's name.
    void skeleton(std::string_view text) {
        try {
            pf::parseSkeleton(text, _runtime.runtime().engine().pictures());
        } catch (const std::exception&) {
        }
    }

private:
    TestRuntime _runtime;
    int _files = 0;
};

Loaders& loadersOfThisProcess() {
    static Loaders loaders;
    return loaders;
}

void table(std::uint8_t choice, std::string_view text) {
    const auto schemas = tables::allSchemas();
    tables::Table(*schemas[choice % schemas.size()], std::string(text));
}

}  // namespace

void loaders(std::string_view input) {
    Bytes bytes(input);
    const std::uint8_t kind = bytes.byte();
    const std::uint8_t choice = bytes.byte();
    const std::string_view text = bytes.take(input.size());
    try {
        switch (kind % 3) {
            case 0: loadersOfThisProcess().layout(text); break;
            case 1: loadersOfThisProcess().skeleton(text); break;
            default: table(choice, text);
        }
    } catch (const pf::Error&) {
        // A malformed file is refused with its name: what the game does too.
    }
}

}  // namespace test::fuzz
