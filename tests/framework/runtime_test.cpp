/*
 * Exercises what lives as long as one runtime: data proxies, plugins, global commands, services
 * and the cache manager. Small probe types write each call into a shared trace, and the tests
 * compare its order after frames, background changes, a reload or a restart. References to such
 * objects end with the runtime, so after restart the tests look them up again. The cache tests
 * also read the written files directly and claim each expected error with expectReport.
 */
#include <unistd.h>

#include <filesystem>

#include "framework/cache_manager.h"
#include "framework/data_proxy.h"
#include "framework/probes.h"
#include "framework/timer/timer_manager.h"
#include "platform/engine.h"
#include "protocol/id64.h"

namespace test {
namespace {

// Asks for HeroProxy while it initializes, and HeroProxy asks for this one in return. The circle
// closes only if a proxy can be found before its initialize has finished.
struct BagProxy : fw::DataProxy {
    BagProxy() : DataProxy("Bag") {}
    void initialize() override;

    int timesInitialized = 0;
};

struct HeroProxy : fw::DataProxy {
    HeroProxy() : DataProxy("Hero") {}
    void initialize() override { bag = &fw::getDataProxy<BagProxy>(); }

    BagProxy* bag = nullptr;
};

// Defined down here because getDataProxy<HeroProxy> needs the complete HeroProxy type.
void BagProxy::initialize() {
    ++timesInitialized;
    fw::getDataProxy<HeroProxy>();
}

// Asks for itself inside its constructor, when no finished object exists to hand back; the request
// has to end in an fw::Error instead of endless recursion.
struct SelfishProxy : fw::DataProxy {
    SelfishProxy() : DataProxy("Selfish") { fw::getDataProxy<SelfishProxy>(); }
};

struct LifeCommand : fw::Command {
    explicit LifeCommand(Trace& trace) : Command("Life"), trace(trace) {}
    void didEnterBackground() override { trace.push_back("background"); }
    void willEnterForeground() override { trace.push_back("foreground"); }
    void willReload() override { trace.push_back("reload"); }
    void finalize() override { trace.push_back("finalize"); }

    Trace& trace;
};

/// Notes each call of the host in a shared trace, under its own id.
struct TracedPlugin : fw::Plugin {
    TracedPlugin(int id, Trace& trace) : id(id), trace(trace) {}
    void initialize() override {
        // Records whether the host can already find the plugin by its id while it is still
        // initializing.
        note(fw::Framework::getInstance().getPlugin(id) == this ? "initialize, found" : "initialize, missing");
    }
    void update(double) override { note("update"); }
    void didEnterBackground() override { note("background"); }
    void note(const std::string& what) { trace.push_back(std::to_string(id) + " " + what); }

    int id;
    Trace& trace;
};

// Number serves to make each instantiation a type of its own, so the runtime keeps Service<1> and
// Service<2> apart. The destructor writes through trace, so a test must set it as soon as it has
// the service, and the trace must outlive the runtime's restart.
template <int Number>
struct Service {
    ~Service() { trace->push_back("service " + std::to_string(Number)); }

    Trace* trace = nullptr;
};

TEST_F(RuntimeTest, ProxiesAreMadeAtFirstUseAndMayAskEachOther) {
    BagProxy& bag = fw::getDataProxy<BagProxy>();
    EXPECT_EQ(fw::getDataProxy<HeroProxy>().bag, &bag);
    // A second proxy named Bag is refused and the first stays registered, not initialized again.
    EXPECT_FALSE(fw::Database::getInstance().addDataProxy(std::make_unique<BagProxy>()));
    EXPECT_EQ(fw::Database::getInstance().getDataProxy("Bag"), &bag);
    EXPECT_EQ(bag.timesInitialized, 1);
    EXPECT_THROW(fw::getDataProxy<SelfishProxy>(), fw::Error);
}

TEST_F(RuntimeTest, APluginIdIsTakenOnceAndThePluginsHearTheHostInOrderOfId) {
    Trace trace;
    fw::Framework& host = fw::Framework::getInstance();
    int made = 0;
    const auto creator = [&](int id) {
        // The id is captured by value because the parameter is gone once creator returns; made and
        // trace live in the test and are shared by reference.
        return [&, id] {
            ++made;
            return std::make_unique<TracedPlugin>(id, trace);
        };
    };
    EXPECT_TRUE(host.registerPlugin(9, creator(9)));
    EXPECT_TRUE(host.registerPlugin(4, creator(4)));
    // A taken id is refused before its factory runs, which is why made stays at 2. A factory that
    // returns null is refused too and leaves id 5 free.
    EXPECT_FALSE(host.registerPlugin(4, creator(4)));
    EXPECT_FALSE(host.registerPlugin(5, [] { return std::unique_ptr<fw::Plugin>(); }));
    EXPECT_EQ(made, 2);
    EXPECT_EQ(host.getPlugin(5), nullptr);

    step();
    runtime().engine().enterBackground();
    EXPECT_TRUE(host.unregisterPlugin(9));
    EXPECT_FALSE(host.unregisterPlugin(9));
    step();
    // Plugins initialize as they are registered, 9 before 4, but hear updates and background
    // changes in ascending id. After 9 has left, the last frame reaches 4 alone.
    EXPECT_THAT(trace, ElementsAre("9 initialize, found", "4 initialize, found", "4 update", "9 update", "4 background",
                                   "9 background", "4 update"));
}

TEST_F(RuntimeTest, CommandsHearTheLifecycleAndAReloadStopsTheFrames) {
    Trace trace;
    auto& command = fw::addGlobalCommand<LifeCommand>(trace);
    EXPECT_THROW(fw::addGlobalCommand<LifeCommand>(trace), fw::Error);
    EXPECT_EQ(fw::findCommand<LifeCommand>(), &command);
    // Due at the next frame. The reload comes first and stops the frames, so "timer" must be
    // absent from the trace although step is called.
    command.after(0, [&] { trace.push_back("timer"); });
    runtime().engine().enterBackground();
    runtime().engine().enterForeground();
    fw::Framework::getInstance().willReload();
    step();
    stopRuntime();
    EXPECT_THAT(trace, ElementsAre("background", "foreground", "reload", "finalize"));
}

TEST_F(RuntimeTest, ARestartFinalizesThenDestroysInReverseAndStartsClean) {
    Trace trace;
    // Service 1 is created before service 2, so the restart must destroy 2 first, and both only
    // after the command's finalize.
    runtime().get<Service<1>>().trace = &trace;
    runtime().get<Service<2>>().trace = &trace;
    fw::addGlobalCommand<LifeCommand>(trace);
    const std::weak_ptr view = fw::addView<ProbeView>("A");
    // The view's own timer holds the view, a cycle that reference counts alone would not release.
    // The restart has to break it for the weak pointer to expire.
    view.lock()->every(1, [held = view.lock()] {});
    restart();
    EXPECT_THAT(trace, ElementsAre("finalize", "service 2", "service 1"));
    EXPECT_TRUE(view.expired());
    EXPECT_EQ(fw::findCommand<LifeCommand>(), nullptr);
    EXPECT_EQ(fw::TimerManager::getInstance().runningCount(), 0);
}

TEST_F(RuntimeTest, TheCacheKeepsPlayersApartAndOutlivesARestart) {
    // Holds the function, not the object, so each cache() call asks for the current manager, also
    // after the restart.
    auto cache = &fw::CacheManager::getInstance;
    // Stored before a player is known, so it does not show up once init has chosen player 0_5.
    // Values stored without an id belong to no player and outlast both the restart and the change
    // to player 0_6.
    cache().setData("early", 1);
    cache().setNoIdData("musicVolume", 0.35);
    cache().init(gm::Id64{0, 5});
    cache().setData("a", 111);
    cache().setData("empty", "");
    EXPECT_EQ(pf::readFile(home.path() + "cachelog/0_5_a"), "111");
    EXPECT_EQ(cache().getData("early"), std::nullopt);
    // An empty stored value is still a value; std::nullopt is kept for keys that have none.
    EXPECT_EQ(cache().getData("empty"), "");

    restart();
    EXPECT_EQ(cache().getData("a"), std::nullopt);
    cache().init(gm::Id64{0, 6});
    EXPECT_EQ(cache().getData("a"), std::nullopt);
    EXPECT_EQ(cache().getNoIdData("musicVolume"), "0.35");
    cache().delNoIdData("musicVolume");
    EXPECT_EQ(cache().getNoIdData("musicVolume"), std::nullopt);
}

TEST_F(RuntimeTest, ACacheKeyCannotLeaveItsFolderAndAFailedWriteIsReported) {
    // Lies in the folder above cachelog, exactly where the key "../secret" would lead if it were
    // joined to the path unchecked.
    writeFile("secret", "kept");
    fw::CacheManager& cache = fw::CacheManager::getInstance();
    for (const char* key : {"../secret", "/etc/passwd", "..", ""}) {
        cache.setNoIdData(key, "x");
        cache.delNoIdData(key);
        EXPECT_EQ(cache.getNoIdData(key), std::nullopt);
        expectReport("plain file name");
    }
    EXPECT_EQ(runtime().files().readWritten("secret"), "kept");

    // Creates a folder named folder where the cache would put that key's file, so the write must
    // fail.
    writeFile("cachelog/folder/file", "");
    cache.setNoIdData("folder", true);
    expectReport("无法写入缓存文件");

    // A write that fails keeps the value stored before it.
    cache.setNoIdData("kept", "old");
    // Puts a folder in the place of the write's temporary file, whose name contains the process
    // id. The new value fails there, before the stored file is touched.
    writeFile("cachelog/kept." + std::to_string(getpid()) + ".part/blocker", "");
    cache.setNoIdData("kept", "new");
    expectReport("无法写入缓存文件");
    EXPECT_EQ(cache.getNoIdData("kept"), "old");
}

// With the cache's folder a link, its files would lie outside the writable folder: nothing is written or deleted there.
TEST_F(RuntimeTest, NothingOfTheCacheIsWrittenOrDeletedThroughALink) {
    const pf::TemporaryFolder outside;
    pf::writeFileAtomically(outside.path() + "kept", "theirs");
    // The link has to exist before the cache writes anything, so that it stands where the cache's
    // folder would be.
    std::filesystem::create_directory_symlink(outside.path(), home.path() + "cachelog");
    fw::CacheManager& cache = fw::CacheManager::getInstance();
    cache.setNoIdData("new", "x");
    expectReport("无法写入缓存文件");
    cache.delNoIdData("kept");
    EXPECT_EQ(pf::readFile(outside.path() + "kept"), "theirs");
    EXPECT_FALSE(std::filesystem::exists(outside.path() + "new"));
}

}  // namespace
}  // namespace test
