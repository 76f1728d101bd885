// Our trigger physics against Bullet 3 on the load of a harvested map: 64 cells
// of 211 static tuft triggers, a row of 20 saws and the pickup sphere sweeping
// the field on a serpentine path, and 2,500 bales asleep on the ground. Both
// sides must report the same enter and exit events as a brute-force reference.
// Ours runs with real scene objects, colliders and trigger callbacks; Bullet
// is set up the way its maintainers advise for this load (see BulletSide).
// The process keeps to one core; each side drives a fresh field along the
// path six times, alternating with the other, and the first pass only warms up.
//
// What each side's step time holds, the same work on both. Ours: the whole
// PhysicsWorld::Step (movers re-read from their transforms, grid candidates,
// exact tests, pairs, and the enter/exit/stay callbacks to the bench's
// listeners). Bullet: the AABB update of the ghosts, the broadphase overlap
// pass that fills each ghost's overlap list, the exact overlap test of each
// listed object, the same diff of each ghost's list with its last one that
// gives the enters and exits (and, for the pickup's ghost, the stays), and the
// delivery of those to listeners that do what ours do: every enter and exit
// goes to the listeners of both objects (the blade's and the pickup's compare
// the other's tag and record the event, the tuft's compares the blade's tag
// on an enter), and each bale inside the pickup is a stay to the pickup's
// listener every step (a tag compare). Like ours, the exits of a step go out
// first; then the enters and stays, ghost by ghost (ours keeps the stricter
// order of collider ids, and pays for it), and a stay goes only to a
// listener that asked for stays, as our hook masks do. Nothing else Bullet
// times changed when the listeners came: the diff is the one it had. The
// list the listeners record into has its room made before the timed steps,
// on both sides, so that no step is timed copying the bench's own record.
//
// Two older figures are printed beside it on lines of their own: Bullet
// making the events without delivering them (the fair figure until the
// listeners were added on its side), and its narrowphase contact generation
// (performDiscreteCollisionDetection) instead of the exact test, which the
// events never use.
//
//   physics_bench [--benchmark_filter=...]
//   last line: "bullet/ours step ratio: X" (Bullet's median step over ours, fairly timed)
//
// Instructions instead of time, for a machine too loaded to time (the counts
// repeat exactly): bench/physics_instructions.sh BUILD/bench/physics_bench. It
// runs one side alone (PHYSICS_BENCH_ONLY=ours or bullet, two passes) under
// callgrind, collecting only over the same spans the clocks time;
// PHYSICS_BENCH_ONLY=bullet-events runs Bullet without its listeners.
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

constexpr float kStep = 0.02f;  // seconds per physics step
constexpr int kSteps = 500;     // 10 s
constexpr int kCells = 8;       // per side
constexpr float kCellSize = 8.f;
constexpr int kHalfPattern = 7;  // tuft positions -7..7 on each axis, pool stride 14
constexpr float kSpacing = 0.6f;
constexpr float kTuftHalf = 0.175f;
constexpr int kSaws = 20;
constexpr float kSawHalf = 0.3f;
constexpr float kSpeed = 6.f;  // world units / s
constexpr float kPickupRadius = 2.4f;
constexpr int kBales = 2500;
constexpr float kBaleHalf = 0.25f;
constexpr float kLane = kSaws * 2 * kSawHalf;  // width swept by the row
constexpr int kPickup = kSaws;                 // mover index of the pickup sphere

enum Layer { kTuftLayer = 1, kSawLayer = 2, kBaleLayer = 3, kPickupLayer = 4 };

struct Pose {
    Vec3 position;
    Quat rotation;
};

struct Event {
    int step;
    int kind;  // 0 enter, 1 exit
    int mover;
    int target;
    auto operator<=>(const Event&) const = default;
};

Quat StableRotation(float yawDeg) {
    // The transform normalises what it is given: hand it a fixed point of that.
    Quat q = glm::normalize(math::Euler(0.f, yawDeg, 0.f));
    for (int i = 0; i < 4 && glm::normalize(q) != q; ++i) q = glm::normalize(q);
    return q;
}

Vec3 SawLocal(int i) {
    return {(i - (kSaws - 1) * 0.5f) * 2 * kSawHalf, kSawHalf, 0.f};
}
const Vec3 kPickupLocal{0.f, 0.5f, -1.5f};

// World shapes composed the way a collider composes its transform chain.
PhysicsShape MoverShape(const Pose& p, int mover) {
    if (mover == kPickup)
        return PhysicsShape::Sphere(p.position + RotateVector(p.rotation, kPickupLocal),
                                    kPickupRadius);
    return PhysicsShape::Box(p.position + RotateVector(p.rotation, SawLocal(mover)), Vec3(kSawHalf),
                             p.rotation);
}

struct Field {
    std::vector<Vec3> cellCenters;
    std::vector<Vec3> tuftLocal;  // the 211 positions of a cell, local to its centre
    std::vector<PhysicsShape> tufts;
    std::vector<PhysicsShape> bales;
    std::vector<Pose> path;  // kSteps + 1 poses of the car

    Field() {
        std::vector<Vec3> byIndex(2 * kHalfPattern * (2 * kHalfPattern + 1) + 1);
        for (int x = -kHalfPattern; x <= kHalfPattern; ++x)
            for (int z = -kHalfPattern; z <= kHalfPattern; ++z)
                byIndex[(z + kHalfPattern) + 2 * kHalfPattern * (x + kHalfPattern)] =
                    Vec3(x * kSpacing, kTuftHalf, z * kSpacing);
        tuftLocal = byIndex;  // 211: the stride of 14 folds one position per row away
        for (int cz = 0; cz < kCells; ++cz)
            for (int cx = 0; cx < kCells; ++cx) {
                const Vec3 c((cx + 0.5f) * kCellSize, 0.f, (cz + 0.5f) * kCellSize);
                cellCenters.push_back(c);
                for (const Vec3& l : tuftLocal)
                    tufts.push_back(PhysicsShape::Box(c + l, Vec3(kTuftHalf)));
            }
        std::mt19937 rng(20220420);
        std::uniform_real_distribution<float> across(0.3f, kCells * kCellSize - 0.3f);
        for (int i = 0; i < kBales; ++i) {
            const float x = across(rng), z = across(rng);
            bales.push_back(PhysicsShape::Box({x, kBaleHalf, z}, Vec3(kBaleHalf)));
        }
        MakePath();
    }

    // Lanes along x, joined by a leg along z: 47 units east, then north.
    void MakePath() {
        const float east = kCells * kCellSize + 3.f;
        const std::vector<Vec3> corners = {{20.f, 0.f, kLane * 0.5f},
                                           {east, 0.f, kLane * 0.5f},
                                           {east, 0.f, kLane * 1.5f},
                                           {-3.f, 0.f, kLane * 1.5f}};
        size_t leg = 0;
        Vec3 at = corners[0];
        for (int k = 0; k <= kSteps; ++k) {
            const Vec3 dir = glm::normalize(corners[leg + 1] - corners[leg]);
            path.push_back({at, StableRotation(math::YawDegrees(math::LookRotation(dir)))});
            float left = kSpeed * kStep;
            while (left > 0.f && leg + 1 < corners.size()) {
                const float room = glm::distance(at, corners[leg + 1]);
                if (room > left) {
                    at += glm::normalize(corners[leg + 1] - at) * left;
                    left = 0.f;
                } else {
                    at = corners[leg + 1];
                    left -= room;
                    if (leg + 2 < corners.size())
                        ++leg;
                    else
                        left = 0.f;
                }
            }
        }
    }
    const std::vector<PhysicsShape>& TargetsOf(int mover) const {
        return mover == kPickup ? bales : tufts;
    }
};

// Enter and exit events from the overlap sets of consecutive steps.
// Each target that came in goes to entered(t), each one that went out to
// exited(t); with `stays`, each one that stayed in to stayed(t).
template <class Entered, class Exited, class Stayed>
void Diff(std::vector<int>& before, std::vector<int>& now, Entered&& entered, Exited&& exited,
          bool stays, Stayed&& stayed) {
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    std::vector<int> d;
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(),
                        std::back_inserter(d));
    for (int t : d) entered(t);
    d.clear();
    std::set_difference(before.begin(), before.end(), now.begin(), now.end(),
                        std::back_inserter(d));
    for (int t : d) exited(t);
    if (stays) {
        d.clear();
        std::set_intersection(before.begin(), before.end(), now.begin(), now.end(),
                              std::back_inserter(d));
        for (int t : d) stayed(t);
    }
    before.swap(now);
}

// The events themselves, recorded as they come.
void Diff(int step, int mover, std::vector<int>& before, std::vector<int>& now,
          std::vector<Event>& out) {
    Diff(
        before, now,
        [&](int t) {
            out.push_back({step, 0, mover, t});
        },
        [&](int t) {
            out.push_back({step, 1, mover, t});
        },
        false, [](int) {});
}

std::vector<Event> BruteForce(const Field& f) {
    std::vector<Event> events;
    std::vector<std::vector<int>> before(kSaws + 1);
    std::vector<int> now;
    for (int k = 0; k <= kSteps; ++k) {
        for (int m = 0; m <= kSaws; ++m) {
            const PhysicsShape s = MoverShape(f.path[k], m);
            const PhysicsBounds b = s.Bounds();
            const auto& targets = f.TargetsOf(m);
            now.clear();
            for (size_t t = 0; t < targets.size(); ++t)
                if (b.Overlaps(targets[t].Bounds()) && Overlaps(s, targets[t]))
                    now.push_back(static_cast<int>(t));
            Diff(k, m, before[m], now, events);
        }
    }
    std::sort(events.begin(), events.end());
    return events;
}

double Nanoseconds(std::chrono::steady_clock::time_point a,
                   std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::nano>(b - a).count();
}

// --- ours: real objects, colliders and callbacks ---

// Room for a pass's events (5,272 of them), made before the timed steps: a
// list growing inside them would time the copy of the bench's own record, on
// both sides, in the few steps where it doubles, and those sit in the slowest
// hundredth of either side's steps.
constexpr size_t kEventRoom = 8192;

struct Recording {
    Recording() { events.reserve(kEventRoom); }
    int step = 0;
    std::vector<int> indexById;  // collider id -> tuft or bale index
    std::vector<Event> events;
};

class SawProbe : public Component {  // the blade's reaction, as the saw has it
  public:
    SawProbe(Recording& r, int mover) : _r(r), _mover(mover) {}
    void OnTriggerEnter(Collider& o) override { Note(0, o); }
    void OnTriggerExit(Collider& o) override { Note(1, o); }

  protected:
    void Note(int kind, Collider& o) {
        if (o.CompareTag(_mover == kPickup ? "Hay" : "Grass"))
            _r.events.push_back({_r.step, kind, _mover, _r.indexById[o.id()]});
    }
    Recording& _r;
    int _mover;
};

class PickupProbe : public SawProbe {  // re-tests every bale inside, every step
  public:
    using SawProbe::SawProbe;
    void OnTriggerStay(Collider& o) override { _seen += o.CompareTag("Hay"); }
    int _seen = 0;
};

class TuftStub : public Component {  // the tuft's reaction: only a blade counts
  public:
    void OnTriggerEnter(Collider& o) override { _cuts += o.CompareTag("Knife"); }
    int _cuts = 0;
};

class OursSide {
  public:
    explicit OursSide(const Field& f) : _field(f) {
        PhysicsLayers& layers = _scene.physics().layers();
        for (int a = 0; a <= kPickupLayer; ++a)
            for (int b = 0; b <= kPickupLayer; ++b) layers.SetTrigger(a, b, false);
        layers.SetTrigger(kSawLayer, kTuftLayer, true);
        layers.SetTrigger(kPickupLayer, kBaleLayer, true);
        BuildTufts();
        BuildBales();
        BuildCar();
        _car->transform().SetPosition({-50.f, 0.f, -50.f});
        _scene.physics().Step(kStep);  // first placement of the field, untimed
    }

    double Step(int k) {
        const Pose& p = _field.path[k];
        _car->transform().SetPosition(p.position);
        _car->transform().SetRotation(p.rotation);
        _rec.step = k;
        CALLGRIND_TOGGLE_COLLECT;  // outside the clocks: a no-op unless under callgrind
        const auto t0 = std::chrono::steady_clock::now();
        _scene.physics().Step(kStep);
        const auto t1 = std::chrono::steady_clock::now();
        CALLGRIND_TOGGLE_COLLECT;
        return Nanoseconds(t0, t1);
    }
    const std::vector<Event>& Events() {
        std::sort(_rec.events.begin(), _rec.events.end());
        return _rec.events;
    }
    // Our saws stand exactly where the reference puts them.
    bool ShapesMatch(int k) const {
        for (int m = 0; m <= kSaws; ++m) {
            const PhysicsShape a = _movers[m]->WorldShape(), b = MoverShape(_field.path[k], m);
            if (a.center != b.center || a.halfExtents != b.halfExtents) return false;
        }
        return true;
    }

  private:
    void Index(Collider& c, int index) {
        if (_rec.indexById.size() <= c.id()) _rec.indexById.resize(c.id() * 2 + 1, -1);
        _rec.indexById[c.id()] = index;
    }
    void BuildTufts() {
        int index = 0;
        for (const Vec3& c : _field.cellCenters) {
            GameObject* plane = _scene.CreateObject("grassPlane");
            plane->transform().SetPosition(c);
            for (const Vec3& l : _field.tuftLocal) {
                GameObject* tuft = _scene.CreateObject("grass", plane);
                tuft->SetTag("Grass");
                tuft->transform().SetLocalPosition(l);
                tuft->AddComponent<TuftStub>();
                auto* box = tuft->AddComponent<BoxCollider>(Vec3(kTuftHalf));
                box->SetIsTrigger(true);
                box->SetLayer(kTuftLayer);
                Index(*box, index++);
            }
        }
    }
    void BuildBales() {
        for (size_t i = 0; i < _field.bales.size(); ++i) {
            GameObject* bale = _scene.CreateObject("hay");
            bale->SetTag("Hay");
            bale->transform().SetPosition(_field.bales[i].center);
            auto* body = bale->AddComponent<Rigidbody>();
            auto* box = bale->AddComponent<BoxCollider>(Vec3(kBaleHalf));
            box->SetLayer(kBaleLayer);
            body->Sleep();
            Index(*box, static_cast<int>(i));
        }
    }
    void BuildCar() {
        _car = _scene.CreateObject("car");
        _car->SetTag("Car");
        _car->AddComponent<CharacterController>(0.8f, 1.2f, Vec3(0.f, 0.6f, 0.f));
        for (int i = 0; i < kSaws; ++i) {
            GameObject* saw = _scene.CreateObject("saw", _car);
            saw->SetTag("Knife");
            saw->transform().SetLocalPosition(SawLocal(i));
            saw->AddComponent<SawProbe>(_rec, i);
            auto* box = saw->AddComponent<BoxCollider>(Vec3(kSawHalf));
            box->SetIsTrigger(true);
            box->SetLayer(kSawLayer);
            _movers.push_back(box);
        }
        GameObject* pickup = _scene.CreateObject("collect", _car);
        pickup->transform().SetLocalPosition(kPickupLocal);
        pickup->AddComponent<PickupProbe>(_rec, kPickup);
        auto* sphere = pickup->AddComponent<SphereCollider>(kPickupRadius);
        sphere->SetIsTrigger(true);
        sphere->SetLayer(kPickupLayer);
        _movers.push_back(sphere);
    }

    const Field& _field;
    Scene _scene;
    GameObject* _car = nullptr;
    std::vector<Collider*> _movers;
    Recording _rec;
};

// --- Bullet 3, configured for a sensor sweep over a sleeping static field ---

// What a game on Bullet would hang on each collision object: its tag, an id,
// and the listener of its object (none on a bale, as none of ours hears one).
class BulletListener;
struct BulletBody {
    const std::string* tag;
    uint32_t id;
    BulletListener* listener;
    bool CompareTag(std::string_view t) const { return *tag == t; }
};

class BulletListener {
  public:
    virtual ~BulletListener() = default;
    virtual void OnTriggerEnter(const BulletBody&) {}
    virtual void OnTriggerExit(const BulletBody&) {}
    virtual void OnTriggerStay(const BulletBody&) {}
    bool hearsStays = false;
};

class BulletSawListener : public BulletListener {  // as SawProbe
  public:
    BulletSawListener(Recording& r, int mover) : _r(r), _mover(mover) {}
    void OnTriggerEnter(const BulletBody& o) override { Note(0, o); }
    void OnTriggerExit(const BulletBody& o) override { Note(1, o); }

  protected:
    void Note(int kind, const BulletBody& o) {
        if (o.CompareTag(_mover == kPickup ? "Hay" : "Grass"))
            _r.events.push_back({_r.step, kind, _mover, _r.indexById[o.id]});
    }
    Recording& _r;
    int _mover;
};

class BulletPickupListener : public BulletSawListener {  // as PickupProbe
  public:
    BulletPickupListener(Recording& r, int mover) : BulletSawListener(r, mover) {
        hearsStays = true;
    }
    void OnTriggerStay(const BulletBody& o) override { _seen += o.CompareTag("Hay"); }
    int _seen = 0;
};

class BulletTuftListener : public BulletListener {  // as TuftStub
  public:
    void OnTriggerEnter(const BulletBody& o) override { _cuts += o.CompareTag("Knife"); }
    int _cuts = 0;
};

// What Bullet's timed step does besides its broadphase pass.
enum class BulletWork {
    Delivered,   // the exact test, the events, and their delivery to the listeners
    EventsOnly,  // the exact test and the events, recorded without listeners (the old figure)
    Contacts,    // narrowphase contacts instead of the exact test (the older figure)
};

class BulletSide {
  public:
    explicit BulletSide(const Field& f, BulletWork work = BulletWork::Delivered)
        : _field(f),
          _withContacts(work == BulletWork::Contacts),
          _delivered(work == BulletWork::Delivered) {
        _broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&_ghostPairs);
        _world.setForceUpdateAllAabbs(false);
        for (btBoxShape* s : {&_tuftShape, &_baleShape, &_sawShape}) s->setMargin(0.f);
        for (size_t i = 0; i < f.tufts.size(); ++i)
            AddStatic(_tuftShape, f.tufts[i].center, static_cast<int>(i), kTuftGroup, kSawGroup);
        for (size_t i = 0; i < f.bales.size(); ++i)
            AddStatic(_baleShape, f.bales[i].center, static_cast<int>(i), kBaleGroup, kPickupGroup);
        MakeBodies();
        for (int m = 0; m <= kSaws; ++m) {
            auto g = std::make_unique<btGhostObject>();
            g->setCollisionShape(m == kPickup ? static_cast<btCollisionShape*>(&_pickupShape)
                                              : &_sawShape);
            g->setCollisionFlags(g->getCollisionFlags() |
                                 btCollisionObject::CF_NO_CONTACT_RESPONSE);
            g->setActivationState(DISABLE_DEACTIVATION);
            g->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(-50, 0, -50)));
            _world.addCollisionObject(g.get(), m == kPickup ? kPickupGroup : kSawGroup,
                                      m == kPickup ? kBaleGroup : kTuftGroup);
            _ghosts.push_back(std::move(g));
        }
        _world.performDiscreteCollisionDetection();  // first placement, untimed
        _before.resize(kSaws + 1);
        _events.reserve(kEventRoom);
    }
    ~BulletSide() {
        for (auto& g : _ghosts) _world.removeCollisionObject(g.get());
        for (auto& o : _statics) _world.removeCollisionObject(o.get());
    }

    double Step(int k) {
        const Pose& p = _field.path[k];
        for (int m = 0; m <= kSaws; ++m) {
            const Vec3 at = m == kPickup ? p.position + RotateVector(p.rotation, kPickupLocal)
                                         : p.position + RotateVector(p.rotation, SawLocal(m));
            const btQuaternion q(p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w);
            _ghosts[m]->setWorldTransform(btTransform(q, btVector3(at.x, at.y, at.z)));
        }
        if (!_withContacts) CALLGRIND_TOGGLE_COLLECT;
        const auto t0 = std::chrono::steady_clock::now();
        if (_withContacts) {
            _world.performDiscreteCollisionDetection();
        } else {
            _world.updateAabbs();
            _world.computeOverlappingPairs();
        }
        const auto t1 = std::chrono::steady_clock::now();
        Confirm(k);
        const auto t2 = std::chrono::steady_clock::now();
        if (!_withContacts) CALLGRIND_TOGGLE_COLLECT;
        // The exact test makes the events: it is Bullet's share of the work unless the
        // step also generated contacts (the old figure, which left it out).
        return _withContacts ? Nanoseconds(t0, t1) : Nanoseconds(t0, t2);
    }
    const std::vector<Event>& Events() {
        std::vector<Event>& events = _delivered ? _rec.events : _events;
        std::sort(events.begin(), events.end());
        return events;
    }

  private:
    static constexpr int kTuftGroup = 64, kSawGroup = 128, kBaleGroup = 256, kPickupGroup = 512;

    void AddStatic(btCollisionShape& shape, const Vec3& at, int index, int group, int mask) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&shape);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             btCollisionObject::CF_NO_CONTACT_RESPONSE);
        o->setActivationState(ISLAND_SLEEPING);
        o->setUserIndex(index);
        _world.addCollisionObject(o.get(), group, mask);
        _statics.push_back(std::move(o));
    }
    // The bodies and listeners of the bench's objects, as OursSide makes them.
    void MakeBodies() {
        const auto body = [this](const std::string& tag, int index, BulletListener* l) {
            const uint32_t id = static_cast<uint32_t>(_rec.indexById.size());
            _rec.indexById.push_back(index);
            return BulletBody{&tag, id, l};
        };
        _tuftBodies.reserve(_field.tufts.size());
        for (size_t i = 0; i < _field.tufts.size(); ++i)
            _tuftBodies.push_back(
                body(_grass, static_cast<int>(i), &_tuftListeners.emplace_back()));
        for (size_t i = 0; i < _field.bales.size(); ++i)
            _baleBodies.push_back(body(_hay, static_cast<int>(i), nullptr));
        for (int m = 0; m < kSaws; ++m) {
            _listeners.push_back(std::make_unique<BulletSawListener>(_rec, m));
            _moverBodies.push_back(body(_knife, -1, _listeners.back().get()));
        }
        _listeners.push_back(std::make_unique<BulletPickupListener>(_rec, kPickup));
        _moverBodies.push_back(body(_untagged, -1, _listeners.back().get()));
    }
    // Bullet's candidates are padded and dropped lazily: the exact test decides.
    void Confirm(int k) {
        if (_delivered) return ConfirmAndDeliver(k);
        for (int m = 0; m <= kSaws; ++m) {
            const PhysicsShape s = MoverShape(_field.path[k], m);
            const auto& targets = _field.TargetsOf(m);
            _now.clear();
            for (int i = 0; i < _ghosts[m]->getNumOverlappingObjects(); ++i) {
                const int t = _ghosts[m]->getOverlappingObject(i)->getUserIndex();
                if (Overlaps(s, targets[t])) _now.push_back(t);
            }
            Diff(k, m, _before[m], _now, _events);
        }
    }
    enum Kind { kEnter, kExit, kStay };
    struct Call {
        Kind kind;
        BulletBody* mover;
        BulletBody* other;
    };
    static void Deliver(const Call& c) {
        // To both objects' listeners, each told of the other.
        for (auto [self, other] : {std::pair{c.mover, c.other}, std::pair{c.other, c.mover}}) {
            BulletListener* l = self->listener;
            if (!l) continue;
            if (c.kind == kEnter)
                l->OnTriggerEnter(*other);
            else if (c.kind == kExit)
                l->OnTriggerExit(*other);
            else if (l->hearsStays)
                l->OnTriggerStay(*other);
        }
    }
    // The same exact test and diff; the exits go out at once, the enters and
    // stays after them all.
    void ConfirmAndDeliver(int k) {
        _rec.step = k;
        _later.clear();
        for (int m = 0; m <= kSaws; ++m) {
            const PhysicsShape s = MoverShape(_field.path[k], m);
            const auto& targets = _field.TargetsOf(m);
            std::vector<BulletBody>& bodies = m == kPickup ? _baleBodies : _tuftBodies;
            _now.clear();
            for (int i = 0; i < _ghosts[m]->getNumOverlappingObjects(); ++i) {
                const int t = _ghosts[m]->getOverlappingObject(i)->getUserIndex();
                if (Overlaps(s, targets[t])) _now.push_back(t);
            }
            BulletBody* mover = &_moverBodies[m];
            // The same diff as without listeners, plus the targets that stayed
            // for a listener that hears stays (no tuft's or bale's does).
            Diff(
                _before[m], _now,
                [&](int t) {
                    _later.push_back({kEnter, mover, &bodies[t]});
                },
                [&](int t) {
                    Deliver({kExit, mover, &bodies[t]});
                },
                mover->listener->hearsStays,
                [&](int t) {
                    _later.push_back({kStay, mover, &bodies[t]});
                });
        }
        for (const Call& c : _later) Deliver(c);
    }

    const Field& _field;
    bool _withContacts, _delivered;
    btDefaultCollisionConfiguration _config;
    btCollisionDispatcher _dispatcher{&_config};
    btDbvtBroadphase _broadphase;
    btGhostPairCallback _ghostPairs;
    btCollisionWorld _world{&_dispatcher, &_broadphase, &_config};
    btBoxShape _tuftShape{btVector3(kTuftHalf, kTuftHalf, kTuftHalf)};
    btBoxShape _baleShape{btVector3(kBaleHalf, kBaleHalf, kBaleHalf)};
    btBoxShape _sawShape{btVector3(kSawHalf, kSawHalf, kSawHalf)};
    btSphereShape _pickupShape{kPickupRadius};
    std::vector<std::unique_ptr<btCollisionObject>> _statics;
    std::vector<std::unique_ptr<btGhostObject>> _ghosts;
    std::vector<std::vector<int>> _before;
    std::vector<int> _now;
    std::vector<Event> _events;  // without listeners
    // With them:
    const std::string _grass = "Grass", _hay = "Hay", _knife = "Knife", _untagged = "Untagged";
    Recording _rec;
    std::deque<BulletTuftListener> _tuftListeners;
    std::vector<std::unique_ptr<BulletListener>> _listeners;
    std::vector<BulletBody> _tuftBodies, _baleBodies, _moverBodies;
    std::vector<Call> _later;
};

const Field& TheField() {
    static const Field field;
    return field;
}

template <class Side>
void StepAlongThePath(benchmark::State& state) {
    Side side(TheField());
    int k = 0;
    for (auto _ : state) {
        state.SetIterationTime(side.Step(k) * 1e-9);
        k = (k + 1) % (kSteps + 1);
    }
}
void BM_OursStep(benchmark::State& s) {
    StepAlongThePath<OursSide>(s);
}
void BM_BulletStep(benchmark::State& s) {
    StepAlongThePath<BulletSide>(s);
}
BENCHMARK(BM_OursStep)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

struct Figures {  // of one side's step times, nanoseconds
    double median, mean, p99, max;
};

Figures FiguresOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double x : v) sum += x;
    const auto at = [&](double q) { return v[std::min(v.size() - 1, size_t(q * v.size()))]; };
    return {at(0.5), sum / v.size(), at(0.99), v.back()};
}

// One core for the whole comparison, so neither side pays for migrations the
// other did not (Linux only; elsewhere the scheduler decides).
void PinToOneCore() {
#ifdef __linux__
    const int cpu = sched_getcpu();
    if (cpu < 0) return;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    sched_setaffinity(0, sizeof(set), &set);
#endif
}

struct PassResult {
    bool same = true;  // every pass reported the reference events
    bool placed = true;
    size_t events = 0;
};

// Drives a fresh side along the whole path, appending its step times.
template <class Side, class... Args>
void RunPass(const Field& field, const std::vector<Event>& reference, bool keep,
             std::vector<double>& ns, PassResult& result, Args... args) {
    Side side(field, args...);
    for (int k = 0; k <= kSteps; ++k) {
        const double t = side.Step(k);
        if (keep) ns.push_back(t);
        if constexpr (std::is_same_v<Side, OursSide>)
            result.placed = result.placed && side.ShapesMatch(k);
    }
    const std::vector<Event>& events = side.Events();
    result.same = result.same && events == reference;
    result.events = events.size();
}

}  // namespace

// One side alone, two passes, for physics_instructions.sh (no reference:
// under callgrind it would take minutes; the event count is printed instead).
int RunOneSide(const char* side) {
    const Field& field = TheField();
    const std::vector<Event> none;
    std::vector<double> ns;
    PassResult result;
    for (int pass = 0; pass < 2; ++pass) {
        if (std::strcmp(side, "ours") == 0)
            RunPass<OursSide>(field, none, true, ns, result);
        else if (std::strcmp(side, "bullet-events") == 0)
            RunPass<BulletSide>(field, none, true, ns, result, BulletWork::EventsOnly);
        else
            RunPass<BulletSide>(field, none, true, ns, result, BulletWork::Delivered);
    }
    std::printf("%s alone: %zu steps, %zu events\n", side, ns.size(), result.events);
    return 0;
}

int main(int argc, char** argv) {
    if (const char* side = std::getenv("PHYSICS_BENCH_ONLY")) return RunOneSide(side);
    benchmark::Initialize(&argc, argv);
    PinToOneCore();
    benchmark::RunSpecifiedBenchmarks();

    const Field& field = TheField();
    const std::vector<Event> reference = BruteForce(field);
    // Each side runs the whole path on its own, so neither evicts the other's
    // data; passes alternate so both meet the same machine load. The first
    // pass of each only warms up.
    constexpr int kPasses = 6;
    std::vector<double> oursNs, bulletNs, eventsNs, contactsNs;
    PassResult ours, bullet, events, contacts;
    for (int pass = 0; pass < kPasses; ++pass) {
        RunPass<OursSide>(field, reference, pass > 0, oursNs, ours);
        RunPass<BulletSide>(field, reference, pass > 0, bulletNs, bullet, BulletWork::Delivered);
        RunPass<BulletSide>(field, reference, pass > 0, eventsNs, events, BulletWork::EventsOnly);
        RunPass<BulletSide>(field, reference, pass > 0, contactsNs, contacts, BulletWork::Contacts);
    }
    std::printf("field: %zu tufts, %zu bales, %d saws + pickup, %d steps of %.2f s, %d passes\n",
                field.tufts.size(), field.bales.size(), kSaws, kSteps, kStep, kPasses - 1);
    std::printf("reference events: %zu; ours %s (%zu); bullet %s (%zu); saw placement %s\n",
                reference.size(), ours.same ? "same" : "DIFFERENT", ours.events,
                bullet.same && events.same && contacts.same ? "same" : "DIFFERENT", bullet.events,
                ours.placed ? "exact" : "DIFFERENT");
    const Figures o = FiguresOf(oursNs), b = FiguresOf(bulletNs), e = FiguresOf(eventsNs),
                  c = FiguresOf(contactsNs);
    const auto line = [](const char* who, const Figures& f) {
        std::printf("%-48s median %7.2f us, mean %7.2f us, p99 %7.2f us, max %8.2f us\n", who,
                    f.median / 1e3, f.mean / 1e3, f.p99 / 1e3, f.max / 1e3);
    };
    line("ours (whole step, callbacks included):", o);
    line("bullet (broadphase + exact test + listeners):", b);
    line("bullet (broadphase + exact test, no listeners):", e);
    line("bullet (with contacts, without exact test):", c);
    std::printf("bullet/ours fairly: median %.1f, mean %.1f, p99 %.1f\n", b.median / o.median,
                b.mean / o.mean, b.p99 / o.p99);
    std::printf("old figure, bullet without listeners/ours: median %.1f, mean %.1f, p99 %.1f\n",
                e.median / o.median, e.mean / o.mean, e.p99 / o.p99);
    std::printf("older figure, bullet with contacts/ours: median %.1f\n", c.median / o.median);
    std::printf("bullet/ours step ratio: %.1f\n", b.median / o.median);
    return ours.same && bullet.same && events.same && contacts.same ? 0 : 1;
}
