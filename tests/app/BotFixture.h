// A headless game session as the bot runs it (fake HTTP, no native layer, a
// fresh data folder), with helpers to lay out a map of one's own and to walk a
// point along the bot's waypoints.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/bot/BotNavigator.h"
#include "level/LevelMapCtrl.h"
#include "platform/scene/Scene.h"
#include "scene/FarmScene.h"
#include "support/CallbackErrors.h"
#include "support/TempFolder.h"

inline AppOptions BotTestOptions(const std::string& dataDir, const std::string& assets = "") {
    AppOptions o;
    o.dataDir = dataDir;
    o.headless = true;
    o.bot = true;
    o.http = HttpMode::Fake;
    o.native = NativeMode::None;
    o.assetDir = assets;
    return o;
}

// A headless session played by the test, not the bot, with the desktop
// stand-in ads the window uses (their overlays are readable from the session).
inline AppOptions DesktopAdsTestOptions(const std::string& dataDir) {
    AppOptions o = BotTestOptions(dataDir);
    o.bot = false;
    o.native = NativeMode::Desktop;
    return o;
}

struct BotFixture {
    TempFolder data{"hayfield-bot"};  // first: removed last, after the session has closed
    std::unique_ptr<GameSession> session;
    CallbackErrorCheck errors{session->scene().log()};  // after the session whose log it reads

    explicit BotFixture(const std::string& assets = "")
        : session(std::make_unique<GameSession>(BotTestOptions(data.path(), assets))) {
        session->StepFrames(2);  // the launch build runs in the loading screen's first Update
    }
    Scene& scene() { return session->scene(); }
    LevelMapCtrl& map() { return *session->farm().map; }

    // Lays out `cells` (row-major, `width` columns) and lets the planting finish.
    void Layout(int width, const std::vector<int32_t>& cells) {
        map().SetMap(width, 0, cells);
        session->StepFrames(12);
    }
};

// Moves a point toward the waypoints `next(p)` gives, `step` world units a go,
// until it is within `near` of the goal; returns every position visited.
template <class Next>
std::vector<Vec3> WalkPoint(Vec3 p, const Vec3& goal, Next next, float step = 0.2f,
                            float near = 0.3f, int limit = 4000) {
    std::vector<Vec3> visited{p};
    for (int i = 0; i < limit && glm::length(Vec2(p.x - goal.x, p.z - goal.z)) > near; ++i) {
        const Vec3 to = next(p) - p;
        const float d = glm::length(Vec2(to.x, to.z));
        if (d < 1e-5f) break;
        p += Vec3(to.x, 0.f, to.z) * (std::min(step, d) / d);
        visited.push_back(p);
    }
    return visited;
}
