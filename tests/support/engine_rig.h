// A bare engine over an empty folder with a running scene, for tests and benchmarks of the 2D layer itself.
#pragma once

#include <string>
#include <vector>

#include "platform/base/error_log.h"
#include "platform/engine.h"
#include "platform/io/file_system.h"

namespace pf::test {

class EngineRig {
public:
    explicit EngineRig(Window* window = nullptr);

    /// Steps through that much time.
    void run(double seconds);
    /// Writes a PNG of equally wide upright stripes.
    void writePicture(const std::string& name, int width, int height, const std::vector<Color>& stripes);
    /// Writes `stem`.plist and `stem`.png: a row of square frames named "0.png", "1.png" and so on, one a colour.
    void writeSheet(const std::string& stem, int side, const std::vector<Color>& colors);

    ErrorLog errors;
    TemporaryFolder folder;
    Engine engine;
    std::shared_ptr<Scene> scene = make<Scene>();
};

}  // namespace pf::test
