// The train of the trolley line: a locomotive head and the trolley on one
// spline track. It waits at the loading point of the map's track plan, sets
// off 1 s after the trolley fills or the car drives out of the loading zone,
// sells its load when it reaches the sale zone and is back at the loading
// point at once.
//
//   move->ondrelLineList = {track0, ..., track6};   // one spline per plan
//   move->pathList = {rails0, ..., rails6};         // the rails shown for each plan
//   move->state;                                    // kWaiting or kRunning
//
// The plan follows the map being played (TrolleyPlans); "MapSetOverEvent" puts
// the train back to waiting on the new map's plan and "GrassSetOverEvent"
// places the head again once the grass is planted.
#pragma once

#include <vector>

#include "car/TrolleyDock.h"
#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class GameObject;
class Spline;
class SplineController;
class TrollyCollectCtrl;

class TrolleyMoveCtrl : public Component, public ITrolleyWait {
  public:
    SplineController* spCtrl = nullptr;       // moves the trolley (scene-set)
    SplineController* carHeadCtrl = nullptr;  // moves the head, ahead of it (scene-set)
    TrollyCollectCtrl* trollyCtrl = nullptr;  // scene-set
    std::vector<Spline*> ondrelLineList;      // one per plan, indexed by plan (scene-set)
    std::vector<GameObject*> pathList;        // visible rails per plan (scene-set)
    GameObject* trollyTra = nullptr;   // the loading point, moved to the plan's start (scene-set)
    GameObject* carHeadTra = nullptr;  // scene-set; the logic does not use it
    // The train's states; the number is the automation state's "trolley.state".
    static constexpr int kWaiting = 0;  // at the loading point
    static constexpr int kRunning = 1;  // on its track to the sale point and back
    int state = kWaiting;
    bool WaitsAtLoadingPoint() const override { return state == kWaiting; }

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    void ChgOndrelByLev(int lev_);
    void DoWait();
    void DoReset() { DoWait(); }
    void DoReReset();
    void DoStartMove();
    void DoMove();

    int nowUsePlan() const { return _nowUsePlan; }
    const Vec3& trollyPos() const { return _trollyPos; }
    float headDis() const { return _headDis; }
    Spline* usingOndrelLine() const { return _usingOndrelLine; }

  private:
    int _nowUsePlan = -1;
    Spline* _usingOndrelLine = nullptr;
    Vec3 _trollyPos{0.f};     // world, start of the plan in use
    float _headDis = 0.036f;  // head's initial relative position on the spline
};
