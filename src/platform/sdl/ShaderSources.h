// GLSL ES 3.00 sources of the renderer's programs: the lit world (with the
// grass bending away from "_PlayerPos"), the sun's shadow map, the particle
// billboards, the sky behind the world and the UI quads.
#pragma once

namespace shaders {
extern const char* const kWorldVertex;
extern const char* const kWorldFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
}  // namespace shaders
