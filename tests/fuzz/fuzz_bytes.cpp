/*
 * Turns a byte string into numbers, words and protobuf messages filled by reflection. One Bytes
 * cursor is passed by reference through fillMessage, addValue and text, which call one another for
 * nested messages, so the order of reads is the input's format: reading one byte more or less
 * changes what a stored input means. Once the bytes run out, numbers read as 0 and the loops over
 * fields and words stop.
 */
#include "fuzz/fuzz_bytes.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <limits>

namespace test::fuzz {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// The outermost message has depth 0. One at depth 4 gets no inner messages, which ends the
// recursion for a schema that contains itself.
constexpr int MOST_DEPTH = 4;
constexpr int MOST_REPEATS = 4;
constexpr std::size_t MOST_TEXT = 40;

/// Mostly words that a server could send, with the characters that markup is made of; now and then any bytes.
std::string text(Bytes& bytes) {
    constexpr std::string_view PIECES[] = {"a", "Z", "7",  " ",  "#", "G",  "n",  "@",  "U",  "e",  "<",
                                           ">", "/", "%s", "%d", "_", "\n", "名", "字", "星", "岚", "\xF0\x9F\x8C\x9F"};
    // One byte gives both form and length: 0x85 is 133, so up to 133 % 40 = 13 raw bytes, while
    // 0x05 gives up to 5 pieces.
    const std::uint8_t length = bytes.byte();
    if (length & 0x80) return std::string(bytes.take(length % MOST_TEXT));
    std::string words;
    for (std::size_t i = 0; i < length % MOST_TEXT && !bytes.empty(); ++i) {
        words += PIECES[bytes.byte() % std::size(PIECES)];
    }
    return words;
}

/// Sets or adds one value of the field.
void addValue(Message& message, const FieldDescriptor& field, Bytes& bytes, int depth) {
    const Reflection& r = *message.GetReflection();
    const bool repeated = field.is_repeated();
    // Drawn for every type, even for text and messages, which do not use it, so each value costs
    // at least one byte while there are some.
    const std::int64_t n = bytes.interestingNumber();
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            repeated ? r.AddInt32(&message, &field, static_cast<std::int32_t>(n))
                     : r.SetInt32(&message, &field, static_cast<std::int32_t>(n));
            break;
        case FieldDescriptor::CPPTYPE_INT64:
            repeated ? r.AddInt64(&message, &field, n) : r.SetInt64(&message, &field, n);
            break;
        case FieldDescriptor::CPPTYPE_UINT32:
            repeated ? r.AddUInt32(&message, &field, static_cast<std::uint32_t>(n))
                     : r.SetUInt32(&message, &field, static_cast<std::uint32_t>(n));
            break;
        case FieldDescriptor::CPPTYPE_UINT64:
            repeated ? r.AddUInt64(&message, &field, static_cast<std::uint64_t>(n))
                     : r.SetUInt64(&message, &field, static_cast<std::uint64_t>(n));
            break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            // Quarters give fractions that are exact in binary: 3 becomes 0.75.
            repeated ? r.AddDouble(&message, &field, static_cast<double>(n) / 4)
                     : r.SetDouble(&message, &field, static_cast<double>(n) / 4);
            break;
        case FieldDescriptor::CPPTYPE_FLOAT:
            repeated ? r.AddFloat(&message, &field, static_cast<float>(n) / 4)
                     : r.SetFloat(&message, &field, static_cast<float>(n) / 4);
            break;
        case FieldDescriptor::CPPTYPE_BOOL:
            repeated ? r.AddBool(&message, &field, n & 1) : r.SetBool(&message, &field, n & 1);
            break;
        case FieldDescriptor::CPPTYPE_ENUM: {
            const auto& kind = *field.enum_type();
            // Picks by position, not by the enum's number. Made unsigned first, since a negative n
            // would leave a negative remainder and index outside the list.
            const auto* value = kind.value(static_cast<int>(static_cast<std::uint64_t>(n) % kind.value_count()));
            repeated ? r.AddEnum(&message, &field, value) : r.SetEnum(&message, &field, value);
            break;
        }
        case FieldDescriptor::CPPTYPE_STRING:
            repeated ? r.AddString(&message, &field, text(bytes)) : r.SetString(&message, &field, text(bytes));
            break;
        case FieldDescriptor::CPPTYPE_MESSAGE:
            if (depth < MOST_DEPTH) {
                Message* inner = repeated ? r.AddMessage(&message, &field) : r.MutableMessage(&message, &field);
                fillMessage(*inner, bytes, depth + 1);
            }
            break;
    }
}

}  // namespace

std::uint64_t Bytes::number(int bytes) {
    std::uint64_t value = 0;
    // The first byte is the highest: 01 02 gives 258. If 01 is the last byte, a zero follows it
    // and the result is 256.
    for (int i = 0; i < bytes; ++i) value = value << 8 | byte();
    return value;
}

std::string_view Bytes::take(std::size_t most) {
    const std::string_view taken = _input.substr(std::min(_at, _input.size()), most);
    // Moves by what was really taken, so the cursor never passes the end. The returned view points
    // into the input and must not outlive it.
    _at += taken.size();
    return taken;
}

std::int64_t Bytes::interestingNumber() {
    const std::uint8_t kind = byte();
    // The low three bits choose the case and the high five can be the number: 43 % 8 is 3, and 43
    // >> 3 gives 5.
    switch (kind % 8) {
        case 0: return 0;
        case 1: return 1;
        case 2: return -1;
        case 3: return kind >> 3;  // a small index or count
        case 4: return std::numeric_limits<std::int32_t>::max();
        case 5: return std::numeric_limits<std::int32_t>::min();
        case 6: return static_cast<std::int32_t>(number(4));
        default: return static_cast<std::int64_t>(number(8));
    }
}

void fillMessage(Message& message, Bytes& bytes, int depth) {
    const auto& descriptor = *message.GetDescriptor();
    for (int i = 0; i < descriptor.field_count() && !bytes.empty(); ++i) {
        const FieldDescriptor& field = *descriptor.field(i);
        const std::uint8_t choice = bytes.byte();
        if (choice % 4 == 0) continue;
        // The low two bits decided on absence, so the count uses the rest: 13 >> 2 is 3, which
        // adds three values. A chosen list may still stay empty.
        const int count = field.is_repeated() ? (choice >> 2) % (MOST_REPEATS + 1) : 1;
        for (int k = 0; k < count; ++k) addValue(message, field, bytes, depth);
    }
}

}  // namespace test::fuzz
