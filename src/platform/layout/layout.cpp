#include "platform/layout/layout.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/base/error.h"
#include "platform/engine.h"
#include "platform/io/file_system.h"
#include "platform/io/first_sound.h"
#include "platform/layout/builder.h"
#include "platform/layout/expander.h"

namespace pf {
namespace {

/// A damaged layout is not JSON at all: then the next search path's copy is read.
std::string readJson(const std::string& path) {
    std::string text = readWhole(path);
    if (nlohmann::json::accept(text)) return text;
    try {
        (void)nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw Error(std::string("not valid: ") + error.what());
    }
    return text;
}

/// Keeps what has been parsed, by path or by the element's own text.
class Layouts : public Service {
public:
    explicit Layouts(Engine& engine)
        : _expander([&engine](const std::string& path) { return loadFirstSound(engine.files(), path, readJson); }) {}

    WidgetPtr build(const std::string& key, layout::Expansion (layout::Expander::*expand)(const std::string&)) {
        try {
            const layout::Palette& palette = _expander.theme().colors;
            auto found = _elements.find(key);
            if (found == _elements.end()) {
                found = _elements.emplace(key, Parsed{layout::interpret((_expander.*expand)(key), palette)}).first;
            }
            found->second.builtSincePurge = true;
            return layout::build(found->second.element, layout::parseColor("brown", palette));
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

    layout::Expander _expander;
    std::map<std::string, Parsed> _elements;
};

}  // namespace

WidgetPtr loadLayout(std::string_view path) {
    return Engine::current().service<Layouts>().build(std::string(path), &layout::Expander::expandFile);
}

WidgetPtr buildElement(std::string_view element) {
    return Engine::current().service<Layouts>().build(std::string(element), &layout::Expander::expandText);
}

void purgeUnusedLayouts() {
    Engine::current().service<Layouts>().purgeUnused();
}

}  // namespace pf
