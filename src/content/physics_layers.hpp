#pragma once

namespace qv {

class Engine;

// The physics layers the content puts its parts on. Layers that never meet keep a crowd's pairs
// out of the broadphase: a swarm's sensing spheres, eighty units wide, would otherwise pair with
// every wave and with every other wisp's parts.
struct PhysicsLayers {
    static constexpr int cell = 2;        // the sky's cells: never in the way of a ray cast, they meet only the ambience detector
    static constexpr int wisp = 8;        // a wisp's solid body, which the bird and other wisps hit
    static constexpr int wispSense = 9;   // its sensing sphere: looks only for the bird and pylons
    static constexpr int wispTouch = 10;  // the triggers waves, pops and pylons reach
    static constexpr int redWave = 11;    // the ring a burst wisp leaves: only pylons heed it, no wisp, no other ring
    static constexpr int friendSense = 12;  // companions' and spirits' sensors: the bird, gems, wisps' bodies
    static constexpr int pylonWave = 13;  // a pylon's waves: they reach wisps' touches, the bird, other pylons
    static constexpr int flowEye = 14;    // a flow's eye: it sees only the markers
    static constexpr int flowZone = 15;   // a flow's zone: what flies, never cells, wisps' senses or flows
    static constexpr int flowMarker = 16; // the markers the flows follow: seen only by the eyes
    static constexpr int ambience = 17;   // the bird's ambience detector, which cells and galaxy rings look for
    static constexpr int galaxyRing = 18; // a galaxy's orbit trigger, thousands wide: it meets the detector only
    // The triggers of gems, boosts and energy parts: only the bird and the gem takers (companions,
    // waves) heed them, never a wisp's parts or another pickup. A crowd bursting round the bird
    // drops them by the dozen, and each would pair with every wisp's sensing sphere.
    static constexpr int pickup = 19;
    // The ring a gem leaves as it is taken: it takes the gems it reaches, which no wisp heeds.
    static constexpr int gemRing = 20;
    // Each layer has a number of its own: two parts sharing one would share its collisions too.
};

// Which of these layers never meet. Every scene sets them as it starts, so a part placed before the
// first of its neighbours is built already has them.
void SetPhysicsLayerRules(Engine& engine);

}  // namespace qv
