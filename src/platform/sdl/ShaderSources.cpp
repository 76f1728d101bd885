#include "platform/sdl/ShaderSources.h"

namespace shaders {

// The world programs are built per look (WorldPrograms): SHADING, PATTERN,
// GRASS, SHADOW_TAPS, TUFT_BATCH and LEAN_GRASS are defined before the sources, so a pixel runs
// only its own look's code. The software rasterizer runs every branch of a shader on uniforms,
// which made each ground pixel pay for every pattern. The plain looks (no pattern, stripes,
// checker; lit, unlit or see-through) share one program, PATTERN -1, that picks them by the
// uniforms uPattern and uShading: they cost little either way, and each program costs the driver
// memory.
// FOG_AT_VERTICES 1 is for faces small beside their distance (all but the long planes):
// the fog's ramp is interpolated from the vertices and only clamped per pixel.

// Grass: the blade tips (bend 1) lean away from the saw that last wrote
// "_PlayerPos" and sway in the wind; roots (bend 0) stay put.
#define HAYFIELD_GRASS_BEND                                                       \
    "uniform vec4 uPlayerPos;\n"                                                  \
    "uniform float uTime;\n"                                                      \
    "vec4 Bend(vec4 world, mat4 model, float bend) {\n"                           \
    "  if (GRASS == 0 || bend <= 0.0) return world;\n"                            \
    "  vec3 root = model[3].xyz;\n"                                               \
    "  float h = length(model[1].xyz);\n"                                         \
    "  vec2 away = root.xz - uPlayerPos.xz;\n"                                    \
    "  float d = length(away);\n"                                                 \
    "  float push = uPlayerPos.w > 0.5 ? clamp(1.0 - d / 2.2, 0.0, 1.0) : 0.0;\n" \
    "  vec2 dir = d > 0.001 ? away / d : vec2(0.0);\n"                            \
    "  float sway = sin(uTime * 1.7 + root.x * 0.6 + root.z * 0.45) * 0.07;\n"    \
    "  world.xz += (dir * push * 0.8 + vec2(sway, sway * 0.5)) * bend * h;\n"     \
    "  world.y -= push * 0.45 * bend * h;\n"                                      \
    "  return world;\n"                                                           \
    "}\n"

// The light a pixel gets, shared by both stages: the grass computes it at its blades'
// corners (a blade is a single small triangle); the other looks take the normal's terms
// (its height, its facing to the sun) at the vertices (LIGHT_AT_VERTICES) and mix the
// colours for each pixel.
#define HAYFIELD_LIGHT                                                                       \
    "vec3 AmbientAt(float up) {\n" /* A warm late-morning sun over a blue sky's fill; ground \
                                      bounce warms the undersides. */                        \
    "  return mix(vec3(0.5, 0.42, 0.32), vec3(0.6, 0.68, 0.8), up * 0.5 + 0.5) * 0.66;\n"    \
    "}\n"                                                                                    \
    "vec3 Ambient(vec3 n) { return AmbientAt(n.y); }\n"                                      \
    "float Facing(vec3 n) { return max(dot(n, uSunDir), 0.0); }\n"                           \
    "vec3 SunLightAt(float facing) { return vec3(1.0, 0.9, 0.74) * 0.66 * facing; }\n"       \
    "vec3 SunLight(vec3 n) { return SunLightAt(Facing(n)); }\n"                              \
    "float FogRamp(vec3 world) { return (length(world - uCameraPos) - 70.0) / 140.0; }\n"    \
    "float Fog(vec3 world) { return clamp(FogRamp(world), 0.0, 0.7); }\n"

// The sun's light that reaches a point: 1 in the open, 0 in full shadow. SHADOW_TAPS: 4,
// 1 for grass read by its pixels, the soft shades and the stubble, 0 for grass read at its
// blades' corners, or 9 for the wide shadow.
#define HAYFIELD_SHADOW                                                                            \
    "uniform sampler2DShadow uShadowMap;\n"                                                        \
    "uniform sampler2DShadow uShadowTexels;\n" /* the same map, nearest */                         \
    "uniform float uShadowTexel;\n"                                                                \
    "float Shadow(vec3 light) {\n"                                                                 \
    "  vec3 p = light * 0.5 + 0.5;\n"                                                              \
    "  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;\n"      \
    "  float z = p.z - 0.002;\n"                                                                   \
    "#if SHADOW_TAPS == 9\n"                                                                       \
    "  float w = 0.0;\n"                                                                           \
    "  for (int y = -1; y <= 1; ++y)\n"                                                            \
    "    for (int x = -1; x <= 1; ++x)\n"                                                          \
    "      w += texture(uShadowMap, vec3(p.xy + vec2(x, y) * uShadowTexel, z));\n"                 \
    "  return w / 9.0;\n" /* One filtered tap (a 2x2 compare): swaying blades hide the harder rim, \
                             and grass is a large part of every frame's pixels. */                 \
    "#elif SHADOW_TAPS <= 1\n"                                                                     \
    "  return texture(uShadowMap, vec3(p.xy, z));\n"                                               \
    "#elif SHADOW_BY_TEXEL\n" /* The same four taps read as the nine texels they cover, each       \
                                 once, weighted as the taps' bilinear weights add up. */           \
    "  vec2 t = p.xy / uShadowTexel;\n"                                                            \
    "  vec2 a = fract(t);\n"                                                                       \
    "  vec2 first = (floor(t) - 0.5) * uShadowTexel;\n"                                            \
    "  vec3 wx = vec3(1.0 - a.x, 1.0, a.x), wy = vec3(1.0 - a.y, 1.0, a.y);\n"                     \
    "  float s = 0.0;\n"                                                                           \
    "  for (int y = 0; y < 3; ++y) {\n"                                                            \
    "    float row = 0.0;\n"                                                                       \
    "    for (int x = 0; x < 3; ++x)\n"                                                            \
    "      row += wx[x] * texture(uShadowTexels, vec3(first + vec2(x, y) * uShadowTexel, z));\n"   \
    "    s += wy[y] * row;\n"                                                                      \
    "  }\n"                                                                                        \
    "  return s * 0.25;\n"                                                                         \
    "#else\n" /* Four filtered taps half a texel apart: each compares a 2x2 block, together a soft \
                 3x3. */                                                                           \
    "  vec2 d = vec2(0.5 * uShadowTexel);\n"                                                       \
    "  float s = texture(uShadowMap, vec3(p.xy + vec2(-d.x, -d.y), z));\n"                         \
    "  s += texture(uShadowMap, vec3(p.xy + vec2(d.x, -d.y), z));\n"                               \
    "  s += texture(uShadowMap, vec3(p.xy + vec2(-d.x, d.y), z));\n"                               \
    "  s += texture(uShadowMap, vec3(p.xy + vec2(d.x, d.y), z));\n"                                \
    "  return s * 0.25;\n"                                                                         \
    "#endif\n"                                                                                     \
    "}\n"

const char* const kWorldVertex =
    "#version 300 es\n"
    "layout(location = 0) in vec3 aPos;\n"
    "layout(location = 1) in vec3 aNormal;\n"
    "layout(location = 2) in vec2 aUv;\n"
    "layout(location = 3) in vec4 aTint;\n"
    "layout(location = 4) in float aBend;\n"
    // A batch of tufts (TUFT_BATCH): a copy's number in uv.x picks its matrix's rows.
    "#if TUFT_BATCH\n"
    "layout(std140) uniform Tufts { vec4 uTufts[TUFT_ROWS]; };\n"
    "uniform int uFirstRow;\n"
    "mat4 Model() {\n"
    "  int r = uFirstRow + 2 * (gl_InstanceID * TUFTS_PER_INSTANCE + int(aUv.x + 0.5));\n"
    // Upright: turned about the vertical (cos, sin times the scale across) and a height.
    "  vec4 s = uTufts[r], p = uTufts[r + 1];\n"
    "  return mat4(s.x, 0.0, s.y, 0.0, 0.0, s.z, 0.0, 0.0, -s.y, 0.0, s.x, 0.0, p.xyz, 1.0);\n"
    "}\n"
    "#else\n"
    "layout(location = 5) in mat4 aModel;\n"
    "mat4 Model() { return aModel; }\n"
    "#endif\n"
    "uniform mat4 uViewProj;\n"
    "uniform mat4 uLightViewProj;\n"
    "uniform vec4 uColor;\n"
    "uniform float uTiling;\n" HAYFIELD_GRASS_BEND
    // The sun's projection is orthographic: its w is 1, the pixel needs xyz only.
    "out vec3 vLight;\n"
    // The vertex's own colour, the material's mixed in by the tint's alpha.
    "out vec3 vBase;\n"
    "uniform vec3 uSunDir;\n"
    "uniform vec3 uCameraPos;\n" HAYFIELD_LIGHT
    "#if GRASS && SHADOW_TAPS == 0\n"
    "precision highp sampler2DShadow;\n"
    "uniform vec3 uFogColor;\n" HAYFIELD_SHADOW
    "out vec3 vColour;\n"  // the blade's corner as seen, shadow and fog in
    "#elif GRASS\n"
    "out vec3 vAmbient;\n"  // the blade's colour in the sky's light
    "out vec3 vSun;\n"      // and in the sun's, where no shadow falls
    "out float vFog;\n"
    "#else\n"
    "#if LIGHT_AT_VERTICES\n"
    "out vec2 vFacing;\n"  // the normal's height and its facing to the sun: what the light needs
    "#else\n"
    "out vec3 vNormal;\n"
    "#endif\n"
    "out vec2 vUv;\n"
    "#if FOG_AT_VERTICES\n"
    "out float vFogRamp;\n"  // the fog's ramp before its clamp: the distance is near linear
    "#else\n"
    "out vec3 vWorld;\n"
    "#endif\n"
    "#endif\n"
    "void main() {\n"
    "  mat4 model = Model();\n"
    // A lean batch of tufts sends a corner's place and (copy, bend): its normal and its
    // shade follow from them as the tuft was built (GrassBlade), and its tint takes the
    // material's colour.
    "#if LEAN_GRASS\n"
    "  float bend = aUv.y;\n"
    "  vec3 normal = mat3(model) * normalize(vec3(aPos.x, BLADE_NORMAL_LIFT, aPos.z));\n"
    "  vBase = uColor.rgb * (bend > 0.5 ? BLADE_TIP_SHADE : BLADE_ROOT_SHADE);\n"
    "#else\n"
    "  float bend = aBend;\n"
    "  vec3 normal = mat3(model) * aNormal;\n"
    "  vBase = mix(aTint.rgb, uColor.rgb * aTint.rgb, aTint.a);\n"
    "#endif\n"
    "  vec4 world = Bend(model * vec4(aPos, 1.0), model, bend);\n"
    // Looked up a little off the surface along its normal: curved bales and the
    // stack's sides do not shadow themselves in stripes.
    "  vLight = (uLightViewProj * vec4(world.xyz + normalize(normal) * 0.05, 1.0)).xyz;\n"
    "#if GRASS\n"
    "  vec3 n = normalize(normal);\n"
    "#endif\n"
    // A blade is a single small triangle: its shadow at its corners is its shadow.
    "#if GRASS && SHADOW_TAPS == 0\n"
    "  vec3 lit = vBase * (Ambient(n) + SunLight(n) * Shadow(vLight));\n"
    "  vColour = mix(lit, uFogColor, Fog(world.xyz));\n"
    "#elif GRASS\n"
    "  vAmbient = vBase * Ambient(n);\n"
    "  vSun = vBase * SunLight(n);\n"
    "  vFog = Fog(world.xyz);\n"
    "#elif LIGHT_AT_VERTICES\n"
    "  vec3 n = normalize(normal);\n"
    "  vFacing = vec2(n.y, Facing(n));\n"
    "  vUv = aUv * uTiling;\n"
    "#else\n"
    "  vNormal = normal;\n"
    "  vUv = aUv * uTiling;\n"
    "#endif\n"
    "#if !GRASS && FOG_AT_VERTICES\n"
    "  vFogRamp = FogRamp(world.xyz);\n"
    "#elif !GRASS\n"
    "  vWorld = world.xyz;\n"
    "#endif\n"
    "  gl_Position = uViewProj * world;\n"
    "}\n";

const char* const kWorldFragment =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n" /* the stalks' bits need all 32 */
    "precision highp sampler2DShadow;\n"
    "in vec3 vLight;\n"
    "in vec3 vBase;\n"
    "#if GRASS && SHADOW_TAPS == 0\n"
    "in vec3 vColour;\n"
    "#elif GRASS\n"
    "in vec3 vAmbient;\n"
    "in vec3 vSun;\n"
    "in float vFog;\n"
    "#else\n"
    "#if LIGHT_AT_VERTICES\n"
    "in vec2 vFacing;\n"
    "#else\n"
    "in vec3 vNormal;\n"
    "#endif\n"
    "in vec2 vUv;\n"
    "#if FOG_AT_VERTICES\n"
    "in float vFogRamp;\n"
    "#define PIXEL_FOG clamp(vFogRamp, 0.0, 0.7)\n"
    "#else\n"
    "in vec3 vWorld;\n"
    "#define PIXEL_FOG Fog(vWorld)\n"
    "#endif\n"
    "#endif\n"
    "uniform vec4 uColor;\n"
    "#if PATTERN < 0\n"
    "uniform int uPattern;\n"
    "uniform int uShading;\n"
    "#define PATTERN_IS(n) (uPattern == n)\n"
    "#define SHADING_IS(n) (uShading == n)\n"
    "#else\n"
    "#define PATTERN_IS(n) (PATTERN == n)\n"
    "#define SHADING_IS(n) (SHADING == n)\n"
    "#endif\n"
    // SHADING: 0 lit, 1 grass, 2 unlit, 3 transparent. PATTERN: 0 none, 1 ripples,
    // 2 stripes, 3 planks, 4 checker, 5 soft spot, 6 stubble.
    "uniform vec2 uTexOffset;\n"
    "#if PATTERN == 1\n"
    "uniform float uTime;\n"  // the water's own waves
    "#endif\n"
    "uniform vec3 uSunDir;\n"
    "uniform vec3 uCameraPos;\n"
    "uniform vec3 uFogColor;\n"
    "out vec4 fragColor;\n" HAYFIELD_LIGHT HAYFIELD_SHADOW
    "#if GRASS\n"
    // A blade is small: its light and fog at its corners are its light and fog.
    "void main() {\n"
    "#if SHADOW_TAPS == 0\n"
    "  fragColor = vec4(vColour, 1.0);\n"
    "#else\n"
    "  fragColor = vec4(mix(vAmbient + vSun * Shadow(vLight), uFogColor, vFog), 1.0);\n"
    "#endif\n"
    "}\n"
    "#else\n"
    "float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }\n"
    // A cell's number mixed by integer multiplies and shifts: the rasterizer's sine is a long
    // polynomial, and the stubble asks for one at every pixel it shows.
    "float CellBits(vec2 cell) {\n"
    "  uvec2 c = uvec2(ivec2(cell));\n"
    "  uint h = c.x * 0x9a3c6e35u ^ c.y * 0x4f1bd7a3u;\n"
    "  h ^= h >> 15;\n"
    "  h *= 0x63d8b4a7u;\n"
    "  h ^= h >> 13;\n"
    "  return float(h >> 8) * (1.0 / 16777216.0);\n"
    "}\n"
    "vec3 Pattern(vec3 base) {\n"
    "  vec2 uv = vUv + uTexOffset;\n"
    "#if PATTERN == 1\n"
    "  float a = sin(uv.x * 25.13 + sin(uv.y * 18.85) * 1.2);\n"
    "  float b = sin(uv.y * 31.4 - uv.x * 12.57);\n"
    // A second set of ripples drifts across the first and a few glints come and go: the
    // water moves even where the scroll is slow.
    "  float t = mod(uTime, 600.0);\n"
    "  float c = sin(uv.x * 9.4 - uv.y * 21.0 + t * 1.9 + sin(uv.x * 6.3) * 0.8);\n"
    "  float w = smoothstep(0.55, 1.0, a * 0.5 + b * 0.3 + c * 0.25);\n"
    "  float glint = smoothstep(0.93, 1.0, sin(uv.x * 47.0 + t * 2.7) * sin(uv.y * 39.0 - t * "
    "2.1));\n"
    "  return mix(base * (0.88 + 0.05 * c), base * 1.1 + vec3(0.25), w) + vec3(0.35) * glint;\n"
    "#elif PATTERN == 3\n"
    "  float f = fract(uv.y * 6.0);\n"
    "  float seam = smoothstep(0.0, 0.06, f) * smoothstep(1.0, 0.94, f);\n"
    "  return base * (0.82 + 0.14 * seam + 0.06 * Hash(floor(uv * vec2(1.0, 6.0))));\n"
    // Stubble: short pale stalks on a few cells of a fine grid, each leaning its own way.
    "#elif PATTERN == 6\n"
    "  vec2 g = uv * 56.0;\n"
    "  vec2 f = fract(g) - 0.5;\n"
    "#if STALKS_BY_BITS\n"
    "  float h = CellBits(floor(g));\n"
    "#else\n"
    "  float h = Hash(floor(g));\n"
    "#endif\n"
    "  float stalk = smoothstep(0.13, 0.03, abs(f.x + f.y * (h - 0.5))) * step(abs(f.y), 0.36);\n"
    "  return mix(base * (0.92 + 0.1 * h), base * vec3(1.35, 1.25, 0.8), stalk * step(0.4, h));\n"
    "#else\n"
    "  if (PATTERN_IS(2)) return base * mix(0.93, 1.05, step(0.5, fract(uv.x * 0.5)));\n"
    "  if (PATTERN_IS(4)) return base * mix(0.94, 1.04, mod(floor(uv.x) + floor(uv.y), 2.0));\n"
    "  return base;\n"
    "#endif\n"
    "}\n"
    "void main() {\n"
    "  vec3 base = Pattern(vBase);\n"
    // The soft spot: a round shade under an object that fades out to its rim.
    "#if PATTERN == 5\n"
    "  float spot = smoothstep(1.0, 0.15, length(vUv * 2.0 - 1.0));\n"
    "#else\n"
    "  float spot = 1.0;\n"
    "#endif\n"
    "  if (SHADING_IS(2)) {\n"
    "    fragColor = vec4(base, uColor.a * spot);\n"
    "    return;\n"
    "  }\n"
    "#if LIGHT_AT_VERTICES\n"  // exact on flat faces, a shade off across a curved one
    "  vec3 c = base * (AmbientAt(vFacing.x) + SunLightAt(vFacing.y) * Shadow(vLight));\n"
    "#else\n"
    "  vec3 n = normalize(vNormal);\n"
    "  vec3 c = base * (Ambient(n) + SunLight(n) * Shadow(vLight));\n"
    "#endif\n"
    "  fragColor = vec4(mix(c, uFogColor, PIXEL_FOG), SHADING_IS(3) ? uColor.a * spot : 1.0);\n"
    "}\n"
    "#endif\n";

const char* const kShadowVertex =
    "#version 300 es\n"
    "layout(location = 0) in vec3 aPos;\n"
    "layout(location = 5) in mat4 aModel;\n"
    "uniform mat4 uLightViewProj;\n"
    "void main() { gl_Position = uLightViewProj * aModel * vec4(aPos, 1.0); }\n";

const char* const kShadowFragment =
    "#version 300 es\n"
    "precision mediump float;\n"
    "void main() {}\n";

const char* const kParticleVertex =
    "#version 300 es\n"
    "layout(location = 0) in vec2 aCorner;\n"
    "layout(location = 5) in vec4 aPosSize;\n"
    "layout(location = 6) in vec4 aColor;\n"
    "uniform mat4 uViewProj;\n"
    "uniform vec3 uCamRight;\n"
    "uniform vec3 uCamUp;\n"
    "out vec2 vCorner;\n"
    "out vec4 vColor;\n"
    "void main() {\n"
    "  vec3 p = aPosSize.xyz + (uCamRight * aCorner.x + uCamUp * aCorner.y) * aPosSize.w;\n"
    "  vCorner = aCorner;\n"
    "  vColor = aColor;\n"
    "  gl_Position = uViewProj * vec4(p, 1.0);\n"
    "}\n";

const char* const kParticleFragment =
    "#version 300 es\n"
    "precision mediump float;\n"
    "in vec2 vCorner;\n"
    "in vec4 vColor;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  float r = length(vCorner);\n"
    "  if (r > 1.0) discard;\n"
    "  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - r * r));\n"
    "}\n";

// A full-screen triangle at the far plane, shaded from the hazy horizon to the zenith.
const char* const kSkyVertex =
    "#version 300 es\n"
    "uniform mat4 uInvViewProj;\n"
    "out vec3 vDir;\n"
    "void main() {\n"
    "  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);\n"
    "  vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);\n"
    "  vec4 near = uInvViewProj * vec4(p, -1.0, 1.0);\n"
    "  vDir = far.xyz / far.w - near.xyz / near.w;\n"
    "  gl_Position = vec4(p, 0.9999, 1.0);\n"
    "}\n";

const char* const kSkyFragment =
    "#version 300 es\n"
    "precision mediump float;\n"
    "in vec3 vDir;\n"
    "uniform vec3 uHorizon;\n"
    "uniform vec3 uZenith;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  float up = clamp(normalize(vDir).y, 0.0, 1.0);\n"
    // A thin warm haze on the horizon, the clear blue soon above it.
    "  fragColor = vec4(mix(uHorizon, uZenith, smoothstep(0.0, 0.3, up)), 1.0);\n"
    "}\n";

const char* const kUiVertex =
    "#version 300 es\n"
    "layout(location = 0) in vec2 aPos;\n"
    "layout(location = 1) in vec2 aUv;\n"
    "layout(location = 2) in vec4 aColor;\n"
    "uniform mat4 uProj;\n"
    "uniform float uAtlasStretch;\n"  // the atlas texture's v per cell v (UiAtlas::stretch)
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "void main() {\n"
    // A u from 2 on is the portrait sheet's, as it is; the atlas's v is stretched.
    "  vUv = aUv.x >= 1.5 ? aUv : vec2(aUv.x, aUv.y * uAtlasStretch);\n"
    "  vColor = aColor;\n"
    "  gl_Position = uProj * vec4(aPos, 0.0, 1.0);\n"
    "}\n";

// PORTRAITS is defined 1 for the draws that hold a picture of a model and 0 for the rest:
// the software rasterizer runs both sides of a branch, so a HUD pixel would read the
// portrait sheet as well as the atlas.
const char* const kUiFragment =
    "#version 300 es\n"
    "precision mediump float;\n"
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "uniform sampler2D uAtlas;\n"
    "#if PORTRAITS\n"
    "uniform sampler2D uPortraits;\n"
    "#endif\n"
    "out vec4 fragColor;\n"
    // A u from 2 on reads the portrait sheet (pictures of models, in colour); below, the
    // atlas's coverage.
    "void main() {\n"
    "#if PORTRAITS\n"
    "  if (vUv.x >= 1.5) {\n"
    "    vec2 uv = vUv - vec2(2.0, 0.0);\n"
    "    vec4 p = texture(uPortraits, uv);\n"
    // Rounded corners: the place within the picture's cell of the 4 x 4 sheet.
    "    vec2 q = abs(fract(uv * 4.0) - 0.5) - 0.38;\n"
    "    float corner = smoothstep(0.12, 0.1, length(max(q, 0.0)));\n"
    "    fragColor = vec4(p.rgb * vColor.rgb, p.a * vColor.a * corner);\n"
    "    return;\n"
    "  }\n"
    "#endif\n"
    "  fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);\n"
    "}\n";

}  // namespace shaders
