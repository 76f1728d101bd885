// Which grass tuft the bot cuts next: the nearest standing tuft around the
// car, with a preference for those ahead of the saws, among the cells whose
// grass the car's power cuts at full speed (or, when none is left, the softest
// grass there is). Tufts chased for too long are passed over for a while.
//
//   BotHarvest harvest(nav);
//   if (auto t = harvest.Target(carPos, heading, now, power)) steer toward *t;
//   harvest.Skip(now);   // the car got stuck on the way to the current tuft
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/base/MathTypes.h"

class BotNavigator;
class GameObject;
class MapCellCtrl;

class BotHarvest {
  public:
    explicit BotHarvest(const BotNavigator& nav) : _nav(nav) {}

    // Forgets the current tuft and the skipped ones (after a map build).
    void Reset();
    // The tuft to drive at (world), or nullopt when no tuft stands.
    std::optional<Vec3> Target(const Vec3& car, const Vec3& heading, double now, int power);
    void Skip(double now);
    // Standing tufts of cell `i` of the navigator.
    int Standing(int cell) const;
    int StandingEverywhere() const;
    // The hardest grass level the car cuts without slowing down (0: none).
    static int FullSpeedLevel(int power);

  private:
    int AllowedLevel(int power, double now) const;
    bool HasUnskipped(const MapCellCtrl& cell, double now) const;
    bool Eligible(int cell, int allowed) const;
    GameObject* Nearest(const std::vector<int>& cells, const Vec3& car, const Vec3& heading,
                        double now, Vec3& where) const;
    std::vector<int> Around(int cell) const;
    std::optional<int> NearestCellWithGrass(const Vec3& car, int allowed) const;

    const BotNavigator& _nav;
    GameObject* _target = nullptr;
    Vec3 _targetPos{0.f};
    double _targetSince = 0.0;
    std::unordered_map<GameObject*, double> _skipUntil;  // tuft -> game seconds
};
