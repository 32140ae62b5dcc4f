// The installed implementations of the game's seams, each falling back to its null one.
#include "engine/core/installed.hpp"
#include "game/frame/music.hpp"
#include "game/frame/sky.hpp"

namespace qv {

ISky& Sky() { return Installed<ISky, NullSky>::Get(); }
void InstallSky(ISky* sky) { Installed<ISky, NullSky>::Install(sky); }

IMusic& Music() { return Installed<IMusic, NullMusic>::Get(); }
void InstallMusic(IMusic* music) { Installed<IMusic, NullMusic>::Install(music); }

}  // namespace qv
