/*
 * Buffers raw finger input between frames and turns it into the fingers that listeners see. The
 * raw calls change only _raw; DeliverEvents has BuildFrame fold _raw into _fingers, then RaisePass
 * calls the listeners over them. This keeps _fingers still while listeners run, even if one feeds
 * in raw input. Removed listeners are only marked and are erased after the passes, so the indexes
 * in use stay valid.
 */
#include "platform/input/TouchInput.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/base/Log.h"
#include "platform/motion/CameraBrain.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasScaler.h"

void TouchInput::SetScreenSize(float widthPx, float heightPx) {
    // The camera's own size counts too: it can differ while the size kept here has not changed,
    // and the canvases then need a new layout.
    const bool changed = widthPx != _width || heightPx != _height ||
                         _scene.cameras().screenSize() != Vec2(widthPx, heightPx);
    if (widthPx != _width || heightPx != _height)
        Observe(RawInput::Kind::Screen, 0, Vec2(widthPx, heightPx));
    _width = widthPx;
    _height = heightPx;
    RecomputeScale();
    _scene.cameras().SetScreenSize(widthPx, heightPx);  // one screen for input, camera and canvas
    if (changed) CanvasScaler::RelayoutAll(_scene);
}

void TouchInput::SetMatchWidthOrHeight(float match) {
    _mode = ScreenMatchMode::MatchWidthOrHeight;
    _match = match;
    RecomputeScale();
}

void TouchInput::RecomputeScale() {
    const float pxPerUnit = CanvasScaler::ScaleFactorFor(
        {_width, _height}, {kReferenceWidth, kReferenceHeight}, _mode, _match);
    // A 540×960 screen has a factor of 0.5, so one pixel is worth 2 reference units. A factor of 0
    // cannot be inverted, so 1 is used.
    _unitsPerPixel = pxPerUnit > 0.f ? 1.f / pxPerUnit : 1.f;
}

void TouchInput::Observe(RawInput::Kind kind, int id, Vec2 position) const {
    if (_observer) _observer(RawInput{kind, id, position});
}

void TouchInput::FingerDown(int id, Vec2 topLeftPx) {
    Observe(RawInput::Kind::Down, id, topLeftPx);
    // A second down of a known id without an up in between: the old touch ends first.
    for (Raw& r : _raw)
        if (r.id == id && !r.released) r.released = true;
    _raw.push_back({id, Flip(topLeftPx), Flip(topLeftPx)});
}

void TouchInput::FingerMove(int id, Vec2 topLeftPx) {
    Observe(RawInput::Kind::Move, id, topLeftPx);
    // Only the touch that is still down follows; an older one of the same id, ended by a second
    // down, keeps its place.
    for (Raw& r : _raw)
        if (r.id == id && !r.released) r.position = Flip(topLeftPx);
}

// Only marks the touch: the entry stays until BuildFrame has passed the release on, so a tap that
// falls between two frames is not lost.
void TouchInput::FingerUp(int id) {
    Observe(RawInput::Kind::Up, id, {});
    for (Raw& r : _raw)
        if (r.id == id) r.released = true;
}

// The observer is not told; the up events come with the next DeliverEvents.
void TouchInput::ReleaseAll() {
    for (Raw& r : _raw) r.released = true;
}

uint64_t TouchInput::Add(Component* owner, Pass pass, Listener listener) {
    _listeners.push_back({_nextId, owner, pass, std::move(listener)});
    return _nextId++;
}

uint64_t TouchInput::OnFingerDown(Component* owner, Listener listener) {
    return Add(owner, Pass::Down, std::move(listener));
}
uint64_t TouchInput::OnFingerSet(Component* owner, Listener listener) {
    return Add(owner, Pass::Set, std::move(listener));
}
uint64_t TouchInput::OnFingerUp(Component* owner, Listener listener) {
    return Add(owner, Pass::Up, std::move(listener));
}

// Marks only, since a listener may call this while RaisePass walks the list by index.
void TouchInput::RemoveListener(uint64_t id) {
    for (Entry& e : _listeners)
        if (e.id == id) e.removed = true;
}

void TouchInput::RemoveListeners(const Component* owner) {
    for (Entry& e : _listeners)
        if (e.owner == owner) e.removed = true;
}

// The pointers reach into _fingers and hold only until the next DeliverEvents.
std::vector<const Finger*> TouchInput::Fingers() const {
    std::vector<const Finger*> out;
    out.reserve(_fingers.size());
    for (const Finger& f : _fingers) out.push_back(&f);
    return out;
}

// Fingers moving by 30 and 10 units give 20; opposite moves cancel out, as in a pinch.
Vec2 TouchInput::ScaledDeltaOf(const std::vector<const Finger*>& fingers) {
    if (fingers.empty()) return Vec2(0.f);
    Vec2 sum(0.f);
    for (const Finger* f : fingers) sum += f->ScaledDelta();
    return sum / static_cast<float>(fingers.size());
}

void TouchInput::BuildFrame() {
    // Fingers that went up last frame are gone; the others carry their positions over.
    std::erase_if(_fingers, [](const Finger& f) { return f.isUp; });
    for (Raw& r : _raw) {
        // An undelivered touch matches nothing, so an id used again gets a finger of its own, next
        // to the old one going up in the same frame.
        auto it = std::find_if(_fingers.begin(), _fingers.end(), [&](const Finger& f) {
            return r.delivered && f.index == r.id && !f.isUp;
        });
        if (!r.delivered) {
            Finger f;
            f.index = r.id;
            // Its first frame is at the down spot: a move before that frame (a quick
            // flick) is delivered over the next one, so it is a drag, not a new start.
            f.startScreenPosition = f.lastScreenPosition = f.screenPosition = r.downPosition;
            f.isDown = true;
            _fingers.push_back(f);
            r.delivered = true;
            // push_back may have moved the fingers, so the iterator is taken anew.
            it = _fingers.end() - 1;
        } else {
            it->lastScreenPosition = it->screenPosition;
            it->screenPosition = r.position;
            it->isDown = false;
            ++it->age;
        }
        it->isUp = r.released;
        it->unitsPerPixel = _unitsPerPixel;
    }
    // The finger's isUp now carries the release; the finger itself goes at the start of the next
    // BuildFrame.
    std::erase_if(_raw, [](const Raw& r) { return r.released; });
}

void TouchInput::DeliverEvents() {
    BuildFrame();
    if (!_fingers.empty()) {
        RaisePass(Pass::Down);
        RaisePass(Pass::Set);
        RaisePass(Pass::Up);
    }
    std::erase_if(_listeners, [](const Entry& e) { return e.removed; });
}

void TouchInput::RaisePass(Pass pass) {
    // Listeners added during this pass join from the next one.
    const size_t count = _listeners.size();
    for (size_t fi = 0; fi < _fingers.size(); ++fi) {
        const Finger& f = _fingers[fi];
        const bool due = pass == Pass::Down ? f.isDown : pass == Pass::Up ? f.isUp : !f.isUp;
        if (!due) continue;
        for (size_t li = 0; li < count; ++li) {
            if (_listeners[li].pass != pass) continue;
            Raise(_listeners[li], f);  // listeners change raw input only, never _fingers
        }
    }
}

void TouchInput::Raise(Entry& e, const Finger& f) {
    // Catches a listener removed earlier in the same frame, whose entry is still in the list.
    if (e.removed) return;
    if (e.owner && !e.owner->isActiveAndEnabled()) return;
    const Listener listener = e.listener;  // the entry may move if a listener subscribes
    RunGuarded([&] { listener(f); },
               [&](const char* what) {
                   _scene.log().Write(std::string("error in touch listener: ") + ErrorText(what));
               });
}
