// The progress bar of the current map: counts the cut tufts since the map was
// entered and earns the map's stars at their marks. The first star unlocks the
// next map, the second pays 500 coins, the third 5 diamonds; a star is paid
// once per map for good, since it is saved with the map. Each star earned is
// announced with StarGetEvent and its number 1..3, after its prize.
//
//   pro->proImg = bar; pro->starList = {s1, s2, s3}; pro->scoreNeedList = {30, 60, 100};
//   // then, on the bus: "ScoreChgEvent" 1 per cut, "MapChgEvent", "MapSetOverEvent"
//
// It must be listening to "MapSetOverEvent" before the first map is built, so
// that the stars already earned are known before any grass is cut.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

class GameObject;
class UiImage;

class LevlProCtrl : public Component {
  public:
    UiImage* proImg = nullptr;          // fill = cut count / _maxNum
    std::vector<GameObject*> starList;  // first star first
    std::vector<float> scoreNeedList;   // percent of the bar for each star

    static constexpr float kSecondStarMoney = 500.f;  // coins
    static constexpr int kThirdStarDiamonds = 5;

    void Start() override;
    void DoProChg(int chgNum_);
    void DoMapChg(int lev_);
    void SetNewMapInfo();

    int nowNum() const { return _nowNum; }
    int maxNum() const { return _maxNum; }
    int nowMapStar() const { return _nowMapStar; }

  private:
    void PayStar(size_t i);

    int32_t _maxNum = 5000;  // cut tufts that fill the bar
    int32_t _nowNum = 0;
    int32_t _nowMapStar = 0;
};
