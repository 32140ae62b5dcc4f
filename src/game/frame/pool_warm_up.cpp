#include "game/frame/pool_warm_up.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/frame/object_pool.hpp"

namespace qv {

bool PoolWarmUp::Step(ObjectPool& pool, size_t budget) {
    while (!done() && budget > 0) {
        const PoolWarmCount& warm = counts_[next_];
        // A game set up without some templates builds them, if ever, on demand.
        if (!pool.gameObject().engine().resources().Has(warm.path)) {
            ++next_;
            continue;
        }
        try {
            budget -= pool.Prewarm(warm.path, warm.count, budget);
        } catch (const std::exception& e) {
            // A template that cannot be built is built on demand, where its use reports it; the
            // load goes on.
            Log::Warning(std::string("pool warm-up skips ") + std::string(warm.path) + ": " + e.what());
            ++next_;
            continue;
        }
        // Budget left over: this pool is full.
        if (budget > 0) ++next_;
    }
    return done();
}

}  // namespace qv
