// The first-run guide: on a fresh save an arrow over the car and a short hint
// lead the player through the first round of the game, one step at a time:
//   1 "field"   into the field through its entrance (shown once the car may drive),
//   2 "sale"    to the sale zone once the load holds bales,
//   3 "upgrade" to the upgrade barn once the first upgrade is affordable.
// A step shows at most once: reaching its goal while it shows saves it under
// "guideStep" (steps done, 0..3), so a restart picks up after it and a finished
// guide never returns. A save that already has progress but no "guideStep"
// (a player from before the guide) counts as finished.
//
//   auto* guide = hud->AddComponent<GuideCtrl>();
//   guide->car = &carRoot->transform();
//   guide->fieldEntrance = [map] { return EntranceOf(*map); };   // world point at the gate
//   guide->saleZone = {pos, half};  guide->upgradeZone = {pos, half};
//   guide->arrow = arrowObj;  guide->hintObj = hintPanel;  guide->hintText = label;
//   guide->HintName();        // "field", "sale", "upgrade" or "" while none shows
//
// The hint hides while a view holds the car and comes back when it lets go.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class GameObject;
class MoveCtrl;
class Transform;
class UiLabel;

class GuideCtrl : public Component {
  public:
    enum class Step { Field = 0, Sale = 1, Upgrade = 2, Done = 3 };
    struct Area {
        Vec3 centre{0.f};  // world
        Vec3 half{1.f};    // world units
        bool Contains(const Vec3& p) const;
    };

    static constexpr const char* kKey = "guideStep";

    Transform* car = nullptr;
    const MoveCtrl* move = nullptr;  // scene-set: the hint shows only while the car may drive
    std::function<std::optional<Vec3>()> fieldEntrance;  // nullopt: no open gate
    Area saleZone, upgradeZone;
    GameObject* arrow = nullptr;    // world object over the car, turned toward the goal
    GameObject* hintObj = nullptr;  // the hint's panel on the HUD
    UiLabel* hintText = nullptr;
    float arrowHeight = 3.f;       // world units above the car
    float arrowBobHeight = 0.3f;   // world units
    float arrowBobSeconds = 0.8f;  // one bob up and down
    float fieldDepth = 2.f;        // world units past the gate that count as in the field

    void Start() override;
    void Update() override;

    Step step() const { return _step; }
    bool showing() const { return _showing; }
    // The step shown now ("field", "sale", "upgrade"); "" while none shows.
    std::string HintName() const;
    static std::string HintText(Step step);  // the hint's words in the language drawn

  private:
    bool Wanted() const;   // the step's moment has come
    bool Reached() const;  // the car is where the step leads
    std::optional<Vec3> Goal() const;
    void Show(bool on);
    void PlaceArrow(const Vec3& goal);
    void Finish();
    void ChgMoveState(bool isMove_);
    void DoCapChg(int nowNum_);
    void DoUpSkillLevelShow();
    void DoMapSetOver();
    void DoSettingsChg();

    Step _step = Step::Done;
    bool _showing = false;
    bool _canMove = false;          // "MoveStateEvent" let the car go (used without `move`)
    int _load = 0;                  // bales on the car
    std::optional<Vec3> _entrance;  // read once per map
};
