/*
 * Runs tweens kept in a pool of slots, each addressed by index and guarded by a generation number.
 * Create takes a slot and lists it in _active; Update walks that list, reads the start value once
 * the delay is over, then writes an eased value or finishes the tween. Ending a tween only marks
 * its slot as retired. Compact, at the end of Update, takes such slots out of _active and frees
 * them, so list positions hold still while completions run.
 */
#include "platform/motion/TweenManager.h"

#include <cmath>
#include <exception>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace {
// Height above the straight line of a jump at fraction u: `jumps` parabolic arcs.
float JumpArc(float u, int jumps) {
    // With 2 jumps, u = 0.25 gives f = 0.5 and height 1, the top of the first arc; at u = 0.5 f
    // wraps to 0, back on the line.
    const float p = u * static_cast<float>(jumps);
    const float f = p - std::floor(p);
    return 4.f * f * (1.f - f);
}
}  // namespace

Tween TweenManager::Create(Transform& target, Kind kind, float seconds) {
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    Slot& s = _slots[index];
    // The count must survive the reset of the slot. It rises here and again in Retire, so live
    // generations are odd: 1 on first use, 3 on the second.
    const uint32_t generation = s.generation + 1;
    s = Slot{};
    s.generation = generation;
    s.target = &target;
    s.kind = kind;
    s.live = true;
    s.startTime = _scene.time();
    s.duration = seconds;
    _active.push_back(index);
    ++_live;
    return Tween(this, index, generation);
}

Tween TweenManager::Move(Transform& target, const Vec3& worldPosition, float seconds) {
    Tween t = Create(target, Kind::Move, seconds);
    _slots[t.slot()].to = worldPosition;
    return t;
}

Tween TweenManager::LocalMove(Transform& target, const Vec3& localPosition, float seconds) {
    Tween t = Create(target, Kind::LocalMove, seconds);
    _slots[t.slot()].to = localPosition;
    return t;
}

Tween TweenManager::LocalRotate(Transform& target, const Quat& localRotation, float seconds) {
    Tween t = Create(target, Kind::LocalRotate, seconds);
    _slots[t.slot()].toRotation = glm::normalize(localRotation);
    return t;
}

Tween TweenManager::LocalRotate(Transform& target, const Vec3& localEulerDegrees, float seconds) {
    return LocalRotate(target, math::Euler(localEulerDegrees), seconds);
}

Tween TweenManager::LocalJump(Transform& target, const Vec3& localPosition, float height, int jumps,
                              float seconds) {
    Tween t = Create(target, Kind::LocalJump, seconds);
    Slot& s = _slots[t.slot()];
    s.to = localPosition;
    s.height = height;
    // Zero jumps would make JumpArc return 0 throughout, a flat path.
    s.jumps = jumps < 1 ? 1 : jumps;
    return t;
}

Tween TweenManager::Scale(Transform& target, const Vec3& localScale, float seconds) {
    Tween t = Create(target, Kind::Scale, seconds);
    _slots[t.slot()].to = localScale;
    return t;
}

TweenManager::Slot* TweenManager::Find(Tween tween) {
    if (tween.slot() >= _slots.size()) return nullptr;
    Slot& s = _slots[tween.slot()];
    // The pointer holds only until Create grows _slots.
    return s.live && s.generation == tween.generation() ? &s : nullptr;
}

const TweenManager::Slot* TweenManager::Find(Tween tween) const {
    return const_cast<TweenManager*>(this)->Find(tween);
}

bool TweenManager::IsActive(Tween tween) const {
    return Find(tween) != nullptr;
}

void TweenManager::SetDelay(Tween tween, float seconds) {
    // A longer delay on a started tween would send it back to waiting while it kept its old start
    // value.
    if (Slot* s = Find(tween); s && !s->started) s->delay = seconds;
}

void TweenManager::SetEase(Tween tween, Ease ease) {
    if (Slot* s = Find(tween)) s->ease = ease;
}

void TweenManager::SetCompletion(Tween tween, std::function<void()> completion) {
    if (Slot* s = Find(tween)) s->completion = std::move(completion);
}

// Reads the start in the space that Apply writes: world for Move, local for the other kinds.
void TweenManager::ReadStart(Slot& s) {
    s.started = true;
    switch (s.kind) {
        case Kind::Move:
            s.from = s.target->position();
            break;
        case Kind::LocalMove:
        case Kind::LocalJump:
            s.from = s.target->localPosition();
            break;
        case Kind::LocalRotate:
            s.fromRotation = s.target->localRotation();
            break;
        case Kind::Scale:
            s.from = s.target->localScale();
            break;
    }
}

void TweenManager::Apply(Slot& s, float fraction) {
    const float u = EaseValue(s.ease, fraction);
    switch (s.kind) {
        case Kind::Move:
            s.target->SetPosition(glm::mix(s.from, s.to, u));
            break;
        case Kind::LocalMove:
            s.target->SetLocalPosition(glm::mix(s.from, s.to, u));
            break;
        case Kind::LocalJump: {
            Vec3 p = glm::mix(s.from, s.to, u);
            // The arc uses the eased u too, so the ease shapes the rhythm of the jumps as well as
            // the travel.
            p.y += s.height * JumpArc(u, s.jumps);
            s.target->SetLocalPosition(p);
            break;
        }
        case Kind::LocalRotate:
            // glm::slerp turns the short way: it flips the end when the dot product is negative.
            s.target->SetLocalRotation(glm::slerp(s.fromRotation, s.toRotation, u));
            break;
        case Kind::Scale:
            s.target->SetLocalScale(glm::mix(s.from, s.to, u));
            break;
    }
}

// Needs no start value, so a tween can be completed while it still waits out its delay.
void TweenManager::ApplyEnd(Slot& s) {
    switch (s.kind) {
        case Kind::Move:
            s.target->SetPosition(s.to);
            break;
        case Kind::LocalMove:
        case Kind::LocalJump:
            s.target->SetLocalPosition(s.to);
            break;
        case Kind::LocalRotate:
            s.target->SetLocalRotation(s.toRotation);
            break;
        case Kind::Scale:
            s.target->SetLocalScale(s.to);
            break;
    }
}

void TweenManager::Retire(Slot& s) {
    s.live = false;
    ++s.generation;  // stale handles stop matching at once
    --_live;
    // The slot stays in _active and out of _free until Compact, so callers may retire slots while
    // looping over the list, and no new tween can take the slot meanwhile.
    _needsCompact = true;
}

void TweenManager::Finish(uint32_t slot, bool withCallbacks) {
    Slot& s = _slots[slot];
    ApplyEnd(s);
    // Taken out before the slot is retired and the call is made: inside the completion its own
    // handle is already inactive, so killing or completing it again does nothing.
    std::function<void()> completion = std::move(s.completion);
    s.completion = nullptr;
    Transform* target = s.target;
    Retire(s);
    // The completion may create tweens and so move _slots: hold nothing of it across the call.
    if (withCallbacks && completion) RunCompletion(*target, completion);
}

void TweenManager::RunCompletion(const Transform& target, const std::function<void()>& completion) {
    RunGuarded(completion, [&](const char* what) { LogError(target, ErrorText(what)); });
}

void TweenManager::LogError(const Transform& target, const char* what) {
    _scene.log().Write("error in tween completion on " + target.gameObject().Path() + ": " + what);
}

void TweenManager::Kill(Tween tween) {
    if (Slot* s = Find(tween)) {
        // Lets go of whatever the completion captured now, not when the slot is next used.
        s->completion = nullptr;
        Retire(*s);
    }
}

int TweenManager::KillAll(const Transform& target) {
    int killed = 0;
    for (uint32_t i : _active) {
        Slot& s = _slots[i];
        // Slots retired since the last Compact are still listed; retiring one twice would spoil
        // _live and the generation.
        if (!s.live || s.target != &target) continue;
        s.completion = nullptr;
        Retire(s);
        ++killed;
    }
    return killed;
}

void TweenManager::Complete(Tween tween, bool withCallbacks) {
    // Finish takes a bare index and checks nothing, so a stale handle has to be stopped here.
    if (Find(tween)) Finish(tween.slot(), withCallbacks);
}

int TweenManager::CompleteAll(const Transform& target, bool withCallbacks) {
    int completed = 0;
    // A completion may add tweens (appended to _active): look only at those there now.
    const size_t count = _active.size();
    for (size_t k = 0; k < count; ++k) {
        const uint32_t i = _active[k];
        // Looked up afresh each time, since an earlier completion may have ended this tween or
        // moved _slots.
        if (!_slots[i].live || _slots[i].target != &target) continue;
        Finish(i, withCallbacks);
        ++completed;
    }
    return completed;
}

void TweenManager::Update() {
    const double now = _scene.time();
    // Fixed before the loop, so a zero-length tween whose completion starts another like it cannot
    // keep this loop going forever.
    const size_t count = _active.size();
    for (size_t k = 0; k < count; ++k) {
        const uint32_t i = _active[k];
        Slot& s = _slots[i];
        if (!s.live) continue;
        const double elapsed = now - s.startTime - s.delay;
        // The tolerance, here and in the landing test, keeps a rounding error in the clock from
        // costing a tween one more frame.
        if (elapsed + Scene::kTimeEpsilon < 0.0) continue;
        if (!s.started) ReadStart(s);
        if (elapsed + Scene::kTimeEpsilon >= s.duration) {
            // The completion may grow _slots and leave s dangling, so nothing after this call may
            // use s.
            Finish(i, true);
        } else {
            // A zero duration never gets to this division, because passing the delay test means
            // passing the landing test too. A slightly negative fraction is clamped by EaseValue.
            Apply(s, static_cast<float>(elapsed / s.duration));
        }
    }
    if (_needsCompact) Compact();
}

void TweenManager::Compact() {
    size_t kept = 0;
    // Packs live indices to the front in their old order; kept never overtakes the read position.
    // With 7 retired, 4, 7, 2 becomes 4, 2 and 7 goes to _free.
    for (uint32_t i : _active) {
        if (_slots[i].live)
            _active[kept++] = i;
        else
            _free.push_back(i);
    }
    _active.resize(kept);
    _needsCompact = false;
}
