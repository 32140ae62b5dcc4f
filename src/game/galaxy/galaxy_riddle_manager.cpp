/*
 * Turns some of a galaxy's stars into riddles, links them into a network and pays the reward once
 * they are all solved. GenRiddle runs the set-up in order: chosen stars, riddles on them, auras,
 * links, highways; each step reads what the one before left in the member lists. Two repeating
 * tasks then watch the bird's distance and show the links. Outside galaxy mode only the stars are
 * chosen and given auras. OnDisable empties the lists and stops the tasks, so that the object can
 * be used again.
 */
#include "game/galaxy/galaxy_riddle_manager.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/engine.hpp"
#include "game/flight/move_state_context.hpp"
#include "game/flight/sprite_act_manager.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/constant.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/galaxy/galaxy_message.hpp"
#include "game/galaxy/riddle_holder.hpp"
#include "game/galaxy/star_comp.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/progress/record_manager.hpp"

namespace qv {

namespace {

constexpr int kCandidateDepth = 3;
constexpr int kStarsPerRiddle = 5;
constexpr int kPickTries = 10;
constexpr float kRiddleZ = 8;
constexpr double kNearFirst = 1, kNearPeriod = 2;
constexpr double kShowPeriodExtra = 15;

bool InGalaxy() {
    const GameManager* game = GameManager::instance();
    return game && game->IsGalaxy();
}

float PlaneDistance(const glm::vec3& a, const glm::vec3& b) { return glm::distance(glm::vec2(a), glm::vec2(b)); }

// The first of a random order by uniform keys (host source) is a uniform pick.
RiddleHolder* AnyOf(const std::vector<RiddleHolder*>& riddles) {
    // The list must not be empty, and the index stays inside it because Range leaves out its upper
    // end; both callers pass a non-empty list.
    return riddles[size_t(RndUtil::Range(0, int(riddles.size())))];
}

}  // namespace

StarCompHolder* GalaxyRiddleManager::GetStarCompHolder() const { return GetComponent<StarCompHolder>(); }

int GalaxyRiddleManager::maxNbCnt() const {
    const StarCompHolder* holder = GetStarCompHolder();
    // Gives 1 to 3 links, fixed by the galaxy's uniq: 7 gives 7 % 3 + 1 = 2. The unsigned cast
    // matters for negative values, whose signed remainder could bring the result down to 0 or
    // below.
    return int(uint32_t(holder ? holder->uniq : 0) % 3u) + 1;
}

// Riddles that no longer exist are left out, so callers need no null checks; the raw pointers are
// meant for immediate use, not for keeping.
std::vector<RiddleHolder*> GalaxyRiddleManager::Riddles() const {
    std::vector<RiddleHolder*> out;
    for (const Ref<RiddleHolder>& r : _riddleHolders) {
        if (RiddleHolder* riddle = r.Get()) out.push_back(riddle);
    }
    return out;
}

void GalaxyRiddleManager::Awake() {
    // Built ahead in every mode's sky: the lists keep their room as the pool reuses the galaxy.
    candidates_.reserve(StarCompHolder::starsReserved);
    _riddleHolders.reserve(maxRiddleCnt);
    posStar.reserve(maxRiddleCnt);
    auroDic.reserve(maxRiddleCnt);
    // Under the galaxy: its first star, and an aura and a riddle for each riddle star.
    transform().ReserveChildren(transform().childCount() + 1 + 2 * size_t(maxRiddleCnt));
}

void GalaxyRiddleManager::GenRiddle(const MathUtilObj& source) {
    mathUtil = source;
    // The lists may still hold an earlier set-up, and FindRiddlePos measures new picks against
    // posStar, so both are emptied before anything is chosen.
    _riddleHolders.clear();
    posStar.clear();
    if (!InGalaxy()) {
        // Other modes only mark the stars that would carry riddles.
        FindRiddlePos();
        DirectAura();
        return;
    }
    checkNear_.Stop();
    checkNear_ = AsyncUtil::ScheduleDo(kNearFirst, kNearPeriod, [self = Ref<GalaxyRiddleManager>(this)] {
        if (GalaxyRiddleManager* m = self.Get()) m->CheckNear();
    });
    FindRiddlePos();
    GenRiddles();
    DirectAura();
    topologyA();
    AfterTopology();
    galaxy_map_cori_.Stop();
    // The first showing is immediate. The period is the showing time plus 15 s, which leaves a 15
    // s pause between showings.
    galaxy_map_cori_ = AsyncUtil::ScheduleDo(0, relationDuraTime + kShowPeriodExtra, [self = Ref<GalaxyRiddleManager>(this)] {
        if (GalaxyRiddleManager* m = self.Get()) m->OnlyShowRelation();
    });
}

// The result is kept twice: in GameManager for the rest of the game, and in the member so that
// OnDisable knows whether this galaxy raised the flag.
void GalaxyRiddleManager::CheckNear() {
    const glm::vec3 bird = GameUtil::GetPlayerPos();
    nearRiddle = false;
    for (RiddleHolder* r : Riddles()) {
        if (glm::distance(r->transform().position(), bird) < 2.0f * float(Constant::ViewRadius)) nearRiddle = true;
    }
    GameManager::nearRiddle = nearRiddle;
}

// Draws come from the mathUtil handed to GenRiddle, not from the general random source. Without
// it, or without a star holder, posStar stays empty and the later steps find nothing to do.
void GalaxyRiddleManager::FindRiddlePos() {
    const StarCompHolder* holder = GetStarCompHolder();
    if (!holder || !mathUtil) return;
    std::vector<StarComp*>& candidates = candidates_;
    candidates.clear();
    for (const auto& [s, ball] : holder->stars) {
        if (StarComp* star = s.Get(); star && star->depth <= kCandidateDepth) candidates.push_back(star);
    }
    const int count = int(candidates.size());
    // One riddle for every five candidates, at least one and at most maxRiddleCnt: 12 candidates
    // ask for 2, and 3 candidates still ask for 1. With no candidates the loop below does not run,
    // so Range is never given an empty span.
    const int n = std::max(1, std::min(count / kStarsPerRiddle, maxRiddleCnt));
    for (int k = 0; k < n && count > 0; ++k) {
        // A star too near the chosen ones is skipped, so a galaxy may get fewer riddles.
        for (int attempt = 0; attempt < kPickTries; ++attempt) {
            StarComp* pick = candidates[size_t(mathUtil->Range(0, count))];
            const glm::vec3 at = pick->transform().position();
            // The first pick always passes, as there is nothing to compare it with. A chosen star
            // that has since gone fails the test, because its distance cannot be checked.
            const bool farEnough = std::all_of(posStar.begin(), posStar.end(), [&](const Ref<StarComp>& chosen) {
                const StarComp* c = chosen.Get();
                return c && glm::distance(c->transform().position(), at) >= float(Constant::NearRiddleDis);
            });
            if (farEnough) {
                posStar.emplace_back(pick);
                break;
            }
        }
    }
}

// Riddles take x and y from their star but share one fixed depth. The index grows only for stars
// that still exist, so it has no gaps. mathUtil needs no check here: without it FindRiddlePos
// chose no star and the loop is empty.
void GalaxyRiddleManager::GenRiddles() {
    int i = 0;
    for (const Ref<StarComp>& s : posStar) {
        StarComp* star = s.Get();
        if (!star) continue;
        const glm::vec3 at = star->transform().position();
        GameObject* obj = GenUtil::GenRiddle(&transform(), {at.x, at.y, kRiddleZ});
        auto* riddle = obj->GetComponent<RiddleHolder>();
        riddle->SetStar(star);
        riddle->SetGalaxyRiddleManager(this);
        riddle->Init(*mathUtil, i++);
        _riddleHolders.emplace_back(riddle);
    }
}

// Keeps each star paired with its aura, which is what GetAuroByStarComp searches.
void GalaxyRiddleManager::DirectAura() {
    auroDic.clear();
    for (const Ref<StarComp>& s : posStar) {
        if (StarComp* star = s.Get()) auroDic.emplace_back(star, GenUtil::GenShineAuro(&transform(), star->gameObject())->ref());
    }
}

// Links each riddle to its nearest others, up to maxNbCnt of them, after dropping the old links.
// The repairs follow in this order because nearest links alone can leave separate clusters: two
// distant pairs with one link each would only join within the pair.
void GalaxyRiddleManager::topologyA() {
    const std::vector<RiddleHolder*> riddles = Riddles();
    for (RiddleHolder* r : riddles) r->ClearNbRelation();
    if (riddles.size() < 2) return;
    const size_t links = size_t(maxNbCnt());
    for (RiddleHolder* r : riddles) {
        std::vector<RiddleHolder*> others;
        for (RiddleHolder* o : riddles) {
            if (o != r) others.push_back(o);
        }
        const glm::vec3 at = r->transform().position();
        // The sort is stable, so riddles at equal distance keep their list order and the same
        // positions give the same links.
        std::stable_sort(others.begin(), others.end(), [&](RiddleHolder* a, RiddleHolder* b) {
            return glm::distance(a->transform().position(), at) < glm::distance(b->transform().position(), at);
        });
        for (size_t k = 0; k < links && k < others.size(); ++k) r->AddNeighber(others[k], true);
    }
    UgleRepair();
    IsolationRepair();
}

// Uses the same limit as the linking above; the links that join separate groups are added only
// after this pass.
void GalaxyRiddleManager::UgleRepair() {
    for (RiddleHolder* r : Riddles()) r->CheckNb(maxNbCnt());
}

// Each riddle offers its group number to its neighbours through Claim, and the riddles are then
// collected by the number they end up with. Although const for the manager, the call works on the
// riddles themselves. The ordered map returns the groups by ascending number.
std::vector<std::vector<RiddleHolder*>> GalaxyRiddleManager::Groups() const {
    const std::vector<RiddleHolder*> riddles = Riddles();
    for (RiddleHolder* r : riddles) {
        for (const Ref<RiddleHolder>& nb : r->nbs) {
            if (RiddleHolder* n = nb.Get()) n->Claim(r->groupIdx);
        }
    }
    std::map<int, std::vector<RiddleHolder*>> byGroup;
    for (RiddleHolder* r : riddles) byGroup[r->groupIdx].push_back(r);
    std::vector<std::vector<RiddleHolder*>> groups;
    for (auto& [id, members] : byGroup) groups.push_back(std::move(members));
    return groups;
}

// Each round links the closest pair of riddles from two different groups and then groups afresh,
// until one group is left: three groups that merge one at a time take two rounds. The loop relies
// on a new link making Groups return fewer groups; a change to AddNeighber or Claim that breaks
// this would keep it running forever.
void GalaxyRiddleManager::IsolationRepair() {
    for (;;) {
        const auto groups = Groups();
        if (groups.size() < 2) return;
        RiddleHolder* bestA = nullptr;
        RiddleHolder* bestB = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (size_t g = 0; g < groups.size(); ++g) {
            for (size_t h = g + 1; h < groups.size(); ++h) {
                for (RiddleHolder* a : groups[g]) {
                    for (RiddleHolder* b : groups[h]) {
                        const float d = PlaneDistance(a->transform().position(), b->transform().position());
                        // The strict comparison keeps the first pair found when distances are
                        // equal. There is always a pair, since at least two groups exist and none
                        // is empty.
                        if (d < best) best = d, bestA = a, bestB = b;
                    }
                }
            }
        }
        bestA->AddNeighber(bestB, true);
    }
}

void GalaxyRiddleManager::AfterTopology() {
    // The same highwaySet is handed to every riddle of the galaxy and is emptied only in
    // OnDisable.
    for (RiddleHolder* r : Riddles()) r->Highway(highwaySet);
}

void GalaxyRiddleManager::OnlyShowRelation() {
    // The links stand as topologyA left them: the riddles never move, so rebuilding them would
    // give the same links again.
    for (RiddleHolder* r : Riddles()) r->ShowNbRelation(float(relationDuraTime), false, false);
}

// Stops at the first riddle that is not complete, so those after it are not asked in this call.
// With no live riddles the answer is true.
bool GalaxyRiddleManager::CheckAllComplete() {
    for (RiddleHolder* r : Riddles()) {
        if (!r->CheckCompleteAndChangeState()) return false;
    }
    return true;
}

void GalaxyRiddleManager::CompleteAndDo() {
    // Nothing below happens until the last riddle is done, so this can be called after each single
    // one.
    if (!CheckAllComplete()) return;
    StarCompHolder* holder = GetStarCompHolder();
    if (!holder) return;
    ShowEffect();
    // One gem for each star, held at maxGems.
    const int gems = std::min(int(holder->stars.size()), maxGems);
    CurrentPlayRecordManager::Instance().AddCoinGalaxy(holder->galaxyName, gems);
    if (auto* records = gameObject().engine().FindObjectOfType<RecordManager>(true)) {
        records->CatchConstellation(holder->galaxyName);
    }
    QueueGalaxyMessage(GalaxyMessage::Solved, holder->galaxyName);
    ElfGather();
}

void GalaxyRiddleManager::ShowEffect() {
    StarCompHolder* holder = GetStarCompHolder();
    if (!holder) return;
    holder->shineWeight = 50;
    // An earlier fade still running would go on writing shineWeight over the new one.
    showEffect_.Stop();
    showEffect_ = gameObject().engine().scheduler().Start(
        [](Ref<StarCompHolder> h) -> Routine {
            // The sparkle rate settles back over 20 s.
            static constexpr std::pair<double, float> steps[] = {{10.0, 20.0f}, {5.0, 5.0f}, {5.0, 1.0f}};
            for (auto [wait, weight] : steps) {
                co_await WaitSeconds(wait);
                if (StarCompHolder* live = h.Get()) live->shineWeight = weight;
            }
        }(holder),
        gameObject().ref(), true);
    if (StarComp* root = holder->starComp.Get()) root->RotateRandom();
}

void GalaxyRiddleManager::ElfGather() {
    const int count = RndUtil::Range(10, 20);
    // The white spirits' own behaviour (their away time) belongs to their controller.
    if (!gameObject().engine().resources().Has(PrefabPath::whiteElf)) return;
    for (int i = 0; i < count; ++i) {
        // The task captures nothing, so it does not depend on this manager still existing; it
        // looks up the holder and the bird's position when it runs.
        AsyncUtil::Asyn([] {
            const glm::vec2 off = RndUtil::RndOnCircle(250);
            GameObject* holder = GameUtil::GetHolder();
            ObjectPool::Instance().GetObj(holder ? &holder->transform() : nullptr,
                                          GameUtil::GetPlayerPos() + glm::vec3(off, 0), PrefabPath::whiteElf);
        });
    }
}

// Prefers an unfinished riddle at least ViewRadius away from the bird. When all are complete, or
// the unfinished ones are all nearer than that, any riddle may be returned, even a complete one;
// null means the galaxy has none.
RiddleHolder* GalaxyRiddleManager::RndUncompleteRiddle() {
    const std::vector<RiddleHolder*> riddles = Riddles();
    if (riddles.empty()) return nullptr;
    if (!CheckAllComplete()) {
        const glm::vec3 bird = GameUtil::GetPlayerPos();
        std::vector<RiddleHolder*> far;
        for (RiddleHolder* r : riddles) {
            if (!r->complete && glm::distance(r->transform().position(), bird) >= float(Constant::ViewRadius)) {
                far.push_back(r);
            }
        }
        if (!far.empty()) return AnyOf(far);
    }
    return AnyOf(riddles);
}

// Returns false, with the bird left where it is, outside galaxy mode or when there is no riddle to
// go to.
bool GalaxyRiddleManager::ToRndRiddleInner() {
    if (!InGalaxy()) return false;
    RiddleHolder* target = RndUncompleteRiddle();
    if (!target) return false;
    MoveStateContext::TransportTo(target->transform().position(), GameUtil::GetPlayerPos());
    GameObject* bird = GameUtil::GetPlayer();
    // The bird's movement is stopped after the transport, where a SpriteActManager is found on it;
    // the result is true either way.
    if (auto* act = bird ? bird->GetComponentInChildren<SpriteActManager>() : nullptr) act->StopMove();
    return true;
}

// Gives null for a star that carries no aura, and also when its aura no longer exists.
GameObject* GalaxyRiddleManager::GetAuroByStarComp(const StarComp* star) const {
    for (const auto& [s, aura] : auroDic) {
        if (s.Get() == star) return aura.Get();
    }
    return nullptr;
}

void GalaxyRiddleManager::OnDisable() {
    _riddleHolders.clear();
    posStar.clear();
    candidates_.clear();
    checkNear_.Stop();
    galaxy_map_cori_.Stop();
    showEffect_.Stop();
    highwaySet.clear();
    auroDic.clear();
    // The shared flag is lowered only if this galaxy's last check raised it; the member is reset
    // afterwards because this test still needs it.
    if (nearRiddle) GameManager::nearRiddle = false;
    nearRiddle = false;
}

}  // namespace qv
