// The puff where a bale lands, on the real farm: a thrown bale puffs once, where it
// comes down, and a shower of landings never takes more than the pool holds.
#include <gtest/gtest.h>

#include <vector>

#include "level/GrassCtrl.h"
#include "level/HayPuffCtrl.h"
#include "platform/render/ParticleBurst.h"
#include "render/FarmFixture.h"
#include "scene/LevelSceneValues.h"

namespace {

GrassCtrl* AStandingTuft(FarmParts& f) {
    std::vector<GrassCtrl*> tufts;
    for (GameObject* root : f.scene->roots()) root->GetComponentsInChildren(tufts);
    for (GrassCtrl* t : tufts)
        if (t->gameObject().activeInHierarchy() && t->hayCtrl) return t;
    return nullptr;
}

}  // namespace

TEST(HayPuff, AThrownBalePuffsOnceWhereItComesDown) {
    FarmFixture f;
    f.Frames(60);  // map 1 laid out and planted
    GrassCtrl* tuft = AStandingTuft(f);
    ASSERT_NE(tuft, nullptr);
    HayPuffCtrl& puffs = *f.farm.puffs;
    tuft->DoDrop(tuft->transform());
    f.Frames(3);
    EXPECT_EQ(puffs.puffCount(), 0) << "not while it flies";
    EXPECT_EQ(puffs.watchedCount(), 1u);
    f.Frames(150);  // down, and ready to pick up
    EXPECT_EQ(puffs.puffCount(), 1);
    EXPECT_EQ(puffs.watchedCount(), 0u);
    const Vec3 bale = tuft->hayCtrl->transform().position();
    const Vec3 puff = puffs.puffList.front()->transform().position();
    EXPECT_NEAR(puff.x, bale.x, 0.3f);
    EXPECT_NEAR(puff.z, bale.z, 0.3f);
    EXPECT_LT(puff.y, 0.3f) << "on the ground";
    EXPECT_FALSE(puffs.puffList.front()->particles().empty());
}

TEST(HayPuff, AShowerOfLandingsStaysWithinThePool) {
    FarmFixture f;
    f.Frames(2);
    HayPuffCtrl& puffs = *f.farm.puffs;
    for (int i = 0; i < 500; ++i)
        EventManager::DispatchEvent(HayLandEvent, Vec3(static_cast<float>(i % 20), 0.f, 30.f));
    ASSERT_EQ(puffs.puffList.size(), static_cast<size_t>(level_scene::kPuffPool));
    size_t particles = 0;
    for (ParticleBurst* p : puffs.puffList) {
        particles += p->particles().size();
        EXPECT_LE(p->particles().size(), static_cast<size_t>(p->settings().maxParticles));
    }
    EXPECT_GT(particles, 0u);
    EXPECT_LE(particles,
              static_cast<size_t>(level_scene::kPuffPool * 2 * level_scene::kPuffParticles));
    EXPECT_EQ(puffs.puffCount(), 500);
}
