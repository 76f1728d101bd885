// The reward box view: offered by the ad bridge after a panel closes. Each
// opening grants free opens (3 the first time, then 1 and 2 by turns); when
// they are used up the closed boxes need a video and the strip of extra-open
// buttons shows, until every box is open. The view stops the car while it is
// open.
//
// Half a second after it opens the view asks the native layer for its insert
// image, and takes it down again when it closes; a view closed within that
// half second never shows one. An image due while a rewarded video plays comes
// once the video has ended, if the view is still open.
//
//   auto* view = obj->AddComponent<BoxViewCtrl>();
//   view->boxList = {...};  view->btnView = strip;  view->btnCtrl = stripCtrl;
//   plusTwo->Bind([view](int n) { view->DoAddTimes(n); }, 2);
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class BoxBtnctrl;
class GameObject;

class BoxViewCtrl : public Component {
  public:
    GameObject* btnView = nullptr;
    std::vector<GameObject*> boxList;  // each carries a BoxCellCtrl
    BoxBtnctrl* btnCtrl = nullptr;

    void Start() override;
    void Update() override;
    void OpenView();
    void DoCellOpen(int index_);
    void DoAddTimes(int times_);
    void DoClose();
    int GetFreeNum() const { return _freeNum; }

    void ResetCell();
    void ChgAdCell();
    void DoAdOver();

    bool shown() const;
    // Free opens granted by the n-th opening of the view since the start.
    static int FreeNumFor(int opening);

  private:
    void ShowInsert();
    bool AnyBoxClosed() const;
    void ShowStrip();

    int _freeNum = 0;
    int _nowLev = 0;            // openings since the app started
    int _nowAdd = 1;            // free opens the pending video adds
    bool _insertAsked = false;  // the insert image was asked for since the view opened
    bool _insertWaits = false;  // the insert image is due but a video plays
};
