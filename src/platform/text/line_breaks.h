// Where a line of Chinese text may not break: the marks that may not begin a line, and those that may not end one.
// Every wrapping of text, plain or marked up, keeps to them.
#pragma once

namespace pf {

/// Closing punctuation and brackets, and the signs that follow a number: the character before them goes along.
bool mayNotBeginLine(char32_t character);
/// Opening brackets and quotation marks: they go along with the character after them.
bool mayNotEndLine(char32_t character);

}  // namespace pf
