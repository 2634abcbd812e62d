/*
 * Turns outside text into a bounded, visible form for messages. ShownInput walks the text one
 * character at a time: Utf8Length tells which bytes belong together, CodePoint decodes them and
 * Invisible decides whether the result needs an escape.
 */
#include "app/InputText.h"

#include <cstdio>

namespace dl {

size_t Utf8Length(std::string_view s) {
    if (s.empty()) return 0;
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(0);
    if (c < 0x80) return 1;
    // Bytes 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only start overlong
    // ones, so they all give 0.
    const size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (n == 0 || c > 0xF4 || s.size() < n) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((b(k) & 0xC0) != 0x80) return 0;
    // Below E0 A0 the character would fit in two bytes; from ED A0 on lie the surrogates.
    if (n == 3 && ((c == 0xE0 && b(1) < 0xA0) || (c == 0xED && b(1) >= 0xA0))) return 0;
    // F0 90 begins U+10000, and F4 90 would begin U+110000, past the end.
    if (n == 4 && ((c == 0xF0 && b(1) < 0x90) || (c == 0xF4 && b(1) >= 0x90))) return 0;
    return n;
}

namespace {

unsigned CodePoint(std::string_view seq) {
    const auto c = static_cast<unsigned char>(seq[0]);
    if (seq.size() == 1) return c;
    // Drops the length bits of the first byte: for EF BB BF the mask is 0x0F, and the result
    // U+FEFF.
    unsigned cp = c & (0x7Fu >> seq.size());
    for (size_t k = 1; k < seq.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(seq[k]) & 0x3Fu);
    return cp;
}

// Characters a terminal shows as nothing, or that turn the text after them around.
bool Invisible(unsigned cp) {
    return (cp >= 0x80 && cp <= 0x9F) || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202E) ||
           (cp >= 0x2060 && cp <= 0x2064) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF;
}

}  // namespace

std::string ShownInput(std::string_view s, size_t most) {
    std::string out;
    size_t shown = 0, i = 0;
    char buf[12];
    for (; i < s.size() && shown < most; ++shown) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t n = Utf8Length(s.substr(i));
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (n == 0 || c < 0x20 || c == 0x7F) {
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else if (const unsigned cp = CodePoint(s.substr(i, n)); Invisible(cp)) {
            std::snprintf(buf, sizeof buf, "\\u%04X", cp);
            out += buf;
        } else {
            out.append(s.substr(i, n));
        }
        // A bad byte is passed alone, so the next one is judged afresh.
        i += n == 0 ? 1 : n;
    }
    if (i < s.size()) out += "...";
    return out;
}

std::string QuotedInput(std::string_view s, size_t most) {
    return "'" + ShownInput(s, most) + "'";
}

}  // namespace dl
