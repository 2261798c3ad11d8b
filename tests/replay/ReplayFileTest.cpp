// The replay text is outside input: anything but a well-formed replay is refused with the
// line and the reason, and nothing in it can reach outside a fresh data directory.
#include <gtest/gtest.h>

#include "platform/Replay.h"

namespace platform {
namespace {

const std::string kHeader = "rerad-replay 1\nbuild b\ncontent c\nseed 7\n";

TEST(ReplayFile, AWellFormedReplayReadsItemForItem) {
    // The order of these lines fixes the indexes checked below: d is item 1, m, u and k follow, c
    // is item 5 and h is item 6. The v line stands between c and h but takes no index, because its
    // text goes into values under "clock".
    const std::string text = kHeader + "online 0\nfile " + Base64("backend/a.json") + " " + Base64("{\"x\":1}\n") +
                             "\nt 3 0.016666668\nr 390 844\nd 1.5 -2\nm 3 4\nu 3 4\nk\nc Network.GoOffline\nv clock " +
                             Base64("2026/12/25 10:00") + "\nh 00000000000000ff\nend 0123456789abcdef\n";
    std::string error;
    auto replay = ParseReplay(text, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->seed, 7u);
    EXPECT_FALSE(replay->online);
    ASSERT_EQ(replay->files.size(), 1u);
    EXPECT_EQ(replay->files[0].first, "backend/a.json");
    EXPECT_EQ(replay->files[0].second, "{\"x\":1}\n");
    EXPECT_EQ(replay->FrameCount(), 3u);
    ASSERT_EQ(replay->items.size(), 7u);
    // 1.5 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(replay->items[1].point.x, 1.5f);
    EXPECT_EQ(replay->items[5].name, "Network.GoOffline");
    EXPECT_EQ(replay->items[6].hash, 0xffu);
    EXPECT_EQ(replay->values["clock"].front(), "2026/12/25 10:00");
    EXPECT_EQ(replay->finalHash, 0x0123456789abcdefu);
}

TEST(ReplayFile, AnythingElseIsRefusedWithItsLine) {
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"another file", "PNG\n", "line 1: not a replay"},
        {"a later version", "rerad-replay 2\n", "line 1: not a replay"},
        {"no seed", "rerad-replay 1\nbuild b\ncontent c\n", "missing"},
        {"cut mid-line", kHeader + "t 3 0.01", "no line end"},
        {"an unknown line", kHeader + "x 1\n", "line 5: not a replay line"},
        {"a negative frame count", kHeader + "t -1 0.01\n", "frame count"},
        {"a zero frame count", kHeader + "t 0 0.01\n", "frame count"},
        {"years of frames", kHeader + "t 99999999999 0.01\n", "frame count"},
        {"frames past a week in all", kHeader + "t 36000000 0.01\nt 36000000 0.01\n", "line 6: a frame count"},
        {"a frame time of nothing", kHeader + "t 1 0\n", "frame time"},
        {"no frame time yet", kHeader + "t 1\n", "need their frame time"},
        {"a frame time not a number", kHeader + "t 1 nan\n", "frame time"},
        {"an endless frame", kHeader + "t 1 1e30\n", "frame time"},
        {"a point at infinity", kHeader + "d inf 0\n", "point"},
        {"a point with a word", kHeader + "d 1 2 3\n", "not a replay line"},
        {"a window of no size", kHeader + "r -1 5\n", "window size"},
        {"a short hash", kHeader + "h abc\n", "16 hex"},
        {"a hash not hex", kHeader + "h 000000000000000g\n", "16 hex"},
        {"a value not base64", kHeader + "v clock ***\n", "base64"},
        {"a line after the end", kHeader + "end 0000000000000000\nt 1 0.01\n", "follow the end"},
        {"a seed too large", "rerad-replay 1\nseed 4294967296\n", "seed"},
        {"a file above the data directory", kHeader + "file " + Base64("../x") + " " + Base64("") + "\n", "outside"},
        {"a file at the root", kHeader + "file " + Base64("/etc/x") + " " + Base64("") + "\n", "outside"},
        {"a file deep down", kHeader + "file " + Base64("a/b/c") + " " + Base64("") + "\n", "outside"},
        {"a file with a space", kHeader + "file " + Base64("a b") + " " + Base64("") + "\n", "outside"},
        {"more than a replay holds", kHeader + std::string(3 * 1024 * 1024, 'k'), "larger than"},
    };
    for (const auto& each : cases) {
        // A new string for each case keeps the message of an earlier refusal from satisfying this
        // one.
        std::string error;
        EXPECT_FALSE(ParseReplay(each.text, error)) << each.what;
        EXPECT_NE(error.find(each.reason), std::string::npos) << each.what << ": " << error;
    }
}

TEST(ReplayFile, Base64KeepsEveryByte) {
    // The lengths 0, 1, 2, 3 and 5 cover no padding, two padding signs and one. The explicit
    // length 5 is needed because the last value starts with a zero byte, where a plain C string
    // would end.
    for (std::string bytes : {std::string(), std::string("a"), std::string("ab"), std::string("abc"),
                              std::string("\0\xff\x80 \n", 5)}) {
        EXPECT_EQ(FromBase64(Base64(bytes)), bytes);
    }
    // Three characters are not a whole group of four.
    EXPECT_FALSE(FromBase64("abc"));
    // Padding may stand only at the end of the text.
    EXPECT_FALSE(FromBase64("a=bc"));
}

}  // namespace
}  // namespace platform
