// The blade mesh of one saw by the prongs upgrade, and the glow that plays on
// the blade while the power boost runs: also on a blade first shown (a saw
// level bought) while it runs.
//
//   prongs->sawMeshList = {MeshShape::Saw(4), MeshShape::Saw(5)};
//   prongs->sawMeshHolder = blade->GetComponent<MeshRenderer>();   // shows entry 0
//   prongs->showClip = glow;                                       // paused and hidden at start
#pragma once

#include <string>
#include <vector>

#include "platform/render/MeshShape.h"
#include "platform/scene/Component.h"

class MeshRenderer;
class ParticleBurst;

class SawOneProngsLevCtrl : public Component {
  public:
    std::vector<MeshShape> sawMeshList;  // one blade mesh per prongs level
    MeshRenderer* sawMeshHolder = nullptr;
    ParticleBurst* showClip = nullptr;  // the power-boost glow

    void Start() override;
    void OnEnable() override;
    int nowNumLev() const { return _nowNumLev; }

  private:
    void SawLevelChg(std::string key_);
    void SawBuffChg(int type_);
    void ShowLevel();
    void ShowPowerEffect(bool on);

    int _nowNumLev = 0;  // index of the mesh shown
};
