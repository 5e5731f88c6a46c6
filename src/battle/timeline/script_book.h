// Every effect script by its entry name. The lists that fill it are in battle/scripts.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/timeline/node_ptr.h"
#include "framework/runtime.h"

namespace gm::Script {

/// Builds a new tree at every call; the handle may be null.
using Entry = std::function<ActionNode::NodePtr(const FightData::FightHandle*)>;

/// The line-up on which the skill preview plays a script.
struct PreviewCast {
    struct Unit {
        std::string modelId;
        int row;
        int col;
    };

    Unit player{"811600", 2, 2};
    std::vector<Unit> heroes{};
    std::vector<Unit> monsters{{"820000", 2, 1}, {"820000", 1, 1}, {"820000", 3, 1}};
    /// The attacker, then the attacked: "rolePlayer", or "roleHero_" or "roleMonster_" and a position from 1.
    std::vector<std::string> handleList{"rolePlayer", "roleMonster_1"};
};

class ScriptBook : public fw::Singleton<ScriptBook> {
public:
    struct Page {
        Entry entry;
        PreviewCast cast;
    };
    using Pages = std::map<std::string, Page, std::less<>>;

    ScriptBook();

    /// `name` is the script id with its suffix, if it has one: "820000", "100001_a".
    void skill(const std::string& name, Entry entry, PreviewCast cast = {});
    void buff(const std::string& visual, Entry entry) { add("buff_" + visual, std::move(entry)); }
    void hero(const std::string& modelId, Entry entry) { add("hero" + modelId, std::move(entry)); }
    /// Takes the place of an entry of the same name.
    void add(const std::string& entryName, Entry entry, PreviewCast cast = {});

    /// Null when there is none.
    const Page* find(std::string_view entryName) const;
    const Pages& pages() const { return _pages; }

private:
    Pages _pages;
};

/// Calls every list; defined in battle/scripts/script_lists.cpp.
void addAllScripts(ScriptBook& book);

}  // namespace gm::Script
