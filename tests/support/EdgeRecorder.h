// A trigger listener for physics tests that writes what it hears as lines:
// "enter <other>" and "exit <other>", after a prefix of its own when several
// listeners share one list. It does not listen to stays, as a saw blade does
// not, so the world may skip its quiet pairs.
//
//   std::vector<std::string> heard;
//   blade->AddComponent<EdgeRecorder>(heard);
//   world.Step(dt);   // heard == {"enter tuft3"}
//   other->AddComponent<EdgeRecorder>(heard, "b2 ");   // then "b2 exit tuft3"
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class EdgeRecorder : public Component {
  public:
    explicit EdgeRecorder(std::vector<std::string>& out, std::string prefix = {})
        : _out(out), _prefix(std::move(prefix)) {}
    void OnTriggerEnter(Collider& o) override {
        _out.push_back(_prefix + "enter " + o.gameObject().name());
    }
    void OnTriggerExit(Collider& o) override {
        _out.push_back(_prefix + "exit " + o.gameObject().name());
    }

  private:
    std::vector<std::string>& _out;
    std::string _prefix;
};
