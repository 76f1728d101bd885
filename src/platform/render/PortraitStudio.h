// Pictures of models for the UI: a small stage scene of its own holding the
// models to show (a skin's car), and one named shot per picture, each with the
// camera pose that frames its model. The window's renderer takes each shot
// once into a texture the UI draws from, and takes it again only when the
// shot's version changes; a UiImage names the shot it shows
// (UiImage::SetPortrait). Headless runs never take a shot: the image keeps its
// sprite and the game runs the same.
//
//   auto* studio = root->AddComponent<PortraitStudio>();   // on a root object
//   GameObject* car = MakeCarLook(studio->stage(), nullptr, 2);
//   studio->AddShot("skin2", pose);                          // framing the car
//   icon->SetPortrait("skin2");
//   studio->Retake("skin2");                                 // the model changed
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/motion/VirtualCamera.h"
#include "platform/scene/Component.h"

class Scene;

class PortraitStudio final : public Component {
  public:
    struct Shot {
        std::string name;
        CameraPose pose;
        int version = 0;  // a new number: the picture is taken again
    };

    PortraitStudio();
    ~PortraitStudio() override;

    Scene& stage() { return *_stage; }
    void AddShot(std::string name, const CameraPose& pose);
    void Retake(const std::string& name);
    const std::vector<Shot>& shots() const { return _shots; }

  private:
    std::unique_ptr<Scene> _stage;
    std::vector<Shot> _shots;
};
