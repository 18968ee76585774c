/*
 * Writes key-value files and reads them back, then tries wrong types, damaged bytes and hostile
 * nesting. Mistyped values fall back to the caller's default, while damaged or too deeply nested
 * input throws.
 */
#include "engine/storage/KeyValueFile.h"

#include "support/EngineTest.h"

namespace tarvock {
namespace {

using KeyValueFileTest = BasicTest;

TEST_F(KeyValueFileTest, KeepsValuesOfEveryTypeAndOfUnknownShapes) {
    // The ticks are beyond 2^53, where a double would lose digits, and "huge" is 2^64 - 1, which
    // no signed 64-bit integer holds.
    const KeyValues values = KeyValues::FromJson(R"({
        "flag": true, "ticks": 639000000000000001, "volume": 0.25, "name": "Zavivuv", "place": [1.5, -2],
        "future": {"list": [1, "two", null]}, "huge": 18446744073709551615})");
    KeyValueFile file(UserFolder() / "new/values.sav");
    for (const auto& [key, value] : values.All()) file.Set(key, value);
    file.Sync();

    const KeyValues read = KeyValueFile::Open(UserFolder() / "new/values.sav").Values();
    EXPECT_EQ(read, values);
    EXPECT_EQ(read.Get<std::int64_t>("ticks"), 639000000000000001);
    EXPECT_EQ(read.JsonOf("future"), R"({"list":[1,"two",null]})");
}

TEST_F(KeyValueFileTest, AValueOfTheWrongTypeReadsAsTheDefault) {
    const KeyValues values =
        KeyValues::FromJson(R"({"word": "5", "one": 1, "half": 0.5, "big": 3000000000, "far": 1e300})");
    // Nothing is converted loosely: "5" is not parsed, 0.5 is not cut to 0, and 3000000000 is
    // above the largest 32-bit int.
    for (const char* key : {"word", "half", "big", "absent"}) EXPECT_EQ(values.Get(key, 7), 7) << key;
    EXPECT_FALSE(values.Get("one", false));
    // 1e300 is outside the range of a float, whereas the integer 1 converts exactly.
    EXPECT_EQ(values.Get("far", 2.0f), 2.0f);
    EXPECT_EQ(values.Get("one", 2.0f), 1.0f);
}

TEST_F(KeyValueFileTest, NoticesEveryChangedByteAndEveryCut) {
    const std::string bytes = KeyValueFile::Encode(KeyValues::FromJson(R"({"Player.Coins": 120})"));
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string changed = bytes;
        // Flips the lowest bit of one byte; the cut below keeps the bytes before it, starting with
        // an empty file.
        changed[at] ^= 1;
        EXPECT_THROW(KeyValueFile::Decode(changed), std::runtime_error) << at;
        EXPECT_THROW(KeyValueFile::Decode(bytes.substr(0, at)), std::runtime_error) << at;
    }
}

TEST_F(KeyValueFileTest, RefusesJsonThatWouldExhaustTheStack) {
    const std::string deep = "{\"a\": " + std::string(500'000, '[') + std::string(500'000, ']') + "}";
    EXPECT_THROW(KeyValues::FromJson(deep), std::runtime_error);
}

}  // namespace
}  // namespace tarvock
