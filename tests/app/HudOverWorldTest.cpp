// What the HUD's panels cover of the world, on the reference screen of a fresh
// game: the point the sold bales fly to shows beside them, and a world label
// (the zones' names on their pads) is not drawn where it meets one of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BotFixture.h"
#include "platform/motion/CameraBrain.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiWorldAnchor.h"
#include "scene/FarmyardSceneValues.h"

namespace {

struct ScreenBox {  // screen pixels, origin bottom-left
    Vec2 lo{1e9f}, hi{-1e9f};
    bool Meets(const ScreenBox& o) const {
        return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y;
    }
    bool Holds(const Vec2& p) const {
        return p.x >= lo.x && p.y >= lo.y && p.x <= hi.x && p.y <= hi.y;
    }
};

ScreenBox OnScreen(const UiRect& rect) {
    ScreenBox box;
    for (const Vec2& c : rect.CanvasCorners()) {
        const Vec2 px = rect.canvas()->CanvasToScreen(c);
        box.lo = glm::min(box.lo, px);
        box.hi = glm::max(box.hi, px);
    }
    return box;
}

// The HUD's panels over the game while no view is open: what is drawn of the
// canvas outside the views (the bars, counters, buff column, hint, buttons).
std::vector<std::pair<std::string, ScreenBox>> HudPanels(Scene& scene) {
    std::vector<std::pair<std::string, ScreenBox>> out;
    std::vector<UiImage*> images;
    scene.Find("Hud")->GetComponentsInChildren(images);
    for (UiImage* image : images) {
        const GameObject& o = image->gameObject();
        const UiRect* rect = o.GetComponent<UiRect>();
        if (!o.activeInHierarchy() || !image->enabled() || !rect || rect->fillParent()) continue;
        out.emplace_back(o.Path(), OnScreen(*rect));
    }
    return out;
}

struct FreshGame : BotFixture {
    FreshGame() {
        session->StepSeconds(1.5);  // the loading screen closes; the first hint shows
    }
};

TEST(HudOverWorld, TheSalePointShowsBesideTheHudWhileTheCarSells) {
    FreshGame game;
    const Vec3 zone = farmyard_scene::kSaleZone.position;
    const Vec3 half = farmyard_scene::kSaleZone.half;
    // The car anywhere in the sale zone (its middle, its corners), the camera settled behind it.
    const Vec2 spots[] = {{zone.x, zone.z},
                          {zone.x - 0.5f * half.x, zone.z},
                          {zone.x + half.x, zone.z + half.z},
                          {zone.x + half.x, zone.z - half.z},
                          {zone.x - half.x, zone.z + half.z},
                          {zone.x - half.x, zone.z - half.z}};
    for (const Vec2& at : spots) {
        game.session->Teleport(at.x, at.y);
        game.session->StepSeconds(2.0);
        const GameObject* bin = game.scene().Find("Farmyard/SalePoint/Bin");
        ASSERT_NE(bin, nullptr);
        const Vec3 landing =
            bin->transform().position() + Vec3(0.f, farmyard_scene::kSaleBinHalf.y, 0.f);
        const Vec3 px = game.scene().cameras().WorldToScreen(landing);
        ASSERT_GT(px.z, 0.f);
        const ScreenBox whole{{0.f, 0.f}, game.scene().cameras().screenSize()};
        EXPECT_TRUE(whole.Holds({px.x, px.y}))
            << "with the car at (" << at.x << ", " << at.y << ") the sale point is off the screen";
        for (const auto& [path, box] : HudPanels(game.scene()))
            EXPECT_FALSE(box.Holds({px.x, px.y})) << "with the car at (" << at.x << ", " << at.y
                                                  << ") the sale point is under " << path;
    }
}

}  // namespace

namespace {

TEST(HudOverWorld, AZoneLabelMeetingAHudPanelIsNotDrawn) {
    FreshGame game;
    game.session->Teleport(0.f, 14.f);  // the trolley pad's label meets the first hint here
    game.session->StepSeconds(1.0);
    ASSERT_TRUE(game.scene().Find("Hud/Guide/Hint")->activeInHierarchy()) << "the first hint shows";
    const auto panels = HudPanels(game.scene());
    std::vector<UiWorldAnchor*> anchors;
    game.scene().Find("ZoneLabels")->GetComponentsInChildren(anchors);
    int covered = 0;
    for (UiWorldAnchor* anchor : anchors) {
        const GameObject& o = anchor->gameObject();
        std::string under;
        for (const auto& [path, box] : panels)
            if (OnScreen(*o.GetComponent<UiRect>()).Meets(box)) under = path;
        std::vector<UiLabel*> labels;
        o.GetComponentsInChildren(labels);
        ASSERT_FALSE(labels.empty());
        const bool drawn = labels.front()->enabled() && o.GetComponent<UiImage>()->enabled();
        if (!anchor->onScreen()) continue;
        if (!under.empty()) {
            ++covered;
            EXPECT_FALSE(drawn) << o.Path() << " is drawn across " << under;
        } else {
            EXPECT_TRUE(drawn) << o.Path() << " is clear of the HUD but not drawn";
        }
    }
    EXPECT_GT(covered, 0) << "no label met a panel: the case is not shown";
}

}  // namespace
