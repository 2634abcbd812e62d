#pragma once
// JSON written into a caller's buffer. Scopes put in the commas and close their own brackets, so a
// writer of nested state says what it writes, not how to punctuate it.
#include <string>
#include <string_view>

namespace dl::json {

class Writer {
public:
    // Appends to out, which the caller may have reserved for the size it expects.
    explicit Writer(std::string& out) : out_(out) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // An open object or array, closed when the scope ends; hold it in a named variable.
    class [[nodiscard]] Scope {
    public:
        ~Scope() { w_.Close(close_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class Writer;
        Scope(Writer& w, char close) : w_(w), close_(close) {}
        Writer& w_;
        char close_;
    };

    // The name of an object's next member; its value is what is written next.
    Writer& Key(std::string_view name);
    Scope Object();
    Scope Array();
    void Null();
    void Bool(bool v);
    // As json::Number writes it, except that a negative zero is written as 0: its sign only says
    // which way a value rounded.
    void Number(double v);
    void String(std::string_view s);

private:
    // Before a value or a key: a comma when a sibling came before it.
    void Next();
    void Close(char bracket);

    std::string& out_;
    bool sibling_ = false;
};

}  // namespace dl::json
