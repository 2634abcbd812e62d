/*
 * Writes and reads JSON text. Parse runs a recursive-descent Parser over the whole text and
 * returns either one Value or a message with the offset of the first failure. Write turns a Value
 * back into text, and shares AppendQuoted with the Quote helper, so strings are escaped the same
 * way on both routes. The escapes for bytes that are not UTF-8 are a pair: AppendQuoted makes them
 * and Parser::String undoes them, so the two must change together.
 */
#include "app/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/InputText.h"

namespace dl::json {

// A byte that is not UTF-8 is written as the lone low surrogate U+DC00 + the byte, which no UTF-8
// text holds: two texts that differ only in such bytes stay two, and Parse gives the byte back.
constexpr unsigned kRawByteBase = 0xDC00;

void AppendQuoted(std::string& out, std::string_view s) {
    out += '"';
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // JSON forbids raw control bytes below 0x20 in strings; 0x7f is allowed but is
                // escaped along with them.
                if (c < 0x20 || c == 0x7f) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else if (c < 0x80) {
                    out += static_cast<char>(c);
                } else if (size_t n = Utf8Length(s.substr(i)); n > 0) {
                    out.append(s.substr(i, n));
                    // The loop's own ++i takes the last byte of the sequence.
                    i += n - 1;
                } else {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", kRawByteBase + c);
                    out += buf;
                }
        }
    }
    out += '"';
}

void AppendNumber(std::string& out, double v) {
    if (!std::isfinite(v)) {
        // JSON has no form for infinities or NaN.
        out += "null";
        return;
    }
    char buf[40];
    // Whole numbers below 1e15 are written digit by digit: 1234567890 stays as it is, where nine
    // significant digits would give 1.23456789e+09. Other values are rounded to nine significant
    // digits, unlike in Write, which keeps the full value.
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.9g", v);
    out += buf;
}

std::string Quote(std::string_view s) {
    std::string out;
    AppendQuoted(out, s);
    return out;
}

std::string Number(double v) {
    std::string out;
    AppendNumber(out, v);
    return out;
}

namespace {

// The cursor i is the next unread byte and does not go past the end of s. The reading methods move
// it forward and return false once something failed; callers must then stop and pass the false on.
struct Parser {
    std::string_view s;
    size_t i = 0;
    std::string err;

    bool Fail(const std::string& what) {
        // The first message wins, because callers may fail again for the same cause: after a short
        // second half of a surrogate pair, String's "unpaired surrogate" does not replace Hex4's
        // more exact one.
        if (err.empty()) err = what + " at offset " + std::to_string(i);
        return false;
    }
    void Ws() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    }
    // Moves the cursor only on a match, so callers can try one word after another from the same
    // place.
    bool Lit(std::string_view w) {
        if (s.substr(i, w.size()) != w) return false;
        i += w.size();
        return true;
    }
    // Expects a code point that is no surrogate; String sorts those out first. U+20AC takes the
    // three-byte branch and becomes E2 82 AC.
    static void PutUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    bool Hex4(unsigned& out) {
        if (i + 4 > s.size()) return Fail("short \\u escape");
        out = 0;
        for (int k = 0; k < 4; ++k) {
            // The cursor moves before the digit is judged, so the offset of a bad digit points
            // just past it.
            char c = s[i++];
            out <<= 4;
            if (c >= '0' && c <= '9')
                out |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                out |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                out |= static_cast<unsigned>(c - 'A' + 10);
            else
                return Fail("bad \\u escape");
        }
        return true;
    }
    // Must be called with the cursor on the opening quote, which it skips unchecked. On success
    // the cursor stands after the closing quote; on failure out may hold the part read so far.
    bool String(std::string& out) {
        ++i;  // opening quote
        while (i < s.size()) {
            unsigned char c = static_cast<unsigned char>(s[i]);
            if (c == '"') {
                ++i;
                return true;
            }
            if (c < 0x20) return Fail("control character in string");
            if (c != '\\') {
                out += static_cast<char>(c);
                ++i;
                continue;
            }
            // A backslash as the last byte leaves the loop and is reported as an unterminated
            // string.
            if (++i >= s.size()) break;
            char e = s[i++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned cp = 0;
                    if (!Hex4(cp)) return false;
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        unsigned lo = 0;
                        // A high surrogate counts only with a low one escaped right after it.
                        if (!Lit("\\u") || !Hex4(lo) || lo < 0xDC00 || lo >= 0xE000)
                            return Fail("unpaired surrogate");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    } else if (cp >= kRawByteBase + 0x80 && cp <= kRawByteBase + 0xFF) {
                        out += static_cast<char>(cp - kRawByteBase);  // a byte Quote could not write as text
                        break;
                    } else if (cp >= 0xDC00 && cp < 0xE000) {
                        return Fail("unpaired surrogate");
                    }
                    PutUtf8(out, cp);
                    break;
                }
                default:
                    return Fail("bad escape");
            }
        }
        return Fail("unterminated string");
    }
    // Walks the JSON grammar first and converts only what matched, because strtod alone would also
    // take forms JSON lacks, such as "+1", ".5", "0x10" or "inf".
    bool Num(double& out) {
        size_t b = i;
        if (i < s.size() && s[i] == '-') ++i;
        if (i >= s.size() || !(s[i] >= '0' && s[i] <= '9')) return Fail("bad number");
        // A leading zero ends the whole part: of "01" only the 0 is read, and the 1 left over
        // makes the caller fail.
        if (s[i] == '0')
            ++i;
        else
            while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        if (i < s.size() && s[i] == '.') {
            ++i;
            if (i >= s.size() || !(s[i] >= '0' && s[i] <= '9')) return Fail("bad number");
            while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        }
        if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
            ++i;
            if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
            if (i >= s.size() || !(s[i] >= '0' && s[i] <= '9')) return Fail("bad number");
            while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        }
        // Copied into a string because strtod needs a terminating NUL, which a view into the text
        // does not have at this point.
        out = std::strtod(std::string(s.substr(b, i - b)).c_str(), nullptr);
        // Written back, an infinity would be null.
        if (!std::isfinite(out)) return Fail("number out of range");
        return true;
    }
    // Reads one value of any kind, skipping the space before it but not after it. v is assigned
    // only when the value is complete, so a failure leaves it as it was.
    bool Val(Value& v, int depth) {
        // Each level of nesting is another call, so the limit bounds the stack. The outermost
        // value has depth 0: depth 64 is still read, 65 fails.
        if (depth > 64) return Fail("nested too deeply");
        Ws();
        if (i >= s.size()) return Fail("unexpected end");
        char c = s[i];
        if (c == '{') {
            ++i;
            auto obj = std::make_shared<Object>();
            Ws();
            // The empty object is settled before the loop, which insists on a key each time round;
            // that is also why a comma before the closing brace is refused.
            if (i < s.size() && s[i] == '}') {
                ++i;
                v.v = obj;
                return true;
            }
            for (;;) {
                Ws();
                if (i >= s.size() || s[i] != '"') return Fail("expected a key");
                std::string key;
                if (!String(key)) return false;
                Ws();
                if (i >= s.size() || s[i] != ':') return Fail("expected ':'");
                ++i;
                Value item;
                if (!Val(item, depth + 1)) return false;
                // A repeated key is an error rather than a silent overwrite. The test comes after
                // the item is read, so a fault inside the item is reported first.
                if (obj->count(key)) return Fail("duplicate key " + QuotedInput(key));
                (*obj)[key] = std::move(item);
                Ws();
                if (i < s.size() && s[i] == ',') {
                    ++i;
                    continue;
                }
                if (i < s.size() && s[i] == '}') {
                    ++i;
                    break;
                }
                return Fail("expected ',' or '}'");
            }
            v.v = obj;
            return true;
        }
        if (c == '[') {
            ++i;
            auto arr = std::make_shared<Array>();
            Ws();
            // As with objects, only here may the bracket close without a value: in "[1,]" the
            // bracket after the comma is read as a value and fails as a bad number.
            if (i < s.size() && s[i] == ']') {
                ++i;
                v.v = arr;
                return true;
            }
            for (;;) {
                Value item;
                if (!Val(item, depth + 1)) return false;
                arr->push_back(std::move(item));
                Ws();
                if (i < s.size() && s[i] == ',') {
                    ++i;
                    continue;
                }
                if (i < s.size() && s[i] == ']') {
                    ++i;
                    break;
                }
                return Fail("expected ',' or ']'");
            }
            v.v = arr;
            return true;
        }
        if (c == '"') {
            std::string str;
            if (!String(str)) return false;
            v.v = std::move(str);
            return true;
        }
        if (Lit("true")) {
            v.v = true;
            return true;
        }
        if (Lit("false")) {
            v.v = false;
            return true;
        }
        if (Lit("null")) {
            v.v = nullptr;
            return true;
        }
        // What is left must be a number, so an unknown word is reported as a bad number too.
        double d = 0;
        if (!Num(d)) return false;
        v.v = d;
        return true;
    }
};

}  // namespace

Result<Value> Parse(std::string_view text) {
    // Offsets count from the start of the text, a byte-order mark included.
    Parser p{text, text.substr(0, kUtf8Bom.size()) == kUtf8Bom ? kUtf8Bom.size() : 0, {}};
    Value v;
    bool ok = p.Val(v, 0);
    if (ok) {
        p.Ws();
        // The text must hold exactly one value: "1 2" fails at offset 2, where the second one
        // begins.
        if (p.i != text.size()) ok = p.Fail("trailing text");
    }
    if (!ok) return Result<Value>::Fail("bad JSON: " + p.err);
    return Result<Value>::Ok(std::move(v));
}

namespace {

// Calls itself for the items of arrays and objects, adding to the one string, so nested values
// need no copies of their text.
void Append(std::string& out, const Value& v) {
    if (v.isNull()) {
        out += "null";
    } else if (const bool* b = std::get_if<bool>(&v.v)) {
        out += *b ? "true" : "false";
    } else if (const double* d = v.number()) {
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *d);  // the shortest that reads back the same
        out.append(buf, ec == std::errc() ? end : buf);
    } else if (const std::string* str = v.string()) {
        AppendQuoted(out, *str);
    } else if (const Array* a = v.array()) {
        out += '[';
        for (size_t k = 0; k < a->size(); ++k) {
            if (k) out += ',';
            Append(out, (*a)[k]);
        }
        out += ']';
    } else if (const Object* o = v.object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : *o) {
            if (!first) out += ',';
            first = false;
            AppendQuoted(out, key);
            out += ':';
            Append(out, item);
        }
        out += '}';
    }
}

}  // namespace

// Puts no space between the parts: {"a": [1, 2]} read by Parse is written as {"a":[1,2]}.
std::string Write(const Value& v) {
    std::string out;
    Append(out, v);
    return out;
}

}  // namespace dl::json
