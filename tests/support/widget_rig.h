// A bare engine that sees the pack's theme and layouts, for tests of widgets and layouts themselves.
#pragma once

#include <gmock/gmock.h>

#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/layout/layout.h"
#include "support/engine_rig.h"

namespace pf::test {

class WidgetRig : public ::testing::Test, public EngineRig {
protected:
    explicit WidgetRig(Window* window = nullptr) : EngineRig(window) {
        engine.files().addSearchPath(packFolder() + "/res");
    }
    void TearDown() override { EXPECT_THAT(errors.take(), ::testing::IsEmpty()); }

    /// Puts the layout on the scene, and answers its root.
    WidgetPtr show(std::string_view json) {
        const std::string file = "layout" + std::to_string(++_layouts) + ".json";
        engine.files().write(file, json);
        const WidgetPtr root = loadLayout(file);
        scene->addChild(root);
        return root;
    }

private:
    int _layouts = 0;
};

}  // namespace pf::test
