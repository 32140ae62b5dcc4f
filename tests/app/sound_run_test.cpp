#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/game_setup.hpp"
#include "app/headless_fixture.hpp"
#include "app/headless_run.hpp"
#include "engine/audio/synth/clip_cache.hpp"

namespace qv {
namespace {

// Two seconds of Journey, long enough for its music to start (half a second after the round).
// Each test runs in a process of its own, so the process's clip caches start empty.
class SoundRunTest : public HeadlessRunFixture {
protected:
    void SetUp() override {
        HeadlessRunFixture::SetUp();
        options_.mode = StartMode::Journey;
        options_.seconds = 2;
    }
    void Run() { ASSERT_EQ(RunHeadless(options_, input_, GameSetUpFor(options_, input_), std::nullopt), 0); }
};

TEST_F(SoundRunTest, ARunNobodyHearsComposesNothing) {
    Run();
    EXPECT_EQ(ClipCache::Shared().size(), 0u);
    EXPECT_GT(ClipCache::Silences().size(), 0u) << "the players still play, silences of the same lengths";
}

TEST_F(SoundRunTest, ARecordingHoldsTheComposedSound) {
    options_.audioOut = dir_ / "run.wav";
    Run();
    EXPECT_EQ(ClipCache::Silences().size(), 0u);
    EXPECT_GT(ClipCache::Shared().size(), 0u);
    std::ifstream in(*options_.audioOut, std::ios::binary);
    const std::vector<char> wav{std::istreambuf_iterator<char>(in), {}};
    // 16-bit stereo after a 44-byte header; the last second is the round with its music.
    constexpr size_t kHeader = 44, kSecond = 44100 * 4;
    ASSERT_GT(wav.size(), kHeader + kSecond);
    int loudest = 0;
    for (size_t i = wav.size() - kSecond; i + 1 < wav.size(); i += 2) {
        const auto sample = int16_t(uint16_t(uint8_t(wav[i])) | uint16_t(uint8_t(wav[i + 1])) << 8);
        loudest = std::max(loudest, std::abs(int(sample)));
    }
    EXPECT_GT(loudest, 1000) << "sound, not silence";
}

}  // namespace
}  // namespace qv
