/*
 * Turns score events into the bar's fill and the map's stars. Every change runs through DoProChg,
 * which compares the fill with each star's mark and uses _nowMapStar to tell a new star from one
 * already held. A new star is shown, saved, paid and then announced, in that order.
 */
#include "level/LevlProCtrl.h"

#include <string>

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"

void LevlProCtrl::Start() {
    EventManager::AddEvent(ScoreChgEvent, this, &LevlProCtrl::DoProChg);
    EventManager::AddEvent(MapChgEvent, this, &LevlProCtrl::DoMapChg);
    EventManager::AddEvent(MapSetOverEvent, this, &LevlProCtrl::SetNewMapInfo);
    if (proImg) proImg->SetFillAmount(0.f);
}

void LevlProCtrl::DoProChg(int chgNum_) {
    _nowNum += chgNum_;
    // With 1250 cuts of 5000 f is 0.25, so a mark of 30 percent still keeps its star off.
    const float f = static_cast<float>(_nowNum) / static_cast<float>(_maxNum);
    if (proImg) proImg->SetFillAmount(f);
    for (size_t i = 0; i < starList.size() && i < scoreNeedList.size(); ++i) {
        if (f * 100.f < scoreNeedList[i]) {
            starList[i]->SetActive(false);
        } else if (_nowMapStar < static_cast<int>(i) + 1) {
            starList[i]->SetActive(true);
            PlayerState::SetLevelStar(PlayerState::nowStayLevel, static_cast<int>(i) + 1);
            PayStar(i);
            // Read back from the saved state, so the next pass compares with the stored count and
            // a held star is not paid again.
            _nowMapStar = PlayerState::GetLevelMapStarByLevel(PlayerState::nowStayLevel);
            // The moment itself, for the HUD's burst and the star's sound.
            EventManager::DispatchEvent(StarGetEvent, static_cast<int>(i) + 1);
        }
        // A star earned on an earlier visit stays as the map entry left it.
    }
}

void LevlProCtrl::PayStar(size_t i) {
    switch (i) {
        case 0:
            // The level is raised before the two events go out, so their listeners already read
            // the new one.
            PlayerState::SetGameLevel(PlayerState::GetGameLevel() + 1);
            EventManager::DispatchEvent(ShowTipsEvent, std::string("解锁新关卡"));
            EventManager::DispatchEvent(GameLevelUpEvent);
            break;
        case 1:
            EventManager::DispatchEvent(MoneyChgEvent, kSecondStarMoney);
            break;
        case 2:
            EventManager::DispatchEvent(DiamondChgEvent, kThirdStarDiamonds);
            break;
        default:
            break;  // further stars pay nothing
    }
}

void LevlProCtrl::DoMapChg(int /*lev_*/) {
    _nowNum = 0;
    // Adding 0 repaints the bar as empty and switches off the stars whose mark is above 0.
    DoProChg(0);
}

void LevlProCtrl::SetNewMapInfo() {
    // DoMapChg leaves _nowMapStar alone; until this runs it still holds the count of the map
    // before.
    _nowMapStar = PlayerState::GetLevelMapStarByLevel(PlayerState::nowStayLevel);
}
