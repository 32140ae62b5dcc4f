/*
 * Checks that engine audio reaches a WAV file intact, and that opening an output gives the
 * expected device or a clear error. The first test drives the whole path: a looping source plays,
 * engine ticks push its samples to the device, and the small byte readers decode the file from
 * disk. The other tests call Submit directly, or use dynamic_cast to see which device
 * OpenAudioOutput chose. The OpenAL driver variable is set by a namespace-scope constant, so it is
 * in place before a test body makes the first OpenAL call.
 */
#include "platform/audio/audio_output.hpp"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

#include <gtest/gtest.h>

#include "temp_file.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "platform/audio/openal_audio_device.hpp"
#include "platform/audio/wav_file_audio_device.hpp"

namespace qv {
namespace {

// OpenAL Soft reads its backend list once, at its first call: the test machine has no sound card,
// so the null backend stands in for one.
const bool kNullBackend = [] { return setenv("ALSOFT_DRIVERS", "null", 1) == 0; }();

AudioOutputOptions WavTo(const std::string& path) {
    AudioOutputOptions o;
    o.wavPath = path;
    return o;
}

// Reads little-endian bytes whatever the host's order: 88 58 01 00 (hex) gives 88200. Each byte is
// widened to unsigned first, since a plain uint8_t promotes to signed int and a high top byte
// would shift into the sign bit. There is no bounds check, so callers assert the buffer's size
// beforehand.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

// A file that cannot be opened yields an empty vector, which the callers' size assertions then
// catch.
std::vector<uint8_t> ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(WavFileAudioDevice, WritesWhatTheMixerPlaysWithAWholeHeaderAtEveryStep) {
    const auto path = test::TempFile("out.wav");
    {
        Engine engine;
        auto wav = std::make_unique<WavFileAudioDevice>(path.string());
        // Taken before the move empties the unique_ptr; usable only while the engine's audio
        // system keeps the device, so not past this block.
        WavFileAudioDevice* device = wav.get();
        AudioSystem::Of(engine).SetDevice(std::move(wav));
        auto* source = engine.CreateObject("tone")->AddComponent<AudioSource>();
        auto clip = std::make_shared<AudioClip>();
        // At 441 Hz a cycle is exactly 100 samples, so the clip holds 441 whole cycles and loops
        // without a jump. The peak of 0.5 falls on sample 25 of each cycle.
        for (int i = 0; i < 44100; ++i) clip->samples.push_back(0.5f * std::sin(2 * std::numbers::pi_v<float> * 441 * i / 44100.0f));
        source->clip = clip;
        source->loop = true;
        source->Play();
        // 15 ticks of 1/30 s make half a second: 1470 frames a tick, 22050 in all at 44100 Hz.
        for (int i = 0; i < 15; ++i) engine.Tick(1.0 / 30);
        EXPECT_EQ(device->framesWritten(), 22050u);
        // Read while still open: the header already counts everything written.
        const auto bytes = ReadAll(path);
        // A 44-byte header plus 4 bytes a frame (two 16-bit channels). Fatal on mismatch, because
        // the reads that follow index without checking.
        ASSERT_EQ(bytes.size(), 44u + 22050 * 4);
        EXPECT_EQ(U32(bytes, 40), 22050u * 4);
    }
    const auto b = ReadAll(path);
    ASSERT_EQ(b.size(), 44u + 22050 * 4);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // The RIFF size leaves out its own 8 leading bytes: 88244 - 8 = 88236.
    EXPECT_EQ(U32(b, 4), 36u + 22050 * 4);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(U32(b, 16), 16u);
    EXPECT_EQ(U16(b, 20), 1);  // PCM
    EXPECT_EQ(U16(b, 22), 2);  // stereo
    EXPECT_EQ(U32(b, 24), 44100u);
    EXPECT_EQ(U32(b, 28), 44100u * 4);
    EXPECT_EQ(U16(b, 32), 4);
    EXPECT_EQ(U16(b, 34), 16);
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    int16_t loudest = 0;
    // Walks both interleaved channels, one 16-bit sample at a time. Starting from 0 and keeping
    // only the positive peak, silence would leave 0.
    for (size_t i = 44; i + 1 < b.size(); i += 2) loudest = std::max<int16_t>(loudest, int16_t(U16(b, i)));
    EXPECT_NEAR(loudest, 16384, 40);  // the half-scale tone, not silence
    std::filesystem::remove(path);
}

TEST(WavFileAudioDevice, AnUnwritablePathIsAClearError) {
    try {
        WavFileAudioDevice device("/nonexistent-dir/out.wav");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent-dir/out.wav"), std::string::npos) << e.what();
    }
    // A file that was asked for but cannot be written throws, unlike a missing sound card, which
    // falls back to the null device.
    EXPECT_THROW(OpenAudioOutput(WavTo("/nonexistent-dir/out.wav")), std::runtime_error);
}

TEST(WavFileAudioDevice, AFullDiskFailsTheFinishNamingTheFile) {
    // On Linux this device opens normally but refuses writes with "No space left on device", so
    // construction succeeds and the failure has to surface through Finish.
    WavFileAudioDevice device("/dev/full");
    const std::vector<float> tone(4096, 0.5f);
    device.Submit(tone);
    device.Submit(tone);
    std::string error;
    EXPECT_FALSE(device.Finish(error));
    EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
    EXPECT_NE(error.find("No space"), std::string::npos) << error;
}

TEST(AudioOutput, NoSoundCardMeansSilenceSaidOnce) {
    std::vector<std::string> warnings;
    const int sink = Log::AddSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Warning) warnings.emplace_back(m);
    });
    AudioOutputOptions missing;
    missing.deviceName = "no such sound card";
    auto first = OpenAudioOutput(missing);
    auto second = OpenAudioOutput(missing);
    // Removed before the assertions: the sink captures a local by reference, and a failing ASSERT
    // returns from the test at once.
    Log::RemoveSink(sink);
    EXPECT_NE(dynamic_cast<NullAudioDevice*>(first.get()), nullptr);
    EXPECT_NE(dynamic_cast<NullAudioDevice*>(second.get()), nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("without sound"), std::string::npos);

    AudioOutputOptions headless;
    headless.headless = true;
    EXPECT_NE(dynamic_cast<NullAudioDevice*>(OpenAudioOutput(headless).get()), nullptr);
    const auto path = test::TempFile("flag.wav");
    EXPECT_NE(dynamic_cast<WavFileAudioDevice*>(OpenAudioOutput(WavTo(path.string())).get()), nullptr);
    std::filesystem::remove(path);
}

TEST(OpenAlAudioDevice, StreamsBlocksAndDropsWhatTheQueueCannotHold) {
    ASSERT_TRUE(kNullBackend);
    std::string error;
    auto device = OpenAlAudioDevice::Open(nullptr, error);
    ASSERT_NE(device, nullptr) << error;
    std::vector<float> block(size_t(OpenAlAudioDevice::kBlockFrames) * 2, 0.25f);
    device->Submit(std::span<const float>(block.data(), block.size() / 2));  // half a block waits
    EXPECT_EQ(device->blocksQueued(), 0u);
    // The waiting half block plus three more makes 3.5 blocks, so three whole ones are queued and
    // half a block waits again.
    for (int i = 0; i < 3; ++i) device->Submit(block);
    EXPECT_EQ(device->blocksQueued(), 3u);
    for (int i = 0; i < 20; ++i) device->Submit(block);
    // 23.5 blocks submitted so far: each of the 23 whole ones must be counted as either queued or
    // dropped.
    EXPECT_EQ(device->blocksQueued() + device->blocksDropped(), 23u);
    EXPECT_GT(device->blocksDropped(), 0u);  // far more than the queue holds, made at once

    EXPECT_EQ(OpenAlAudioDevice::Open("no such sound card", error), nullptr);
    EXPECT_NE(error.find("no such sound card"), std::string::npos);
}

}  // namespace
}  // namespace qv
