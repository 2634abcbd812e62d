#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "app/Json.h"
#include "app/JsonWriter.h"

namespace dl {
namespace {

TEST(Json, QuoteEscapesWhatJsonCannotHoldAndKeepsUtf8) {
    EXPECT_EQ(json::Quote("a\"b\\c\n"), "\"a\\\"b\\\\c\\n\"");
    EXPECT_EQ(json::Quote(std::string("\x01", 1)), "\"\\u0001\"");
    EXPECT_EQ(json::Quote("éé"), "\"éé\"");
    EXPECT_EQ(json::Quote("\xff" "a"), "\"\\ufffda\"");
    EXPECT_EQ(json::Quote("\xe2\x82"), "\"\\ufffd\\ufffd\"");  // cut short
    EXPECT_EQ(json::Number(2), "2");
    EXPECT_EQ(json::Number(0.5), "0.5");
}

TEST(Json, ParseReadsValuesAndRejectsWhatIsNotOneCompleteValue) {
    auto v = json::Parse(R"({"a":[1,"x\u00e9",true,null],"b":-2.5e1})");
    ASSERT_TRUE(v) << v.error;
    EXPECT_TRUE(v.error.empty());
    const auto* a = v.value->object()->at("a").array();
    ASSERT_EQ(a->size(), 4u);
    EXPECT_EQ(*(*a)[1].string(), "xé");
    EXPECT_EQ(*v.value->object()->at("b").number(), -25);
    for (const char* bad : {"", "{", "[1,]", "{\"a\":1,\"a\":2}", "1 2", "\"\\x\"", "01", "\"\\ud800\"", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"}) {
        auto r = json::Parse(bad);
        EXPECT_FALSE(r) << bad;
        EXPECT_EQ(r.error.rfind("bad JSON: ", 0), 0u) << r.error;
    }
    EXPECT_EQ(json::Parse("[1,]").error, "bad JSON: bad number at offset 3");
    EXPECT_EQ(json::Parse("{\"a\":1} x").error, "bad JSON: trailing text at offset 8");
}

// What a writer is asked to write, and the text it must come to.
struct Written {
    const char* what;
    const char* text;
    std::function<void(json::Writer&)> write;
};

TEST(JsonWriter, PunctuatesNestedScopesAndEscapesKeysAndStrings) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Written cases[] = {
        {"empty scopes", R"({"a":[],"b":{}})",
         [](json::Writer& w) {
             auto o = w.Object();
             { auto a = w.Key("a").Array(); }
             { auto b = w.Key("b").Object(); }
         }},
        {"members after a closed scope get their comma", R"({"x":1,"list":[{"k":null},[],false],"y":true})",
         [](json::Writer& w) {
             auto o = w.Object();
             w.Key("x").Number(1);
             {
                 auto a = w.Key("list").Array();
                 {
                     auto inner = w.Object();
                     w.Key("k").Null();
                 }
                 { auto none = w.Array(); }
                 w.Bool(false);
             }
             w.Key("y").Bool(true);
         }},
        {"keys are escaped as strings are", R"({"a\"b\\":"line\nnext\ttab\u0001","\ufffd":"é"})",
         [](json::Writer& w) {
             auto o = w.Object();
             w.Key("a\"b\\").String("line\nnext\ttab\x01");
             w.Key("\xff").String("é");
         }},
        {"numbers as json::Number writes them, without a negative zero",
         R"([0,0,2,-3,0.100000001,1e+15,0.333333333,null])",
         [&](json::Writer& w) {
             auto a = w.Array();
             for (double v : {-0.0, 0.0, 2.0, -3.0, 0.1f * 1.0, 1e15, 1.0 / 3, nan}) w.Number(v);
         }},
        {"a value alone, with nothing around it", R"("")", [](json::Writer& w) { w.String(""); }},
    };
    for (const Written& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out = "prefix ";  // the writer appends; what was there stays
        {
            json::Writer w(out);
            c.write(w);
        }
        EXPECT_EQ(out, std::string("prefix ") + c.text);
        const auto back = json::Parse(std::string_view(out).substr(7));
        EXPECT_TRUE(back) << back.error;
    }
}

}  // namespace
}  // namespace dl
