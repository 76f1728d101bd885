#include "scene/FarmScene.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

FarmScene BuildFarmScene(Scene& scene, NativeCallbacks&) {
    FarmScene farm;
    farm.carRoot = scene.CreateObject("Car");
    return farm;
}
