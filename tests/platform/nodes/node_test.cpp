/*
 * Checks the node tree through a running engine: child order, lookup, coordinates, cloning,
 * lifetime, enter and exit events, scene changes and frame calls. Tests hang nodes on the rig's
 * scene, move time on with step() or run(), and read the events as one string of marks that
 * listen() gathers. The last test builds a rig of its own, since it counts the nodes left after
 * the engine has ended.
 */
#include <gmock/gmock.h>

#include <map>

#include "platform/actions/actions.h"
#include "platform/nodes/clip_node.h"
#include "platform/nodes/text.h"
#include "support/engine_rig.h"

namespace pf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Outlives the engine, whose end is heard too.
struct Journal {
    std::string heard;
};

// The order of the bases matters: they are destroyed in reverse, so the string is still there when
// the engine ends and exit handlers append to it.
class NodeTest : public testing::Test, public Journal, public test::EngineRig {
protected:
    static NodePtr addNamed(Node& parent, const std::string& name, int zOrder = 0) {
        auto node = make();
        node->setName(name);
        parent.addChild(node, zOrder);
        return node;
    }

    std::string order() const {
        std::string names;
        for (const auto& node : scene->children()) names += node->name();
        return names;
    }

    // Marks an event with one sign and the name: + for Enter, ! for Entered, - for Exit. "+a!a-a"
    // is a node that came, settled and left once.
    void listen(Node& node, const std::string& name) {
        node.addListener(NodeEvent::Enter, [this, name] { heard += "+" + name; });
        node.addListener(NodeEvent::Entered, [this, name] { heard += "!" + name; });
        node.addListener(NodeEvent::Exit, [this, name] { heard += "-" + name; });
    }
};

TEST_F(NodeTest, ChildrenAreOrderedByZThenByArrival) {
    const auto a = addNamed(*scene, "a", 1);
    const auto b = addNamed(*scene, "b");
    addNamed(*scene, "c");
    addNamed(*scene, "d", -1);
    // b is at depth 0 already, so this must not move it behind c. Later, depth 1 puts it after a,
    // giving "dcab", and a at -1 goes after d, giving "dacb".
    b->setZOrder(0);
    EXPECT_EQ(order(), "dbca");
    b->setZOrder(1);
    a->setZOrder(-1);
    EXPECT_EQ(order(), "dacb");
}

// Many changes between two reads, and children added meanwhile, give the order of one change at a time: a node that
// changes its depth goes after those already at that depth.
TEST_F(NodeTest, KeepsTheOrderOfEachChangeWhenManyComeBeforeARead) {
    std::vector<NodePtr> nodes;
    std::vector<std::string> expected;
    std::map<std::string, int> depths;  // Reading the tree would sort it.
    // The plain model to compare with: takes the name out and puts it before the first one that is
    // deeper in number, so after its equals.
    const auto place = [&](const std::string& name, int zOrder) {
        std::erase(expected, name);
        depths[name] = zOrder;
        const auto after = std::find_if(expected.begin(), expected.end(),
                                        [&](const std::string& other) { return depths[other] > zOrder; });
        expected.insert(after, name);
    };
    for (int i = 0; i < 40; ++i) {
        // One character each from '0' on, so the 40 names differ, and none can equal the longer
        // "n0" or "n97" added below.
        const std::string name(1, static_cast<char>('0' + i));
        nodes.push_back(addNamed(*scene, name, i % 3));
        place(name, i % 3);
    }
    unsigned seed = 7;
    for (int change = 0; change < 300; ++change) {
        // A fixed seed and unsigned arithmetic, which wraps, give the same changes on every run.
        // Depths fall between -2 and 2.
        seed = seed * 1103515245 + 12345;
        const auto& node = nodes[seed / 65536 % nodes.size()];
        const int zOrder = static_cast<int>(seed / 16 % 5) - 2;
        // Setting the depth that a node already has keeps its place, so the model must not move it
        // either.
        if (zOrder != node->zOrder()) place(node->name(), zOrder);
        node->setZOrder(zOrder);
        if (change % 97 == 0) {
            const std::string name = "n" + std::to_string(change);
            // This may move the vector's storage, and node refers into it, so node must not be
            // used from here on.
            nodes.push_back(addNamed(*scene, name, 1));
            place(name, 1);
        }
        // Fifty changes pass between two reads of the children, because a read sorts them and
        // would hide a fault in sorting many at once.
        if (change % 50 == 49) {
            std::vector<std::string> names;
            for (const auto& child : scene->children()) names.push_back(child->name());
            ASSERT_EQ(names, expected) << "after change " << change;
        }
    }
}

TEST_F(NodeTest, RefusesWhatWouldCorruptTheTree) {
    const auto outer = make();
    const auto inner = outer->add();
    EXPECT_THROW(scene->addChild(nullptr), Error);
    // inner already has a parent, and below, adding outer to it would close a circle.
    EXPECT_THROW(scene->addChild(inner), Error);
    EXPECT_THROW(inner->addChild(outer), Error);
}

TEST_F(NodeTest, FindsByPathAndNamesWhatIsMissing) {
    const auto frame = addNamed(*scene, "frame");
    const auto title = addNamed(*addNamed(*frame, "info"), "title");
    EXPECT_EQ(scene->child("frame/info/title"), title);
    EXPECT_EQ(scene->findDescendant("title"), title);
    // A path needs every step, while findDescendant() above looks at any depth. findPath() answers
    // null for a miss; child() throws and names the path and the node.
    EXPECT_EQ(scene->findPath("frame/title"), nullptr);
    EXPECT_THAT([&] { frame->child("info/x"); }, testing::ThrowsMessage<Error>("'info/x' in 'frame' is missing"));
    EXPECT_THAT([&] { frame->child<Text>("info"); }, testing::ThrowsMessage<Error>(HasSubstr("another kind")));
}

TEST_F(NodeTest, ConvertsThroughAnchorScaleAndClockwiseRotation) {
    // From the parent's centre the node is 50 to the right; doubled that is 100, and a clockwise
    // quarter turn points it down, to (500, 200). Back again, 20 to the right in the world is 10
    // up in the node. The turned parent covers 500±40 by 300±100, so x = 539 is inside and 541 is
    // not.
    const auto parent = scene->add();
    parent->setSize({100, 40});
    parent->setAnchor(anchor::Center);
    parent->setPosition(500, 300);
    parent->setScale(2);
    parent->setRotation(90);
    const auto node = parent->add();
    node->setPosition(100, 20);

    EXPECT_LT(node->worldPosition().distanceTo({500, 200}), 1e-9);
    EXPECT_LT(node->toLocal({520, 200}).distanceTo({0, 10}), 1e-9);
    EXPECT_NEAR(parent->boundingBox().height, 200, 1e-9);
    EXPECT_TRUE(parent->containsWorldPoint({539, 399}));
    EXPECT_FALSE(parent->containsWorldPoint({541, 300}));
    parent->setClipsChildren(true);
    EXPECT_TRUE(node->isClippedAt({541, 300}));
    // A scale of 0 cannot be inverted, so the parent must contain no point, not even its own
    // centre.
    parent->setScale(0);
    EXPECT_FALSE(parent->containsWorldPoint({500, 300}));
}

TEST_F(NodeTest, CloneIsDeepAndIndependent) {
    const auto clip = scene->add<ClipNode>(make<ColorLayer>(colors::Red));
    clip->add<Text>("金币", 24)->setName("label");
    clip->runAction(delay(1));

    const auto copy = clip->cloneAs<ClipNode>();
    EXPECT_EQ(copy->child<Text>("label")->size(), clip->child("label")->size());
    copy->child<Text>("label")->setText("x");
    EXPECT_EQ(clip->child<Text>("label")->text(), "金币");
    // The stencil is not looked up as a child, so its copy needs its own parent link; a link to
    // the original would tie the two together.
    EXPECT_EQ(copy->stencil()->parent(), copy.get());
    EXPECT_EQ(clip->stencil()->parent(), clip.get());
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->actionCount(), 0);
}

TEST_F(NodeTest, RemovedNodeAndWhatItKeepsLiveToTheEndOfTheFrame) {
    // Held weakly, so that only the engine can keep the node alive; the lock() below ends with its
    // statement.
    const std::weak_ptr<Node> node = scene->add();
    const auto token = std::make_shared<int>();
    node.lock()->keep(token);
    scene->removeAllChildren();
    EXPECT_EQ(token.use_count(), 2);
    engine.step();
    EXPECT_TRUE(node.expired());
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(NodeTest, HandlersMayChangeTheTreeWhileItEntersAndExits) {
    const auto group = make();
    const auto first = group->add();
    const auto second = group->add();
    listen(*first, "a");
    listen(*second, "b");
    // second is taken out before its turn to enter, so it must be heard neither entering nor
    // leaving. The Exit handler removes a group that is already being removed, which must not make
    // a exit twice.
    first->addListener(NodeEvent::Enter, [&] { second->removeFromParent(); });
    first->addListener(NodeEvent::Exit, [&] { group->removeFromParent(); });
    scene->addChild(group);
    group->removeFromParent();
    EXPECT_EQ(heard, "+a!a-a");
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(NodeTest, SceneIsReplacedOnALaterFrameAndEnteredAfterItsTransition) {
    const auto next = make<Scene>();
    listen(*scene, "old");
    listen(*next, "new");
    engine.replaceScene(next, {Transition::Kind::Fade, 0.5});
    EXPECT_EQ(heard, "");
    // The new scene enters while the fade runs, but the old one exits, and the new one counts as
    // entered, only at its end. Without a transition all three come in one step.
    run(0.4);
    EXPECT_EQ(heard, "+new");
    run(0.1);
    EXPECT_EQ(heard, "+new-old!new");
    EXPECT_FALSE(engine.isChangingScene());

    heard.clear();
    engine.replaceScene(scene);
    engine.step();
    EXPECT_EQ(heard, "-new+old!old");
}

TEST_F(NodeTest, FrameCallsComeOnceAFrameAndOnlyInTheScene) {
    struct Counter : Node {
        int calls = 0;
        Counter() { setFrameCalls(true); }
        void onFrame(double) override { ++calls; }
    };
    const auto counter = scene->add<Counter>();
    // Leaving and returning within one frame must not register the node twice, or the step would
    // count 2.
    counter->removeFromParent();
    scene->addChild(counter);
    engine.step();
    counter->removeFromParent();
    engine.step();
    EXPECT_EQ(counter->calls, 1);
    scene->addChild(counter);
    engine.step();
    EXPECT_EQ(counter->calls, 2);
}

TEST_F(NodeTest, AFaultyCallbackIsReportedAndTheFrameGoesOn) {
    engine.post([] { throw Error("posted"); });
    scene->runAction(repeatForever(call([] { throw Error("called"); })));
    engine.setHooks({.frame = [&](double) { heard += "f"; }});
    // Three frames. The action would repeat forever, yet its fault is reported once, and neither
    // fault stops the frame hook.
    run(0.1);
    EXPECT_EQ(heard, "fff");
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("posted"), HasSubstr("called")));
}

TEST(EngineTest, EndsWithNoNodeLeftEvenWhenAServiceOrAnActionHeldOne) {
    struct Pool : Service {
        NodePtr spare = make();
    };
    // Taken before the rig exists, so its scene counts as well: scene, node, spare and held make
    // the four.
    const int before = Node::liveCount();
    {
        test::EngineRig rig;
        const auto node = rig.scene->add();
        // The node owns an action whose callback owns the node, a circle that shared pointers
        // alone would never free; the engine's end has to break it.
        node->runAction(sequence(delay(9), call([node] {})));
        rig.engine.service<Pool>().spare->runAction(delay(1));
        rig.engine.post([held = make()] {});
        EXPECT_EQ(Node::liveCount(), before + 4);
    }
    EXPECT_EQ(Node::liveCount(), before);
}

}  // namespace
}  // namespace pf
