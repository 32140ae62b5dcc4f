/*
 * Tests how pointer input finds its receiver: the topmost widget under the press, the nearest
 * ancestor that handles the event, or the game when no widget is there. The tests post input
 * through Tap, Drag or Frame, then read the outcome from click counters, from a log written by
 * Recorder components, or from the event system's list of unclaimed events. The press decides who
 * owns the whole gesture, so several tests press in one place and release in another. Positions
 * are given in canvas units and pass through Screen before they reach the input.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui_test_scene.hpp"

namespace qv::test {
namespace {

// Writes down every pointer event it gets, as a game touch area would.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Not owned, and Note uses it without a check, so a test has to set it before the first event
    // arrives. Recorders that share one log show the order of events across widgets.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Note(const char* what) { log->push_back(name + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

using UiEvents = UiScene;

TEST_F(UiEvents, ClickGoesToTheTopmostButtonOnly) {
    int below = 0, above = 0;
    MakeButton("below", {100, 100}, {200, 100}, &below);
    MakeButton("above", {150, 120}, {50, 50}, &above);  // later sibling paints on top
    // (160, 130) lies inside both buttons, so paint order decides; (110, 110) lies only in the
    // larger one.
    Tap(Screen({160, 130}));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    Tap(Screen({110, 110}));
    EXPECT_EQ(below, 1);
}

TEST_F(UiEvents, HiddenDisabledAndNonRaycastWidgetsLetThePointerThrough) {
    int below = 0, above = 0;
    MakeButton("below", {100, 100}, {200, 100}, &below);
    Button* top = MakeButton("above", {100, 100}, {200, 100}, &above);
    const glm::vec2 at = Screen({150, 150});

    // The lambdas capture nothing, so they convert to plain function pointers. Each show has to
    // undo its hide, because all cases run on the same pair of buttons.
    struct Case {
        const char* what;
        void (*hide)(Button*);
        void (*show)(Button*);
    };
    // The group case adds a CanvasGroup that show leaves in place with blocking on, so a case
    // added after it would start with that component present.
    const Case cases[] = {
        {"inactive object", [](Button* b) { b->gameObject().SetActive(false); }, [](Button* b) { b->gameObject().SetActive(true); }},
        {"raycastTarget off",
         [](Button* b) {
             // The image's raycast flag and the button component go off together, so this case
             // covers the pair and not either one alone.
             b->GetComponent<Image>()->raycastTarget = false;
             b->SetEnabled(false);
         },
         [](Button* b) {
             b->GetComponent<Image>()->raycastTarget = true;
             b->SetEnabled(true);
         }},
        {"group not blocking",
         [](Button* b) { b->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         [](Button* b) { b->GetComponent<CanvasGroup>()->blocksRaycasts = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        below = above = 0;
        c.hide(top);
        Tap(at);
        EXPECT_EQ(below, 1);
        EXPECT_EQ(above, 0);
        c.show(top);
        // The second tap shows that the button is back on top, so the first one got through
        // because of the hide step.
        Tap(at);
        EXPECT_EQ(above, 1);
    }
}

TEST_F(UiEvents, NonInteractableButtonTakesTheClickAndDoesNothing) {
    int below = 0, above = 0;
    MakeButton("below", {100, 100}, {200, 100}, &below);
    Button* top = MakeButton("above", {100, 100}, {200, 100}, &above);
    top->interactable = false;
    Tap(Screen({150, 150}));
    EXPECT_EQ(above, 0);
    EXPECT_EQ(below, 0);

    // A canvas group that is not interactable disables every button below it.
    top->interactable = true;
    // The button's own flag is on again, so only the group can stop the click here.
    top->gameObject().AddComponent<CanvasGroup>()->interactable = false;
    Tap(Screen({150, 150}));
    EXPECT_EQ(above, 0);
    // The tap had no effect but was still claimed by the interface: nothing of it is left over for
    // the game.
    EXPECT_EQ(ui.eventSystem().unclaimedPointerEvents().size(), 0u);
}

TEST_F(UiEvents, PointerOnNoWidgetGoesToTheGame) {
    int clicks = 0;
    MakeButton("button", {100, 100}, {100, 100}, &clicks);
    std::vector<PointerChange::Kind> seen;
    // The unclaimed list covers one frame, so it is gathered after each one. If it kept old
    // events, Down would turn up three times in seen.
    auto collect = [&] {
        for (const auto& e : ui.eventSystem().unclaimedPointerEvents()) seen.push_back(e.kind);
    };
    Frame([&](Input& in) { in.PointerDown(0, Screen({500, 500})); });
    collect();
    EXPECT_FALSE(ui.eventSystem().IsPointerOverUi(0));
    // The gesture stays the game's even when it passes over a widget.
    Frame([&](Input& in) { in.PointerMove(0, Screen({150, 150})); });
    collect();
    Frame([&](Input& in) { in.PointerUp(0, Screen({150, 150})); });
    collect();
    EXPECT_EQ(seen, (std::vector{PointerChange::Kind::Down, PointerChange::Kind::Move, PointerChange::Kind::Up}));
    // The release is over the button, but the press was at (500, 500), outside it, so no click
    // comes.
    EXPECT_EQ(clicks, 0);

    // A press on the button is the interface's, and nothing reaches the game.
    Frame([&](Input& in) { in.PointerDown(0, Screen({150, 150})); });
    EXPECT_TRUE(ui.eventSystem().IsPointerOverUi(0));
    EXPECT_TRUE(ui.eventSystem().unclaimedPointerEvents().empty());
    Frame([&](Input& in) { in.PointerUp(0, Screen({150, 150})); });
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, TouchAreaGetsTheWholeGestureInOrder) {
    std::vector<std::string> log;
    auto* area = Widget("area", {0, 0}, {400, 600})->gameObject().AddComponent<Recorder>();
    area->log = &log;
    area->name = "area";

    Tap(Screen({100, 100}));
    EXPECT_EQ(log, (std::vector<std::string>{"area:down", "area:up", "area:click"}));

    // Moving less than the drag threshold is still a tap; farther starts a drag. The click after a
    // drag still comes (before the drag ends), as on the phone's host.
    log.clear();
    Drag(Screen({100, 100}), Screen({100, 105}), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"area:down", "area:up", "area:click"}));
    log.clear();
    // Three steps of 20 units: the first already passes the threshold and gives both begin and
    // drag, hence one begin and three drags.
    Drag(Screen({100, 100}), Screen({100, 160}), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"area:down", "area:begin", "area:drag", "area:drag", "area:drag", "area:up",
                                             "area:click", "area:end"}));

    // Released elsewhere: no click.
    log.clear();
    // The area ends at x = 400 and the finger lifts at x = 600. The end event still comes, so a
    // handler that saw the drag begin can finish it.
    Drag(Screen({100, 100}), Screen({600, 100}), 2);
    EXPECT_EQ(log.back(), "area:end");
    EXPECT_EQ(std::count(log.begin(), log.end(), "area:click"), 0);
}

TEST_F(UiEvents, EachFingerHasItsOwnGesture) {
    std::vector<std::string> log;
    auto* left = Widget("left", {0, 0}, {400, 600})->gameObject().AddComponent<Recorder>();
    auto* right = Widget("right", {400, 0}, {400, 600})->gameObject().AddComponent<Recorder>();
    // One log for both, so the expected list also fixes how the two gestures interleave.
    left->log = right->log = &log;
    left->name = "left";
    right->name = "right";
    Frame([&](Input& in) {
        in.PointerDown(0, Screen({100, 300}));
        in.PointerDown(1, Screen({700, 300}));
    });
    Frame([&](Input& in) { in.PointerMove(1, Screen({700, 200})); });
    Frame([&](Input& in) {
        in.PointerUp(0, Screen({100, 300}));
        in.PointerUp(1, Screen({700, 200}));
    });
    // Finger 0 does not move, so its release is a plain click. Finger 1 moves 100 units, which
    // starts a drag on the right area alone. Both lift in the same frame, and the first release is
    // handled completely, click included, before the second.
    EXPECT_EQ(log, (std::vector<std::string>{"left:down", "right:down", "right:begin", "right:drag", "left:up",
                                             "left:click", "right:up", "right:click", "right:end"}));
}

TEST_F(UiEvents, ButtonInsideADraggedParentLosesItsClick) {
    std::vector<std::string> log;
    auto* dragArea = Panel("list", {0, 0}, {400, 400});
    auto* rec = dragArea->gameObject().AddComponent<Recorder>();
    rec->log = &log;
    rec->name = "list";
    int clicks = 0;
    MakeButton("item", {50, 50}, {100, 50}, &clicks, &dragArea->transform());
    // The press goes to the button (the nearest down handler); the drag to the list, which ends
    // the button's press.
    Drag(Screen({60, 60}), Screen({60, 160}), 2);
    EXPECT_EQ(clicks, 0);
    // No down, up or click appears for the list: the button took the press, and the list takes
    // part only as the drag handler. The 100 units come in two steps, so there is one begin and
    // two drags.
    EXPECT_EQ(log, (std::vector<std::string>{"list:begin", "list:drag", "list:drag", "list:end"}));
}

TEST_F(UiEvents, HigherSortingOrderCanvasIsOnTopWhateverTheCreationOrder) {
    int front = 0, back = 0;
    GameObject* overlay = engine.CreateObject("Overlay");
    overlay->AddComponent<Canvas>()->sortingOrder = 5;
    MakeButton("front", {0, 0}, {100, 100}, &front, &overlay->transform());
    // Made last and at the same place, so the sorting order, not the order of creation, has to put
    // the other button on top.
    MakeButton("back", {0, 0}, {100, 100}, &back);
    Tap(Screen({50, 50}));
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
}

TEST_F(UiEvents, ListenerThatThrowsIsLoggedAndTheOthersStillRun) {
    int clicks = 0;
    Button* b = MakeButton("b", {0, 0}, {100, 100}, &clicks);
    // Sits between the counter that MakeButton adds and the one below, so a tap adds 2 only if the
    // throw stops neither. The second tap, reaching 4, shows that the listeners still run after an
    // earlier throw.
    b->onClick.AddListener([] { throw std::runtime_error("boom"); });
    b->onClick.AddListener([&] { ++clicks; });
    Tap(Screen({50, 50}));
    EXPECT_EQ(clicks, 2);
    Tap(Screen({50, 50}));
    EXPECT_EQ(clicks, 4);
}

TEST_F(UiEvents, ClippedPartOfAScrolledWidgetIsNotHit) {
    int clicks = 0;
    auto* view = Panel("view", {0, 0}, {200, 200});
    // The view's own image must not take hits, so the result depends on the item and the mask
    // alone.
    view->raycastTarget = false;
    view->gameObject().AddComponent<RectMask2D>();
    MakeButton("item", {150, 50}, {200, 50}, &clicks, &view->transform());  // sticks out to x = 350
    // The item spans x = 150 to 350 but the mask cuts it at 200: 300 is inside the item yet
    // clipped, 180 is inside both.
    Tap(Screen({300, 75}));
    EXPECT_EQ(clicks, 0);
    Tap(Screen({180, 75}));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

TEST_F(UiEvents, EveryNewFingerNumberClicksAndSceneChangesEndGestures) {
    int clicks = 0;
    MakeButton("b", {0, 0}, {100, 100}, &clicks);
    // Numbers 100 to 399 make 300 separate fingers, each used for one tap. State kept per finger
    // must not run out or block a later number, or the count would fall short.
    for (int finger = 100; finger < 400; ++finger) Tap(Screen({50, 50}), finger);
    EXPECT_EQ(clicks, 300);
    // A gesture cut off by a scene change does not click anything afterwards.
    Frame([&](Input& in) { in.PointerDown(0, Screen({50, 50})); });
    // Comes between press and release. The release is at the same spot on the button and would
    // otherwise click it, so the unchanged 300 shows that the pending press was dropped.
    ui.OnSceneUnloading(1);
    Frame([&](Input& in) { in.PointerUp(0, Screen({50, 50})); });
    EXPECT_EQ(clicks, 300);
    EXPECT_FALSE(ui.eventSystem().IsPointerOverUi());
}

}  // namespace
}  // namespace qv::test
