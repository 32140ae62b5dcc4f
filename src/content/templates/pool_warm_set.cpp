#include "content/templates/pool_warm_set.hpp"

#include <array>

namespace qv {

namespace {
// The highest of three runs of `quelvar_soak --warm-set` (60 minutes each: seed 7, seed 11, seed 7
// held at level 10000), and of one of Flow (`--mode flow`, 10 minutes, seed 7), plus a quarter;
// the comment is that high water. The pylons, their waves and the white spirits come from two
// 10-minute runs (seed 7, and seed 7 at level 10000). The lines marked galaxy are the largest
// galaxy of `bench_galaxy_bench`'s 1000 names (one galaxy is built at a time; Journey keeps the
// holders of two segments). The companions' chains and displays, pops, fog circles and meteors,
// and the raised comp1, BrokenPylon, Ghost3 and CollectWave4Gem lines, come from three
// 10-minute runs of the pilot that lives longer (seeds 7, 11 and 302). Companions: three of each
// kind freed in Journey, enough for a cage's flock of up to seven of random kinds.
constexpr auto kWarmSet = std::to_array<PoolWarmCount>({
    {"Prefabs/Gameplay/01.Sprites/Enemy/Ghost0", 144},  // 115
    {"Prefabs/Gameplay/01.Sprites/Enemy/Ghost1", 59},  // 47
    {"Prefabs/Gameplay/01.Sprites/Enemy/Ghost10", 10},  // 8
    {"Prefabs/Gameplay/01.Sprites/Enemy/Ghost2", 33},  // 26, the journey bench at seed 7
    {"Prefabs/Gameplay/01.Sprites/Enemy/Ghost3", 28},  // 22
    {"Prefabs/Gameplay/01.Sprites/Enemy/Ghost4", 15},  // 12
    {"Prefabs/Gameplay/01.Sprites/Enemy/Ghost5", 9},  // 7
    {"Prefabs/Gameplay/01.Sprites/Enemy/Ghost6", 12},  // 9
    {"Prefabs/Gameplay/01.Sprites/Enemy/Ghost7", 10},  // 8
    {"Prefabs/Gameplay/01.Sprites/Enemy/Ghost8", 8},  // 6
    {"Prefabs/Gameplay/01.Sprites/Enemy/Ghost9", 7},  // 5
    {"Prefabs/Gameplay/01.Sprites/Bird/SmallBird1", 3},
    {"Prefabs/Gameplay/01.Sprites/Bird/SmallBird2", 3},
    {"Prefabs/Gameplay/01.Sprites/Bird/SmallBird3", 3},
    {"Prefabs/Gameplay/01.Sprites/Bird/SmallBird4", 3},
    {"Prefabs/Gameplay/01.Sprites/Bird/SmallBird5", 3},
    {"Prefabs/Gameplay/01.Sprites/GuardElf", 17},  // 13
    {"Prefabs/Gameplay/01.Sprites/Neutral/FogCircle", 3},  // 2
    {"Prefabs/Gameplay/01.Sprites/Neutral/Boost", 118},  // 94
    {"Prefabs/Gameplay/01.Sprites/Neutral/Cage", 14},  // 11
    {"Prefabs/Gameplay/01.Sprites/Neutral/FlowTail", 77},  // 61
    {"Prefabs/Gameplay/01.Sprites/Neutral/FlowTailBoost", 54},  // 43
    {"Prefabs/Gameplay/01.Sprites/WhiteElf", 22},  // 18
    {"Prefabs/Gameplay/01.Sprites/Neutral/Pop", 3},  // 2
    {"Prefabs/Gameplay/02.Ambient/Ambient/Meteor", 3},  // 2
    {"Prefabs/Gameplay/02.Ambient/Ambient/NormalAmbient", 35},  // 28
    {"Prefabs/Gameplay/02.Ambient/Ambient/SpawnCubeGenAm", 27},  // 21
    {"Prefabs/Gameplay/02.Ambient/Ambient/SpawnCubeGenAm4Zen", 20},  // 16
    {"Prefabs/Gameplay/02.Ambient/Ambient/ZenAmbCube", 24},  // 19, the Flow bench at seed 7
    {"Prefabs/Gameplay/02.Ambient/Clouds/OneCloud", 107},  // 85
    {"Prefabs/Gameplay/02.Ambient/Clouds/OneLightCloud", 33},  // 26
    {"Prefabs/Gameplay/02.Ambient/Comp/CompElement/CoinHolder", 303},  // 242
    {"Prefabs/Gameplay/02.Ambient/Comp/CompElement/Comp0", 109},  // 87
    {"Prefabs/Gameplay/02.Ambient/Comp/CompElement/Comp5", 100},  // 80
    {"Prefabs/Gameplay/02.Ambient/Comp/CompElement/CompCoin", 18},  // 14
    {"Prefabs/Gameplay/02.Ambient/Comp/CompElement/comp1", 13},  // 10
    {"Prefabs/Gameplay/02.Ambient/Comp/CompElement/comp2", 12},  // 9
    {"Prefabs/Gameplay/02.Ambient/Comp/CompElement/comp3", 10},  // 8
    {"Prefabs/Gameplay/02.Ambient/Comp/CompElement/comp4", 10},  // 8
    {"Prefabs/Gameplay/02.Ambient/Comp/CompElement/comp5", 9},  // 7
    {"Prefabs/Gameplay/02.Ambient/Comp/CompElement/comp6", 10},  // 8
    {"Prefabs/Gameplay/02.Ambient/Comp/CompElement/comp7", 12},  // 9
    {"Prefabs/Gameplay/02.Ambient/Comp/CompElement/comp8", 12},  // 9
    {"Prefabs/Gameplay/02.Ambient/Obstacle/Swamp", 5},  // 4
    {"Prefabs/Gameplay/03.Items/BrokenPylon", 15},  // 12
    {"Prefabs/Gameplay/02.Ambient/Riddle/GalaxyRelationLine", 28},  // galaxy (Galaxy mode, seed 7)
    {"Prefabs/Gameplay/02.Ambient/Riddle/RiddleCubeHolder", 170},  // galaxy
    {"Prefabs/Gameplay/02.Ambient/Riddle/RiddleHolder", 19},  // galaxy
    {"Prefabs/Gameplay/02.Ambient/Sky/Highway", 50},  // galaxy
    {"Prefabs/Gameplay/02.Ambient/Sky/Shine", 15},  // 12, the galaxies' sparkles (Flow)
    {"Prefabs/Gameplay/02.Ambient/Sky/ShineAura", 19},  // galaxy
    {"Prefabs/Gameplay/02.Ambient/Zen/FlowPos", 34},  // 27
    {"Prefabs/Gameplay/02.Ambient/Zen/FlowPosExactTargetZone", 12},  // 9
    {"Prefabs/Gameplay/03.Items/Coin", 319},  // 255
    {"Prefabs/Gameplay/03.Items/CollectWave", 3},  // 2
    {"Prefabs/Gameplay/03.Items/CollectWave4BigBird", 2},  // 1
    {"Prefabs/Gameplay/03.Items/CollectWave4Gem", 19},  // 15
    {"Prefabs/Gameplay/03.Items/Pylon", 18},  // 14
    {"Prefabs/Gameplay/03.Items/PylonApart", 3},  // 2
    {"Prefabs/Gameplay/03.Items/PylonShape/Cube0", 2},  // 2
    {"Prefabs/Gameplay/03.Items/PylonWave", 48},  // 38
    {"Prefabs/Gameplay/03.Items/PylonWaveSmall", 30},  // 24
    {"Prefabs/Gameplay/03.Items/PylonWaveSound", 13},  // 10
    {"Prefabs/Gameplay/03.Items/PylonBall", 242},  // galaxy
    {"Prefabs/Gameplay/03.Items/PylonComp/PylonComp", 242},  // galaxy
    {"Prefabs/Gameplay/03.Items/PylonComp/PylonCompHolder", 2},  // galaxy
    {"Prefabs/Gameplay/03.Items/Util/ShiftHolder", 241},  // galaxy
    {"Prefabs/Gameplay/03.Items/WaveRedElf", 10},  // 8
    {"Prefabs/Gameplay/04.Material/UI/HeatScoreTextUI", 15},  // 12
    {"Prefabs/Gameplay/05.Effect/Broken", 2},  // 1
    {"Prefabs/Gameplay/05.Effect/DamageFog", 7},  // 6
    {"Prefabs/Gameplay/05.Effect/DeathBurst", 2},  // 2: a round's burst can still be out as the next round ends
    {"Prefabs/Gameplay/05.Effect/ExplosionBoost", 4},  // 3
    {"Prefabs/Gameplay/05.Effect/GhostAlertEffect", 17},  // 13
    {"Prefabs/Gameplay/05.Effect/GhostExplosion", 10},  // 8
    {"Prefabs/Gameplay/08.SceneView/CloudFarThick", 25},  // 20
    {"Prefabs/Gameplay/08.SceneView/CloudNearThin", 25},  // 20
    {"Prefabs/Gameplay/08.SceneView/FlowTail", 20},  // 16
    {"Prefabs/Gameplay/09.Component/FollowChain", 45},  // three for each companion warmed
    {"Prefabs/Gameplay/09.Component/ImageRing", 5},  // 4
    {"Prefabs/Gameplay/09.Component/UI/BigBirdDisplay", 3},  // 2
    {"Prefabs/Gameplay/09.Component/UI/SmallBirdDisplay", 3},  // 2
    {"Prefabs/Gameplay/12.Sound/DropSound", 10},  // 8
});
}  // namespace

std::span<const PoolWarmCount> PoolWarmSet() { return kWarmSet; }

}  // namespace qv
