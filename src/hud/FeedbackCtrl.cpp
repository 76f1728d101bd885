/*
 * Turns money, upgrade and star events into short floating texts, flying coins and sparks. Gains
 * are gathered for a moment and released together by Flush, while bursts start at once. Each
 * effect borrows an object from a fixed pool and lives in one list that Update steps every frame;
 * when it ends, its object is hidden and so free to be taken again. A dry pool just means fewer
 * effects.
 */
#include "hud/FeedbackCtrl.h"

#include <algorithm>
#include <cmath>

#include "core/GameEvents.h"
#include "platform/motion/CameraBrain.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"

namespace {

// Fast at first, slow at the end: half the time covers 0.75 of the way.
float EaseOut(float t) {
    return 1.f - (1.f - t) * (1.f - t);
}

// Changes only the alpha and keeps the colour, on a label, an image or both.
void SetAlpha(GameObject* o, float a) {
    if (auto* l = o->GetComponent<UiLabel>()) {
        Vec4 c = l->color();
        c.w = a;
        l->SetColor(c);
    }
    if (auto* i = o->GetComponent<UiImage>()) {
        Vec4 c = i->color();
        c.w = a;
        i->SetColor(c);
    }
}

std::string WholeCoins(float coins) {
    // Rounds to the nearest whole coin, halves away from zero, so 2.5 reads 3.
    return std::to_string(static_cast<long long>(std::lround(coins)));
}

}  // namespace

void FeedbackCtrl::Start() {
    EventManager::AddEvent(MoneyChgEvent, this, &FeedbackCtrl::DoMoneyChg);
    EventManager::AddEvent(UpLevelEvent, this, &FeedbackCtrl::DoUpLevel);
    EventManager::AddEvent(StarGetEvent, this, &FeedbackCtrl::DoStarGet);
    // Hidden from the start, because Take regards an active object as in use.
    for (auto* pool : {&floatPool, &coinPool, &sparkPool})
        for (GameObject* o : *pool) o->SetActive(false);
}

void FeedbackCtrl::Update() {
    const float dt = scene().deltaTime();
    if (_pending > 0.f) {
        _pendingAge += dt;
        // Flushed before the loop below, so new effects get their first step in this same frame.
        if (_pendingAge >= gatherSeconds) Flush();
    }
    for (size_t i = 0; i < _live.size();) {
        if (Step(_live[i], dt)) {
            ++i;
            continue;
        }
        _live[i].obj->SetActive(false);
        // The last effect fills the gap and i stays put, so the moved one is still stepped this
        // frame. Order in the list carries no meaning.
        _live[i] = _live.back();
        _live.pop_back();
    }
}

void FeedbackCtrl::DoMoneyChg(float chg_) {
    // Written as a negated test so that NaN is turned away too.
    if (!(chg_ > 0.f)) return;  // spending shows no reward
    // Only the first gain of a batch starts the clock; later ones join without extending the wait,
    // so a steady stream of sales still gets flushed.
    if (_pending <= 0.f) _pendingAge = 0.f;
    _pending += chg_;
}

void FeedbackCtrl::Flush() {
    const float coins = _pending;
    _pending = 0.f;
    const Vec2 from = SourcePos();
    RaiseFloat(coins, from);
    // One coin per started unit, from 1 up to maxCoins: a gain of 3.2 sends 4 coins if the limit
    // allows.
    const int n = std::clamp(static_cast<int>(std::ceil(coins)), 1, maxCoins);
    const Vec2 counter = CanvasPos(coinTarget);
    for (int k = 0; k < n; ++k) {
        GameObject* c = Take(coinPool);
        if (!c) break;
        // Coin k waits k times coinStagger, which strings the coins out in a line. All of them aim
        // at the counter's position as it was at the flush.
        _live.push_back(
            {Kind::Coin, c, from, counter, coinStagger * static_cast<float>(k), 0.f, coinSeconds});
    }
}

void FeedbackCtrl::RaiseFloat(float coins, const Vec2& at) {
    // A sale pays bale by bale: while the last "+N" is young it counts on and rises again.
    for (Effect& e : _live) {
        // The label must still be in the live list and young enough; an expired one may already
        // serve another gain.
        if (e.kind != Kind::Float || e.obj != _float || e.age > mergeSeconds) continue;
        // The unrounded sum is kept, so small gains are not lost: 1.4 and another 1.4 show "+1"
        // and then "+3".
        _floatCoins += coins;
        // Restarts the rise and the fade from the label's first position; the new source position
        // is not used.
        e.age = 0.f;
        ShowFloatText();
        return;
    }
    GameObject* f = Take(floatPool);
    if (!f) return;
    _float = f;
    _floatCoins = coins;
    ShowFloatText();
    _live.push_back({Kind::Float, f, at, at + Vec2(0.f, floatRise), 0.f, 0.f, floatSeconds});
}

void FeedbackCtrl::ShowFloatText() {
    _lastFloat = "+" + WholeCoins(_floatCoins);
    if (auto* label = _float->GetComponent<UiLabel>()) label->SetText(_lastFloat);
}

void FeedbackCtrl::DoUpLevel(std::string key_) {
    const auto it = upgradeRows.find(key_);
    // A row inside a closed panel has no visible place, so the burst goes to the middle instead.
    const bool onRow = it != upgradeRows.end() && it->second->activeInHierarchy();
    Burst(onRow ? CanvasPos(it->second) : Vec2(0.f));
}

void FeedbackCtrl::DoStarGet(int star_) {
    // Star 0 wraps to a huge index here and fails the size test below, which also sends it to the
    // middle.
    const auto i = static_cast<size_t>(star_ - 1);
    Burst(i < stars.size() ? CanvasPos(stars[i]) : Vec2(0.f));
}

void FeedbackCtrl::Burst(const Vec2& at) {
    for (int k = 0; k < sparksPerBurst; ++k) {
        GameObject* s = Take(sparkPool);
        if (!s) return;
        // Spreads the sparks evenly over a full turn; with 8 of them they lie 45 degrees apart.
        const float angle = 6.2831853f * static_cast<float>(k) / static_cast<float>(sparksPerBurst);
        const Vec2 out = at + burstRadius * Vec2(std::cos(angle), std::sin(angle));
        _live.push_back({Kind::Spark, s, at, out, 0.f, 0.f, burstSeconds});
    }
}

// Moves one effect on by a frame and returns false once it is finished, which tells Update to
// release its object.
bool FeedbackCtrl::Step(Effect& e, float dt) {
    if (e.delay > 0.f) {
        e.delay -= dt;
        // The object stays hidden while it waits, and the frame that uses up the delay does not
        // move it yet.
        return true;
    }
    if (!e.obj->activeSelf()) e.obj->SetActive(true);
    e.age += dt;
    // Capped at 1, so a long frame ends exactly on the target and not beyond it.
    const float t = std::min(e.age / e.duration, 1.f);
    const Vec2 p = glm::mix(e.from, e.to, EaseOut(t));
    e.obj->transform().SetLocalPosition({p.x, p.y, 0.f});
    switch (e.kind) {
        case Kind::Float:
            // Squared, so the text stays readable for longer: halfway through it still has 0.75 of
            // its alpha.
            SetAlpha(e.obj, 1.f - t * t);
            break;
        case Kind::Coin:
            // A coin reaches the counter at 0.6 of its size, whereas a spark shrinks to nothing.
            e.obj->transform().SetLocalScale(Vec3(1.f - 0.4f * t));
            break;
        case Kind::Spark:
            e.obj->transform().SetLocalScale(Vec3(1.f - t));
            SetAlpha(e.obj, 1.f - t);
            break;
    }
    return e.age < e.duration;
}

GameObject* FeedbackCtrl::Take(std::vector<GameObject*>& pool) const {
    for (GameObject* o : pool) {
        // Being hidden is not enough to be free: a coin waiting out its stagger is inactive but
        // already belongs to a live effect.
        const bool busy =
            o->activeSelf() ||
            std::any_of(_live.begin(), _live.end(), [o](const Effect& e) { return e.obj == o; });
        if (!busy) {
            // Undoes the fade and shrink left by the object's previous effect.
            SetAlpha(o, 1.f);
            o->transform().SetLocalScale(Vec3(1.f));
            return o;
        }
    }
    return nullptr;
}

// The midpoint between corners 0 and 2 of the object's rectangle, or the origin when there is no
// object or rectangle.
Vec2 FeedbackCtrl::CanvasPos(const GameObject* o) const {
    const UiRect* r = o ? o->GetComponent<UiRect>() : nullptr;
    if (!r) return Vec2(0.f);
    const auto corners = r->CanvasCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

Vec2 FeedbackCtrl::SourcePos() const {
    const auto* layer = gameObject().GetComponent<UiRect>();
    const Vec3 px = scene().cameras().WorldToScreen(coinSource);
    if (!layer || px.z <= 0.f) return Vec2(0.f);  // behind the camera: from the middle
    // Off screen (the shed beside the camera's view): from the nearest edge.
    const Vec2 screen = scene().cameras().screenSize();
    // A share of each screen side: 0.1 on a width of 1000 keeps the start between 100 and 900.
    const Vec2 margin = screen * sourceMargin;
    return layer->ScreenToLocalPoint(glm::clamp(Vec2(px.x, px.y), margin, screen - margin));
}

// Includes coins that are still waiting out their delay, as they are in the list already.
int FeedbackCtrl::Count(Kind k) const {
    return static_cast<int>(
        std::count_if(_live.begin(), _live.end(), [k](const Effect& e) { return e.kind == k; }));
}
