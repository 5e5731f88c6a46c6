// Reads layout files and expands their templates, styles and repeats, until only the built-in kinds are left.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/layout/words.h"

namespace pf::layout {

/// An element of a built-in kind with every word that applies to it, the strongest last.
struct Expansion {
    std::string kind;
    std::vector<Word> words;
    std::vector<Expansion> children;
};

/// An element as it is written.
struct Source {
    Phrase phrase;
    std::vector<Source> children;
};

/// A layout file, or the theme.
struct Document {
    Source root;
    std::map<std::string, Source> templates;
    std::map<std::string, std::vector<Word>> styles;  ///< By "kind.style"; a bare "kind" holds that kind's defaults.
    std::map<std::string, std::string> colors;
};

/// The document that a layout file's text holds; throws pf::Error on text that is no JSON or not of that shape.
Document readDocument(const std::string& text);

/// Its functions throw pf::Error on a file that is missing or malformed.
class Expander {
public:
    /// The document of the file at that path, read with `readDocument`.
    using Reader = std::function<Document(const std::string& path)>;

    explicit Expander(Reader reader) : _reader(std::move(reader)) {}

    Expansion expandFile(const std::string& path);
    Expansion expandText(const std::string& element);
    const Document& theme();
    /// Lets go of the files that no expansion has read since the call before this one.
    void purgeUnused();
    /// The files that expansions have read or found kept since the last call.
    std::set<std::string, std::less<>> takeUsed() { return std::exchange(_used, {}); }
    /// Lets go of that file, so that the next expansion reads it again.
    void forget(const std::string& path) { _documents.erase(path); }

private:
    using Values = std::map<std::string, std::string>;

    /// Where an element is written: the file whose templates it sees, and the values of its `{name}`s.
    struct Scope {
        const Document* document;
        Values values;
        int depth;
    };

    const Document& document(const std::string& path);
    void expandCopies(const Source& source, const Scope& scope, std::vector<Expansion>& into);
    Expansion expandOne(const Source& source, const Scope& scope, const Values& arguments);
    Expansion expandKind(const std::string& kind, const Scope& scope, const Values& arguments);
    void applyStyle(const std::string& style, Expansion& element);

    Reader _reader;
    std::map<std::string, Document> _documents;
    std::set<std::string, std::less<>> _readSincePurge;
    std::set<std::string, std::less<>> _used;
    int _elementCount = 0;
};

}  // namespace pf::layout
