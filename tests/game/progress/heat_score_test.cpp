/*
 * Checks how score events become a fading list of entries, a combo total and a row of dashes for
 * the time left. Events go through the EventManager to the list and to the round's score, and the
 * tests read the result back from the texts and alphas of the list's children. Time matters
 * throughout: a combo, the fade of the list and the fade of the total each run from the latest
 * score.
 */
#include <string>
#include <vector>

#include "content/scenes/heat_score_list.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/flight/health_signals.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/score_event.hpp"
#include "game/ui/combo_score_display.hpp"
#include "game/ui/heat_score_ui_manager.hpp"
#include "game/progress/total_show_ui_show_area.hpp"
#include "progress_fixture.hpp"

namespace qv::test {
namespace {

using T = ScoreEventType;

// The Journey's score corner as the scene builds it.
class HeatScoreTest : public ProgressTest {
protected:
    HeatScoreTest() {
        RegisterHeatScoreEntry(engine.resources());
        BuildScoreCanvas(engine);
        list = HeatScoreUIManager::Instance();
        Frames(1);
    }

    // Delivery is immediate: the handlers have run when SendEvent returns, which lets tests check
    // the list without running a frame.
    void Score(T type) { EventManager::Instance().SendEvent(ScoreEvent(type, GameUtil::GetPlayerPos())); }

    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (Transform* child : list->transform().children())
            out.push_back(child->gameObject().GetComponent<Text>()->text);
        return out;
    }
    // Position 0 is the combo total and 1 the dash row; entries follow from 2, newest first.
    float Alpha(size_t position) const {
        return list->transform().GetChild(position)->gameObject().GetComponent<Text>()->alpha();
    }
    size_t Children() const { return list->transform().childCount(); }

    HeatScoreUIManager* list = nullptr;
};

TEST_F(HeatScoreTest, EntriesShowPointsAndMultiplierNewestFirst) {
    ASSERT_NE(list, nullptr);
    // 1 + 10 + 20x2 = 51: the multiplier has reached 2 by the third entry.
    for (T type : {T::close, T::pop_destroy, T::catch_it}) Score(type);
    Frames(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"51", "-----", "+ 20x2", "+ 10", "+ 1"}));
    EXPECT_EQ(list->_comboScore, 51);
    EXPECT_EQ(score->best_contiScore, 51);
    EXPECT_EQ(HeatScoreUIManager::EntryText(5, 1), "+ 5");
    EXPECT_EQ(HeatScoreUIManager::EntryText(5, 3), "+ 5x3");
}

TEST_F(HeatScoreTest, TheListKeepsThirteenChildrenAndFadesTheLowest) {
    // 14 entries and the 2 header items would make 16 children, so the three oldest entries go
    // back to the pool and 11 stay active.
    for (int i = 0; i < 14; ++i) Score(T::close);
    EXPECT_EQ(Children(), 13u);
    EXPECT_EQ(Active(PrefabPath::heatScoreTextUI), 11);
    EXPECT_EQ(list->transform().GetChild(12)->gameObject().GetComponent<Text>()->text, "+ 1");
    list->UpdateAllColorAlpha(1);
    // The first eight positions are opaque and each one below loses 0.2, so position 8 has 0.8 and
    // position 12 is invisible, though still a child.
    const std::vector<float> expected{1, 1, 1, 1, 1, 1, 1, 1, 0.8f, 0.6f, 0.4f, 0.2f, 0};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(Alpha(i), expected[i], 1e-5f) << "position " << i;
    // The pool holds what was trimmed, and hands it out again.
    Score(T::close);
    EXPECT_EQ(Children(), 13u);
}

TEST_F(HeatScoreTest, AQuietListFadesFromFiveSecondsAndEmptiesAtEight) {
    Score(T::pop_destroy);
    Seconds(4.9);
    EXPECT_FLOAT_EQ(Alpha(2), 1);
    // The fade runs over the three seconds from 5 to 8, so 1.5 s into it alpha is 1 - 1.5 / 3 =
    // 0.5.
    Seconds(1.6);  // 6.5 s: half faded
    EXPECT_NEAR(Alpha(2), 0.5f, 0.03f);
    EXPECT_NEAR(Alpha(0), 0.5f, 0.03f) << "the combo total fades with it";
    Seconds(1.6);  // 8.1 s
    EXPECT_EQ(Children(), 2u) << "only the header items stay";
    EXPECT_EQ(list->_comboScore, 0);
    EXPECT_EQ(list->lastChangeTime, HeatScoreUIManager::idle);
    EXPECT_FLOAT_EQ(Alpha(0), 0);
}

TEST_F(HeatScoreTest, AComboIsTheRunOfEntriesWithinFiveSeconds) {
    Score(T::close);
    Seconds(4.9);
    Score(T::pop_destroy);
    EXPECT_EQ(list->_comboScore, 11) << "4.9 s later it continues";
    EXPECT_EQ(Children(), 4u);
    // The pause also resets the multiplier: catch_it as the third entry of one combo would score
    // 40, here it scores 20.
    Seconds(5.1);
    Score(T::catch_it);
    EXPECT_EQ(list->_comboScore, 20) << "more than 5 s later a new combo starts";
    EXPECT_EQ(Children(), 3u);
    EXPECT_EQ(score->best_contiScore, 20);
}

TEST_F(HeatScoreTest, DamageMidComboEmptiesTheListAndKeepsTheBestCombo) {
    for (T type : {T::close, T::pop_destroy, T::catch_it}) Score(type);
    // An injury ends the combo and its multiplier, but the points already earned stay in the
    // round's total.
    HealthSignals::injured.Invoke();
    EXPECT_EQ(Children(), 2u);
    EXPECT_EQ(list->_comboScore, 0);
    EXPECT_EQ(score->scoreMulti, 1);
    EXPECT_EQ(score->best_contiScore, 51);
    EXPECT_EQ(score->totalScore, 51);
}

TEST_F(HeatScoreTest, WithTheListOffEntriesAreCountedButUnseen) {
    settings->_ComboListOn = false;
    Score(T::close);
    Score(T::pop_destroy);
    EXPECT_EQ(Children(), 4u);
    EXPECT_EQ(list->_comboScore, 11);
    EXPECT_FLOAT_EQ(Alpha(2), 0);
    settings->_ComboListOn = true;
    list->UpdateAllColorAlpha(1);
    EXPECT_FLOAT_EQ(Alpha(2), 1);
    EXPECT_FLOAT_EQ(Alpha(3), 1);
}

TEST_F(HeatScoreTest, TheDashRowCountsTheSecondsLeft) {
    // Counts are clamped at both ends: zero and below give an empty row, 6 and above give six
    // dashes.
    const std::vector<std::pair<int, std::string>> rows{{-1, ""},     {0, ""},       {1, "-"},
                                                        {5, "-----"}, {6, "------"}, {9, "------"}};
    for (const auto& [n, row] : rows) EXPECT_EQ(ComboScoreLine::Dashes(n), row) << n;
}

// An entry at any moment of a long run shows the whole window, never one dash short; then the
// row counts the window down, and the next entry opens it again.
TEST_F(HeatScoreTest, TheDashRowCountsTheComboWindowDown) {
    auto* line = list->gameObject().GetComponentInChildren<ComboScoreLine>(true);
    ASSERT_NE(line, nullptr);
    Text* shown = line->GetComponent<Text>();
    int short_ = 0;
    // 3000 frames at 30 a second put 100 s of clock values under test. UpdateStatus is called
    // directly, so the window reopens without entries piling up.
    for (int frame = 0; frame < 3000; ++frame) {
        Frames(1);
        line->UpdateStatus();
        short_ += shown->text != "-----";
    }
    EXPECT_EQ(short_, 0) << "of 3000 frames";
    // The row shows whole seconds left: 5 - 1.5 leaves 3.5 and three dashes, while 0.5 at the end
    // leaves none.
    Seconds(1.5);
    EXPECT_EQ(shown->text, "---");
    Score(T::close);
    EXPECT_EQ(shown->text, "-----");
    Seconds(4.5);
    EXPECT_EQ(shown->text, "");
}

TEST_F(HeatScoreTest, TheTotalLightsUpOnAScoreAndFadesAfterTenSeconds) {
    auto* area = TotalShowUIShowArea::Instance();
    ASSERT_NE(area, nullptr);
    Text* total = area->gameObject().GetComponentInChildren<Text>(true);
    Score(T::pop_destroy);
    Frames(3);  // the display refreshes every third frame
    EXPECT_EQ(total->text, "10");
    // This fade takes three seconds as well, from 10 to 13, so half is left at 11.5 and nothing at
    // 13.5.
    Seconds(11.4);  // 11.5 s after the score
    EXPECT_NEAR(total->alpha(), 0.5f, 0.03f);
    Seconds(2);
    EXPECT_FLOAT_EQ(total->alpha(), 0);
    Score(T::close);
    EXPECT_FLOAT_EQ(total->alpha(), 1);
}

}  // namespace
}  // namespace qv::test
