// Every zone of the farmyard is marked on the ground: a painted pad with its
// own icon, a label over it that follows it on screen, and a gentle breath
// while the car can use the zone (hay on the car for the sale and trolley
// pads, the trolley unlocked for its own). Buildings fade while they hide the car.
#include <gtest/gtest.h>

#include <set>

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "farmyard/BuildingFadeCtrl.h"
#include "farmyard/ZonePadCtrl.h"
#include "platform/motion/CameraBrain.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiWorldAnchor.h"
#include "render/FarmFixture.h"
#include "render/OffscreenWindow.h"

namespace {

struct Marked {
    const char* tag;
    const char* label;
};
constexpr Marked kZones[] = {{"Sale", "出售"},
                             {"UpLevel", "升级"},
                             {"Shop", "商店"},
                             {"Map", "地图"},
                             {"TrollyCollect", "装车"}};

GameObject* ZoneOf(FarmFixture& farm, const std::string& tag) {
    FarmyardParts& y = farm.farm.yard;
    for (GameObject* z : {y.saleZone, y.upLevelZone, y.shopZone, y.mapZone, y.trolley.loadingPoint})
        if (z->tag() == tag) return z;
    return nullptr;
}

TEST(ZonePads, EachZoneHasItsPadIconAndLabel) {
    FarmFixture farm;
    farm.Frames(120);
    std::set<int> icons;
    for (const Marked& m : kZones) {
        SCOPED_TRACE(m.tag);
        GameObject* zone = ZoneOf(farm, m.tag);
        ASSERT_NE(zone, nullptr);
        GameObject* pad = zone->Find("Pad");
        ASSERT_NE(pad, nullptr);
        const MeshRenderer* look = pad->GetComponent<MeshRenderer>();
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->mesh().kind, MeshKind::ZonePad);
        icons.insert(look->mesh().detail);
        EXPECT_TRUE(pad->activeInHierarchy());

        GameObject* tag = farm.farm.yard.zoneLabels->Find(std::string(m.tag) + "Label");
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(tag->Find("Text")->GetComponent<UiLabel>()->text(), m.label);
        // The label stands where the camera shows the pad's near edge.
        const auto* anchor = tag->GetComponent<UiWorldAnchor>();
        const Vec3 screen =
            farm.scene->cameras().WorldToScreen(zone->transform().position() + anchor->offset);
        const Vec2 at = farm.farm.yard.zoneLabels->GetComponent<CanvasScaler>()->ScreenToCanvas(
            {screen.x, screen.y});
        EXPECT_NEAR(tag->transform().localPosition().x, at.x, 1.f);
        EXPECT_NEAR(tag->transform().localPosition().y, at.y, 1.f);
    }
    EXPECT_EQ(icons.size(), std::size(kZones)) << "one icon per kind of zone";
}

TEST(ZonePads, PadsBreatheOnlyWhileTheCarCanUseThem) {
    FarmFixture farm;
    farm.Frames(120);
    auto breathes = [&](const char* tag) {
        GameObject* pad = ZoneOf(farm, tag)->Find("Pad");
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < 90; ++i) {
            farm.Frames(1);
            lo = std::min(lo, pad->transform().localScale().x);
            hi = std::max(hi, pad->transform().localScale().x);
        }
        return hi - lo > 0.05f;
    };
    EXPECT_TRUE(breathes("UpLevel"));
    EXPECT_FALSE(breathes("Sale")) << "an empty car has nothing to sell";
    EventManager::DispatchEvent(CapChgEvent, 6);
    EXPECT_TRUE(breathes("Sale"));
    PlayerState::buffTrollyUnLock = false;
    EXPECT_FALSE(breathes("TrollyCollect")) << "the trolley is locked";
    PlayerState::buffTrollyUnLock = true;
    EXPECT_TRUE(breathes("TrollyCollect"));
}

TEST(ZonePads, PadsArePaintedOnTheFarmyardPicture) {
    FarmFixture farm;
    GameWindow& w = OffscreenWindow();
    w.Resize(ShotSize());
    farm.Frames(180);
    farm.farm.car.root->transform().SetPosition({2.f, 0.f, 12.f});
    farm.Frames(120);
    w.Render(*farm.scene);
    const auto px = w.ReadPixels();
    // The upgrade pad's red and the shop pad's blue where the camera shows their fills.
    struct Fill {
        GameObject* zone;
        int channel;  // the one that leads
    };
    const Vec2 screen = farm.scene->cameras().screenSize();
    for (const Fill f : {Fill{farm.farm.yard.upLevelZone, 0}, Fill{farm.farm.yard.shopZone, 2}}) {
        const Vec3 p = farm.scene->cameras().WorldToScreen(f.zone->transform().position() +
                                                           Vec3(-1.2f, 0.f, 0.f));
        const int x = static_cast<int>(p.x / screen.x * w.size().x);
        const int y = w.size().y - 1 - static_cast<int>(p.y / screen.y * w.size().y);
        ASSERT_TRUE(x >= 0 && x < w.size().x && y >= 0 && y < w.size().y) << f.zone->Path();
        const Rgb c = PixelAt(px, w.size().x, x, y);
        const int lead = f.channel == 0 ? c.r : c.b;
        EXPECT_GT(lead, c.g + 40) << f.zone->Path() << " " << c.r << "," << c.g << "," << c.b;
    }
}

}  // namespace

namespace {

// A building between the camera and the car fades, and turns solid (its shared look) again
// once the car is in sight; a building off the line of sight stays solid all along.
TEST(BuildingFade, TheBarnFadesWhileItHidesTheCar) {
    FarmFixture farm;
    farm.Frames(180);
    const auto* barn = farm.farm.yard.buildings[0]->GetComponent<BuildingFadeCtrl>();
    const auto* shop = farm.farm.yard.buildings[1]->GetComponent<BuildingFadeCtrl>();
    farm.farm.car.root->transform().SetPosition({11.f, 0.f, 22.f});  // just behind the barn
    farm.Frames(60);
    EXPECT_TRUE(barn->HidesCar());
    EXPECT_LT(barn->alpha(), 0.5f);
    EXPECT_EQ(barn->look->drawMaterial()->shading(), Shading::Transparent);
    EXPECT_EQ(shop->alpha(), 1.f);
    farm.farm.car.root->transform().SetPosition({0.f, 0.f, 10.f});
    farm.Frames(60);
    EXPECT_EQ(barn->alpha(), 1.f);
    EXPECT_FALSE(barn->look->hasOwnMaterial()) << "back in the shared look";
}

}  // namespace
