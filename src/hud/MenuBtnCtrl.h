// A tab bar: one tab button per page; the selected tab's button is not
// interactable and shows the selected sprite, its page is the one shown.
//
//   auto* tabs = bar->AddComponent<MenuBtnCtrl>();
//   tabs->btnList = {sawTab, carTab};  tabs->viewList = {sawPage, carPage};
//   tabButton->Bind([tabs](int i) { tabs->BtnClick(i); }, 1);
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class GameObject;

class MenuBtnCtrl : public Component {
  public:
    std::vector<GameObject*> btnList;   // each holds a UiButton and a UiImage (itself or a child)
    std::vector<GameObject*> viewList;  // the pages, in tab order
    std::string defaultSkin;            // sprite of an unselected tab
    std::string selectSkin;             // sprite of the selected tab

    void Start() override;
    void BtnClick(int btnIndex_);

    int nowSelect() const { return _nowSelect; }

  private:
    void SetTab(int index, bool selected);

    int _nowSelect = 0;
};
