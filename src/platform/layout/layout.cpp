#include "platform/layout/layout.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "platform/base/error.h"
#include "platform/engine.h"
#include "platform/io/file_system.h"
#include "platform/io/first_sound.h"
#include "platform/layout/builder.h"
#include "platform/layout/expander.h"

namespace pf {
namespace {

/// A layout that is no JSON, or not of a layout's shape, is damaged: then the next search path's copy is read.
layout::Document readDocument(const std::string& path) {
    return layout::readDocument(readWhole(path));
}

/// Keeps what has been parsed, by path or by the element's own text.
class Layouts : public Service {
public:
    explicit Layouts(Engine& engine) : Layouts(engine.files()) {}
    explicit Layouts(const FileSystem& files)
        : _files(files), _expander([this](const std::string& path) { return read(path); }) {}

    /// A layout that the copies of the writable folder make fail, though each parses, is built again from the other
    /// search paths' copies, and those of the writable folder are set aside as damaged ones are.
    WidgetPtr build(const std::string& key, layout::Expansion (layout::Expander::*expand)(const std::string&)) {
        try {
            return buildOnce(key, expand);
        } catch (const Error& error) {
            if (!setAsideHomeCopies(error.what())) throw Error(fmt::format("layout {}: {}", key, error.what()));
        }
        try {
            return buildOnce(key, expand);
        } catch (const Error& error) {
            throw Error(fmt::format("layout {}: {}", key, error.what()));
        }
    }

    void purgeUnused() {
        std::erase_if(_elements, [](const auto& entry) { return !entry.second.builtSincePurge; });
        for (auto& [key, parsed] : _elements) parsed.builtSincePurge = false;
        _expander.purgeUnused();
    }

private:
    struct Parsed {
        layout::Element element;
        bool builtSincePurge = true;
    };

    layout::Document read(const std::string& path) {
        return loadFirstSound(_files, path, [&](const std::string& full) {
            layout::Document document = readDocument(full);
            if (full.starts_with(_files.writablePath())) {
                _homeCopies[path] = full;
            } else {
                _homeCopies.erase(path);
            }
            return document;
        });
    }

    WidgetPtr buildOnce(const std::string& key, layout::Expansion (layout::Expander::*expand)(const std::string&)) {
        (void)_expander.takeUsed();
        const layout::Palette& palette = _expander.theme().colors;
        auto found = _elements.find(key);
        if (found == _elements.end()) {
            found = _elements.emplace(key, Parsed{layout::interpret((_expander.*expand)(key), palette)}).first;
        }
        found->second.builtSincePurge = true;
        return layout::build(found->second.element, layout::parseColor("brown", palette));
    }

    /// Sets aside the writable folder's copies of the files that the last build used; true if any was.
    bool setAsideHomeCopies(std::string_view why) {
        bool setAny = false;
        for (const std::string& used : _expander.takeUsed()) {
            const auto home = _homeCopies.find(used);
            if (home == _homeCopies.end() || !setAside(_files, used, home->second, why)) continue;
            _homeCopies.erase(home);
            _expander.forget(used);
            setAny = true;
        }
        // What was built from them goes with them.
        if (setAny) _elements.clear();
        return setAny;
    }

    const FileSystem& _files;
    layout::Expander _expander;
    std::map<std::string, Parsed> _elements;
    /// The files last read from the writable folder, with their full paths.
    std::map<std::string, std::string> _homeCopies;
};

/// The search paths outside the writable folder: the pack's own files, which no update or damage can change.
FileSystem packOnly(const FileSystem& files) {
    std::vector<std::string> pack;
    std::ranges::copy_if(files.searchPaths(), std::back_inserter(pack),
                         [&](const std::string& folder) { return !folder.starts_with(files.writablePath()); });
    return {files.writablePath(), std::move(pack)};
}

/// The files come first, so that they outlive the layouts made of them.
struct PackFiles {
    FileSystem files;
};

class PackLayouts : private PackFiles, public Layouts {
public:
    explicit PackLayouts(Engine& engine) : PackFiles{packOnly(engine.files())}, Layouts(PackFiles::files) {}
};

}  // namespace

WidgetPtr loadLayout(std::string_view path) {
    return Engine::current().service<Layouts>().build(std::string(path), &layout::Expander::expandFile);
}

WidgetPtr buildElement(std::string_view element) {
    return Engine::current().service<Layouts>().build(std::string(element), &layout::Expander::expandText);
}

WidgetPtr loadPackLayout(std::string_view path) {
    return Engine::current().service<PackLayouts>().build(std::string(path), &layout::Expander::expandFile);
}

void purgeUnusedLayouts() {
    Engine::current().service<Layouts>().purgeUnused();
}

}  // namespace pf
