/*
 * Appends punctuated JSON to the caller's buffer; one flag, sibling_, tells whether the next key
 * or value needs a comma, so no stack of open scopes is kept.
 */
#include "app/JsonWriter.h"

#include "app/Json.h"

namespace dl::json {

void Writer::Next() {
    if (sibling_) out_ += ',';
    sibling_ = true;
}

Writer& Writer::Key(std::string_view name) {
    Next();
    AppendQuoted(out_, name);
    out_ += ':';
    sibling_ = false;  // the member's value follows without a comma
    return *this;
}

Writer::Scope Writer::Object() {
    Next();
    out_ += '{';
    sibling_ = false;
    return Scope(*this, '}');
}

Writer::Scope Writer::Array() {
    Next();
    out_ += '[';
    sibling_ = false;
    return Scope(*this, ']');
}

void Writer::Close(char bracket) {
    out_ += bracket;
    // Even an empty scope counts as a value in the one around it, so [[],1] gets its comma.
    sibling_ = true;
}

void Writer::Null() {
    Next();
    out_ += "null";
}

void Writer::Bool(bool v) {
    Next();
    out_ += v ? "true" : "false";
}

void Writer::Number(double v) {
    Next();
    AppendNumber(out_, v == 0 ? 0.0 : v);
}

void Writer::String(std::string_view s) {
    Next();
    AppendQuoted(out_, s);
}

}  // namespace dl::json
