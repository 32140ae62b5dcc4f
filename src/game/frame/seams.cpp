// The installed implementations of the game's seams, each falling back to its null one.
#include "game/frame/music.hpp"
#include "game/frame/sky.hpp"

namespace qv {

namespace {

template <class Interface, class Null>
struct Seam {
    static Interface& Get() { return installed ? *installed : null; }
    static inline Interface* installed = nullptr;
    static inline Null null;
};

}  // namespace

ISky& Sky() { return Seam<ISky, NullSky>::Get(); }
void InstallSky(ISky* sky) { Seam<ISky, NullSky>::installed = sky; }

IMusic& Music() { return Seam<IMusic, NullMusic>::Get(); }
void InstallMusic(IMusic* music) { Seam<IMusic, NullMusic>::installed = music; }

}  // namespace qv
