// Walks the text of a data file's row, token by token.
#pragma once

#include <string>
#include <string_view>

namespace tables {

class CellReader {
public:
    explicit CellReader(std::string_view text) : _at(text.data()), _end(text.data() + text.size()) {}

    bool atEnd() const { return _at == _end; }
    /// The next character; 0 at the end.
    char peek() const { return atEnd() ? '\0' : *_at; }
    /// Passes the next character if it is `wanted`.
    bool take(char wanted);

    // These throw when something else comes next.
    void expect(char wanted);
    int integer();
    double number();
    std::string text();
    /// A record member's name, and the colon after it.
    std::string memberName();

    /// Passes an opening bracket; false if `closing` follows at once.
    bool enter(char opening, char closing);
    /// After an item: true past a comma, false past `closing`.
    bool next(char closing);

    [[noreturn]] void fail(std::string_view wanted) const;

private:
    const char* _at;
    const char* _end;
    int _depth = 0;
};

}  // namespace tables
