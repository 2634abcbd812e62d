#pragma once
// Outside input as a message shows it. A typo on the command line, a script's line or a pasted
// record can be megabytes long and hold NUL bytes, terminal controls or an invisible byte-order mark;
// a message shows a bounded, visible form of it so that the fault stays readable and the terminal
// untouched.
#include <cstddef>
#include <string>
#include <string_view>

namespace dl {

// How much of the input a message shows; more is cut and marked with "...". A file's path gets
// more room: its name is at its end.
inline constexpr size_t kShownInputChars = 60;
inline constexpr size_t kShownPathChars = 240;

// At most `most` characters of s, each escape counting as one: a backslash as \\, tab,
// newline and carriage return as \t \n \r, other control bytes and bytes that are not UTF-8 as \xNN,
// invisible and direction-changing characters (the byte-order mark among them) as \uNNNN.
std::string ShownInput(std::string_view s, size_t most = kShownInputChars);
// The same in single quotes.
std::string QuotedInput(std::string_view s, size_t most = kShownInputChars);

// Length of the well-formed UTF-8 sequence at the start of s (no overlong form, no surrogate,
// nothing past U+10FFFF), or 0 when s is empty or starts with a byte that begins none.
size_t Utf8Length(std::string_view s);

// The UTF-8 byte-order mark some editors put at the start of a text file.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace dl
