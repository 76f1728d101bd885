/*
 * Simulates a small particle effect on the CPU. Play, Pause and Stop only set flags and emit the
 * burst; Advance then ages, moves, removes and emits particles in that order. SizeOf and ColorOf
 * derive the look from a particle's age, so no look is stored per particle.
 */
#include "platform/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"

void ParticleBurst::Play() {
    const bool resume = _paused;
    _playing = true;
    _paused = false;
    _emitting = true;
    // Resuming from a pause skips the burst, but Play on an effect already running emits another
    // one.
    if (!resume) Emit(_settings.burstCount);
}

void ParticleBurst::Pause() {
    if (!_playing && !_emitting) return;
    _paused = true;
    _playing = false;
}

void ParticleBurst::Stop() {
    _playing = false;
    _paused = false;
    _emitting = false;
    _emitCarry = 0.f;
}

void ParticleBurst::Clear() {
    _particles.clear();
}

float ParticleBurst::NextUnit() {
    _rng ^= _rng << 13;
    _rng ^= _rng >> 17;
    _rng ^= _rng << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(_rng >> 8) / static_cast<float>(1u << 24);
}

void ParticleBurst::Emit(int count) {
    const Vec3 origin = transform().position();
    const Quat rot = transform().rotation();
    const float spread = glm::radians(_settings.spreadDegrees);
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _settings.maxParticles;
         ++i) {
        // The square root spreads particles about evenly over the cone instead of crowding its
        // axis: at 45 degrees a draw of 0.25 tilts by 22.5.
        const float tilt = spread * std::sqrt(NextUnit());
        const float around = 6.2831853f * NextUnit();
        const Vec3 local{std::sin(tilt) * std::cos(around), std::cos(tilt),
                         std::sin(tilt) * std::sin(around)};
        const float speed = _settings.speed * (0.6f + 0.4f * NextUnit());
        _particles.push_back({origin, rot * local * speed, 0.f});
    }
}

void ParticleBurst::Advance(float dtSeconds) {
    if (_paused) return;
    const float dt = dtSeconds * _simulationSpeed;
    if (dt <= 0.f) return;
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity.y += _settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    const float life = _settings.lifetimeSeconds;
    // Expired particles go before emission, which frees their places under maxParticles.
    std::erase_if(_particles, [life](const Particle& p) { return p.age >= life; });
    if (_emitting && _settings.ratePerSecond > 0.f) {
        // At 10 per second and steps of 0.016 s each step adds 0.16; the seventh reaches 1.12,
        // emits one and carries 0.12 on.
        _emitCarry += _settings.ratePerSecond * dt;
        const int whole = static_cast<int>(_emitCarry);
        _emitCarry -= static_cast<float>(whole);
        Emit(whole);
    }
    if (_emitting && _settings.ratePerSecond <= 0.f && _particles.empty()) _playing = false;
}

float ParticleBurst::SizeOf(const Particle& p) const {
    const float t = std::clamp(p.age / _settings.lifetimeSeconds, 0.f, 1.f);
    return _settings.sizeStart + (_settings.sizeEnd - _settings.sizeStart) * t;
}

Vec4 ParticleBurst::ColorOf(const Particle& p) const {
    const float t = std::clamp(p.age / _settings.lifetimeSeconds, 0.f, 1.f);
    Vec4 c = _settings.color;
    c.w *= 1.f - t;
    return c;
}
