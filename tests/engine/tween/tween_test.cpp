/*
 * Checks tweens by stepping an engine through frames of known length and comparing positions,
 * colours and callback times with values worked out by hand. The tests start from easing curves
 * and single tweens, then cover delays, loops, sequences, killing, lost targets, pauses and camera
 * shake. Tweens advance inside the engine's Tick, so a new tween changes nothing until frames are
 * run. Most use linear easing, which makes the expected value a plain fraction of the way.
 */
#include "engine/tween/tween.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/tween/shake_path.hpp"
#include "engine/tween/tween_system.hpp"

namespace qv {
namespace {

class TweenTest : public ::testing::Test {
protected:
    // Whole frames of `step` seconds; the engine caps a frame at a third of a second.
    void Advance(double seconds, double step = 0.05) {
        // Rounds because 0.3 / 0.05 comes out just under 6 and a plain cast would drop a frame.
        const int frames = int(std::lround(seconds / step));
        for (int i = 0; i < frames; ++i) engine.Tick(step);
    }
    float X() const { return object->transform().position().x; }

    Engine engine;
    // Uses engine in its initialiser, so it has to be declared after it.
    GameObject* object = engine.CreateObject("target");
};

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    // Relies on the curves being numbered without gaps from Linear to InOutBack; a curve added
    // after the last one is not tested until this bound moves.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBack); ++e) {
        EXPECT_NEAR(EaseValue(Ease(e), 0), 0, 1e-6) << e;
        EXPECT_NEAR(EaseValue(Ease(e), 1), 1, 1e-6) << e;
    }
    // Worked by hand: 0.5² = 0.25, 1 - 0.5² = 0.75, 2 * 0.25² = 0.125 and 1 - 0.5³ = 0.875.
    EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_NEAR(EaseValue(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);  // overshoots, then settles
}

TEST_F(TweenTest, MovesThroughTheEasedValuesAndCompletesOnce) {
    int completed = 0;
    auto h = Tween::Move(object->transform(), {10, 0, 0}, 1.0).OnComplete([&] { ++completed; });
    Advance(0.5);
    // Half the time gives 0.75 of the way under OutQuad, so 7.5 of 10.
    EXPECT_NEAR(X(), 7.5f, 1e-3);  // the default ease is OutQuad
    EXPECT_TRUE(h.isPlaying());
    Advance(0.5);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.isPlaying());
    // Runs on past the end to show that the callback does not come again and that the finished
    // tween has left the system.
    Advance(0.5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenSystem::Of(engine).playingCount(), 0u);
}

TEST_F(TweenTest, LocalMoveScaleColourFadeAndFloat) {
    Transform& child = engine.CreateObject("child", &object->transform())->transform();
    object->transform().SetPosition({100, 0, 0});
    glm::vec4 colour{1, 0, 0, 1};
    float value = 2;
    Tween::LocalMove(child, {0, 4, 0}, 1).SetEase(Ease::Linear);
    Tween::Scale(child, {3, 3, 3}, 1).SetEase(Ease::Linear);
    Tween::Color(object, [&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, {0, 0, 1, 1}, 1)
        .SetEase(Ease::Linear);
    // Shares one colour with the tween above and runs twice as long. Each has to write back the
    // channels it does not own as it last read them, or they would undo each other.
    Tween::Fade(object, [&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, 0, 2).SetEase(Ease::Linear);
    Tween::Float(nullptr, [&] { return value; }, [&](float v) { value = v; }, 4, 1).SetEase(Ease::InQuad);
    Advance(0.5);
    EXPECT_NEAR(child.localPosition().y, 2, 1e-4);
    // The parent stands at x = 100 and the child's local x stays 0, so a local move leaves this
    // alone.
    EXPECT_NEAR(child.position().x, 100, 1e-4);
    EXPECT_NEAR(child.localScale().x, 2, 1e-4);
    EXPECT_NEAR(colour.r, 0.5f, 1e-4);
    EXPECT_NEAR(colour.b, 0.5f, 1e-4);
    // A quarter of the fade's 2 s has passed, so alpha is 1 - 0.25.
    EXPECT_NEAR(colour.a, 0.75f, 1e-4);  // the fade keeps the colour tween's channels
    // InQuad at half time is 0.25, so 2 + (4 - 2) * 0.25 = 2.5.
    EXPECT_NEAR(value, 2.5f, 1e-4);
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsTakenWhenItPlays) {
    auto h = Tween::Move(object->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5);
    Advance(0.2);
    object->transform().SetPosition({4, 0, 0});  // moved by someone else during the delay
    Advance(0.3);
    EXPECT_FLOAT_EQ(X(), 4);
    EXPECT_TRUE(h.isPlaying());
    Advance(0.5);
    // Half of the way from 4, not from 0: 4 + (10 - 4) * 0.5 = 7.
    EXPECT_NEAR(X(), 7, 1e-4);
    Advance(0.5);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FALSE(h.isPlaying());
}

TEST_F(TweenTest, RestartAndYoyoLoops) {
    struct Case {
        LoopType type;
        int loops;
        // Seconds of play at which x is checked. Restart at 2.25 is a quarter into the third pass,
        // so 2.5; Yoyo at 1.25 is a quarter of the way back, so 7.5. An odd number of yoyo loops
        // ends at 10, an even number at 0.
        double at;
        float x;
    };
    for (const Case& c : {Case{LoopType::Restart, 3, 1.5, 5}, Case{LoopType::Restart, 3, 2.25, 2.5},
                          Case{LoopType::Restart, 3, 3.5, 10}, Case{LoopType::Yoyo, 2, 1.25, 7.5},
                          Case{LoopType::Yoyo, 2, 2.5, 0}, Case{LoopType::Yoyo, 3, 3.5, 10},
                          Case{LoopType::Yoyo, -1, 4.25, 2.5}, Case{LoopType::Yoyo, -1, 5.5, 5}}) {
        // A new engine for each case, so that clocks and tweens do not carry over.
        Engine e;
        GameObject* o = e.CreateObject("o");
        int completed = 0;
        auto h = Tween::Move(o->transform(), {10, 0, 0}, 1)
                     .SetEase(Ease::Linear)
                     .SetLoops(c.loops, c.type)
                     .OnComplete([&] { ++completed; });
        for (int i = 0; i < int(std::lround(c.at / 0.05)); ++i) e.Tick(0.05);
        EXPECT_NEAR(o->transform().position().x, c.x, 1e-3) << int(c.type) << " " << c.loops << " @" << c.at;
        // A loop count of -1 runs without end, so such a case is never over.
        const bool over = c.loops > 0 && c.at >= c.loops;
        EXPECT_EQ(h.isPlaying(), !over);
        EXPECT_EQ(completed, over ? 1 : 0);
    }
}

TEST_F(TweenTest, ALongFramePassesWholeLoopsAndStillEndsRight) {
    int completed = 0;
    Tween::Move(object->transform(), {10, 0, 0}, 0.1).SetLoops(5, LoopType::Yoyo).OnComplete([&] { ++completed; });
    // One frame spans three loops of 0.1 s, and the second passes the end at 0.5 s. The count of 1
    // shows that OnComplete belongs to the whole tween, not to each loop.
    engine.Tick(0.3);
    engine.Tick(0.3);
    EXPECT_FLOAT_EQ(X(), 10);  // five yoyo loops end at the far end
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalsAndCallbacks) {
    std::vector<std::pair<std::string, double>> calls;
    Transform& t = object->transform();
    auto seq = Tween::Sequence();
    // The timeline is: first move 0 to 1 s, the joined scale beside it from 0 to 0.5, a gap to
    // 1.5, the "mid" callback there, and the second move from 1.5 to 2.5. Insert places its tween
    // at 0.25 whatever was appended before, so it ends at 0.35.
    seq.Append(Tween::Move(t, {10, 0, 0}, 1).SetEase(Ease::Linear))
        .Join(Tween::Scale(t, {2, 2, 2}, 0.5).SetEase(Ease::Linear))
        .AppendInterval(0.5)
        .AppendCallback([&] { calls.emplace_back("mid", engine.time().time); })
        .Append(Tween::Move(t, {0, 0, 0}, 1).SetEase(Ease::Linear))
        .Insert(0.25, Tween::Float(nullptr, [] { return 0.0f; }, [&](float) {}, 1, 0.1)
                          .OnComplete([&] { calls.emplace_back("inserted", engine.time().time); }));
    seq.OnComplete([&] { calls.emplace_back("done", engine.time().time); });

    Advance(0.5);
    EXPECT_NEAR(X(), 5, 1e-4);
    EXPECT_NEAR(t.localScale().x, 2, 1e-4);
    Advance(0.9);  // 1.4: inside the interval
    EXPECT_FLOAT_EQ(X(), 10);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, "inserted");
    EXPECT_NEAR(calls[0].second, 0.35, 1e-6);
    Advance(0.35);  // 1.75: the second move starts from where the first ended
    // A quarter of the second move is done: 10 - 10 * 0.25 = 7.5.
    EXPECT_NEAR(X(), 7.5, 1e-4);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].first, "mid");
    EXPECT_NEAR(calls[1].second, 1.5, 1e-6);
    Advance(0.75);
    EXPECT_NEAR(X(), 0, 1e-4);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].first, "done");
    EXPECT_NEAR(calls[2].second, 2.5, 1e-6);
    EXPECT_FALSE(seq.isPlaying());
}

TEST_F(TweenTest, LoopingSequenceRestartsItsChildrenAndRepeatsItsCallbacks) {
    int ticks = 0;
    Transform& t = object->transform();
    auto seq = Tween::Sequence();
    // One pass lasts 1.5 s, with the callback at 1.0 and then the gap, so the callback is due at
    // 1.0 and 2.5 s.
    seq.Append(Tween::LocalMove(t, {0, 0, -10}, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { ++ticks; })
        .AppendInterval(0.5);
    seq.SetLoops(-1);
    Advance(0.5);
    EXPECT_NEAR(t.localPosition().z, -5, 1e-4);
    Advance(1.5);  // 2.0: half a second into the second pass, which starts from the origin again
    EXPECT_NEAR(t.localPosition().z, -5, 1e-4);
    EXPECT_EQ(ticks, 1);
    Advance(1.0);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(seq.isPlaying());
}

TEST_F(TweenTest, YoyoSequencePlaysItsChildrenBackwards) {
    Transform& t = object->transform();
    auto seq = Tween::Sequence();
    seq.Append(Tween::Move(t, {10, 0, 0}, 1).SetEase(Ease::Linear))
        .Append(Tween::Move(t, {10, 10, 0}, 1).SetEase(Ease::Linear));
    seq.SetLoops(2, LoopType::Yoyo);
    Advance(2.5);
    // A pass lasts 2 s, so 2.5 is half a second into the way back and shows the pose of 1.5 s: the
    // first move done, the second halfway. At 3.5 it shows the pose of 0.5 s.
    EXPECT_NEAR(t.position().x, 10, 1e-4);
    EXPECT_NEAR(t.position().y, 5, 1e-4);
    Advance(1.0);
    EXPECT_NEAR(t.position().x, 5, 1e-4);
    EXPECT_NEAR(t.position().y, 0, 1e-4);
    Advance(0.5);
    EXPECT_NEAR(t.position().x, 0, 1e-4);
    EXPECT_FALSE(seq.isPlaying());
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletesFirst) {
    int completed = 0;
    auto a = Tween::Move(object->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Advance(0.5);
    // A plain Kill leaves x at the 5 it had reached and does not call OnComplete.
    a.Kill();
    Advance(0.5);
    EXPECT_NEAR(X(), 5, 1e-4);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(a.isPlaying());

    auto b = Tween::Move(object->transform(), {20, 0, 0}, 1).OnComplete([&] { ++completed; });
    Advance(0.1);
    // Kill(true) jumps to the end value and calls OnComplete before it returns; no frame runs in
    // between.
    b.Kill(true);
    EXPECT_FLOAT_EQ(X(), 20);
    EXPECT_EQ(completed, 1);
    b.Kill(true);  // a second kill does nothing
    EXPECT_EQ(completed, 1);

    Tween::Move(object->transform(), {0, 0, 0}, 1);
    Tween::Scale(object->transform(), {2, 2, 2}, 1);
    // Ends tweens by their target and returns how many there were, here the move and the scale.
    EXPECT_EQ(Tween::Kill(object), 2);
    Advance(0.5);
    EXPECT_FLOAT_EQ(X(), 20);
}

TEST_F(TweenTest, TargetDestroyedMidTweenEndsItSilently) {
    GameObject* other = engine.CreateObject("other");
    int completed = 0;
    float alpha = 1;
    auto move = Tween::Move(object->transform(), {10, 0, 0}, 1).OnComplete([&] { ++completed; });
    // The fade writes to a local variable, yet it names object as its target and so ends with it.
    auto fade = Tween::Fade(object, [&] { return glm::vec4(1, 1, 1, alpha); },
                            [&](const glm::vec4& c) { alpha = c.a; }, 0, 1);
    auto seq = Tween::Sequence();
    seq.Append(Tween::Move(object->transform(), {0, 5, 0}, 1))
        .Join(Tween::Move(other->transform(), {0, 0, 5}, 1).SetEase(Ease::Linear));
    seq.OnComplete([&] { ++completed; });
    Advance(0.5);
    Destroy(object);
    // The pointer is cleared because X() would read through it.
    object = nullptr;
    // Takes the time to 1.1 s, past the end of each one-second tween.
    Advance(0.6);
    EXPECT_FALSE(move.isPlaying());
    EXPECT_FALSE(fade.isPlaying());
    EXPECT_EQ(completed, 1);  // only the sequence, which went on for its other child
    EXPECT_FLOAT_EQ(other->transform().position().z, 5);
    EXPECT_EQ(TweenSystem::Of(engine).playingCount(), 0u);
}

// Starts a one-second move from its first frame.
struct MoveOnStart : Component {
    void Start() override { Tween::Move(transform(), {10, 0, 0}, 1).SetEase(Ease::Linear); }
};

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesInTheNextAndARecycledTargetEndsIt) {
    object->AddComponent<MoveOnStart>();
    engine.Tick(0.1);  // Start runs in this frame; the tween waits for the next
    EXPECT_FLOAT_EQ(X(), 0);
    engine.Tick(0.1);
    // One frame of 0.1 s has counted, not two, so x is a tenth of 10.
    EXPECT_NEAR(X(), 1, 1e-4);

    // The object lives on, so the tween cannot notice the change by a missing target. It still has
    // to end, with x left at 1.
    engine.Reissue(*object);  // handed back to a pool and out again as something new
    engine.Tick(0.1);
    EXPECT_NEAR(X(), 1, 1e-4);
    EXPECT_EQ(TweenSystem::Of(engine).playingCount(), 0u);
}

TEST_F(TweenTest, RealTimeTweensRunThroughAPause) {
    auto scaled = Tween::Move(object->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear);
    float value = 0;
    Tween::Float(nullptr, [&] { return value; }, [&](float v) { value = v; }, 1, 1).SetEase(Ease::Linear).SetRealTime();
    engine.time().timeScale = 0;
    Advance(0.5);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_NEAR(value, 0.5f, 1e-4);
    engine.time().timeScale = 2;
    Advance(0.25);
    // 0.25 s of real time at scale 2 is half a second of game time, so half of the way.
    EXPECT_NEAR(X(), 5, 1e-4);
    EXPECT_TRUE(scaled.isPlaying());
}

TEST_F(TweenTest, ShakeJoltsAtTheVibratoFadesOutAndComesBackToRest) {
    Transform& camera = object->transform();
    camera.SetLocalPosition({1, 2, 3});
    auto h = Tween::ShakePosition(camera, 2, {3, 3, 3}, 10, 90, true);
    float early = 0, late = 0;  // largest offsets in the first and the last fifth
    for (int i = 0; i < 200; ++i) {
        engine.Tick(0.01);
        const float d = glm::length(camera.localPosition() - glm::vec3(1, 2, 3));
        // The longest possible offset is the length of (3, 3, 3), about 5.196, plus room for
        // rounding.
        EXPECT_LE(d, 3 * std::sqrt(3.0f) + 1e-3f);
        // 200 frames of 0.01 s cover the 2 s, so 40 frames at either end are a fifth each.
        if (i < 40) early = std::max(early, d);
        if (i >= 160) late = std::max(late, d);
    }
    EXPECT_GT(early, 1.5f);
    EXPECT_LT(late, 0.6f * early);
    EXPECT_FALSE(h.isPlaying());
    EXPECT_NEAR(glm::length(camera.localPosition() - glm::vec3(1, 2, 3)), 0, 1e-5);
}

TEST(ShakePath, HasVibratoTimesDurationJoltsAndZeroEnds) {
    // A fixed seed repeats the same path in each run.
    std::minstd_rand random(7);
    ShakePath path(0.5, {1, 2, 0}, 10, 90, false, random);
    // 10 jolts a second for 0.5 s make 5.
    EXPECT_EQ(path.joltCount(), 5u);
    EXPECT_EQ(path.OffsetAt(0), glm::vec3(0));
    EXPECT_EQ(path.OffsetAt(1), glm::vec3(0));
    // Looks at the five points between the ends, a sixth of the path apart.
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(path.OffsetAt(i / 6.0f).z, 0, 1e-6);  // no strength, no motion
}

}  // namespace
}  // namespace qv
