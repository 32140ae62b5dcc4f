#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "engine/core/random_seed.hpp"

namespace {

// Every test starts from one program seed, so a failure repeats; QV_TEST_SEED=N tries another.
class FixedSeed : public ::testing::Environment {
public:
    void SetUp() override {
        const char* seed = std::getenv("QV_TEST_SEED");
        qv::SetProgramSeed(seed ? std::strtoull(seed, nullptr, 10) : kSeed);
    }

private:
    static constexpr uint64_t kSeed = 20261225;
};

[[maybe_unused]] ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new FixedSeed);

}  // namespace
