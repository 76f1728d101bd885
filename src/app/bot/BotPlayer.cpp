#include "app/bot/BotPlayer.h"

#include <array>
#include <cmath>
#include <string>

#include "app/GameSession.h"
#include "app/bot/BotGeometry.h"
#include "app/bot/BotShopper.h"
#include "app/bot/BotTuning.h"
#include "car/BuildingTouchCtrl.h"
#include "car/MoveCtrl.h"
#include "core/GameEvents.h"
#include "core/LevelData.h"
#include "core/PlayerState.h"
#include "level/DropCtrl.h"
#include "level/LevelMapCtrl.h"
#include "level/LevlProCtrl.h"
#include "level/MapCellCtrl.h"
#include "platform/desktop/DesktopAdLayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/FarmScene.h"
#include "scene/FarmyardSceneValues.h"

using namespace bot_tuning;

using bot_geometry::Flat;
using bot_geometry::Ground;

namespace {

constexpr float kZoneArrive = 1.2f;      // world units from a zone's centre counted as in it
constexpr float kPickupReach = 30.f;     // world units: a buff pickup further away is let go
constexpr int kSellWhenUnlimited = 600;  // bales carried before selling while the load is endless
constexpr double kViewPatience = 8.0;    // game seconds a view may stay open after the bot's press
constexpr int kFinishBeforeSelling =
    600;  // cuts short of the last star that a full car keeps cutting

}  // namespace

BotPlayer::BotPlayer(GameSession& session, BotPlan plan)
    : _session(session),
      _plan(plan),
      _nav(*session.farm().map),
      _router(_nav),
      _pilot(session.scene().touch(), *session.farm().car.move),
      _views(session.scene()),
      _harvest(_nav) {}

Vec3 BotPlayer::CarPos() const {
    return Ground(_session.farm().car.root->transform().position());
}

Vec3 BotPlayer::Heading() const {
    return _session.farm().car.model->transform().forward();
}

double BotPlayer::Now() const {
    return _session.scene().time();
}

int BotPlayer::ThreeStarMaps() const {
    int n = 0;
    for (int map = 1; map <= PlayerState::mapLevMax; ++map)
        n += PlayerState::GetLevelMapStarByLevel(map) >= 3 ? 1 : 0;
    return n;
}

bool BotPlayer::WantsTravel() const {
    const int here = PlayerState::nowStayLevel;
    return PlayerState::GetLevelMapStarByLevel(here) >= 3 && here < PlayerState::mapLevMax &&
           PlayerState::GetGameLevel() > here;
}

void BotPlayer::Think() {
    if (_done) return;
    CloseNativeAds();
    if (!WatchMap() || HandleViews()) {
        _pilot.Release();
        return;
    }
    if (_plan.startMap > 0 && !_startMapDone) {
        // A start on any map, the shortcut the teleport command gives a script.
        _startMapDone = true;
        if (PlayerState::nowStayLevel != _plan.startMap) {
            EventManager::DispatchEvent(LoadingStartEvent);
            EventManager::DispatchEvent(MapChgEvent, _plan.startMap);
            return;
        }
    }
    if (_plan.maps > 0 && ThreeStarMaps() >= _plan.maps) {
        _done = true;
        _pilot.Release();
        return;
    }
    if (!_session.farm().car.move->isMove()) {
        _pilot.Release();
        return;
    }
    if (GivesUp()) return;
    ChooseGoal();
    Drive();
}

// The desktop stand-in ads: pressed shut once their close button shows, as a
// player does (a rewarded video runs to its end first, so it grants its reward).
void BotPlayer::CloseNativeAds() {
    DesktopAdLayer* ads = _session.desktopAds();
    if (!ads) return;
    for (const AdOverlay& ad : ads->Overlays())
        if (ad.kind != AdOverlayKind::Banner && ad.closeButton) ads->Close(ad.kind);
}

// Rebuilds the cell graph whenever a new map is laid out; false while the
// loading screen covers the game.
bool BotPlayer::WatchMap() {
    const bool loading = _views.Open(BotView::Loading);
    if (loading) {
        _loading = true;
        return false;
    }
    int shown = 0;
    for (GameObject* c : _session.farm().map->cellList()) shown += c->activeSelf() ? 1 : 0;
    if (_loading || PlayerState::nowStayLevel != _mapSeen || shown != _cellsSeen) {
        _nav.Refresh();
        _harvest.Reset();
        if (PlayerState::nowStayLevel != _mapSeen) _arrivedAt = Now();
        _mapSeen = PlayerState::nowStayLevel;
        _cellsSeen = shown;
        _goal = BotGoal::Harvest;
    }
    _loading = false;
    const int here = PlayerState::nowStayLevel;
    if (PlayerState::GetLevelMapStarByLevel(here) >= 3 && !_threeStarMinutes.count(here))
        _threeStarMinutes[here] = (Now() - _arrivedAt) / 60.0;
    return !_nav.cells().empty();
}

// Answers whatever view covers the game; true while one is open. Each view
// gets one press of its offer (a video may take a while to grant it) and is
// closed when it is still open after kViewPatience.
bool BotPlayer::HandleViews() {
    BotView open;
    if (!_views.AnyPanelOpen(open)) {
        _viewSeen.reset();
        return false;
    }
    if (_viewSeen != open) {
        _viewSeen = open;
        _viewSince = Now();
        _viewActed = false;
    }
    if (Now() - _viewSince > kViewPatience) {
        _views.Close(open);
        return true;
    }
    switch (open) {
        case BotView::Upgrade:
            HandleUpgradePanel();
            break;
        case BotView::Map:
            if (!_viewActed && _goal == BotGoal::Travel && WantsTravel())
                _viewActed = _views.Travel(PlayerState::nowStayLevel + 1);
            if (!_viewActed) _views.Close(open);
            break;
        case BotView::BuffOffer:
        case BotView::DoubleSale:
            if (!_viewActed && !_plan.noAds) _viewActed = _views.TakeOffer(open);
            if (!_viewActed) _views.Close(open);
            break;
        case BotView::Box:
            if (!_viewActed) _views.OpenBoxes();
            _viewActed = true;
            _views.Close(open);
            break;
        default:
            _views.Close(open);
            break;
    }
    return true;
}

void BotPlayer::HandleUpgradePanel() {
    const auto choice =
        BotShopper::Choose(PlayerState::GetMoney(), PlayerState::GetNowPower(), NeededPower());
    if (choice.key && _views.BuyUpgrade(*choice.key)) return;  // look again next frame
    _wantsUpgrade = false;
    if (_goal == BotGoal::Upgrade) _goal = BotGoal::Harvest;
    _views.Close(BotView::Upgrade);
}

// Hardness of the hardest grass left standing on the map.
int BotPlayer::NeededPower() const {
    int level = 0;
    for (size_t i = 0; i < _nav.cells().size(); ++i) {
        const MapCellCtrl* ctrl = _nav.cells()[i].ctrl;
        if (ctrl && ctrl->grassLev() > level && _harvest.Standing(static_cast<int>(i)) > 0)
            level = ctrl->grassLev();
    }
    const auto& hardness = LevelData::grassHardness();
    if (level <= 0) return 0;
    return hardness[std::min<size_t>(static_cast<size_t>(level), hardness.size()) - 1];
}

// A few hundred cuts short of the map's last star a player finishes the map
// first: cutting needs no room on the car, and the trip comes after the star.
bool BotPlayer::LastStarNear() const {
    const LevlProCtrl& progress = *_session.farm().progress;
    if (progress.scoreNeedList.empty()) return false;
    const float need =
        progress.scoreNeedList.back() / 100.f * static_cast<float>(progress.maxNum());
    return need - static_cast<float>(progress.nowNum()) <= static_cast<float>(kFinishBeforeSelling);
}

std::optional<Vec3> BotPlayer::PickupInReach() const {
    const DropCtrl* drops = _session.farm().yard.drops;
    if (!drops || drops->state() != 2) return std::nullopt;
    for (GameObject* o : drops->dropObjList)
        if (o->activeInHierarchy()) {
            const Vec3 p = Ground(o->transform().position());
            if (Flat(p, CarPos()) < kPickupReach && _router.InField(p)) return p;
        }
    return std::nullopt;
}

void BotPlayer::ChooseGoal() {
    const BuildingTouchCtrl& load = *_session.farm().car.touch;
    const int carried = load.GetCollectNum();
    const bool full = load.GetIsHayFull() || carried >= kSellWhenUnlimited;
    const bool starsDone = PlayerState::GetLevelMapStarByLevel(PlayerState::nowStayLevel) >= 3;
    if (_goal == BotGoal::Sell && carried > 0) return;
    if (_goal == BotGoal::Sell) {
        _wantsUpgrade = true;
        _goal = BotGoal::Harvest;
    }
    if (WantsTravel()) {
        _goal = carried > 0 ? BotGoal::Sell : BotGoal::Travel;
        return;
    }
    if ((full && !LastStarNear()) ||
        (carried > 0 && (starsDone || _harvest.StandingEverywhere() == 0))) {
        _goal = BotGoal::Sell;
        return;
    }
    if (CutStalled()) {
        _harvest.Skip(Now());
        if (carried > 0) {
            _goal = BotGoal::Sell;
            return;
        }
        _wantsUpgrade = true;
    }
    if (_wantsUpgrade) {
        const auto c =
            BotShopper::Choose(PlayerState::GetMoney(), PlayerState::GetNowPower(), NeededPower());
        _goal = c.key ? BotGoal::Upgrade : BotGoal::Harvest;
        if (!c.key) _wantsUpgrade = false;
        return;
    }
    // A pickup only opens a video offer: a player who never watches one lets it spin.
    _goal = !_plan.noAds && PickupInReach() ? BotGoal::Pickup : BotGoal::Harvest;
}

void BotPlayer::Drive() {
    using namespace farmyard_scene;
    const Vec3 car = CarPos();
    switch (_goal) {
        case BotGoal::Sell: {
            const Vec3 zone = Ground(kSaleZone.position);
            if (Flat(car, zone) < kZoneArrive) {
                _pilot.Release();  // the zone takes the bales off while the car stands
                return;
            }
            DriveTo(zone);
            return;
        }
        case BotGoal::Upgrade:
        case BotGoal::Travel: {
            const Vec3 zone =
                Ground(_goal == BotGoal::Upgrade ? kUpLevelZone.position : kMapZone.position);
            // At the centre with no view open: the car was in the zone already and
            // its entry never fired. Leave and come back.
            if (Flat(car, zone) < kZoneArrive) {
                _wantsUpgrade = false;
                _goal = BotGoal::Harvest;
            }
            DriveTo(zone);
            return;
        }
        case BotGoal::Pickup:
            if (auto p = PickupInReach()) DriveTo(*p);
            return;
        case BotGoal::Harvest: {
            const auto tuft = _harvest.Target(car, Heading(), Now(), PlayerState::GetNowPower());
            if (tuft) {
                DriveTo(Ground(*tuft));
            } else if (_harvest.StandingEverywhere() > 0) {
                _harvest.Reset();  // only tufts passed over are left: try them again
            } else {
                _pilot.Release();
                if (PlayerState::GetLevelMapStarByLevel(PlayerState::nowStayLevel) < 3 &&
                    !WantsTravel() && _session.farm().car.touch->GetCollectNum() == 0)
                    _done = true;  // nothing left to cut and no way on
            }
            return;
        }
    }
}

void BotPlayer::DriveTo(const Vec3& goal) {
    const Vec3 car = CarPos();
    if (Now() < _backOffUntil) {
        _pilot.Steer(_backOffDir);
        return;
    }
    if (Stuck()) {
        const Vec3 h = Heading();
        _backOffDir = Vec3(-h.z, 0.f, h.x) - h;  // away from what is in front, turning left
        _backOffUntil = Now() + kBackOffSeconds;
        _harvest.Skip(Now());
        _pilot.Steer(_backOffDir);
        return;
    }
    const Vec3 next = _router.Next(car, goal);
    _pilot.Steer(next - car);
}

// A watchdog on the cut count while harvesting: the stuck test sees a car that
// moves, but a car crawling through grass far harder than its power, or
// circling a tuft it cannot reach, moves and still cuts nothing.
bool BotPlayer::CutStalled() {
    const int cut = _session.farm().progress->nowNum();
    if (cut != _cutSeen || _goal != BotGoal::Harvest) {
        _cutSeen = cut;
        _cutSince = Now();
        return false;
    }
    if (Now() - _cutSince < kCutStallSeconds) return false;
    _cutSince = Now();
    return true;
}

// Nothing cut, carried, sold or bought for kGiveUpSeconds of play: without
// videos there is no way on from here (or the car cannot get where it wants),
// so the run ends and the log says where, instead of circling for hours.
bool BotPlayer::GivesUp() {
    const auto& car = *_session.farm().car.touch;
    const std::array<double, 4> seen{static_cast<double>(_session.farm().progress->nowNum()),
                                     static_cast<double>(car.GetCollectNum()),
                                     PlayerState::GetMoney(),
                                     static_cast<double>(PlayerState::nowStayLevel)};
    if (seen != _progressSeen) {
        _progressSeen = seen;
        _progressSince = Now();
        return false;
    }
    if (Now() - _progressSince < kGiveUpSeconds) return false;
    _gaveUp = "map " + std::to_string(PlayerState::nowStayLevel) +
              ": nothing cut, sold or bought for " +
              std::to_string(static_cast<int>(kGiveUpSeconds)) + " s";
    _session.scene().log().Write("bot: gave up on " + _gaveUp);
    _done = true;
    _pilot.Release();
    return true;
}

bool BotPlayer::Stuck() {
    const Vec3 car = CarPos();
    if (!_pilot.fingerDown() || Flat(car, _lastPos) > kStuckDistance) {
        _lastPos = car;
        _lastMoved = Now();
        return false;
    }
    if (Now() - _lastMoved < kStuckSeconds) return false;
    _lastPos = car;
    _lastMoved = Now();
    return true;
}
