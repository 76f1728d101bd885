// The HUD's small rewards for what the player did, all drawn in one layer so
// their looks can be restyled in one place:
//   - coins earned (a sale, a box, a star's prize): a "+N" rising over the sale
//     point that counts on while the coins keep coming, and up to `maxCoins`
//     coins flying from there to the counter;
//   - an upgrade bought ("UpLevelEvent") and a star earned (StarGetEvent): a
//     short burst of sparks around the row or the star.
//
//   auto* fx = layer->AddComponent<FeedbackCtrl>();   // a full-screen rect of the HUD
//   fx->coinTarget = coinCounter;  fx->coinSource = kSaleLanding;   // world
//   fx->floatPool = {...};  fx->coinPool = {...};  fx->sparkPool = {...};
//   fx->upgradeRows["sawNumLev"] = row;  fx->stars = {star0, star1, star2};
//
// The pools' objects are children of the layer, hidden until used; a pool that
// runs dry skips an effect rather than growing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class GameObject;
class UiLabel;

class FeedbackCtrl : public Component {
  public:
    GameObject* coinTarget = nullptr;    // the coin counter
    Vec3 coinSource{0.f};                // world point where sold bales land
    std::vector<GameObject*> floatPool;  // each carries a UiLabel for "+N"
    std::vector<GameObject*> coinPool;
    std::vector<GameObject*> sparkPool;
    std::map<std::string, GameObject*> upgradeRows;  // by upgrade key
    std::vector<GameObject*> stars;                  // the progress bar's three stars

    float gatherSeconds = 0.25f;  // coins earned this close together share one flight
    float mergeSeconds = 0.4f;    // a "+N" this young counts further coins on
    float floatSeconds = 1.f;
    float floatRise = 110.f;    // reference units
    float coinSeconds = 0.6f;   // one coin's flight
    float coinStagger = 0.06f;  // seconds between the coins of one gain
    int maxCoins = 8;
    int sparksPerBurst = 8;
    float burstSeconds = 0.5f;
    float burstRadius = 120.f;  // reference units
    // Share of the screen kept between a coin's start and its edges: clear of the buff column.
    Vec2 sourceMargin{0.22f, 0.12f};

    void Start() override;
    void Update() override;

    // For tests and the automation: effects under way now.
    int liveFloats() const { return Count(Kind::Float); }
    int liveCoins() const { return Count(Kind::Coin); }
    int liveSparks() const { return Count(Kind::Spark); }
    const std::string& lastFloatText() const { return _lastFloat; }

  private:
    enum class Kind { Float, Coin, Spark };
    struct Effect {
        Kind kind;
        GameObject* obj;
        Vec2 from, to;    // canvas units
        float delay;      // seconds before it shows
        float age = 0.f;  // seconds since it showed
        float duration;
    };

    void DoMoneyChg(float chg_);
    void DoUpLevel(std::string key_);
    void DoStarGet(int star_);
    void Flush();
    void RaiseFloat(float coins, const Vec2& at);
    void ShowFloatText();
    void Burst(const Vec2& at);
    bool Step(Effect& e, float dt);  // false once it is over
    GameObject* Take(std::vector<GameObject*>& pool) const;
    Vec2 CanvasPos(const GameObject* o) const;
    Vec2 SourcePos() const;
    int Count(Kind k) const;

    std::vector<Effect> _live;
    float _pending = 0.f;     // coins gathered for the next "+N"
    float _pendingAge = 0.f;  // seconds since the first of them
    std::string _lastFloat;
    GameObject* _float = nullptr;  // the latest "+N"
    float _floatCoins = 0.f;       // what it shows
};
