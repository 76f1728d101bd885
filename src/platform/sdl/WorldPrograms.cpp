/*
 * Turns a look into a GL program that is ready to draw. The look is first reduced to the key of
 * the program that serves it; that key finds a cached entry or has one built from the two world
 * shader sources, with the key's switches written in as defines. A frame number kept in the entry
 * then tells the caller whether this frame's uniforms are still to be set.
 */
#include "platform/sdl/WorldPrograms.h"

#include "platform/render/MeshBuilder.h"
#include "platform/sdl/RenderError.h"
#include "platform/sdl/ShaderSources.h"
#include "platform/sdl/TuftBatches.h"

namespace {
// The blade's look as MeshBuilder builds it, for the grass program that works it out.
std::string GrassBladeDefines() {
    // Six decimals read back as the same floats.
    return "\n#define BLADE_NORMAL_LIFT " + std::to_string(GrassBlade::kNormalLift) +
           "\n#define BLADE_ROOT_SHADE " + std::to_string(GrassBlade::kRootShade) +
           "\n#define BLADE_TIP_SHADE " + std::to_string(GrassBlade::kTipShade);
}
}  // namespace

std::string WorldPrograms::WithDefines(const char* source, const std::string& defines) {
    std::string s(source);
    const size_t line = s.find('\n');
    // Searching back from position 0 matches only at the very start. Without a line end, npos + 1
    // would wrap to 0 and put the defines ahead of #version, which GLSL does not allow.
    if (s.rfind("#version", 0) != 0 || line == std::string::npos)
        throw RenderError("a world shader source does not start with its #version line");
    s.insert(line + 1, defines);
    return s;
}

WorldPrograms::Variant WorldPrograms::ProgramOf(const Variant& look) {
    const bool plain = look.shading != Shading::Grass &&
                       (look.pattern == Pattern::None || look.pattern == Pattern::Stripes ||
                        look.pattern == Pattern::Checker);
    if (!plain) return look;
    // Stripes and Checker with 4 taps end up as one key, but the same look with 1 tap keeps a
    // program of its own.
    Variant v = look;  // the look's switches, on the shared program
    v.shading = Shading::Lit;
    v.pattern = Pattern::None;
    v.plain = true;
    return v;
}

std::pair<ShaderProgram&, bool> WorldPrograms::For(const Variant& look) {
    const Variant v = ProgramOf(look);
    // Map nodes stay put and are not erased, so the returned reference outlives later builds. If a
    // build throws, the program stays null and the next call tries again.
    Entry& e = _programs[v];
    if (!e.program) {
        const std::string defines =
            "#define SHADING " + std::to_string(static_cast<int>(v.shading)) +
            // The plain looks' shared program reads its pattern and shading from uniforms.
            "\n#define PATTERN " +
            (v.plain ? std::string("-1") : std::to_string(static_cast<int>(v.pattern))) +
            "\n#define GRASS " + (v.shading == Shading::Grass ? "1" : "0") +
            "\n#define SHADOW_TAPS " + std::to_string(v.shadowTaps) + "\n#define SHADOW_BY_TEXEL " +
            (v.byTexel ? "1" : "0") + "\n#define LIGHT_AT_VERTICES " +
            (v.lightAtVertices ? "1" : "0") + "\n#define FOG_AT_VERTICES " +
            (v.fogAtVertices ? "1" : "0") + "\n#define STALKS_BY_BITS " +
            (v.stalksByBits ? "1" : "0") + "\n#define TUFT_BATCH " + (v.tuftBatch ? "1" : "0") +
            "\n#define TUFT_ROWS " + std::to_string(TuftBatches::kRows) +
            "\n#define TUFTS_PER_INSTANCE " + std::to_string(TuftBatches::kPerInstance) +
            "\n#define LEAN_GRASS " + (v.tuftBatch && v.leanGrass ? "1" : "0") +
            GrassBladeDefines() + "\n";
        const std::string name =
            v.plain ? std::string("world (plain looks)")
                    : "world (shading " + std::to_string(static_cast<int>(v.shading)) +
                          ", pattern " + std::to_string(static_cast<int>(v.pattern)) + ")";
        e.program = std::make_unique<ShaderProgram>(
            name, WithDefines(shaders::kWorldVertex, defines).c_str(),
            WithDefines(shaders::kWorldFragment, defines).c_str());
        if (v.tuftBatch) e.program->BindBlock("Tufts", TuftBatches::kBinding);
    }
    e.program->Use();
    // A new entry holds 0 while _frame starts at 1, so its first use is fresh.
    const bool fresh = e.frame != _frame;
    e.frame = _frame;
    // Set on every call, since two plain looks in one frame share the program and only the first
    // is fresh. The values come from look, as v was flattened to Lit and None.
    if (v.plain) {
        e.program->Set("uPattern", static_cast<int>(look.pattern));
        e.program->Set("uShading", static_cast<int>(look.shading));
    }
    return {*e.program, fresh};
}
