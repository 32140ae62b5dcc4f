#include <gtest/gtest.h>

#include "engine/store/memory_store.hpp"
#include "game/frame/stored_fields.hpp"

namespace qv::test {
namespace {

struct Owner {
    int count = 7;
    bool on = false;
    float volume = 0;
};

constexpr StoredField<Owner> kFields[] = {
    {"static:count", &Owner::count, 0, 3},
    {"setting:on", &Owner::on, 1, 0},
    {"setting:volume", &Owner::volume, 1, 0.5f},
};

class StoredFieldsTest : public ::testing::Test {
protected:
    StoredFieldsTest() { StoreManager::instance().UseStore(&store); }
    ~StoredFieldsTest() override { StoreManager::instance().UseStore(nullptr); }
    MemoryStore store;
    Owner owner;
};

// One description gives the read (absent keys at their absent values), the clear and the write
// (each member under its key, with the store's type for it).
TEST_F(StoredFieldsTest, OneDescriptionReadsClearsAndWritesEveryField) {
    ReadFields<Owner>(owner, kFields);
    EXPECT_EQ(owner.count, 0);
    EXPECT_TRUE(owner.on);
    EXPECT_FLOAT_EQ(owner.volume, 1.0f);

    ClearFields<Owner>(owner, kFields);
    EXPECT_EQ(owner.count, 3);
    EXPECT_FALSE(owner.on);
    EXPECT_FLOAT_EQ(owner.volume, 0.5f);

    WriteFields<Owner>(owner, kFields);
    StoreManager::instance().Save();
    EXPECT_EQ(store.GetInt("static:count"), 3);
    EXPECT_EQ(store.GetInt("setting:on", -1), 0);
    EXPECT_FLOAT_EQ(store.GetFloat("setting:volume"), 0.5f);
    owner = Owner{};
    ReadFields<Owner>(owner, kFields);
    EXPECT_EQ(owner.count, 3);
    EXPECT_FALSE(owner.on);
    EXPECT_FLOAT_EQ(owner.volume, 0.5f);
}

}  // namespace
}  // namespace qv::test
