// JSON records: compact, keys in the order written, a line feed at the end, UTF-8 without BOM,
// floats in their shortest round-trip form; reading by key with defaults and type checks.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/data/Json.h"
#include "support/CaseNames.h"

namespace mr::test {
namespace {

TEST(Json, ARecordIsOneCompactLineWithItsKeysInTheOrderWritten) {
    Json j = Json::object();
    j["tokensCount"] = 120;
    j["livesCount"] = 5;
    j["firstStart"] = true;
    j["cars"] = Json::array({Json::object({{"fuel", 0.5f}, {"bought", false}})});
    j["plate"] = "ÄÖ-Ж 7";
    const std::string line = ToJsonLine(j);
    EXPECT_EQ(line, "{\"tokensCount\":120,\"livesCount\":5,\"firstStart\":true,"
                    "\"cars\":[{\"fuel\":0.5,\"bought\":false}],\"plate\":\"ÄÖ-Ж 7\"}\n");
    // A byte order mark would stand before the brace, so the first byte settles it.
    EXPECT_EQ(line.front(), '{') << "no byte order mark";
}

TEST(Json, TextThatIsNotUtf8IsWrittenWithReplacementCharactersInsteadOfFailing) {
    Json j = Json::object();
    // The literal is split because a hex escape takes in every hex digit after it, and B is one.
    // The byte 0xff cannot occur in UTF-8.
    j["plate"] = std::string("A\xff" "B");
    std::string line;
    ASSERT_NO_THROW(line = ToJsonLine(j));
    // The bytes EF BF BD are U+FFFD, the replacement character. One bad byte gives one of them,
    // and its neighbours A and B stay.
    EXPECT_EQ(line, "{\"plate\":\"A\xef\xbf\xbd" "B\"}\n");
}

struct FloatCase {
    float value;
    const char* text;
};

// GoogleTest finds this by argument lookup and shows the text for a case in place of its raw
// bytes.
void PrintTo(const FloatCase& c, std::ostream* os) { *os << c.text; }

class JsonFloatTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(JsonFloatTest, AFloatIsWrittenInItsShortestFormAndReadsBackToTheSameFloat) {
    Json j = Json::object();
    j["v"] = GetParam().value;
    const std::string line = ToJsonLine(j);
    EXPECT_EQ(line, std::string("{\"v\":") + GetParam().text + "}\n");
    Json back;
    ASSERT_TRUE(ParseJson(line, back));
    // Starts at a value that is not in the table, so a read that reports success but writes
    // nothing fails the comparison.
    float read = -1;
    ASSERT_TRUE(ReadField(back, "v", read));
    // Compares the bits, which is stricter than == and lets no rounding through.
    EXPECT_EQ(std::memcmp(&read, &GetParam().value, sizeof(float)), 0) << read;
}

// Written by way of a double, 19.8f would come out as 19.799999237060547. One third needs eight
// digits to read back to the same float, and 66.0 keeps its ".0" to stay a float in the text.
INSTANTIATE_TEST_SUITE_P(Floats, JsonFloatTest,
                         ::testing::Values(FloatCase{19.8f, "19.8"}, FloatCase{0.1f, "0.1"}, FloatCase{66.0f, "66.0"},
                                           FloatCase{0.05f, "0.05"}, FloatCase{1.0f / 3, "0.33333334"},
                                           FloatCase{-2.5f, "-2.5"}, FloatCase{100000.1f, "100000.1"}), ::mr::test::ReadableCaseName());

TEST(Json, ReadingByKeyKeepsDefaultsForMissingKeysAndIgnoresUnknownOnes) {
    Json j;
    ASSERT_TRUE(ParseJson(R"({"tokensCount":250,"unknownKey":[1,2],"name":"Rally","speed":4,"on":false})", j));
    // Every starting value differs from the one in the text, so a kept default and a value read
    // cannot be confused.
    int tokens = 0, lives = 5;
    float speed = 1.5f, fuel = 0.75f;
    std::string name = "x";
    bool on = true, firstStart = true;
    EXPECT_TRUE(ReadField(j, "tokensCount", tokens));
    // True means only that nothing was wrong. A missing key counts as fine, so the result does not
    // tell whether the field was set.
    EXPECT_TRUE(ReadField(j, "livesCount", lives));
    EXPECT_TRUE(ReadField(j, "speed", speed));
    EXPECT_TRUE(ReadField(j, "fuel", fuel));
    EXPECT_TRUE(ReadField(j, "name", name));
    EXPECT_TRUE(ReadField(j, "on", on));
    EXPECT_TRUE(ReadField(j, "firstStart", firstStart));
    EXPECT_EQ(tokens, 250);
    EXPECT_EQ(lives, 5);
    EXPECT_EQ(speed, 4.0f) << "a whole number is a fine float";
    EXPECT_EQ(fuel, 0.75f);
    EXPECT_EQ(name, "Rally");
    EXPECT_FALSE(on);
    EXPECT_TRUE(firstStart);
    std::string skin = "red";
    EXPECT_TRUE(ReadField(j, "skin", skin));
    EXPECT_EQ(skin, "red");
}

TEST(Json, AWholeNumberReadsAsAnIntUpToTheIntsOwnEnds) {
    Json j;
    ASSERT_TRUE(ParseJson(R"({"top":2147483647,"bottom":-2147483648})", j));
    int top = 0, bottom = 0;
    EXPECT_TRUE(ReadField(j, "top", top));
    EXPECT_TRUE(ReadField(j, "bottom", bottom));
    EXPECT_EQ(top, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, and the minus sign is an
    // operator applied after the literal is read.
    EXPECT_EQ(bottom, -2147483647 - 1);
}

struct WrongTypeCase {
    const char* json;   // the value of "k"
    char field;         // 'i' int, 'f' float, 'b' bool, 's' string
};

void PrintTo(const WrongTypeCase& c, std::ostream* os) { *os << c.json << " as " << c.field; }

class JsonWrongTypeTest : public ::testing::TestWithParam<WrongTypeCase> {};

TEST_P(JsonWrongTypeTest, AValueOfTheWrongTypeIsReportedAndTheFieldKept) {
    Json j;
    ASSERT_TRUE(ParseJson(std::string("{\"k\":") + GetParam().json + "}", j));
    int i = 7;
    float f = 7;
    bool b = true;
    std::string s = "seven";
    // Each case reads into one field only, chosen by its letter; that field must still hold its
    // starting value below.
    switch (GetParam().field) {
        case 'i': EXPECT_FALSE(ReadField(j, "k", i)); break;
        case 'f': EXPECT_FALSE(ReadField(j, "k", f)); break;
        case 'b': EXPECT_FALSE(ReadField(j, "k", b)); break;
        default: EXPECT_FALSE(ReadField(j, "k", s)); break;
    }
    EXPECT_EQ(i, 7);
    EXPECT_EQ(f, 7);
    EXPECT_TRUE(b);
    EXPECT_EQ(s, "seven");
}

// The integers just past each end of int are refused, not wrapped: 3000000000 cut to 32 bits would
// read as -1294967296. 2.5 is not cut to 2, numbers and booleans do not stand in for each other,
// and null is a wrong type, unlike a missing key.
INSTANTIATE_TEST_SUITE_P(Types, JsonWrongTypeTest,
                         ::testing::Values(WrongTypeCase{"\"5\"", 'i'}, WrongTypeCase{"2.5", 'i'},
                                           WrongTypeCase{"2147483648", 'i'}, WrongTypeCase{"-2147483649", 'i'},
                                           WrongTypeCase{"true", 'i'}, WrongTypeCase{"3000000000", 'i'},
                                           WrongTypeCase{"-3000000000", 'i'}, WrongTypeCase{"null", 'i'},
                                           WrongTypeCase{"\"1.5\"", 'f'}, WrongTypeCase{"[1]", 'f'},
                                           WrongTypeCase{"1", 'b'},
                                           WrongTypeCase{"\"true\"", 'b'}, WrongTypeCase{"5", 's'},
                                           WrongTypeCase{"{}", 's'}), ::mr::test::ReadableCaseName());

TEST(Json, TextThatIsNotOneJsonValueIsRefusedAndLeavesTheTargetAlone) {
    for (const char* text : {"", "{", "{\"a\":1} trailing", "{\"a\":}", "\xff\xfe"}) {
        // Built anew for each text, so every refusal is checked against an untouched target.
        Json j = Json::object({{"kept", 1}});
        EXPECT_FALSE(ParseJson(text, j)) << text;
        EXPECT_EQ(j["kept"], 1);
    }
    Json notAnObject;
    ASSERT_TRUE(ParseJson("[1,2]", notAnObject));
    int v = 3;
    // An array has no keys, so this counts as a missing key and not as a wrong type.
    EXPECT_TRUE(ReadField(notAnObject, "k", v));
    EXPECT_EQ(v, 3);
}

}  // namespace
}  // namespace mr::test

namespace mr {
namespace {

TEST(Json, NestingDeeperThanTheLimitIsRefusedWithoutExhaustingTheStack) {
    Json out = Json::object();
    out["kept"] = true;
    // The brackets are balanced, so depth is the only ground for refusal. A parser that calls
    // itself for each level would need 200000 nested calls.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    EXPECT_FALSE(ParseJson(deep, out));
    EXPECT_TRUE(out["kept"].get<bool>()) << "the target is left alone";
    // Brackets inside strings do not count, and the limit itself is allowed.
    EXPECT_TRUE(ParseJson("{\"a\":\"[[[[[[[[[[\"}", out, 1));
    EXPECT_TRUE(ParseJson("[[1]]", out, 2));
    // Three levels against a limit of 2. The text one line up has exactly two and passes, so the
    // limit is inclusive.
    EXPECT_FALSE(ParseJson("[[[1]]]", out, 2));
}

TEST(Json, DepthCountsOnlyOpenBracketsOutsideStrings) {
    struct Case { const char* name; std::string text; bool deep; };
    std::string siblings = "[";
    // Opens 201 brackets in all, yet never more than two at once. A count that did not go down at
    // closing brackets would pass the limit of 3.
    for (int i = 0; i < 100; ++i) siblings += std::string(i ? "," : "") + "[1],{\"a\":2}";
    siblings += "]";
    const Case cases[] = {
        {"a hundred siblings two deep", siblings, false},
        {"an escaped quote keeps the string open", "[\"\\\"[[[[[[\"]", false},
        {"a string that ends closes", "[\"x\",[[[[1]]]]]", true},
        {"three deep", "{\"a\":[[1]]}", false},
        {"four deep", "{\"a\":[[[1]]]}", true},
    };
    // The same limit of 3 holds for every case, so "three deep" passes and "four deep" does not.
    for (const Case& c : cases) EXPECT_EQ(JsonNestsDeeperThan(c.text, 3), c.deep) << c.name << ": " << c.text;
    EXPECT_EQ(JsonFault("[[[[1]]]]", 3), "nested deeper than 3 levels");
    EXPECT_EQ(JsonFault(siblings, 3), "");
}

TEST(Json, AnErrorMessageLosesItsLibraryTagAndALongTextIsCutBetweenCharacters) {
    EXPECT_EQ(JsonErrorText("[json.exception.parse_error.101] parse error at line 1"), "parse error at line 1");
    EXPECT_EQ(JsonErrorText("plain words"), "plain words");
    EXPECT_EQ(JsonErrorText("a [note] inside"), "a [note] inside") << "a tag only at the start";
    // rfind with position 0 can match only at the very start, so this checks that the message does
    // not begin with the tag.
    EXPECT_EQ(JsonFault("{\"a\":", 64).rfind("[json.exception", 0), std::string::npos);
    EXPECT_NE(JsonFault("{\"a\":", 64).find("parse error"), std::string::npos) << JsonFault("{\"a\":", 64);
    // Cutting the tag here would leave no text at all, so it is kept.
    EXPECT_EQ(JsonErrorText("[json.exception.type_error.302]"), "[json.exception.type_error.302]") << "no message";
    // 160 characters stay and the dots come on top, so the result is 163 long.
    EXPECT_EQ(JsonErrorText(std::string(200, 'x')), std::string(160, 'x') + "...");
    // Both the byte above ASCII and the control byte become four visible characters each.
    EXPECT_EQ(JsonErrorText("last read: '\x82\x01'"), "last read: '\\x82\\x01'") << "a damaged file's bytes, written out";
    const std::string fault = JsonFault("\x82\xff{}", 64);
    EXPECT_NE(fault.find("\\x82"), std::string::npos) << fault;
    // Printable ASCII only. Where char is signed, bytes from 0x80 up are negative and fail the
    // first comparison; where it is unsigned, they fail the second.
    for (char ch : fault) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << "a raw byte in: " << fault;
    EXPECT_EQ(Excerpt("short", 80), "short");
    EXPECT_EQ(Excerpt(std::string(80, 'y'), 80), std::string(80, 'y')) << "at the limit: whole";
    const std::string accented = std::string(9, 'a') + "\xc3\xa9" + "bcd";   // the accent's two bytes at 9 and 10
    // The text is 14 bytes long. A cut at 10 would part the accent's two bytes, so it moves back
    // to 9; at 11, as in the next check, both bytes fit and stay.
    EXPECT_EQ(Excerpt(accented, 10), std::string(9, 'a') + "...") << "not inside the character";
    EXPECT_EQ(Excerpt(accented, 11), std::string(9, 'a') + "\xc3\xa9" + "...");
}

}  // namespace
}  // namespace mr
