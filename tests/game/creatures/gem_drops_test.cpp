/*
 * Runs droppers, the sound controller of a collecting ring, and pooled gem rings on a simulated
 * clock. Each test builds its objects in the engine, moves time on with Seconds or Frames, and
 * then counts the active prefabs or reads the audio source. Since drop times and pitches are
 * random, the tests check bounds or collect the set of values seen over many tries. A drop needs
 * time to run before it shows, so a count is read after the clock has moved.
 */
#include <set>
#include <vector>

#include "../progress/progress_fixture.hpp"
#include "engine/audio/audio_source.hpp"
#include "game/creatures/collect_wave_sounds.hpp"
#include "game/creatures/drop_module.hpp"
#include "game/frame/prefab_path.hpp"

namespace qv::test {
namespace {

class GemDropsTest : public ProgressTest {
protected:
    // Puts each dropper at the same spot, so the last check of the rate-hundred test can compare
    // every drop with the one position (5, 60, 0).
    DropModule* Dropper(int rate) {
        GameObject* o = engine.CreateObject("Dropper");
        o->transform().SetPosition({5, 60, 0});
        auto* drop = o->AddComponent<DropModule>();
        drop->rate2Drop = rate;
        return drop;
    }
    // Sums both kinds of drop, because which of the two appears is random.
    int Dropped() const { return Active(PrefabPath::coin) + Active(PrefabPath::enegyPart); }
};

TEST_F(GemDropsTest, NothingDropsAtRateZero) {
    for (int i = 0; i < 20; ++i) Dropper(0);
    Seconds(30);
    EXPECT_EQ(Dropped(), 0);
}

TEST_F(GemDropsTest, AtRateHundredEachDropsOnceTenToNineteenSecondsAfterStart) {
    constexpr int droppers = 30;
    for (int i = 0; i < droppers; ++i) Dropper(100);
    std::vector<int> dropsBySecond;
    for (int second = 1; second <= 25; ++second) {
        Seconds(1);
        dropsBySecond.push_back(Dropped());
    }
    EXPECT_EQ(dropsBySecond[9 - 1], 0) << "nothing before 10 s";
    EXPECT_EQ(dropsBySecond.back(), droppers) << "one each, no more";
    std::set<int> seconds;
    // Index s holds the count after s + 1 seconds, so a rise from index s - 1 to s happened
    // between second s and second s + 1. A first drop at 10.4 s shows up at index 10 and is stored
    // as 10.
    for (size_t s = 1; s < dropsBySecond.size(); ++s) {
        if (dropsBySecond[s] > dropsBySecond[s - 1]) seconds.insert(int(s));
    }
    EXPECT_GE(*seconds.begin(), 10);
    EXPECT_LE(*seconds.rbegin(), 20);
    EXPECT_GT(Active(PrefabPath::enegyPart), Active(PrefabPath::coin)) << "energy parts are listed twice";
    for (Transform* drop : holder->transform().children()) EXPECT_EQ(drop->position(), glm::vec3(5, 60, 0));
}

TEST_F(GemDropsTest, CleaningStopsAPendingDrop) {
    DropModule* drop = Dropper(100);
    // Runs one frame first, so that cleaning meets a dropper that is already under way.
    Frames(1);
    drop->CleanSelf();
    Seconds(25);
    EXPECT_EQ(Dropped(), 0);
}

TEST_F(GemDropsTest, ASecondWaveSoundWithinATenthOfASecondIsQuiet) {
    GameObject* o = engine.CreateObject("CollectWaveSound");
    auto* source = o->AddComponent<AudioSource>();
    source->playOnAwake = false;
    auto* sound = o->AddComponent<CollectWaveSoundController>();
    sound->Play(1);
    EXPECT_FLOAT_EQ(source->volume, 1);
    Frames(1);  // 1/30 s later
    sound->Play(0.8f);
    // The quiet repeat plays at a tenth of the volume asked for: 0.8 becomes 0.08.
    EXPECT_FLOAT_EQ(source->volume, 0.08f);
    // Four frames of 1/30 s are about 0.133 s, which is past the 0.1 s limit.
    Frames(4);  // more than 0.1 s after the last
    sound->Play(0.8f);
    EXPECT_FLOAT_EQ(source->volume, 0.8f);
    std::set<float> pitches;
    // Sixty draws make it very unlikely that one of the four pitches is never seen.
    for (int i = 0; i < 60; ++i) {
        sound->Play(1);
        pitches.insert(source->pitch);
    }
    EXPECT_EQ(pitches, (std::set<float>{1.0f, 1.03f, 1.06f, 1.09f}));
}

TEST_F(GemDropsTest, TheGemRingChimesAtOneOfThreePitches) {
    std::set<float> pitches;
    for (int i = 0; i < 30; ++i) {
        GameObject* ring = ObjectPool::Instance().GetObj(&holder->transform(), {0, 0, 0}, PrefabPath::collectWave4Gem);
        pitches.insert(ring->GetComponent<AudioSource>()->pitch);
        // Handing the ring back before the next request lets the pool reuse it, so the pitch has
        // to be drawn at each use and not once per object.
        ObjectPool::Instance().RecycleObj(ring);
    }
    EXPECT_EQ(pitches, (std::set<float>{0.9f, 1.0f, 1.1f}));
}

}  // namespace
}  // namespace qv::test
