/*
 * Splits the blessing count into four digits and caps one emitter with each: in base 10, 1234
 * gives green 4, yellow 3, blue 2, red 1. Higher digits are dropped, so 10000 shows none.
 */
#include "game/ui/bless_parti_control.hpp"

#include "engine/render/particle_system.hpp"
#include "game/progress/record_manager.hpp"

namespace qv {

void BlessPartiControl::Refresh() {
    // A zero step would divide by zero below.
    const int base = step > 0 ? step : 10;
    const int count = RecordManager::Instance().bless_cnt;
    greanNum = count % base;
    yelloNum = count / base % base;
    blueNum = count / (base * base) % base;
    redNum = count / (base * base * base) % base;
    const std::pair<Ref<ParticleSystem>*, int> emitters[] = {{&grean, greanNum}, {&yellow, yelloNum},
                                                             {&blue, blueNum}, {&red, redNum}};
    for (const auto& [emitter, number] : emitters) {
        if (ParticleSystem* p = emitter->Get()) p->maxParticles = number;
    }
}

}  // namespace qv
