/*
 * Keeps the list of named shots, whose version numbers tell a reader when a picture is out of
 * date.
 */
#include "platform/render/PortraitStudio.h"

#include <stdexcept>

#include "platform/scene/Scene.h"

PortraitStudio::PortraitStudio() : _stage(std::make_unique<Scene>()) {}

// Defined here because deleting the stage needs the complete Scene type, which the header only
// declares.
PortraitStudio::~PortraitStudio() = default;

void PortraitStudio::AddShot(std::string name, const CameraPose& pose) {
    for (const Shot& s : _shots)
        if (s.name == name) throw std::invalid_argument("the studio has a shot named " + name);
    _shots.push_back({std::move(name), pose, 0});
}

void PortraitStudio::Retake(const std::string& name) {
    for (Shot& s : _shots)
        if (s.name == name) ++s.version;
}
