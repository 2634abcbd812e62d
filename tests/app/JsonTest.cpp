/*
 * Checks JSON in both directions: Quote and Number write it, while Parse returns one complete
 * value, or nothing together with an error message.
 */
#include <gtest/gtest.h>

#include "app/Json.h"

namespace dl {
namespace {

TEST(Json, QuoteEscapesWhatJsonCannotHoldAndKeepsUtf8) {
    EXPECT_EQ(json::Quote("a\"b\\c\n"), "\"a\\\"b\\\\c\\n\"");
    EXPECT_EQ(json::Quote(std::string("\x01", 1)), "\"\\u0001\"");
    EXPECT_EQ(json::Quote("éé"), "\"éé\"");
    // The literal is split because \xffa would be read as one hex escape.
    EXPECT_EQ(json::Quote("\xff" "a"), "\"\\ufffda\"");
    EXPECT_EQ(json::Quote("\xe2\x82"), "\"\\ufffd\\ufffd\"");  // cut short
    EXPECT_EQ(json::Number(2), "2");
    EXPECT_EQ(json::Number(0.5), "0.5");
}

TEST(Json, ParseReadsValuesAndRejectsWhatIsNotOneCompleteValue) {
    std::string err;
    auto v = json::Parse(R"({"a":[1,"x\u00e9",true,null],"b":-2.5e1})", &err);
    ASSERT_TRUE(v) << err;
    const auto* a = v->object()->at("a").array();
    ASSERT_EQ(a->size(), 4u);
    EXPECT_EQ(*(*a)[1].string(), "xé");
    EXPECT_EQ(*v->object()->at("b").number(), -25);
    // Among these are a trailing comma, a repeated key, a second value, a leading zero, a lone
    // surrogate and nesting that is too deep.
    for (const char* bad : {"", "{", "[1,]", "{\"a\":1,\"a\":2}", "1 2", "\"\\x\"", "01", "\"\\ud800\"", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"}) {
        err.clear();
        EXPECT_FALSE(json::Parse(bad, &err)) << bad;
        EXPECT_FALSE(err.empty());
    }
}

}  // namespace
}  // namespace dl
