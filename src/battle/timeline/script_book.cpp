/*
 * Maps prefixed entry names to scripts and fills itself on construction, so the first lookup
 * already finds every list's entries.
 */
#include "battle/timeline/script_book.h"

namespace gm::Script {

ScriptBook::ScriptBook() {
    addAllScripts(*this);
}

void ScriptBook::skill(const std::string& name, Entry entry, PreviewCast cast) {
    add("skill" + name, std::move(entry), std::move(cast));
}

void ScriptBook::add(const std::string& entryName, Entry entry, PreviewCast cast) {
    _pages.insert_or_assign(entryName, Page{std::move(entry), std::move(cast)});
}

// The pointer survives later additions, but replacing the entry changes the page it points to.
const ScriptBook::Page* ScriptBook::find(std::string_view entryName) const {
    const auto found = _pages.find(entryName);
    return found == _pages.end() ? nullptr : &found->second;
}

}  // namespace gm::Script
