// A particle effect of a scene object: the burst at the sale point when a bale
// lands, the exhaust smoke of the car, the glow on the saws during the power
// boost. Plain data and a small simulation; the window's renderer advances
// every active, playing burst by the frame time times `simulationSpeed` and
// draws all particles of the scene in one instanced draw. Headless runs never
// advance it, which changes nothing of the game.
//
//   ParticleBurst::Settings s; s.burstCount = 24; s.color = {1, 0.85f, 0.2f, 1};
//   auto* fx = salePoint->AddComponent<ParticleBurst>(s);
//   fx->Play();                       // emits burstCount at once, then `ratePerSecond`
//   smoke->SetSimulationSpeed(2.f);   // faster puffs while driving
//   fx->Pause();                      // freezes the particles where they are
//
// Particles live in world space: they stay where they were emitted when the
// object moves on (smoke trails behind the car).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class ParticleBurst final : public Component {
  public:
    struct Settings {
        Vec4 color{1.f, 1.f, 1.f, 1.f};  // at birth; fades to transparent over the life
        int burstCount = 0;              // particles emitted by Play()
        float ratePerSecond = 0.f;       // continuous emission while playing
        float lifetimeSeconds = 1.f;
        float speed = 2.f;         // world units per second at birth
        float spreadDegrees = 45;  // cone around the object's up axis
        float sizeStart = 0.2f;    // world units
        float sizeEnd = 0.05f;
        float gravity = -4.f;  // world units per second², along world Y
        int maxParticles = 256;
    };
    struct Particle {
        Vec3 position;  // world
        Vec3 velocity;  // world units per second
        float age = 0;  // seconds
    };

    ParticleBurst() = default;
    explicit ParticleBurst(const Settings& s) : _settings(s) {}

    void Play();   // starts (or resumes) emitting; a fresh start emits the burst
    void Pause();  // keeps the particles frozen
    void Stop();   // no more emission; live particles fade out
    void Clear();  // removes every particle
    bool isPlaying() const { return _playing; }
    bool isPaused() const { return _paused; }

    float simulationSpeed() const { return _simulationSpeed; }
    void SetSimulationSpeed(float s) { _simulationSpeed = s; }

    Settings& settings() { return _settings; }
    const std::vector<Particle>& particles() const { return _particles; }
    // Current size and colour of a particle, for drawing.
    float SizeOf(const Particle& p) const;
    Vec4 ColorOf(const Particle& p) const;

    // Moves the effect on by `dtSeconds` of frame time (scaled by simulationSpeed).
    void Advance(float dtSeconds);

  private:
    void Emit(int count);
    float NextUnit();  // own generator: drawing never disturbs the game's seeded random

    Settings _settings;
    std::vector<Particle> _particles;
    bool _playing = false;
    bool _paused = false;
    bool _emitting = false;
    float _simulationSpeed = 1.f;
    float _emitCarry = 0.f;  // fractional particles owed by the rate
    uint32_t _rng = 0x9e3779b9u;
};
