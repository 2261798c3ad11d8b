/*
 * SaveStore is checked in memory, without files: an ordered set of keys whose values are JSON,
 * turned into one text and back. The exact text matters because existing saves have to stay
 * readable.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "state/SaveStore.h"

namespace state {
namespace {

// Putting "b" again changes its value to 3 but not its place, so the order of the file stays
// stable across saves.
TEST(SaveStoreTest, KeysKeepTheirFirstOrderAndValuesAreReplacedInPlace) {
    SaveStore store;
    store.Put("b", 1);
    store.Put("a", 2);
    store.Put("b", 3);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(*store.Get("b"), 3);
    EXPECT_FALSE(store.Get("c"));
}

TEST(SaveStoreTest, TheFileIsCompactWithAByteOrderMarkAndValuesAsStrings) {
    SaveStore store;
    store.Put("playData0", nlohmann::ordered_json{{"level", 5}, {"saveDate", "2024/03/03 09:05"}});
    store.PutList("deckList0", nlohmann::ordered_json::array({1, 2}));
    // Quotes inside a value are escaped because each value is stored as a string of JSON. PutList
    // adds the "target" wrapper that GetList removes.
    EXPECT_EQ(store.Serialize(),
              "\xEF\xBB\xBF{\"keys\":[\"playData0\",\"deckList0\"],"
              "\"values\":[\"{\\\"level\\\":5,\\\"saveDate\\\":\\\"2024/03/03 09:05\\\"}\",\"{\\\"target\\\":[1,2]}\"]}");
}

TEST(SaveStoreTest, ReadsWhatItWritesWithOrWithoutTheByteOrderMark) {
    SaveStore store;
    // Quotes, a backslash, a line break and a wide character must survive two layers of escaping.
    store.Put("playData1", nlohmann::ordered_json{{"name", "re＆rad \"\\\n"}});
    store.PutList("deckList1", nlohmann::ordered_json::array());
    const std::string text = store.Serialize();
    std::string error;
    auto withMark = SaveStore::Parse(text, error);
    auto withoutMark = SaveStore::Parse(text.substr(3), error);
    ASSERT_TRUE(withMark && withoutMark) << error;
    EXPECT_TRUE(*withMark == store);
    EXPECT_TRUE(*withoutMark == store);
    EXPECT_EQ(*withMark->GetList("deckList1"), nlohmann::ordered_json::array());
}

TEST(SaveStoreTest, AnEmptyKeyIsRefused) {
    SaveStore store;
    EXPECT_THROW(store.Put("", 1), std::invalid_argument);
    EXPECT_THROW(store.Get(""), std::invalid_argument);
    // EXPECT_THROW checks just the type, so the message needs its own try block.
    try {
        store.Put("", 1);
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "invalid key!!");
    }
}

}  // namespace
}  // namespace state
