/*
 * Parses layout JSON into `Document`s and expands those into a tree of `Expansion`s. From
 * `expandFile` or `expandText`, control goes round through `expandOne`: it has `expandKind`
 * resolve the head, which calls `expandOne` again for a template or a file, and sends the children
 * through `expandCopies`. Values travel down in a `Scope`. A running expansion holds references
 * into `_documents`, so `purgeUnused` and `forget` must not be called during one.
 */
#include "platform/layout/expander.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/base/error.h"

namespace pf::layout {
namespace {

using Json = nlohmann::json;
using Values = std::map<std::string, std::string>;

constexpr const char* THEME_PATH = "theme.json";
// Limits both the nesting of the JSON and the chain of `expandOne` calls, so a template that uses
// itself ends in an Error and not in a stack overflow.
constexpr int MAX_DEPTH = 64;
// Counts calls of `expandOne`: an element made from a template counts once for itself and once for
// the template's head.
constexpr int MAX_ELEMENTS = 20000;

// The first item of an array holds the element's own words and the others are its children:
// `["panel", "label 'A'", "label 'B'"]` is a panel with two labels.
Source readSource(const Json& json, int depth = 0) {
    if (depth > MAX_DEPTH) throw Error("elements are nested too deeply");
    if (json.is_string()) return {parsePhrase(json.get<std::string>()), {}};
    if (!json.is_array() || json.empty() || !json.front().is_string()) {
        throw Error("an element must be a string, or an array that starts with one");
    }
    Source source = readSource(json.front());
    for (size_t i = 1; i < json.size(); ++i) source.children.push_back(readSource(json[i], depth + 1));
    return source;
}

Document documentOf(const Json& json) {
    Document document;
    if (!json.is_object()) {
        document.root = readSource(json);
        return document;
    }
    for (const auto& [section, body] : json.items()) {
        if (section == "root") {
            document.root = readSource(body);
        } else if (section == "define") {
            for (const auto& [name, element] : body.items()) document.templates[name] = readSource(element);
        } else if (section == "styles") {
            for (const auto& [name, words] : body.items()) document.styles[name] = parseWords(words.get<std::string>());
        } else if (section == "colors") {
            document.colors = body.get<Values>();
        } else {
            throw Error("unknown section \"" + section + "\"");
        }
    }
    return document;
}

/// Replaces each `{name}` that has a value, and leaves other braces alone.
std::string substitute(std::string text, const Values& values) {
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        const auto found = values.find(text.substr(open + 1, close - open - 1));
        if (found == values.end()) {
            // Goes on by one character, not past the closing brace, so with n=3 `{{n}}` becomes
            // `{3}`.
            ++open;
            continue;
        }
        text.replace(open, close - open + 1, found->second);
        // Skips the inserted value: if its braces were looked at again, a value `{a}` for the name
        // a would loop for ever.
        open += found->second.size();
    }
    return text;
}

// A bare flag gives an empty string, a missing word gives nullopt; `expandCopies` relies on the
// difference.
std::optional<std::string> valueOf(const Source& source, std::string_view key, const Values& values) {
    for (const Word& word : source.phrase.words) {
        if (word.key == key) return substitute(word.value, values);
    }
    return std::nullopt;
}

bool isExpansionWord(const std::string& key) {
    return key.starts_with('$') || key == "repeat" || key == "each" || key == "from" || key == "if";
}

}  // namespace

Document readDocument(const std::string& text) {
    try {
        return documentOf(Json::parse(text));
    } catch (const Json::exception& error) {
        throw Error(std::string("not valid: ") + error.what());
    }
}

Expansion Expander::expandFile(const std::string& path) {
    _elementCount = 0;
    const Document& layout = document(path);
    return expandOne(layout.root, {&layout, {}, 0}, {});
}

Expansion Expander::expandText(const std::string& element) {
    _elementCount = 0;
    return expandOne({parsePhrase(element), {}}, {&theme(), {}, 0}, {});
}

const Document& Expander::theme() {
    return document(THEME_PATH);
}

void Expander::purgeUnused() {
    std::erase_if(_documents, [this](const auto& entry) { return !_readSincePurge.contains(entry.first); });
    _readSincePurge.clear();
}

const Document& Expander::document(const std::string& path) {
    // Noted before the read, so that `takeUsed` also returns a file whose reading fails.
    _readSincePurge.insert(path);
    _used.insert(path);
    if (const auto found = _documents.find(path); found != _documents.end()) return found->second;
    try {
        return _documents.emplace(path, _reader(path)).first->second;
    } catch (const Error& error) {
        throw Error(path + ": " + error.what());
    }
}

void Expander::expandCopies(const Source& source, const Scope& scope, std::vector<Expansion>& into) {
    // A missing `if` is not equal to an empty string, so the element stays. A name without a value
    // leaves `{name}` standing, which is not empty either. The test runs before this element's own
    // `i` and `it` are set.
    if (valueOf(source, "if", scope.values) == "") return;
    const auto repeat = valueOf(source, "repeat", scope.values);
    const auto each = valueOf(source, "each", scope.values);
    if (!repeat && !each) {
        into.push_back(expandOne(source, scope, {}));
        return;
    }
    // `each` wins over `repeat`: `each=a,b from=5` makes two copies, with i=5, it=a and i=6, it=b.
    // A `repeat` of zero or less makes none.
    const auto items = each ? split(*each, ',') : std::vector<std::string>();
    const int count = each ? static_cast<int>(items.size()) : static_cast<int>(parseNumber(*repeat));
    const int first = static_cast<int>(parseNumber(valueOf(source, "from", scope.values).value_or("1")));
    for (int i = 0; i < count; ++i) {
        Scope copy = scope;
        copy.values["i"] = std::to_string(first + i);
        if (each) copy.values["it"] = items[i];
        into.push_back(expandOne(source, copy, {}));
    }
}

/// `arguments` is what the user gave when `source` is a template's head; the head's own `$name=`s are the defaults.
Expansion Expander::expandOne(const Source& source, const Scope& outer, const Values& arguments) {
    if (outer.depth > MAX_DEPTH) throw Error("\"" + source.phrase.kind + "\" is nested too deeply, or uses itself");
    if (++_elementCount > MAX_ELEMENTS) throw Error("there are too many elements");

    Scope scope{outer.document, outer.values, outer.depth + 1};
    Values passed;
    for (const Word& word : source.phrase.words) {
        if (word.key.starts_with('$')) {
            const std::string name = word.key.substr(1);
            // A default may use the arguments given to the template, but not another default
            // beside it, as those are not in `outer`.
            passed[name] = arguments.contains(name) ? arguments.at(name) : substitute(word.value, outer.values);
            scope.values[name] = passed[name];
        } else if (word.key == "text") {
            passed["text"] = substitute(word.value, outer.values);
        }
    }
    // Arguments that this head does not name go on to the kind it is built on, so a template made
    // from another passes them through.
    for (const auto& [name, value] : arguments) passed.try_emplace(name, value);

    // The order sets the strength: first the kind's defaults or the template's words, then the
    // styles, then the element's own words. Children written at the use follow those of the
    // template.
    Expansion element = expandKind(substitute(source.phrase.kind, scope.values), scope, passed);
    for (const std::string& style : source.phrase.styles) applyStyle(substitute(style, scope.values), element);
    for (const Word& word : source.phrase.words) {
        if (!isExpansionWord(word.key)) element.words.push_back({word.key, substitute(word.value, scope.values)});
    }
    for (const Source& child : source.children) expandCopies(child, scope, element.children);
    return element;
}

Expansion Expander::expandKind(const std::string& kind, const Scope& scope, const Values& arguments) {
    // A template sees the arguments passed to it, not the values around its use: a repeat's `{i}`
    // gets in as `$i={i}`.
    Scope inner{scope.document, arguments, scope.depth};
    inner.values.try_emplace("text");
    if (kind.ends_with(".json")) {
        inner.document = &document(kind);
        return expandOne(inner.document->root, inner, arguments);
    }
    // A file's own templates hide the theme's, and both hide a built-in kind of that name. A
    // template cannot build on a name it hides: its head would find the template itself again,
    // until the depth limit.
    for (const Document* owner : {scope.document, &theme()}) {
        if (const auto found = owner->templates.find(kind); found != owner->templates.end()) {
            inner.document = owner;
            return expandOne(found->second, inner, arguments);
        }
    }
    const auto defaults = theme().styles.find(kind);
    if (defaults == theme().styles.end()) throw Error("unknown kind or template \"" + kind + "\"");
    return {kind, defaults->second, {}};
}

void Expander::applyStyle(const std::string& style, Expansion& element) {
    // `element.kind` is the built-in kind by now: if the template `card` is built on `button`,
    // `card.big` looks for `button.big`.
    const std::string name = element.kind + "." + style;
    const auto found = theme().styles.find(name);
    if (found == theme().styles.end()) throw Error("unknown style \"" + name + "\"");
    element.words.insert(element.words.end(), found->second.begin(), found->second.end());
}

}  // namespace pf::layout
