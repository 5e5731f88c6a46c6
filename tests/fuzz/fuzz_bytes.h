// Reads a fuzzer's bytes as a stream of choices, so that a small change of the input makes a small change of the case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace test::fuzz {

class Bytes {
public:
    explicit Bytes(std::string_view input) : _input(input) {}

    bool empty() const { return _at >= _input.size(); }
    /// 0 once the bytes are used up.
    std::uint8_t byte() { return empty() ? 0 : static_cast<std::uint8_t>(_input[_at++]); }
    std::uint64_t number(int bytes);
    /// At most `most` bytes, fewer at the end.
    std::string_view take(std::size_t most);
    /// A number that such data often holds: 0, 1, -1, a limit, a small one, or any.
    std::int64_t interestingNumber();

private:
    std::string_view _input;
    std::size_t _at = 0;
};

/// Sets fields of the message from the bytes, as its schema allows: some absent, lists of a few, nested to a depth.
void fillMessage(google::protobuf::Message& message, Bytes& bytes, int depth = 0);

}  // namespace test::fuzz
