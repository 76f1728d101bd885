/*
 * Builds the objects the field spawns at run time: a grass tuft with its hidden bale inside, and a
 * pool of dust bursts. The tuft builder calls the bale builder and stores the result, so a tuft
 * and its bale come into being as one pair that point at each other. Materials come in from the
 * caller, sizes and layers from level_scene. The trigger rules at the end act on the same two
 * layers the colliders are given here.
 */
#include "scene/LevelTuftPrefab.h"

#include <string>

#include "level/GrassCtrl.h"
#include "level/HayCtrl.h"
#include "level/HayPuffCtrl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/CountrysidePrefab.h"
#include "scene/LevelSceneValues.h"

using namespace level_scene;

GameObject* MakeTuftPrefab(Scene& scene, GameObject* parent, const TuftPrefabValues& values) {
    GameObject* tuft = scene.CreateObject("Grass", parent);
    tuft->SetTag("Grass");
    // Dividing by the parent's scale cancels it: under a grass plane of scale 8 the local scale is
    // 0.55 / 8 = 0.06875, which comes out as 0.55 in the world.
    tuft->transform().SetLocalScale(Vec3(kTuftSize / values.parentScale));
    auto* box = tuft->AddComponent<BoxCollider>(kTuftColliderHalf);
    // Raised by its half height, the box spans 0 to 1 in model units, so it stands on the tuft's
    // origin instead of sinking half into the ground.
    box->SetCenter({0.f, kTuftColliderHalf.y, 0.f});
    box->SetIsTrigger(true);
    box->SetLayer(kGrassLayer);
    auto* look = tuft->AddComponent<MeshRenderer>(MeshShape::Of(MeshKind::GrassTuft, 5),
                                                  values.grassMaterial);
    look->SetCastShadows(false);
    auto* grass = tuft->AddComponent<GrassCtrl>();
    grass->rendList.PushBack(scene.arena(), look, 1);
    grass->hayCtrl = MakeBalePrefab(scene, tuft, values);
    grass->dropObj = &grass->hayCtrl->gameObject();
    return tuft;
}

HayCtrl* MakeBalePrefab(Scene& scene, GameObject* tuft, const TuftPrefabValues& values) {
    GameObject* bale = scene.CreateObject("Hay", tuft);
    bale->SetActive(false);
    bale->SetTag("Hay");
    // The tuft's own scale multiplies this one: 0.5 / 0.55 is about 0.909, and 0.909 x 0.55 gives
    // a bale 0.5 across. It holds only while the bale is a child of the tuft.
    bale->transform().SetLocalScale(Vec3(kBaleSize / kTuftSize));
    auto* box = bale->AddComponent<BoxCollider>(kBaleColliderHalf);
    box->SetCenter(kBaleColliderCenter);
    box->SetIsTrigger(true);
    box->SetLayer(kHayLayer);
    auto* body = bale->AddComponent<Rigidbody>();
    body->SetMass(kBaleMass);
    body->SetDrag(kBaleDrag);
    // Calling front() on an empty list is undefined behaviour, so the caller must supply at least
    // one material.
    auto* look = bale->AddComponent<MeshRenderer>(MeshShape::Of(MeshKind::HayBale),
                                                  values.hayLevMaterList->front());
    auto* hay = bale->AddComponent<HayCtrl>();
    hay->shadeLook = values.shade;
    hay->shadeSize = kBaleShadeSize;
    hay->itCollider = box;
    hay->body = body;
    hay->grassParent = &tuft->transform();
    hay->render = look;
    hay->hayLevMaterList = values.hayLevMaterList;
    return hay;
}

HayPuffCtrl* MakeHayPuffsPrefab(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("HayPuffs", parent);
    auto* puffs = root->AddComponent<HayPuffCtrl>();
    ParticleBurst::Settings s;
    s.color = kPuffColor;
    s.burstCount = kPuffParticles;
    s.lifetimeSeconds = 0.6f;
    s.speed = 1.8f;
    s.spreadDegrees = 85.f;  // out sideways along the ground more than up
    s.sizeStart = 0.18f;
    s.sizeEnd = 0.42f;  // dust spreads as it settles
    s.gravity = 0.4f;   // and hangs in the air
    // Room for two bursts of 7, so a puff taken again within its 0.6 s lifetime can hold both.
    s.maxParticles = kPuffParticles * 2;
    for (int i = 0; i < kPuffPool; ++i)
        puffs->puffList.push_back(
            scene.CreateObject("Puff" + std::to_string(i), root)->AddComponent<ParticleBurst>(s));
    return puffs;
}

void SetLevelLayerRules(PhysicsLayers& layers) {
    layers.SetTrigger(kGrassLayer, kHayLayer, false);
    layers.SetTrigger(kGrassLayer, kGrassLayer, false);
    // No bale listens to another: a stack of hundreds on the car must not pair up.
    layers.SetTrigger(kHayLayer, kHayLayer, false);
}
