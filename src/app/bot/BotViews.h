// The bot's hands on the HUD: which view covers the game, and the presses a
// player makes on them, through the same UiButton::Click the automation
// `click` command uses (a press on a hidden or disabled button does nothing).
//
//   BotViews views(scene);
//   if (views.Open(BotView::Upgrade)) views.BuyUpgrade("sawNumLev");
//   views.Close(BotView::Map);
//
// Views are found by their object paths under the canvas "Hud".
#pragma once

#include <array>
#include <string>

class GameObject;
class Scene;

enum class BotView { Loading, Upgrade, Map, BuffOffer, Box, DoubleSale, Shop, Debug };

class BotViews {
  public:
    explicit BotViews(Scene& scene) : _scene(scene) {}

    bool Open(BotView view) const;
    // The first covering view that is open, other than the loading screen.
    bool AnyPanelOpen(BotView& which) const;
    // Presses the view's close button; false when there is none to press.
    bool Close(BotView view);
    bool Click(const std::string& path);
    // Upgrade panel: shows the row's page, then presses its coin button.
    bool BuyUpgrade(const std::string& key);
    // Map view: the travel button of map `map`.
    bool Travel(int map);
    // Buff offer and double-sale offer: their video buttons.
    bool TakeOffer(BotView view);
    // Reward boxes: opens every box that can be opened once.
    int OpenBoxes();

  private:
    GameObject* ViewObject(BotView view) const;
    static GameObject* FindNamed(GameObject* root, const std::string& name);

    Scene& _scene;
};
