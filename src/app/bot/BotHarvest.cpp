/*
 * Picks one tuft and keeps returning it from Target until it falls or the chase time runs out, so
 * the car does not swing between near equals. A new choice scores the tufts of the cells around
 * the car first, then those of one further cell found through the navigator's graph. _skipUntil
 * holds back tufts that were given up, and both the score and the allowed grass level respect it.
 * The cells come from the navigator, so it must be refreshed before Target is asked.
 */
#include "app/bot/BotHarvest.h"

#include <algorithm>
#include <limits>

#include "app/bot/BotGeometry.h"
#include "app/bot/BotNavigator.h"
#include "app/bot/BotTuning.h"
#include "core/LevelData.h"
#include "level/LevelMapCtrl.h"
#include "level/MapCellCtrl.h"
#include "platform/scene/GameObject.h"

using namespace bot_tuning;

namespace {

// The score is d * (1 + 2 * behind): at 3 units a tuft straight ahead scores 3, one to the side 9
// and one straight behind 15.
constexpr float kAheadWeight = 2.0f;  // how much a tuft behind the car counts as further away

bool Stands(const GameObject* tuft) {
    return tuft->activeSelf();
}

}  // namespace

// Both members hold plain pointers to tufts, so they must be dropped when the map is laid out
// again. BotPlayer::Drive also calls this to retry passed-over tufts.
void BotHarvest::Reset() {
    _target = nullptr;
    _skipUntil.clear();
}

int BotHarvest::FullSpeedLevel(int power) {
    const std::vector<int>& hardness = LevelData::grassHardness();
    int level = 0;
    // Index 0 is level 1, and the last level that fits wins: hardness {1, 3, 6} with power 4 gives
    // 2.
    for (size_t i = 0; i < hardness.size(); ++i)
        if (hardness[i] <= power) level = static_cast<int>(i) + 1;
    return level;
}

int BotHarvest::Standing(int cell) const {
    const MapCellCtrl* ctrl = _nav.cells()[cell].ctrl;
    if (!ctrl) return 0;
    int n = 0;
    for (const GameObject* tuft : ctrl->grassList()) n += Stands(tuft) ? 1 : 0;
    return n;
}

int BotHarvest::StandingEverywhere() const {
    return _nav.map().StandingTuftCount();
}

// Tufts passed over do not hold the bot back: when the softest grass left is
// only tufts it failed to reach, harder grass is allowed, as a player moves on.
int BotHarvest::AllowedLevel(int power, double now) const {
    int softest = std::numeric_limits<int>::max();
    for (size_t i = 0; i < _nav.cells().size(); ++i) {
        const MapCellCtrl* ctrl = _nav.cells()[i].ctrl;
        if (ctrl && ctrl->grassLev() < softest && HasUnskipped(*ctrl, now))
            softest = ctrl->grassLev();
    }
    // With no unskipped tuft left, softest is still the int maximum and must become 0, or every
    // level would be allowed. Otherwise softest 4 against full-speed level 2 allows 4.
    return std::max(softest == std::numeric_limits<int>::max() ? 0 : softest,
                    FullSpeedLevel(power));
}

bool BotHarvest::HasUnskipped(const MapCellCtrl& cell, double now) const {
    for (GameObject* tuft : cell.grassList()) {
        if (!Stands(tuft)) continue;
        auto skip = _skipUntil.find(tuft);
        if (skip == _skipUntil.end() || skip->second <= now) return true;
    }
    return false;
}

bool BotHarvest::Eligible(int cell, int allowed) const {
    const MapCellCtrl* ctrl = _nav.cells()[cell].ctrl;
    return ctrl && ctrl->grassLev() <= allowed;
}

std::vector<int> BotHarvest::Around(int cell) const {
    std::vector<int> out;
    const BotCell& c = _nav.cells()[cell];
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            if (auto i = _nav.CellAtGrid(c.col + dc, c.row + dr)) out.push_back(*i);
    return out;
}

GameObject* BotHarvest::Nearest(const std::vector<int>& cells, const Vec3& car, const Vec3& heading,
                                double now, Vec3& where) const {
    GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    // A heading with no ground length cannot be normalized, so +Z stands in for it.
    const Vec2 ahead = glm::length(Vec2(heading.x, heading.z)) > 1e-4f
                           ? glm::normalize(Vec2(heading.x, heading.z))
                           : Vec2(0.f, 1.f);
    // Distances count from a point kSawReach ahead of the car, not from its centre.
    const Vec2 saws = Vec2(car.x, car.z) + ahead * kSawReach;
    for (int i : cells) {
        const MapCellCtrl* ctrl = _nav.cells()[i].ctrl;
        if (!ctrl) continue;
        for (GameObject* tuft : ctrl->grassList()) {
            if (!Stands(tuft)) continue;
            auto skip = _skipUntil.find(tuft);
            if (skip != _skipUntil.end() && skip->second > now) continue;
            const Vec3 p = tuft->transform().position();
            const Vec2 to = Vec2(p.x, p.z) - saws;
            const float d = glm::length(to);
            const float behind = d > 1e-4f ? 1.f - glm::dot(to / d, ahead) : 0.f;
            const float score = d * (1.f + kAheadWeight * behind);
            // `where` is written only together with `best`, so callers may read it only when a
            // tuft is returned.
            if (score < bestScore) bestScore = score, best = tuft, where = p;
        }
    }
    return best;
}

std::optional<int> BotHarvest::NearestCellWithGrass(const Vec3& car, int allowed) const {
    const auto at = _nav.CellAt(car);
    const std::vector<int> steps = at ? _nav.StepsFrom(*at) : std::vector<int>{};
    std::optional<int> best;
    float bestCost = std::numeric_limits<float>::max();
    for (size_t i = 0; i < _nav.cells().size(); ++i) {
        const int cell = static_cast<int>(i);
        if (!Eligible(cell, allowed) || Standing(cell) == 0) continue;
        // An unreachable cell has -1 steps, which would otherwise win as the lowest cost.
        if (at && steps[cell] < 0) continue;
        const Vec3& c = _nav.cells()[cell].centre;
        const float cost =
            at ? static_cast<float>(steps[cell]) : bot_geometry::Flat(c, car) / _nav.cellW();
        if (cost < bestCost) bestCost = cost, best = cell;
    }
    return best;
}

std::optional<Vec3> BotHarvest::Target(const Vec3& car, const Vec3& heading, double now,
                                       int power) {
    if (_target && Stands(_target) && now - _targetSince < kTuftChaseSeconds) return _targetPos;
    // This comes before AllowedLevel and Nearest, so the tuft just given up neither sets the
    // allowed level nor gets picked again at once.
    if (_target && Stands(_target)) _skipUntil[_target] = now + kTuftSkipSeconds;
    _target = nullptr;
    const int allowed = AllowedLevel(power, now);
    std::vector<int> cells;
    if (auto at = _nav.CellAt(car))
        for (int i : Around(*at))
            if (Eligible(i, allowed)) cells.push_back(i);
    Vec3 where{0.f};
    GameObject* tuft = Nearest(cells, car, heading, now, where);
    if (!tuft) {
        if (auto cell = NearestCellWithGrass(car, allowed))
            tuft = Nearest({*cell}, car, heading, now, where);
    }
    // Empty can also mean that only passed-over tufts were found; BotPlayer::Drive tells the cases
    // apart with StandingEverywhere.
    if (!tuft) return std::nullopt;
    _target = tuft;
    _targetPos = where;
    _targetSince = now;
    return where;
}

// Clearing the target makes a second call before the next Target do nothing.
void BotHarvest::Skip(double now) {
    if (_target) _skipUntil[_target] = now + kTuftSkipSeconds;
    _target = nullptr;
}
