/*
 * Runs the list of met galaxies, the galaxy shown in the world and the two menu actions (a new
 * random galaxy, a teleport to a riddle) against one set of records. Tests write to the records
 * first, then run frames so that the world picks its galaxy, and then switch the list on, which
 * makes its buttons. A click or a menu action changes the world's galaxy, and the tests read it
 * back through CurrentName or Current after some frames.
 */
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/galaxy/galaxy_world_gen.hpp"
#include "game/ui/button_manager.hpp"
#include "game/ui/meet_galaxy_manager.hpp"
#include "game/galaxy/galaxy_fixture.hpp"

namespace qv::test {
namespace {

class GalaxyMenuTest : public GalaxyTest {
protected:
    // The list object is switched off before the manager joins it, so a test can fill the records
    // first and have the buttons made from them when it switches the list on.
    GalaxyMenuTest() {
        world = engine.CreateObject("GalaxyWorldGen")->AddComponent<GalaxyWorldGen>();
        GameObject* list = engine.CreateObject("MeetGalaxyList");
        list->SetActive(false);
        menu = list->AddComponent<MeetGalaxyManager>();
    }
    GalaxyWorldGen* world = nullptr;
    MeetGalaxyManager* menu = nullptr;
};

TEST_F(GalaxyMenuTest, TheMenuListsThe12MostRecentAndTheGalaxyOnScreenCannotBeChosen) {
    // Fourteen names, GALAXYA to GALAXYN, for twelve places. With the newest first, the list runs
    // from N down to C, and A and B drop out.
    for (int i = 0; i < 14; ++i) records->MeetConstellation("GALAXY" + std::string(1, char('A' + i)));
    records->CatchConstellation("GALAXYM");
    Frames(2);  // the world's start shows the newest met and unsolved
    EXPECT_EQ(world->CurrentName(), "GALAXYN");
    menu->gameObject().SetActive(true);
    std::vector<GalaxyNameBtn*> buttons = menu->Buttons();
    ASSERT_EQ(buttons.size(), 12u);
    EXPECT_EQ(buttons.front()->galaxyName, "GALAXYN");
    EXPECT_EQ(buttons.back()->galaxyName, "GALAXYC");
    // The solved one glows.
    EXPECT_EQ(buttons[1]->galaxyName, "GALAXYM");
    EXPECT_TRUE(buttons[1]->transform().Find("Glow")->gameObject().activeSelf());
    EXPECT_FALSE(buttons[0]->transform().Find("Glow")->gameObject().activeSelf());
    Frames(1);
    EXPECT_FALSE(buttons[0]->Choosable());
    // Being solved does not bar a galaxy from being chosen; being on screen does.
    EXPECT_TRUE(buttons[1]->Choosable());

    // Travelling to another: it is shown the next frame, and the list made again holds 12.
    buttons[2]->Click();
    Frames(2);
    EXPECT_EQ(world->CurrentName(), "GALAXYL");
    EXPECT_FALSE(buttons[2]->Choosable());
    buttons[0]->Click();
    Frames(1);
    // Switching the list off and on makes it again. The count must still be 12, so the earlier
    // buttons do not pile up beside the new ones.
    menu->gameObject().SetActive(false);
    menu->gameObject().SetActive(true);
    EXPECT_EQ(menu->Buttons().size(), 12u);
}

TEST_F(GalaxyMenuTest, WithNothingMetTheWorldShowsARandomGalaxy) {
    Frames(2);
    EXPECT_GE(world->CurrentName().size(), 5u);
    EXPECT_LE(world->CurrentName().size(), 8u);
    EXPECT_FALSE(Riddles(*world->Current()).empty());
    menu->gameObject().SetActive(true);
    // A random galaxy shown for want of a met one does not enter the list itself.
    EXPECT_TRUE(menu->Buttons().empty());
}

TEST_F(GalaxyMenuTest, ANewRandomGalaxyIsShownAndMetAndTheTeleportCarriesTheBirdToARiddle) {
    records->MeetConstellation("BRKZT");
    Frames(2);
    auto* buttons = managers->AddComponent<ButtonManager>();
    buttons->RandGalaxyDo();
    Frames(1);
    const std::string fresh = world->CurrentName();
    EXPECT_NE(fresh, "BRKZT");
    EXPECT_EQ(records->_meet_constellation_name_list.front(), fresh);
    // BRKZT was the first met and the new galaxy the second, so showing it through the menu counts
    // as meeting it.
    EXPECT_EQ(records->constellation_cnt, 2);
    // Far from the galaxy, so being near a riddle afterwards can come just from the teleport.
    bird->transform().SetPosition({1e5f, 1e5f, 0});
    buttons->ToRiddleDo();
    const std::vector<RiddleHolder*> riddles = Riddles(*world->Current());
    EXPECT_TRUE(std::any_of(riddles.begin(), riddles.end(), [&](RiddleHolder* r) {
        // The vec2 conversion drops z, so the bird and the riddle may differ in height and still
        // count as being at the same place.
        return glm::distance(glm::vec2(r->transform().position()), glm::vec2(bird->transform().position())) < 1;
    }));
    // Outside Galaxy the teleport leaves the bird where it is.
    game->SetGameState(GameState::Zen);
    bird->transform().SetPosition({1e5f, 1e5f, 0});
    buttons->ToRiddleDo();
    EXPECT_EQ(bird->transform().position(), glm::vec3(1e5f, 1e5f, 0));
}

}  // namespace
}  // namespace qv::test
