// A trigger listener for physics tests that writes what it hears as lines:
// "enter <other>" and "exit <other>". It does not listen to stays, as a saw
// blade does not, so the world may skip its quiet pairs.
//
//   std::vector<std::string> heard;
//   blade->AddComponent<EdgeRecorder>(heard);
//   world.Step(dt);   // heard == {"enter tuft3"}
#pragma once

#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class EdgeRecorder : public Component {
  public:
    explicit EdgeRecorder(std::vector<std::string>& out) : _out(out) {}
    void OnTriggerEnter(Collider& o) override { _out.push_back("enter " + o.gameObject().name()); }
    void OnTriggerExit(Collider& o) override { _out.push_back("exit " + o.gameObject().name()); }

  private:
    std::vector<std::string>& _out;
};
