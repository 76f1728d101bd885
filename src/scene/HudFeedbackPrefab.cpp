// The layer of the HUD's rewards (hud/FeedbackCtrl.h): pooled "+N" labels,
// flying coins and sparks, over the bars and under the views.
#include <string>

#include "hud/BaseLevelCtrl.h"
#include "hud/CoinCtrl.h"
#include "hud/FeedbackCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "scene/FarmyardSceneValues.h"
#include "scene/HudPrefab.h"
#include "scene/HudSceneValues.h"
#include "scene/HudUiParts.h"

using namespace hud_scene;
using namespace hud_ui;

// Creates every pooled object up front and hands the pools to FeedbackCtrl. It reads the coin
// counter, the upgrade rows and the progress stars from `hud` during the call, so those must be
// filled in before the layer is made.
FeedbackCtrl* MakeFeedbackLayer(Scene& scene, GameObject* parent, const HudObjects& hud) {
    GameObject* layer = ScreenRect(scene, parent, "Feedback");
    auto* fx = layer->AddComponent<FeedbackCtrl>();
    // Without a coin counter the target stays null instead of failing here.
    fx->coinTarget = hud.coin ? &hud.coin->gameObject() : nullptr;
    // This is a world position, the point where sold bales land, while the pooled coins live on
    // the canvas.
    fx->coinSource = farmyard_scene::kSaleLanding;
    // Label returns the component, but the pool keeps its game object. Text starts empty and every
    // label starts at the layer's centre.
    for (int i = 0; i < kFeedbackFloats; ++i)
        fx->floatPool.push_back(&Label(scene, layer, "Float" + std::to_string(i),
                                       kFeedbackFloatSize, {0.f, 0.f}, "", kFontBig, kCoinGold)
                                     ->gameObject());
    for (int i = 0; i < kFeedbackCoins; ++i)
        fx->coinPool.push_back(&Image(scene, layer, "Coin" + std::to_string(i),
                                      Vec2(kFeedbackCoinSize), {0.f, 0.f}, "coin", kCoinGold)
                                    ->gameObject());
    for (int i = 0; i < kFeedbackSparks; ++i)
        fx->sparkPool.push_back(&Image(scene, layer, "Spark" + std::to_string(i),
                                       Vec2(kFeedbackSparkSize), {0.f, 0.f}, "star", kStarOn)
                                     ->gameObject());
    // Rows are found by their keyId, which must be set already. If two rows shared a keyId, the
    // later one would replace the earlier, and a null row is not allowed in the list.
    for (BaseLevelCtrl* row : hud.rows) fx->upgradeRows[row->keyId] = &row->gameObject();
    fx->stars = hud.progressStars;
    return fx;
}
