/*
 * Gives compile-time names to resource paths, so callers share one spelling of each. The strings
 * are lookup keys: the pool warm-up asks the resources for a path, and a pooled object carries its
 * pool's path as its name, by which recycling finds the pool again. A misspelt path therefore
 * still compiles, and the warm-up skips a path the resources lack without a message. The views
 * point at string literals, so they stay valid for the whole run and cost no allocation.
 */
#pragma once
#include <string_view>

namespace qv {

// Resource paths of the templates the code names directly. Every path is
// "Prefabs/Gameplay/" + group folder + "/" + name; the spawn tables keep their own lists.
struct PrefabPath {
    // Ends in a slash, so a group folder can follow directly. The constants below spell the prefix
    // out in full, so changing root alone moves none of them.
    static constexpr std::string_view root = "Prefabs/Gameplay/";

    // 01.Sprites
    static constexpr std::string_view smallBird0 = "Prefabs/Gameplay/01.Sprites/Bird/SmallBird0";
    // The numbered birds differ only in the last digit, 0 to 5, and each is a separate key.
    static constexpr std::string_view smallBird1 = "Prefabs/Gameplay/01.Sprites/Bird/SmallBird1";
    static constexpr std::string_view smallBird2 = "Prefabs/Gameplay/01.Sprites/Bird/SmallBird2";
    static constexpr std::string_view smallBird3 = "Prefabs/Gameplay/01.Sprites/Bird/SmallBird3";
    static constexpr std::string_view smallBird4 = "Prefabs/Gameplay/01.Sprites/Bird/SmallBird4";
    static constexpr std::string_view smallBird5 = "Prefabs/Gameplay/01.Sprites/Bird/SmallBird5";
    // The numbers run from 0 to 11 without padding, so the path of ghost1 is also the beginning of
    // ghost10 and ghost11. Compare whole paths, since a prefix test for ghost1 would match all
    // three.
    static constexpr std::string_view ghost0 = "Prefabs/Gameplay/01.Sprites/Enemy/Ghost0";
    static constexpr std::string_view ghost1 = "Prefabs/Gameplay/01.Sprites/Enemy/Ghost1";
    static constexpr std::string_view ghost2 = "Prefabs/Gameplay/01.Sprites/Enemy/Ghost2";
    static constexpr std::string_view ghost3 = "Prefabs/Gameplay/01.Sprites/Enemy/Ghost3";
    static constexpr std::string_view ghost4 = "Prefabs/Gameplay/01.Sprites/Enemy/Ghost4";
    static constexpr std::string_view ghost5 = "Prefabs/Gameplay/01.Sprites/Enemy/Ghost5";
    static constexpr std::string_view ghost6 = "Prefabs/Gameplay/01.Sprites/Enemy/Ghost6";
    static constexpr std::string_view ghost7 = "Prefabs/Gameplay/01.Sprites/Enemy/Ghost7";
    static constexpr std::string_view ghost8 = "Prefabs/Gameplay/01.Sprites/Enemy/Ghost8";
    static constexpr std::string_view ghost9 = "Prefabs/Gameplay/01.Sprites/Enemy/Ghost9";
    static constexpr std::string_view ghost10 = "Prefabs/Gameplay/01.Sprites/Enemy/Ghost10";
    static constexpr std::string_view ghost11 = "Prefabs/Gameplay/01.Sprites/Enemy/Ghost11";
    // The elf paths sit directly in 01.Sprites, with no subfolder such as Bird, Enemy or Neutral
    // between.
    static constexpr std::string_view guardElf = "Prefabs/Gameplay/01.Sprites/GuardElf";
    static constexpr std::string_view whiteElf = "Prefabs/Gameplay/01.Sprites/WhiteElf";
    // Begins with the whole whiteElf path but is a key of its own, so an exact comparison keeps
    // the two apart.
    static constexpr std::string_view whiteElf4Pylon = "Prefabs/Gameplay/01.Sprites/WhiteElf4Pylon";
    static constexpr std::string_view boost = "Prefabs/Gameplay/01.Sprites/Neutral/Boost";
    static constexpr std::string_view cage = "Prefabs/Gameplay/01.Sprites/Neutral/Cage";
    // The spelling "Enegy" is part of the key. Changing it here without renaming the resource
    // would break the lookup.
    static constexpr std::string_view enegyPart = "Prefabs/Gameplay/01.Sprites/Neutral/EnegyPart";
    static constexpr std::string_view flowTail = "Prefabs/Gameplay/01.Sprites/Neutral/FlowTail";
    // Another key that extends its neighbour: flowTail is a prefix of this one.
    static constexpr std::string_view flowTailBoost = "Prefabs/Gameplay/01.Sprites/Neutral/FlowTailBoost";
    static constexpr std::string_view fogCircle = "Prefabs/Gameplay/01.Sprites/Neutral/FogCircle";
    static constexpr std::string_view riddleWind = "Prefabs/Gameplay/01.Sprites/Neutral/RiddleWind";

    // 02.Ambient
    static constexpr std::string_view meteor = "Prefabs/Gameplay/02.Ambient/Ambient/Meteor";
    // The next three share the stem SpawnCubeGenAm and differ in the suffix: none, 4Zen or Empty.
    // Dropping a suffix gives another valid key here rather than an error.
    static constexpr std::string_view spawnCubeGenAm = "Prefabs/Gameplay/02.Ambient/Ambient/SpawnCubeGenAm";
    static constexpr std::string_view spawnCubeGenAm4Zen = "Prefabs/Gameplay/02.Ambient/Ambient/SpawnCubeGenAm4Zen";
    static constexpr std::string_view spawnCubeGenAmEmpty = "Prefabs/Gameplay/02.Ambient/Ambient/SpawnCubeGenAmEmpty";
    // The story number is in the middle of the name, so a path for a given story can't be made by
    // adding a digit at the end.
    static constexpr std::string_view story0RoadCube = "Prefabs/Gameplay/02.Ambient/Ambient/Story0RoadCube";
    static constexpr std::string_view story1RoadCube = "Prefabs/Gameplay/02.Ambient/Ambient/Story1RoadCube";
    static constexpr std::string_view story2RoadCube = "Prefabs/Gameplay/02.Ambient/Ambient/Story2RoadCube";
    static constexpr std::string_view zenAmbCube = "Prefabs/Gameplay/02.Ambient/Ambient/ZenAmbCube";
    // A folder prefix, not a template path. The trailing slash lets a bare element name be
    // appended: this plus "Comp0" gives exactly the value of comp0.
    static constexpr std::string_view compElementFolder = "Prefabs/Gameplay/02.Ambient/Comp/CompElement/";
    // From here to compCoin the paths repeat compElementFolder in full. If the folder moves,
    // change them together with it, or built paths and named ones will disagree.
    static constexpr std::string_view coinHolder = "Prefabs/Gameplay/02.Ambient/Comp/CompElement/CoinHolder";
    static constexpr std::string_view comp0 = "Prefabs/Gameplay/02.Ambient/Comp/CompElement/Comp0";
    // Only the numbers 0 and 5 have constants of their own; the gap between them is not a range to
    // iterate over.
    static constexpr std::string_view comp5 = "Prefabs/Gameplay/02.Ambient/Comp/CompElement/Comp5";
    // Distinct from coin below, which is in 03.Items; the two paths share only the root.
    static constexpr std::string_view compCoin = "Prefabs/Gameplay/02.Ambient/Comp/CompElement/CompCoin";
    static constexpr std::string_view swamp = "Prefabs/Gameplay/02.Ambient/Obstacle/Swamp";
    // The Riddle subfolder holds this path and the four after it, ending with sparkLineHolder.
    static constexpr std::string_view galaxyRelationLine = "Prefabs/Gameplay/02.Ambient/Riddle/GalaxyRelationLine";
    static constexpr std::string_view relationLineHolder = "Prefabs/Gameplay/02.Ambient/Riddle/RelationLineHolder";
    static constexpr std::string_view riddleCubeHolder = "Prefabs/Gameplay/02.Ambient/Riddle/RiddleCubeHolder";
    static constexpr std::string_view riddleHolder = "Prefabs/Gameplay/02.Ambient/Riddle/RiddleHolder";
    static constexpr std::string_view sparkLineHolder = "Prefabs/Gameplay/02.Ambient/Riddle/SparkLineHolder";
    static constexpr std::string_view highway = "Prefabs/Gameplay/02.Ambient/Sky/Highway";
    static constexpr std::string_view shine = "Prefabs/Gameplay/02.Ambient/Sky/Shine";
    static constexpr std::string_view shineAura = "Prefabs/Gameplay/02.Ambient/Sky/ShineAura";
    static constexpr std::string_view flowPos = "Prefabs/Gameplay/02.Ambient/Zen/FlowPos";
    // Extends the flowPos path, so a prefix test for flowPos would match this one too.
    static constexpr std::string_view flowPosExactTargetZone = "Prefabs/Gameplay/02.Ambient/Zen/FlowPosExactTargetZone";

    // 03.Items
    static constexpr std::string_view coin = "Prefabs/Gameplay/03.Items/Coin";
    // The plain wave; the five constants after it add a suffix beginning with 4 to this same path.
    // Each is its own key, so instances of one variant are not found under another's path.
    static constexpr std::string_view collectWave = "Prefabs/Gameplay/03.Items/CollectWave";
    static constexpr std::string_view collectWave4BigBird = "Prefabs/Gameplay/03.Items/CollectWave4BigBird";
    static constexpr std::string_view collectWave4Bird5 = "Prefabs/Gameplay/03.Items/CollectWave4Bird5";
    static constexpr std::string_view collectWave4Gem = "Prefabs/Gameplay/03.Items/CollectWave4Gem";
    // Uses the spelling "Enegy", as enegyPart does; the string has to agree with the resource name
    // letter for letter.
    static constexpr std::string_view collectWave4NoEnegy = "Prefabs/Gameplay/03.Items/CollectWave4NoEnegy";
    static constexpr std::string_view collectWave4SmallBird = "Prefabs/Gameplay/03.Items/CollectWave4SmallBird";
    static constexpr std::string_view healStream = "Prefabs/Gameplay/03.Items/HealStream";
    static constexpr std::string_view hurtCloud = "Prefabs/Gameplay/03.Items/HurtCloud";
    static constexpr std::string_view hurtWave = "Prefabs/Gameplay/03.Items/HurtWave";
    static constexpr std::string_view pylon4Galaxy = "Prefabs/Gameplay/03.Items/Pylon4Galaxy";
    static constexpr std::string_view pylonApart = "Prefabs/Gameplay/03.Items/PylonApart";
    static constexpr std::string_view pylonBall = "Prefabs/Gameplay/03.Items/PylonBall";
    // The folder and the template are both called PylonComp, so the repeated segment is intended
    // to be there twice.
    static constexpr std::string_view pylonComp = "Prefabs/Gameplay/03.Items/PylonComp/PylonComp";
    static constexpr std::string_view pylonCompHolder = "Prefabs/Gameplay/03.Items/PylonComp/PylonCompHolder";
    // The template's own name is just Cube; the constant takes the folder name in as well to stay
    // distinct.
    static constexpr std::string_view pylonShapeCube = "Prefabs/Gameplay/03.Items/PylonShape/Cube";
    static constexpr std::string_view pylonWave = "Prefabs/Gameplay/03.Items/PylonWave";
    // This and pylonWaveSound extend the pylonWave path, and each names a separate template.
    static constexpr std::string_view pylonWaveSmall = "Prefabs/Gameplay/03.Items/PylonWaveSmall";
    static constexpr std::string_view pylonWaveSound = "Prefabs/Gameplay/03.Items/PylonWaveSound";
    static constexpr std::string_view stiffShow = "Prefabs/Gameplay/03.Items/StiffShow";
    // The only path here in the Util subfolder of 03.Items.
    static constexpr std::string_view shiftHolder = "Prefabs/Gameplay/03.Items/Util/ShiftHolder";
    static constexpr std::string_view waveRedElf = "Prefabs/Gameplay/03.Items/WaveRedElf";
    // The folder is Items, without the number the rest of this group carries, so a path built from
    // "03.Items/" would not equal this one.
    static constexpr std::string_view protector = "Prefabs/Gameplay/Items/Protector";

    // 04.Material, 05.Effect, 09.Component, 12.Sound, 14.UI
    static constexpr std::string_view heatScoreTextUI = "Prefabs/Gameplay/04.Material/UI/HeatScoreTextUI";
    // The effect paths are flat: each is the 05.Effect folder followed directly by the template
    // name.
    static constexpr std::string_view broken = "Prefabs/Gameplay/05.Effect/Broken";
    static constexpr std::string_view damageFog = "Prefabs/Gameplay/05.Effect/DamageFog";
    // The bird's end: feathers and light burst where it was.
    static constexpr std::string_view deathBurst = "Prefabs/Gameplay/05.Effect/DeathBurst";
    static constexpr std::string_view damageTail = "Prefabs/Gameplay/05.Effect/DamageTail";
    static constexpr std::string_view explosionBoost = "Prefabs/Gameplay/05.Effect/ExplosionBoost";
    static constexpr std::string_view ghostAlertEffect = "Prefabs/Gameplay/05.Effect/GhostAlertEffect";
    static constexpr std::string_view ghostExplosion = "Prefabs/Gameplay/05.Effect/GhostExplosion";
    static constexpr std::string_view ghostVanish = "Prefabs/Gameplay/05.Effect/GhostVanish";
    static constexpr std::string_view followChain = "Prefabs/Gameplay/09.Component/FollowChain";
    static constexpr std::string_view imageRing = "Prefabs/Gameplay/09.Component/ImageRing";
    // UI paths are spread over several groups: 04.Material/UI, this 09.Component/UI and 14.UI. A
    // search for one folder does not find them all.
    static constexpr std::string_view bigBirdDisplay = "Prefabs/Gameplay/09.Component/UI/BigBirdDisplay";
    static constexpr std::string_view smallBirdDisplay = "Prefabs/Gameplay/09.Component/UI/SmallBirdDisplay";
    static constexpr std::string_view dropSound = "Prefabs/Gameplay/12.Sound/DropSound";
    // The deepest folder in this group is Galaxy, below 14.UI.
    static constexpr std::string_view galaxyNameBtnHolder = "Prefabs/Gameplay/14.UI/Galaxy/GalaxyNameBtnHolder";
};

}  // namespace qv
