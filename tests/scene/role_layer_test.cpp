/*
 * Draws role layers through a renderer and checks the drawing order, the batches and the
 * visibility left behind. Small probe nodes note their turn in a list that the test owns: Mark a
 * word, CrowdWitness the renderer's crowd flag, while GreyFigure gives the renderer a quad to
 * count. The fixture's draw() runs one whole frame over a layer, after which a test reads the
 * lists or the returned statistics. The crowd tests take their size from LEAST_ROLES_OF_A_CROWD
 * and compare a run of that size with one a role shorter.
 */
#include "scene/role/role_layer.h"

#include "platform/render/renderer.h"
#include "scene/role/battle_roles.h"
#include "support/scene/scene_test.h"
#include "ui/models/ground_shadow.h"

namespace gm {
namespace {

using testing::ElementsAre;

/// Notes its word each time that it is drawn.
class Mark : public pf::Node {
public:
    Mark(std::vector<std::string>& seen, std::string word) : _seen(seen), _word(std::move(word)) {}

    void draw(pf::Renderer& /*renderer*/, const pf::DrawState& /*state*/) override { _seen.push_back(_word); }

private:
    // Held by reference, so the list must outlive each mark that may still be drawn; the fixture's
    // member does.
    std::vector<std::string>& _seen;
    std::string _word;
};

/// A small grey square, which the longer shader draws.
class GreyFigure : public pf::Node {
public:
    void draw(pf::Renderer& renderer, const pf::DrawState& state) override {
        // The state is passed in const, so the flag goes on a copy and the caller's state stays as
        // it was.
        pf::DrawState grey = state;
        grey.grey = true;
        renderer.fillRect({0, 0, 10, 10}, grey);
    }
};

/// Notes, each time that it is drawn, whether the renderer draws a crowd's figures then.
class CrowdWitness : public pf::Node {
public:
    explicit CrowdWitness(std::vector<bool>& seen) : _seen(seen) {}

    void draw(pf::Renderer& renderer, const pf::DrawState& /*state*/) override {
        _seen.push_back(renderer.isDrawingACrowd());
    }

private:
    std::vector<bool>& _seen;
};

struct RoleLayerTest : test::SceneTest {
    void mark(pf::Node& parent, const std::string& word, int depth) {
        parent.addChild(pf::make<Mark>(seen, word), depth);
    }
    // Each call makes its own renderer, so the counts returned belong to this one frame.
    pf::FrameStats draw(pf::Node& layer) {
        pf::Renderer renderer(nullptr);
        renderer.beginFrame();
        layer.visit(renderer, {});
        return renderer.endFrame();
    }

    // Grows over successive draws: draw() does not empty it, so a test that draws twice clears it
    // in between.
    std::vector<std::string> seen;
};

TEST_F(RoleLayerTest, DrawsTheNamesOfRolesInARowOverTheirFiguresAndLeavesTheRestInPlace) {
    const auto layer = pf::make<Role::RoleLayer>();
    const auto ground = pf::make();
    const auto back = pf::make<Role::RoleNode>();
    const auto front = pf::make<Role::RoleNode>();
    const auto cover = pf::make();
    mark(*ground, "ground", 0);
    mark(*back, "back shadow", -1);
    mark(*back, "back figure", Role::RoleBase::MODEL_DEPTH);
    mark(*back, "back name", Role::RoleBase::NAME_DEPTH);
    mark(*back, "back hidden bar", Role::RoleLayer::OVER_FIGURES + 1);
    back->children().back()->setVisible(false);
    mark(*front, "front figure", Role::RoleBase::MODEL_DEPTH);
    mark(*front, "front name", Role::RoleBase::NAME_DEPTH);
    mark(*cover, "cover", 0);
    mark(*cover, "cover's own top", Role::RoleLayer::OVER_FIGURES);  // not a role's: drawn in its place
    layer->addChild(ground, 0);
    layer->addChild(back, 1);
    layer->addChild(front, 2);
    layer->addChild(cover, 3);

    draw(*layer);
    EXPECT_THAT(seen, ElementsAre("ground", "back shadow", "back figure", "front figure", "back name", "front name",
                                  "cover", "cover's own top"));

    EXPECT_FALSE(back->children().back()->isVisible());
    for (const auto& part : front->children()) EXPECT_TRUE(part->isVisible());
    seen.clear();
    // Nine marks were added and one is hidden, so a second draw must note 8 again; fewer would
    // mean that the first had left something hidden.
    draw(*layer);
    EXPECT_EQ(seen.size(), 8u);
}

TEST_F(RoleLayerTest, ABattleUnitsNameStandsOverTheFigureInFrontOfIt) {
    enterBattle();
    const auto back = std::make_shared<Role::RoleFightDemo>("811600", pf::Vec2(300, 200));
    const auto front = std::make_shared<Role::RoleFightDemo>("811600", pf::Vec2(320, 120));
    // Depths are set by hand, so the order of the two figures does not rest on their positions.
    // The test adds neither unit to a layer: both must already be in the battle manager's.
    back->ui()->setZOrder(1);
    front->ui()->setZOrder(2);
    mark(*back->ui(), "back figure", Role::RoleBase::MODEL_DEPTH);
    mark(*back->ui(), "back name", Role::RoleBase::NAME_DEPTH);
    mark(*front->ui(), "front figure", Role::RoleBase::MODEL_DEPTH);

    draw(*scene().battleRoleManager.layer());
    EXPECT_THAT(seen, ElementsAre("back figure", "front figure", "back name"));
}

TEST_F(RoleLayerTest, TheShadowsOfACrowdLieOnTheGroundUnderAllItsFiguresInOnePiece) {
    const auto crowdOf = [](std::size_t roles) {
        const auto layer = pf::make<Role::RoleLayer>();
        for (std::size_t each = 0; each < roles; ++each) {
            const auto role = layer->add<Role::RoleNode>();
            const auto model = role->add<pf::Node>();  // as an armature's layer holds its shadow and figure
            model->add<Plugin::GroundShadow>();
            model->add<GreyFigure>();
        }
        return layer;
    };
    const std::size_t crowd = Role::RoleLayer::LEAST_ROLES_OF_A_CROWD;
    const auto layer = crowdOf(crowd);
    // Hides the third role's model, shadow and figure together. The role itself still counts
    // towards the crowd but gives no quads: with a threshold of 10, say, 9 roles of 2 quads make
    // 18.
    layer->children()[2]->children()[0]->setVisible(false);
    const pf::FrameStats frame = draw(*layer);
    EXPECT_EQ(frame.drawCalls, 2) << "the shown shadows in one piece, then the figures in another";
    EXPECT_EQ(frame.quads, int(crowd - 1) * 2);
    // Takes in the third role as well: its model is hidden, but the shadow's own flag must still
    // read true.
    for (const auto& role : layer->children()) {
        EXPECT_TRUE(role->children()[0]->children()[0]->isVisible()) << "each shadow shown again";
    }

    EXPECT_EQ(draw(*crowdOf(crowd - 1)).drawCalls, 1) << "fewer draw theirs in place with their figures";
}

TEST_F(RoleLayerTest, OnlyTheFiguresOfACrowdAreDrawnAsACrowd) {
    struct Seen {
        std::vector<bool> figures, names, after;
    };
    const auto drawRun = [&](std::size_t roles) {
        // Hides the fixture's list of the same name. The witnesses refer into it, so the draw must
        // come before the return.
        Seen seen;
        const auto layer = pf::make<Role::RoleLayer>();
        for (std::size_t each = 0; each < roles; ++each) {
            const auto role = layer->add<Role::RoleNode>();
            role->addChild(pf::make<CrowdWitness>(seen.figures), Role::RoleBase::MODEL_DEPTH);
            role->addChild(pf::make<CrowdWitness>(seen.names), Role::RoleBase::NAME_DEPTH);
        }
        // Not a RoleNode, so it ends the run of roles; it would note true if the crowd flag were
        // left on.
        layer->add<CrowdWitness>(seen.after);
        draw(*layer);
        return seen;
    };
    const std::size_t crowd = Role::RoleLayer::LEAST_ROLES_OF_A_CROWD;
    const Seen inACrowd = drawRun(crowd);
    EXPECT_EQ(inACrowd.figures, std::vector<bool>(crowd, true));
    EXPECT_EQ(inACrowd.names, std::vector<bool>(crowd, false)) << "names are no figures";
    EXPECT_THAT(inACrowd.after, ElementsAre(false)) << "what follows the run is no crowd";

    const Seen fewer = drawRun(crowd - 1);
    EXPECT_EQ(fewer.figures, std::vector<bool>(crowd - 1, false));
}

}  // namespace
}  // namespace gm
