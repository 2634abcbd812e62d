#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>

#include "app/Json.h"
#include "app/JsonWriter.h"
#include "app/SaveTool.h"
#include "engine/Preferences.h"

namespace dl {
namespace {

TEST(Json, QuoteEscapesWhatJsonCannotHoldAndKeepsUtf8) {
    EXPECT_EQ(json::Quote("a\"b\\c\n"), "\"a\\\"b\\\\c\\n\"");
    EXPECT_EQ(json::Quote(std::string("\x01", 1)), "\"\\u0001\"");
    EXPECT_EQ(json::Quote("éé"), "\"éé\"");
    // A byte that is not UTF-8 as a lone low surrogate of its own, so that no two texts meet.
    EXPECT_EQ(json::Quote("\xff"
                          "a"),
              "\"\\udcffa\"");
    EXPECT_EQ(json::Quote("\xe2\x82"), "\"\\udce2\\udc82\"");             // cut short
    EXPECT_EQ(json::Quote("\xed\xa0\x80"), "\"\\udced\\udca0\\udc80\"");  // a surrogate in UTF-8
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
    for (const char* bad : {"", "{", "[1,]", "{\"a\":1,\"a\":2}", "1 2", "\"\\x\"", "01", "\"\\ud800\"",
                            "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]"
                            "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"}) {
        auto r = json::Parse(bad);
        EXPECT_FALSE(r) << bad;
        EXPECT_EQ(r.error.rfind("bad JSON: ", 0), 0u) << r.error;
    }
    EXPECT_EQ(json::Parse("[1,]").error, "bad JSON: bad number at offset 3");
    EXPECT_EQ(json::Parse("{\"a\":1} x").error, "bad JSON: trailing text at offset 8");
}

// Texts that differ only in bytes that are not UTF-8 stay apart through Quote and Parse, and come
// back as they were; JSON a writer made with a byte-order mark before it reads as without.
TEST(Json, EveryTextComesBackThroughQuoteAndParse) {
    const std::string texts[] = {"k\xff",
                                 "k\xfe",
                                 "k\xc3\xbf",
                                 "\xc3",
                                 "\x80\x80",
                                 "\xf4\x90\x80\x80",
                                 std::string("nul\0and\x7f", 8),
                                 "\xf0\x9f\x98\x80 \xe2\x82\xac"};
    std::set<std::string> quoted;
    for (const std::string& t : texts) {
        const std::string q = json::Quote(t);
        EXPECT_TRUE(quoted.insert(q).second) << q;
        auto back = json::Parse(q);
        ASSERT_TRUE(back) << back.error;
        EXPECT_EQ(*back.value->string(), t) << q;
    }
    // Only the bytes Quote writes that way; any other lone surrogate is still refused.
    EXPECT_FALSE(json::Parse(R"("\udc7f")"));
    EXPECT_FALSE(json::Parse(R"("\udd00")"));

    auto marked = json::Parse("\xEF\xBB\xBF{\"a\":1}");
    ASSERT_TRUE(marked) << marked.error;
    EXPECT_EQ(*marked.value->object()->at("a").number(), 1);
    EXPECT_EQ(json::Parse("\xEF\xBB\xBF{\"a\":}").error, "bad JSON: bad number at offset 8");
    EXPECT_FALSE(json::Parse("{\"a\":1}\xEF\xBB\xBF")) << "only at the start";
}

// Parse and Write: what parses is written so that it parses back to the same value, numbers in full.
TEST(Json, WhatParsesIsWrittenBackToTheSameValue) {
    for (const char* text : {R"({"b":[0.1,-0,1e308,5e-324,123456789012345678],"a":{"x":null,"y":false}})",
                             R"("a\u0000\udcff\ud83d\ude00")", "[[],{},true]"}) {
        auto first = json::Parse(text);
        ASSERT_TRUE(first) << first.error;
        const std::string written = json::Write(*first.value);
        auto again = json::Parse(written);
        ASSERT_TRUE(again) << again.error << "\n" << written;
        EXPECT_EQ(json::Write(*again.value), written);
    }
    EXPECT_EQ(json::Write(*json::Parse("[0.1, 1e21, 2]").value), "[0.1,1e+21,2]");
    // A number past a double reads as an infinity, which JSON cannot write back.
    EXPECT_EQ(json::Parse("[1e999]").error, "bad JSON: number out of range at offset 6");
}

// What a refusal quotes of the text is bounded and visible, and says "bad JSON" once.
TEST(Json, ARefusalQuotesBoundedAndSaysBadJsonOnce) {
    const std::string key = "\\u001b" + std::string(1000, 'k');  // an escape, read as the byte
    const auto dup = json::Parse("{\"" + key + "\":1,\"" + key + "\":2}");
    EXPECT_EQ(dup.error.find("bad JSON: duplicate key '\\x1B" + std::string(59, 'k') + "...'"), 0u)
        << dup.error;
    EXPECT_LT(dup.error.size(), 120u);

    MemoryPreferences none;
    std::istringstream in("{\"coins\":0,");
    std::ostringstream out, err;
    EXPECT_EQ(RunSaveTool("encode", none, in, out, err), 1);
    const std::string said = err.str();
    EXPECT_NE(said.find("bad JSON: "), std::string::npos) << said;
    EXPECT_EQ(said.find("bad JSON"), said.rfind("bad JSON")) << said;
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
        {"keys are escaped as strings are", R"({"a\"b\\":"line\nnext\ttab\u0001","\udcff":"é"})",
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
