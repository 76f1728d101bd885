// The buff offer popup: a buff pickup (or the locked trolley zone) offers one
// buff type for 5 diamonds or a rewarded video. It opens on "ShowBuffViewEvent"
// and closes on "CloseBuffViewEvent" (the car drove off), by its close button,
// or once the buff is taken. While it is open the car stands (it is one of the
// car's holds). Its title bar names the buff type.
//
//   auto* offer = obj->AddComponent<BuyBuffViewCtrl>();
//   offer->showText = label;  offer->titleList = {...};   // hides itself at start
//   diamondButton->Bind([offer] { offer->OnDiamondBtnClick(); });
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class UiImage;
class UiLabel;

class BuyBuffViewCtrl : public Component {
  public:
    UiImage* titleImg = nullptr;
    UiLabel* titleText = nullptr;  // on the title bar: the buff type's name
    UiImage* iconImg = nullptr;
    UiLabel* showText = nullptr;
    std::vector<std::string> titleList;  // sprites by type - 1
    std::vector<std::string> iconList;   // sprites by type - 1

    void Start() override;
    void OpenBuffView(int type_);
    void OnDiamondBtnClick();
    void OnAdBtnClick();
    void OnClose();

    bool shown() const;
    int type() const { return _type; }

  private:
    void GetBuff(int type_);

    int _type = 0;
    static constexpr int _buyCost = 5;  // diamonds for any buff
};
