#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectArena.h"
#include "platform/scene/Scene.h"

namespace {

bool Aligned(const void* p, size_t align) {
    return reinterpret_cast<uintptr_t>(p) % align == 0;
}

TEST(ObjectArena, RoomIsAlignedAndNeverShared) {
    ObjectArena arena;
    // Sizes and alignments mixed as the scene mixes its records, with one record
    // larger than a block and enough of them to fill several blocks.
    const std::pair<size_t, size_t> asks[] = {
        {1, 1},   {200, 8},   {13, 4}, {64, 16}, {3, 2},
        {248, 8}, {40000, 8}, {7, 1},  {96, 16}, {ObjectArena::kBlockBytes + 5, 8}};
    struct Given {
        std::byte* at;
        size_t size;
    };
    std::vector<Given> given;
    for (int round = 0; round < 30; ++round) {
        for (auto [size, align] : asks) {
            auto* room = static_cast<std::byte*>(arena.Allocate(size, align));
            ASSERT_TRUE(Aligned(room, align)) << size << " aligned to " << align;
            std::memset(room, round, size);  // the room is writable to its last byte
            given.push_back({room, size});
        }
    }
    for (size_t i = 0; i < given.size(); ++i)
        for (size_t j = i + 1; j < given.size(); ++j)
            ASSERT_TRUE(given[i].at + given[i].size <= given[j].at ||
                        given[j].at + given[j].size <= given[i].at)
                << "records " << i << " and " << j << " overlap";
}

class Witness : public Component {
  public:
    explicit Witness(int& gone) : _gone(gone) {}
    ~Witness() override { ++_gone; }

  private:
    int& _gone;
};

TEST(ObjectArena, ComponentsInTheArenaAreDestroyedWithTheirScene) {
    int gone = 0;
    {
        Scene scene;
        for (int i = 0; i < 3000; ++i)  // more than one block of objects and components
            scene.CreateObject("o")->AddComponent<Witness>(gone);
        EXPECT_EQ(gone, 0);
    }
    EXPECT_EQ(gone, 3000);
}

}  // namespace
