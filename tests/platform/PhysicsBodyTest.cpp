// Rigid bodies and the character controller in a real scene.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

// Holds one scene per test with helpers to fill it. The scenes here contain no floor object:
// bodies come to rest at y = 0 all the same, so the world itself provides that ground.
class PhysicsBodyTest : public ::testing::Test {
  protected:
    Scene scene;

    // Makes a cube with sides of 0.5, so it rests with its centre 0.25 above whatever carries it.
    // The scene owns the object; the returned pointer is for looking and pushing.
    Rigidbody* Bale(const Vec3& at, float mass = 1.f) {
        GameObject* o = scene.CreateObject("bale");
        o->transform().SetPosition(at);
        auto* body = o->AddComponent<Rigidbody>();
        body->SetMass(mass);
        o->AddComponent<BoxCollider>(Vec3(0.25f));
        return body;
    }
    // half holds half extents, so a wall at y = 1 with a half height of 1 stands on the ground and
    // is 2 high.
    BoxCollider* Wall(const Vec3& at, const Vec3& half, float yawDeg = 0.f) {
        GameObject* o = scene.CreateObject("wall");
        o->transform().SetPosition(at);
        o->transform().SetLocalRotation(math::Euler(0.f, yawDeg, 0.f));
        return o->AddComponent<BoxCollider>(half);
    }
    // Steps until the body sleeps; returns the seconds it took (or -1).
    float UntilAsleep(const Rigidbody& b, float limit = 10.f) {
        for (float t = 0.f; t < limit; t += Scene::kFixedStep) {
            // Asked before stepping, so a body already asleep gives 0. Callers therefore test for
            // >= 0, since only -1 means the limit ran out.
            if (b.IsSleeping()) return t;
            scene.Step(Scene::kFixedStep);
        }
        return -1.f;
    }
    float Bottom(const Rigidbody& b) {
        // Taken from the bounds of the world shape and not from the position, so it is the lowest
        // point even if the body has turned.
        return b.gameObject().GetComponent<Collider>()->WorldShape().Bounds().min.y;
    }
};

TEST_F(PhysicsBodyTest, ThrownBaleLandsAndSleepsAtNoCost) {
    struct Case {
        float mass;
        float drag;
        float apexMin, apexMax;  // world units above the start
    };
    // The cut throws with 0.01 × (0, 800, 0): 8 up for a unit mass.
    const Case cases[] = {{1.f, 0.f, 3.1f, 3.4f}, {2.f, 0.f, 0.7f, 0.9f}, {1.f, 2.f, 1.2f, 2.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mass " << c.mass << " drag " << c.drag);
        // Each row gets its own scene instead of the fixture's, so the counts of awake and moving
        // bodies below concern this bale alone.
        Scene fresh;
        GameObject* o = fresh.CreateObject("bale");
        o->transform().SetPosition({0, 0.25f, 0});
        auto* body = o->AddComponent<Rigidbody>();
        body->SetMass(c.mass);
        body->SetDrag(c.drag);
        o->AddComponent<BoxCollider>(Vec3(0.25f));
        // The impulse is (-1, 8, 0) and is divided by the mass: 8 up for mass 1, 4 for mass 2.
        // Without drag, and with gravity near 9.81, v²/2g gives about 3.26 and 0.82, inside the
        // first two ranges.
        body->AddImpulse(Vec3(0, 8, 0) - 0.01f * Vec3(100, 0, 0));
        float apex = 0.f;
        int steps = 0;
        // The step limit turns a body that never settles into a failed assertion below instead of
        // an endless loop.
        while (!body->IsSleeping() && steps++ < 500) {
            fresh.Step(Scene::kFixedStep);
            apex = std::max(apex, o->transform().position().y - 0.25f);
        }
        ASSERT_TRUE(body->IsSleeping());
        EXPECT_GT(apex, c.apexMin);
        EXPECT_LT(apex, c.apexMax);
        EXPECT_NEAR(o->transform().position().y, 0.25f, 1e-4f);  // resting on y = 0
        EXPECT_LT(o->transform().position().x, 0.f);             // thrown backwards
        EXPECT_EQ(fresh.physics().awakeBodyCount(), 0u);
        EXPECT_EQ(fresh.physics().movingCount(), 0u);
        const Vec3 rest = o->transform().position();
        for (int i = 0; i < 10; ++i) fresh.Step(Scene::kFixedStep);
        // Compared exactly, without a tolerance: a sleeping body must not be moved at all, not
        // even by a rounding error.
        EXPECT_EQ(o->transform().position(), rest);
    }
}

TEST_F(PhysicsBodyTest, RestsOnSolidBoxesAndStopsAtWalls) {
    Wall({0, 0.5f, 0}, {1, 0.5f, 1});  // a block 1 high
    Wall({3, 1, 0}, {0.1f, 1, 2});     // a wall to the right
    Rigidbody* onTop = Bale({0, 3, 0});
    Rigidbody* thrown = Bale({2, 0.25f, 0});
    // At mass 1 this is a speed of 30, while the gap between the bale's side at 2.25 and the
    // wall's face at 2.9 is only 0.65.
    thrown->AddImpulse({30, 0, 0});
    ASSERT_GE(UntilAsleep(*onTop), 0.f);
    ASSERT_GE(UntilAsleep(*thrown), 0.f);
    EXPECT_NEAR(Bottom(*onTop), 1.f, 1e-4f);
    // The wall's near face is at 3 - 0.1 = 2.9, and half a bale less gives 2.65 for the centre.
    EXPECT_NEAR(thrown->transform().position().x, 3 - 0.1f - 0.25f, 1e-4f);

    // A bale falling on a sleeping one comes to rest on it.
    Rigidbody* second = Bale({0, 4, 0});
    ASSERT_GE(UntilAsleep(*second), 0.f);
    // The block's top is at 1 and the first bale adds 0.5, so the second one's underside ends at
    // 1.5.
    EXPECT_NEAR(Bottom(*second), 1.5f, 1e-4f);
}

TEST_F(PhysicsBodyTest, RemovedBodyStopsAndComesBackFresh) {
    Rigidbody* body = Bale({0, 5, 0});
    // One step lets the bale pick up falling speed; without it the zero velocity checked after
    // enabling would prove nothing.
    scene.Step(Scene::kFixedStep);
    body->SetEnabled(false);  // the pickup takes the body away
    const Vec3 held = body->transform().position();
    for (int i = 0; i < 10; ++i) scene.Step(Scene::kFixedStep);
    EXPECT_EQ(body->transform().position(), held);
    EXPECT_EQ(scene.physics().awakeBodyCount(), 0u);
    body->SetEnabled(true);
    EXPECT_EQ(body->velocity(), Vec3(0.f));
    // Enabling must also wake the body, or it would hang in the air where it was held.
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_GE(UntilAsleep(*body), 0.f);
    EXPECT_NEAR(Bottom(*body), 0.f, 1e-4f);
}

class PhysicsControllerTest : public PhysicsBodyTest {
  protected:
    CharacterController* Car(const Vec3& at) {
        GameObject* o = scene.CreateObject("car");
        o->transform().SetPosition(at);
        // The controller reaches 0.5 to each side, which the stopping distances below count on.
        // Its centre is lifted by 0.5, so the object's own position is at ground height when it
        // stands.
        return o->AddComponent<CharacterController>(0.5f, 1.f, Vec3(0, 0.5f, 0));
    }
};

TEST_F(PhysicsControllerTest, SlidesAlongWallsAndNeverPassesThrough) {
    struct Case {
        const char* name;
        float wallYaw;    // degrees
        float thickness;  // half, world units
        Vec3 step;        // per Move
        int moves;
    };
    // The wall stands across +z at z = 3, 20 units wide.
    const Case cases[] = {
        {"slide along", 0.f, 0.1f, {0.1f, 0, 0.1f}, 60},
        {"one long move", 0.f, 0.1f, {0, 0, 100.f}, 1},
        {"thin wall, fast", 0.f, 0.01f, {0, 0, 2.f}, 10},
        {"turned wall", 30.f, 0.1f, {0, 0, 0.5f}, 40},
    };
    // The fast row shows why the whole path has to be tested: the wall is 0.02 thick and a move is
    // 2 long, so looking only at the end points z = 0, 2 and 4 would miss it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene fresh;
        GameObject* wall = fresh.CreateObject("wall");
        wall->transform().SetPosition({0, 1, 3});
        wall->transform().SetLocalRotation(math::Euler(0, c.wallYaw, 0));
        auto* box = wall->AddComponent<BoxCollider>(Vec3(10, 1, c.thickness));
        GameObject* car = fresh.CreateObject("car");
        auto* cc = car->AddComponent<CharacterController>(0.5f, 1.f, Vec3(0, 0.5f, 0));
        CollisionFlags flags = CollisionFlags::None;
        // Flags are gathered over all moves, so that a touch in any one of them counts, whatever
        // the last move met.
        for (int i = 0; i < c.moves; ++i) flags = flags | cc->Move(c.step);
        const Vec3 p = car->transform().position();
        // Distance to the wall's mid plane, in the wall's frame: never on its far side.
        const Vec3 local = glm::conjugate(box->WorldShape().rotation) * (p - Vec3(0, 1, 3));
        // For the straight wall, the car stops at z = 3 - 0.1 - 0.5 = 2.4, which is -0.6 in the
        // wall's frame. A positive z would mean that it came out behind.
        EXPECT_LE(local.z, -(c.thickness + 0.5f) + 1e-3f);
        EXPECT_TRUE(Any(flags, CollisionFlags::Sides));
        EXPECT_TRUE(cc->isGrounded());
        EXPECT_NEAR(p.y, 0.f, 1e-4f);
        if (c.step.x != 0.f) {
            // 60 moves of 0.1 make 6: the wall takes away the z part of each step and must leave
            // the x part whole.
            EXPECT_NEAR(p.x, 6.f, 1e-3f);  // slid the whole way along
        }
        if (c.wallYaw != 0.f) {
            // The step has no x part here, so any sideways way comes from sliding along the turned
            // wall.
            EXPECT_GT(std::abs(p.x), 1.f);  // pushed sideways
        }
    }
}

TEST_F(PhysicsControllerTest, IgnoresTriggersItsOwnCollidersAndUnmetLayers) {
    constexpr int kCar = 1, kBales = 2;
    scene.physics().layers().SetCollide(kCar, kBales, false);
    CharacterController* cc = Car({0, 0, 0});
    cc->SetLayer(kCar);
    GameObject* body = scene.CreateObject("body", &cc->gameObject());
    // It surrounds the controller from the start, so if it counted as an obstacle the car could
    // not move at all.
    body->AddComponent<BoxCollider>(Vec3(1.f));  // the car's own solid box
    BoxCollider* zone = Wall({0, 1, 2}, {2, 1, 0.2f});
    zone->SetIsTrigger(true);
    BoxCollider* bale = Wall({0, 1, 4}, {2, 1, 0.2f});
    bale->SetLayer(kBales);
    Wall({0, 1, 6}, {2, 1, 0.2f});
    cc->Move({0, 0, 10});
    // The zone at 2 is a trigger and the bale at 4 is on a layer the car does not meet, so the
    // first real stop is the wall at 6: 6 - 0.2 - 0.5 = 5.3.
    EXPECT_NEAR(cc->transform().position().z, 6 - 0.2f - 0.5f, 1e-3f);
    EXPECT_TRUE(body->GetComponent<Collider>()->isMoving());  // carried by the controller
}

}  // namespace

// A collider joining below a body or controller moves with it only while that
// carrier is enabled and its object active: the scene keeps the count that the
// physics asks, through every way a carrier is switched on and off.
TEST(PhysicsCarriers, ACollidersBelowACarrierMoveOnlyWhileTheCarrierIsOn) {
    struct Case {
        const char* what;
        // Runs before the collider's objects exist, so the collider has to pick up the carrier's
        // state as it joins. A plain function pointer is enough because the lambdas capture
        // nothing.
        void (*before)(Component& carrier, GameObject& carrierObject);
        bool moving;
    };
    const Case cases[] = {
        {"carrier on", [](Component&, GameObject&) {}, true},
        {"carrier disabled", [](Component& c, GameObject&) { c.SetEnabled(false); }, false},
        {"disabled twice, enabled once",
         [](Component& c, GameObject&) {
             c.SetEnabled(false);
             // The repeated call must not be counted again: 1 - 1 - 1 + 1 would leave 0 although
             // the carrier is on.
             c.SetEnabled(false);
             c.SetEnabled(true);
         },
         true},
        {"object off, then carrier disabled, object on",
         [](Component& c, GameObject& o) {
             o.SetActive(false);
             // The carrier already stopped counting when its object went off. Disabling it now
             // must not subtract a second time, and switching the object on must not bring it
             // back.
             c.SetEnabled(false);
             o.SetActive(true);
         },
         false},
        {"object off and on",
         [](Component&, GameObject& o) {
             o.SetActive(false);
             o.SetActive(true);
         },
         true},
    };
    for (const bool controller : {false, true}) {
        for (const Case& c : cases) {
            Scene scene;
            GameObject* car = scene.CreateObject("car");
            // The two branches yield unrelated pointer types, so one is cast to the common base to
            // give the conditional a type.
            Component* carrier =
                controller ? static_cast<Component*>(car->AddComponent<CharacterController>())
                           : car->AddComponent<Rigidbody>();
            c.before(*carrier, *car);
            GameObject* rack = scene.CreateObject("rack", car);
            // Two levels below the car, so the carrier has to be found through the rack and not
            // just on the direct parent.
            GameObject* load = scene.CreateObject("load", rack);
            auto* box = load->AddComponent<BoxCollider>(Vec3(0.2f));
            box->SetIsTrigger(true);
            scene.Step(Scene::kFixedStep);
            EXPECT_EQ(box->isMoving(), c.moving)
                << (controller ? "controller, " : "body, ") << c.what;
            // The count follows the carrier alone and is never negative or doubled: 1 while it is
            // on, 0 otherwise, whatever switching came before.
            EXPECT_EQ(car->physicsMovers(), carrier->isActiveAndEnabled() ? 1 : 0) << c.what;
        }
    }
}
