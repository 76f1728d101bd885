// Renders the largest map of the real farm scene offscreen with every tuft
// standing and 2,000 bales on the ground, once with the renderer's instanced
// groups and once with one draw per renderer, and prints draw calls and CPU
// submit time per frame of both. Draw calls must not grow with tufts or bales:
// at most 64.
//
// Then the window frame as a player waits for it: wall time from the start of
// Render until the driver has drawn the picture (glFinish), frames back to
// back, at the phone sizes 540x960 and 1080x1920 (median, 90th percentile and
// mean over the frames), three ways:
//   - the still view above with the shadow map drawn every frame (all savings
//     but the kept shadow map: the headline before the drive);
//   - the still view with the shadow map kept;
//   - the headline, a driving frame. Before each timed frame, untimed: the car
//     moves along the field by one frame of its driving speed (a straight way
//     at x = 0 from z = 30 to z = 70, then back to the start), the game's own
//     camera rigs follow it (the field rig is live: CameraBrain::Update of
//     1/60 s), three bales fly beside it on arcs of half a second, and every
//     12th frame one bale lands beside its way and one lying bale near it is
//     picked up, five of each a second (the built-in player on map 28, seed 1,
//     ten game minutes: in the seconds in which any bale landed, a median of
//     five landed and four were picked up, at most 31 and 32). The
//     timed part is Render and glFinish alone, with every saving on. A run of
//     max(N, 120) frames (--frames N) drives the same stretch from the start
//     of the way; its first frame after the new window size is not timed. Each size first drives
//     with the whole shadow map drawn every frame (the still casters not kept:
//     the renderer before the kept map), then with every saving, in turns.
// The last line is
//   frame ms 540x960: A, 1080x1920: B, draw calls: N     (the driving frame, medians;
//                                                         N the most of its frames)
//
// With --savings N it first times the frame with each saving of the renderer
// switched off in turn (RenderSavings), the whole list N times over. With --countryside 1 it times
// the frame without the land's dressing (the tree belt, the pond's bank, the soft shade under
// buildings, fences, trees, the trolley and bales) and with it, turn about, in the same run.
//
// With --drive-shots PREFIX it only drives: 60 frames at 540x960, then 60 at 1080x1920,
// and writes every tenth as PREFIX-WxH-F.png (to compare builds along the same drive); it
// then draws that frame again with the whole shadow map drawn in the same sun box and
// says how many pixels differ, if any.
//
// With --timeline 1 it only drives (120 frames at each size, every saving on) and prints
// where the frame thread's time goes (FrameTimeline): the walk, the shadow pass, the wait
// for the shadow map, each kind of draw of the colour pass, the UI, and "finish", the wait
// in glFinish for the raster after the last draw; median and mean of each step. With
// --timeline 2 then again without the hand-overs and the early clear.
//
// With --driving-savings N it only drives, N turns of the frame with every saving and with
// each of the frame thread's hand-overs and orders switched off (both sizes, 120 frames).
//
//   render_bench [--frames N] [--map N] [--bales N] [--size WxH] [--screenshot FILE]
//                [--drive-shots PREFIX]
//                [--savings N] [--countryside 1] [--timeline 1]
//                [--driving-savings N]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "car/MoveCtrl.h"
#include "core/GameEvents.h"
#include "level/HayCtrl.h"
#include "level/LevelMapCtrl.h"
#include "platform/motion/CameraBrain.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/FrameTimeline.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/RenderError.h"
#include "render/FarmFixture.h"

namespace {
struct Run {
    int drawCalls = 0;
    int instances = 0;
    int culled = 0, culledCells = 0;
    int shadowVertices = 0, colourVertices = 0;
    double submitMs = 0;  // per frame, mean
    double collectMs = 0;
};

Run Measure(GameWindow& window, Scene& scene, const CameraPose& pose, int frames) {
    Run r;
    window.Render(scene, pose);  // the first picture uploads the models and draws the shadow map
    r.shadowVertices = window.figures().shadowVertices;
    for (int i = 0; i < frames; ++i) {
        window.WaitForGpu();  // the last picture's rendering is not this frame's submission
        window.Render(scene, pose);
        r.submitMs += window.figures().submitMs;
        r.collectMs += window.figures().collectMs;
    }
    r.submitMs /= frames;
    r.collectMs /= frames;
    r.drawCalls = window.figures().drawCalls;
    r.instances = window.figures().instances;
    r.culled = window.figures().culled;
    r.culledCells = window.figures().culledGroups;
    r.colourVertices = window.figures().colourVertices;
    return r;
}

struct FrameTimes {
    double median = 0, p90 = 0, max = 0, mean = 0;  // wall milliseconds per frame
    double cpu = 0;      // CPU milliseconds per frame of every thread, the rasterizer's included
    int wholeMaps = 0;   // frames that drew the whole shadow map
    double casters = 0;  // drawn into the shadow map, mean per frame
    double shadowVertices = 0;  // sent to the shadow map, mean per frame
    int mostDrawCalls = 0;      // of any frame
    double submit = 0;  // the frame thread's submit per frame (walk, upload, both passes), mean
};

// The car driving along the field, as the header says; Next() makes the next frame's scene.
class Drive {
  public:
    static constexpr float kDt = 1.f / 60.f;
    static constexpr int kBaleEvery = 12;  // frames between a landing (and a pick-up)
    static constexpr int kFlying = 3;
    static constexpr float kFlight = 0.5f;  // seconds a thrown bale is in the air
    static constexpr float kStartZ = 30.f, kEndZ = 70.f;

    explicit Drive(FarmParts& farm) : _farm(farm) {
        std::vector<HayCtrl*> bales;
        for (GameObject* root : farm.scene->roots()) root->GetComponentsInChildren(bales, true);
        for (HayCtrl* b : bales) {
            GameObject& o = b->gameObject();
            if (!o.parent() || !o.parent()->activeInHierarchy()) continue;  // a hidden cell
            if (o.activeSelf() && b->state() == HayCtrl::kOnGround)
                _lying.push_back(b);
            else if (!o.activeSelf())
                _home.push_back(b);
        }
        // Three bales of the far end leave their tufts to fly beside the car.
        for (int i = 0; i < kFlying && !_home.empty(); ++i) {
            HayCtrl* b = _home.back();
            _home.pop_back();
            b->gameObject().SetParent(nullptr, false);
            b->gameObject().SetActive(true);
            b->SetState(HayCtrl::kThrown);
            _flying.push_back(b);
        }
        EventManager::DispatchEvent(CameraChgEvent, false);  // the field rig is live
        _speed = farm.farm.car.move->GetNowSpeed();
        _z = kStartZ;
        Place();
        for (int i = 0; i < 120; ++i) farm.scene->cameras().Update(kDt);  // the blend ends
    }
    float speed() const { return _speed; }
    // Back to the start of the way (the bales stay where they lie): the next run drives the
    // same stretch.
    void Rewind() {
        _z = kStartZ;
        _frame = 0;
    }

    void Next() {
        ++_frame;
        _z += _speed * kDt;
        if (_z > kEndZ) _z = kStartZ;
        Place();
        _farm.scene->cameras().Update(kDt);
        if (_frame % kBaleEvery == 0) {
            Land();
            PickUp();
        }
    }

  private:
    Vec3 car() const { return {0.f, 0.f, _z}; }
    void Place() {
        _farm.farm.car.root->transform().SetPosition(car());
        for (size_t i = 0; i < _flying.size(); ++i) {
            const float phase =
                std::fmod(static_cast<float>(_frame) * kDt / kFlight + float(i) / kFlying, 1.f);
            const float side = i % 2 ? 1.f : -1.f;
            const Vec3 at = car() + Vec3(side * (1.f + 3.f * phase), 0.f, 1.5f * phase) +
                            Vec3(0.f, 0.5f + 2.f * std::sin(phase * 3.14159f), 0.f);
            _flying[i]->transform().SetPosition(at);
        }
    }
    static float Away(const HayCtrl* b, const Vec3& from) {
        const Vec3 d = b->transform().position() - from;
        return std::sqrt(d.x * d.x + d.z * d.z);
    }
    // The home bale nearest a spot beside the car lands, as a thrown one does.
    void Land() {
        const Vec3 spot = car() + Vec3(_frame % (2 * kBaleEvery) ? 3.f : -3.f, 0.f, 2.f);
        auto it = std::min_element(_home.begin(), _home.end(), [&](HayCtrl* a, HayCtrl* b) {
            return Away(a, spot) < Away(b, spot);
        });
        if (it == _home.end()) return;
        HayCtrl* b = *it;
        _home.erase(it);
        b->gameObject().SetActive(true);
        b->transform().SetLocalPosition({0.4f, 0.f, 0.3f});
        b->SetState(HayCtrl::kOnGround);
        _lying.push_back(b);
    }
    // The lying bale nearest the car is picked up (it leaves the ground; the car's stack
    // is not drawn for it).
    void PickUp() {
        auto it = std::min_element(_lying.begin(), _lying.end(), [&](HayCtrl* a, HayCtrl* b) {
            return Away(a, car()) < Away(b, car());
        });
        if (it == _lying.end()) return;
        HayCtrl* b = *it;
        _lying.erase(it);
        b->SetState(HayCtrl::kHome);
        b->gameObject().SetActive(false);
        _home.push_back(b);
    }

    FarmParts& _farm;
    std::vector<HayCtrl*> _home, _lying, _flying;
    float _speed = 0.f, _z = kStartZ;
    long _frame = 0;
};

double ProcessCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec * 1e-3; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

// `drive` null: the still pose; else the drive's next frame before each, from the live camera.
FrameTimes TimeFrames(GameWindow& window, Scene& scene, const CameraPose& pose, glm::ivec2 size,
                      int frames, Drive* drive = nullptr) {
    const auto render = [&] {
        if (drive)
            window.Render(scene);
        else
            window.Render(scene, pose);
    };
    window.Resize(size);
    render();  // a new size makes its frame target: not a frame to time
    window.WaitForGpu();
    std::vector<double> ms;
    FrameTimes t;
    double cpuUntimed = 0;
    const double cpuStart = ProcessCpuMs();
    for (int i = 0; i < frames; ++i) {
        if (drive) {
            const double before = ProcessCpuMs();
            drive->Next();
            cpuUntimed += ProcessCpuMs() - before;
        }
        const auto start = std::chrono::steady_clock::now();
        render();
        t.submit += window.figures().submitMs / frames;
        window.WaitForGpu();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        t.wholeMaps += window.figures().shadowWhole ? 1 : 0;
        t.casters += double(window.figures().shadowCasters) / frames;
        t.shadowVertices += double(window.figures().shadowVertices) / frames;
        t.mostDrawCalls = std::max(t.mostDrawCalls, window.figures().drawCalls);
    }
    t.cpu = (ProcessCpuMs() - cpuStart - cpuUntimed) / frames;
    for (const double m : ms) t.mean += m / frames;
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, size_t(q * ms.size()))]; };
    t.median = at(0.5);
    t.p90 = at(0.9);
    t.max = ms.back();
    return t;
}

// What each saving of the renderer gives: the frame with none of them (the
// renderer as it was), with all, and with all but one, same scene, same run. With
// several turns the whole list is timed again in each, so that every line sees the same
// spread of the machine's load, and each line gives the range over the turns.
using SavingField = bool RenderSavings::*;

// The frame thread's hand-overs and orders: what they give shows on the driving frame.
constexpr std::pair<const char*, SavingField> kFrameThreadSavings[] = {
    {"hand-over before grass", &RenderSavings::handOverBeforeGrass},
    {"hand-over amid grass", &RenderSavings::handOverAmidGrass},
    {"hand-over after ground", &RenderSavings::handOverAfterGround},
    {"clear before shadow pass", &RenderSavings::clearBeforeShadowPass}};

RenderSavings WithoutFrameThreadSavings() {
    RenderSavings s;
    for (const auto& [name, field] : kFrameThreadSavings) s.*field = false;
    return s;
}

void MeasureSavings(GameWindow& window, Scene& scene, const CameraPose& pose, glm::ivec2 size,
                    int frames, int turns) {
    std::vector<std::pair<const char*, SavingField>> savings = {
        {"off-screen culling", &RenderSavings::offScreenCulling},
        {"whole-cell culling", &RenderSavings::cellCulling},
        {"kept cell lists", &RenderSavings::keptCells},
        {"back-face culling", &RenderSavings::backFaceCulling},
        {"flat ground casts none", &RenderSavings::flatGroundCastsNone},
        {"cheap shadow", &RenderSavings::cheapShadow},
        {"grass detail by distance", &RenderSavings::grassDetailByDistance},
        {"near first", &RenderSavings::nearFirst},
        {"still shadow kept", &RenderSavings::keepStillShadow},
        {"still casters kept", &RenderSavings::keepStillCasters},
        {"grass one shadow tap", &RenderSavings::grassOneShadowTap},
        {"bale shadow stand-in", &RenderSavings::baleShadowStandIn},
        {"grass shadow at corners", &RenderSavings::grassShadowAtCorners},
        {"shade one shadow tap", &RenderSavings::shadeOneShadowTap},
        {"shadow by texel", &RenderSavings::shadowByTexel},
        {"tree detail by distance", &RenderSavings::treeDetailByDistance},
        {"grass in batches", &RenderSavings::grassInBatches},
        {"grass lean vertices", &RenderSavings::grassLeanVertices},
        {"grass without indices", &RenderSavings::grassWithoutIndices},
        {"tufts near first by batch", &RenderSavings::tuftsNearFirstByBatch},
        {"light at vertices", &RenderSavings::lightAtVertices},
        {"stubble one shadow tap", &RenderSavings::stubbleOneShadowTap},
        {"fog at vertices", &RenderSavings::fogAtVertices},
        {"stalks by bits", &RenderSavings::stalksByBits}};
    savings.insert(savings.end(), std::begin(kFrameThreadSavings), std::end(kFrameThreadSavings));
    std::vector<std::pair<std::string, RenderSavings>> lines;
    RenderSavings none;
    for (const auto& [name, field] : savings) none.*field = false;
    lines.emplace_back("none (the renderer before them)", none);
    lines.emplace_back("all", RenderSavings{});
    for (const auto& [name, field] : savings) {
        RenderSavings s;
        s.*field = false;
        lines.emplace_back(std::string("all but ") + name, s);
    }
    std::vector<std::vector<FrameTimes>> times(lines.size());
    for (int turn = 0; turn < turns; ++turn)
        for (size_t i = 0; i < lines.size(); ++i) {
            window.SetRenderSavings(lines[i].second);
            times[i].push_back(TimeFrames(window, scene, pose, size, frames));
        }
    window.SetRenderSavings(RenderSavings{});
    std::printf(
        "savings at %dx%d (wall median, CPU and the frame thread's submit per frame: lowest, "
        "middle and highest of %d turns):\n",
        size.x, size.y, turns);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Lowest, middle and highest over the turns.
        const auto spread = [&](double FrameTimes::*figure) {
            std::vector<double> v;
            for (const FrameTimes& t : times[i]) v.push_back(t.*figure);
            std::sort(v.begin(), v.end());
            char text[64];
            std::snprintf(text, sizeof(text), "%.2f..%.2f..%.2f", v.front(), v[v.size() / 2],
                          v.back());
            return std::string(text);
        };
        std::printf("  %-34s median %s ms, CPU %s ms, submit %s ms\n", lines[i].first.c_str(),
                    spread(&FrameTimes::median).c_str(), spread(&FrameTimes::cpu).c_str(),
                    spread(&FrameTimes::submit).c_str());
    }
}

// The objects of the land's dressing that are shown now: the tree belt, the pond's bank
// and every soft shade but the car's own.
std::vector<GameObject*> Dressing(FarmParts& farm) {
    std::vector<GameObject*> found;
    const GameObject* car = farm.farm.car.root;
    const auto walk = [&](auto& self, GameObject* o) -> void {
        if (!o->activeSelf() || o == car) return;
        if (o->name() == "Trees" || o->name() == "Bank" || o->name() == "Shade") {
            found.push_back(o);
            return;
        }
        for (GameObject* c : o->children()) self(self, c);
    };
    for (GameObject* root : farm.scene->roots()) walk(walk, root);
    return found;
}

// Frames with and without the dressing, in turns, so both sides see the same machine load.
void MeasureCountryside(GameWindow& window, FarmParts& farm, const CameraPose& pose,
                        glm::ivec2 size, int frames) {
    const std::vector<GameObject*> dressing = Dressing(farm);
    std::vector<double> without, with;
    int callsWithout = 0, callsWith = 0;
    for (int round = 0; round < 3; ++round)
        for (const bool on : {false, true}) {
            for (GameObject* o : dressing) o->SetActive(on);
            const FrameTimes t = TimeFrames(window, *farm.scene, pose, size, frames);
            (on ? with : without).push_back(t.median);
            (on ? callsWith : callsWithout) = window.figures().drawCalls;
        }
    std::sort(without.begin(), without.end());
    std::sort(with.begin(), with.end());
    std::printf(
        "countryside at %dx%d (%zu objects): without %.2f..%.2f ms, %d draw calls; with "
        "%.2f..%.2f ms, %d draw calls (median frame, 3 turns each)\n",
        size.x, size.y, dressing.size(), without.front(), without.back(), callsWithout,
        with.front(), with.back(), callsWith);
}

// The driving frame (both sizes) with every saving and with each of the frame thread's
// hand-overs and orders switched off, in turns: those savings show while the shadow map is
// mended and the car moves, not in the still view --savings times.
void MeasureDrivingSavings(GameWindow& window, Scene& scene, Drive& drive, int frames, int turns) {
    std::vector<std::pair<std::string, RenderSavings>> lines;
    lines.emplace_back("all", RenderSavings{});
    for (const auto& [name, field] : kFrameThreadSavings) {
        RenderSavings s;
        s.*field = false;
        lines.emplace_back(std::string("all but ") + name, s);
    }
    lines.emplace_back("all but these", WithoutFrameThreadSavings());
    const glm::ivec2 sizes[] = {{540, 960}, {1080, 1920}};
    std::vector<FrameTimes> times[2];  // by size: turn after turn, line after line
    for (int turn = 0; turn < turns; ++turn)
        for (int at = 0; at < 2; ++at)
            for (const auto& line : lines) {
                window.SetRenderSavings(line.second);
                drive.Rewind();
                times[at].push_back(TimeFrames(window, scene, {}, sizes[at], frames, &drive));
            }
    window.SetRenderSavings(RenderSavings{});
    for (int at = 0; at < 2; ++at) {
        std::printf(
            "driving savings at %dx%d (wall median, CPU of all threads and submit per frame, "
            "each turn):\n",
            sizes[at].x, sizes[at].y);
        for (size_t i = 0; i < lines.size(); ++i) {
            std::string medians, cpus, submits;
            for (int turn = 0; turn < turns; ++turn) {
                const FrameTimes& t = times[at][turn * lines.size() + i];
                char text[96];
                std::snprintf(text, sizeof(text), " %.2f", t.median);
                medians += text;
                std::snprintf(text, sizeof(text), " %.1f", t.cpu);
                cpus += text;
                std::snprintf(text, sizeof(text), " %.2f", t.submit);
                submits += text;
            }
            std::printf("  %-30s median%s ms; CPU%s ms; submit%s ms\n", lines[i].first.c_str(),
                        medians.c_str(), cpus.c_str(), submits.c_str());
        }
    }
}

// The drive's frames at `size`, each step of the frame thread's timeline: median and mean.
void MeasureTimeline(GameWindow& window, Scene& scene, Drive& drive, glm::ivec2 size, int frames) {
    FrameTimeline line;
    window.Resize(size);
    drive.Rewind();
    window.Render(scene);  // a new size makes its frame target: not a frame to time
    window.WaitForGpu();
    window.SetFrameTimeline(&line);
    std::vector<const char*> names;
    std::vector<std::vector<double>> ms;  // by step, one a frame (0 when not met)
    std::vector<double> totals;
    for (int f = 0; f < frames; ++f) {
        drive.Next();
        line.Begin();
        window.Render(scene);
        window.WaitForGpu();
        line.Mark("finish");
        for (const FrameTimeline::Step& s : line.steps()) {
            auto it = std::find_if(names.begin(), names.end(),
                                   [&](const char* n) { return !std::strcmp(n, s.name); });
            if (it == names.end()) {
                names.push_back(s.name);
                ms.emplace_back(f, 0.0);
                it = names.end() - 1;
            }
            ms[it - names.begin()].push_back(s.ms);
        }
        for (auto& m : ms) m.resize(f + 1, 0.0);
        totals.push_back(line.Total());
    }
    window.SetFrameTimeline(nullptr);
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const auto mean = [](const std::vector<double>& v) {
        double sum = 0;
        for (const double x : v) sum += x;
        return sum / v.size();
    };
    std::printf("timeline of the driving frame at %dx%d (%d frames; ms median / mean):\n", size.x,
                size.y, frames);
    for (size_t i = 0; i < names.size(); ++i)
        std::printf("  %-18s %6.2f / %6.2f\n", names[i], median(ms[i]), mean(ms[i]));
    std::printf("  %-18s %6.2f / %6.2f\n", "whole frame", median(totals), mean(totals));
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 20, bales = 2000, map = 28;
    glm::ivec2 size = GameWindow::kDefaultSize;
    std::string shot;          // --screenshot FILE: the instanced picture, to look at
    std::string driveShots;    // --drive-shots PREFIX: pictures along the drive
    int savings = 0;           // --savings N: what each saving of the renderer gives, N turns
    bool countryside = false;  // --countryside 1: the frame with and without the land's dressing
    int timeline = 0;          // --timeline 1: where the driving frame's time goes (2: also without
                               // the hand-overs and the early clear)
    int drivingSavings = 0;    // --driving-savings N: the frame thread's savings, N turns
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--frames")) frames = std::max(1, std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--map")) map = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--bales")) bales = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--screenshot")) shot = argv[i + 1];
        if (!std::strcmp(argv[i], "--drive-shots")) driveShots = argv[i + 1];
        if (!std::strcmp(argv[i], "--savings")) savings = std::max(0, std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--countryside")) countryside = std::atoi(argv[i + 1]) != 0;
        if (!std::strcmp(argv[i], "--timeline")) timeline = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--driving-savings"))
            drivingSavings = std::max(0, std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--size")) std::sscanf(argv[i + 1], "%dx%d", &size.x, &size.y);
    }
    try {
        GameWindow window;
        window.Open(size, /*offscreen=*/true);
        FarmParts farm;
        farm.Frames(120);  // start-up, the first map and its loading view
        EventManager::DispatchEvent(MapChgEvent, map);
        farm.Frames(120);  // the new map is planted and the loading view closes
        const int laid = farm.LayBales(bales);
        const int tufts = farm.farm.map->StandingTuftCount();
        // The field rig's view over the middle of the map, the car parked in the farmyard.
        CameraPose pose;
        pose.position = {0.f, 26.f, 22.f};
        pose.rotation = math::LookRotation(Vec3(0.f, 0.f, 44.f) - pose.position);
        pose.fieldOfView = 60.f;
        std::printf("map %d: %d tufts standing, %d bales on the ground, %d frames of %dx%d\n", map,
                    tufts, laid, frames, window.size().x, window.size().y);
        if (!driveShots.empty()) {
            Drive drive(farm);
            for (const glm::ivec2 at : {glm::ivec2{540, 960}, glm::ivec2{1080, 1920}}) {
                window.Resize(at);
                for (int f = 1; f <= 60; ++f) {
                    drive.Next();
                    window.Render(*farm.scene);
                    if (f % 10 != 0) continue;
                    const std::vector<uint8_t> mended = window.ReadPixels();
                    const bool whole = window.figures().shadowWhole;
                    window.Screenshot(driveShots + "-" + std::to_string(at.x) + "x" +
                                      std::to_string(at.y) + "-" + std::to_string(f) + ".png");
                    window.RedrawShadowMap();
                    window.Render(*farm.scene);
                    const std::vector<uint8_t> redrawn = window.ReadPixels();
                    long differ = 0;
                    for (size_t i = 0; i < mended.size(); i += 4)
                        differ += std::memcmp(&mended[i], &redrawn[i], 4) != 0;
                    if (differ)
                        std::printf("drive frame %d at %dx%d (whole %d): %ld pixels differ\n", f,
                                    at.x, at.y, whole, differ);
                }
            }
            return 0;
        }
        if (timeline) {
            Drive drive(farm);
            // The colour pass handed over once, cleared after the map.
            const RenderSavings inOne = WithoutFrameThreadSavings();
            for (const RenderSavings& s : {RenderSavings{}, inOne}) {
                if (timeline == 1 && !s.handOverBeforeGrass) break;
                std::printf("%s\n", s.handOverBeforeGrass
                                        ? "every saving:"
                                        : "without the hand-overs and the early clear:");
                window.SetRenderSavings(s);
                for (const glm::ivec2 at : {glm::ivec2{540, 960}, glm::ivec2{1080, 1920}})
                    MeasureTimeline(window, *farm.scene, drive, at, std::max(frames, 120));
            }
            window.SetRenderSavings(RenderSavings{});
            return 0;
        }
        if (drivingSavings) {
            Drive drive(farm);
            MeasureDrivingSavings(window, *farm.scene, drive, std::max(frames, 120),
                                  drivingSavings);
            return 0;
        }
        const Run instanced = Measure(window, *farm.scene, pose, frames);
        if (!shot.empty()) window.Screenshot(shot);
        std::printf(
            "instanced:  %d draw calls, %d models, %.2f ms CPU submit per frame (%.2f ms walk); "
            "culled %d cells whole and %d models one by one\n",
            instanced.drawCalls, instanced.instances, instanced.submitMs, instanced.collectMs,
            instanced.culledCells, instanced.culled);
        window.SetPerObjectDraws(true);
        const Run perTuft = Measure(window, *farm.scene, pose, frames);
        std::printf(
            "per-object: %d draw calls, %d models, %.2f ms CPU submit per frame (%.2f ms walk)\n",
            perTuft.drawCalls, perTuft.instances, perTuft.submitMs, perTuft.collectMs);
        std::printf(
            "vertices sent: %d in the shadow pass (the map drawn again), %d in the colour pass\n",
            instanced.shadowVertices, instanced.colourVertices);
        std::printf("draw calls: %d, per-tuft/instanced submit ratio: %.1f\n", instanced.drawCalls,
                    perTuft.submitMs / instanced.submitMs);
        window.SetPerObjectDraws(false);
        const glm::ivec2 small{540, 960}, large{1080, 1920};
        if (savings)
            for (const glm::ivec2 at : {small, large})
                MeasureSavings(window, *farm.scene, pose, at, frames, savings);
        if (countryside)
            for (const glm::ivec2 at : {small, large})
                MeasureCountryside(window, farm, pose, at, frames);
        // The still view with the shadow map drawn every frame (the headline before the
        // drive), then kept; then the driving frame, the headline.
        RenderSavings moving;
        moving.keepStillShadow = false;
        window.SetRenderSavings(moving);
        const FrameTimes everyA = TimeFrames(window, *farm.scene, pose, small, frames);
        const FrameTimes everyB = TimeFrames(window, *farm.scene, pose, large, frames);
        window.SetRenderSavings(RenderSavings{});
        const FrameTimes stillA = TimeFrames(window, *farm.scene, pose, small, frames);
        const FrameTimes stillB = TimeFrames(window, *farm.scene, pose, large, frames);
        std::printf(
            "still view, shadow map drawn every frame: 540x960 median %.2f ms (CPU %.2f), "
            "1080x1920 median %.2f ms (CPU %.2f)\n",
            everyA.median, everyA.cpu, everyB.median, everyB.cpu);
        std::printf(
            "still view, shadow map kept: 540x960 median %.2f ms (CPU %.2f), 1080x1920 median "
            "%.2f ms (CPU %.2f), %d draw calls\n",
            stillA.median, stillA.cpu, stillB.median, stillB.cpu, window.figures().drawCalls);
        Drive drive(farm);
        const int driveFrames = std::max(frames, 120);  // the sun's box moves every second or so
        // The same stretch with the whole map drawn every frame, then the headline, in turns.
        RenderSavings whole;
        whole.keepStillCasters = false;
        FrameTimes wholeAt[2], at[2];
        for (int i = 0; i < 2; ++i) {
            window.SetRenderSavings(whole);
            drive.Rewind();
            wholeAt[i] =
                TimeFrames(window, *farm.scene, pose, i ? large : small, driveFrames, &drive);
            window.SetRenderSavings(RenderSavings{});
            drive.Rewind();
            at[i] = TimeFrames(window, *farm.scene, pose, i ? large : small, driveFrames, &drive);
        }
        const FrameTimes& a = at[0];
        const FrameTimes& b = at[1];
        const int drawCalls = std::max(a.mostDrawCalls, b.mostDrawCalls);
        std::printf("driving at %.1f units/s, %d frames at each size:\n", drive.speed(),
                    driveFrames);
        const auto show = [](const char* what, const char* size, const FrameTimes& t) {
            std::printf(
                "%s %s: median %.2f ms, p90 %.2f ms, max %.2f ms, mean %.2f ms; CPU of all "
                "threads %.2f ms per frame; the whole shadow map in %d frames, %.0f casters and "
                "%.0f vertices into it per frame\n",
                what, size, t.median, t.p90, t.max, t.mean, t.cpu, t.wholeMaps, t.casters,
                t.shadowVertices);
        };
        show("driving, the map drawn whole every frame,", "540x960", wholeAt[0]);
        show("driving, the map drawn whole every frame,", "1080x1920", wholeAt[1]);
        show("window frame", "540x960", a);
        show("window frame", "1080x1920", b);
        std::printf("frame ms 540x960: %.2f, 1080x1920: %.2f, draw calls: %d\n", a.median, b.median,
                    drawCalls);
        return instanced.drawCalls <= 64 && drawCalls <= 64 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render_bench: %s\n", e.what());
        return 2;
    }
}
