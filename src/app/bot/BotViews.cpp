/*
 * Finds HUD objects by path or by name and presses their buttons for the bot. Every press ends in
 * Press, which refuses a missing or inactive object, so callers learn from the result whether the
 * click was taken. Objects are looked up anew on each call and no pointer to them is kept between
 * calls.
 */
#include "app/bot/BotViews.h"

#include <array>

#include "core/UpgradeKeys.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"

namespace {

const char* PathOf(BotView view) {
    switch (view) {
        case BotView::Loading:
            return "Hud/Loading";
        case BotView::Upgrade:
            return "Hud/UpgradeView";
        case BotView::Map:
            return "Hud/MapView";
        case BotView::BuffOffer:
            return "Hud/BuffOffer";
        case BotView::Box:
            return "Hud/BoxView";
        case BotView::DoubleSale:
            return "Hud/DoubleSale";
        case BotView::Shop:
            return "Hud/ShopView";
        case BotView::Debug:
            return "Hud/DebugView";
    }
    return "";
}

// The upgrade panel's pages, in tab order, with their rows.
struct Page {
    const char* name;
    std::array<const char*, 3> keys;
};
// The index is part of the tab's path: page 1, Car, is opened by Tab1, so reordering the entries
// breaks BuyUpgrade. Pages with two rows are padded with nullptr.
constexpr std::array<Page, 3> kPages{{
    {"Saw", {UpgradeKeys::kSawNum, UpgradeKeys::kSawSpeed, UpgradeKeys::kSawProngs}},
    {"Car", {UpgradeKeys::kCarSpeed, UpgradeKeys::kCarCap, nullptr}},
    {"Trolley", {UpgradeKeys::kTrolleySpeed, UpgradeKeys::kTrolleyCap, nullptr}},
}};

bool Press(GameObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    UiButton* b = o->GetComponent<UiButton>();
    return b && b->Click();
}

}  // namespace

GameObject* BotViews::ViewObject(BotView view) const {
    return _scene.Find(PathOf(view));
}

bool BotViews::Open(BotView view) const {
    const GameObject* o = ViewObject(view);
    return o && o->activeInHierarchy();
}

// Views are tried in list order and the first open one wins; `which` stays untouched when the
// result is false.
bool BotViews::AnyPanelOpen(BotView& which) const {
    for (BotView v : {BotView::Upgrade, BotView::Map, BotView::BuffOffer, BotView::Box,
                      BotView::DoubleSale, BotView::Shop, BotView::Debug})
        if (Open(v)) {
            which = v;
            return true;
        }
    return false;
}

// Depth-first search for an active object: a child is tested before its own subtree, and the root
// itself is not tested. A match inside a hidden branch is passed over, so the search goes on to a
// visible one.
GameObject* BotViews::FindNamed(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (GameObject* c : root->children()) {
        if (c->name() == name && c->activeInHierarchy()) return c;
        if (GameObject* found = FindNamed(c, name)) return found;
    }
    return nullptr;
}

bool BotViews::Close(BotView view) {
    return Press(FindNamed(ViewObject(view), "CloseBtn"));
}

bool BotViews::Click(const std::string& path) {
    return Press(_scene.Find(path));
}

bool BotViews::BuyUpgrade(const std::string& key) {
    for (size_t p = 0; p < kPages.size(); ++p)
        for (const char* k : kPages[p].keys) {
            // The null test comes first because comparing a std::string with a null pointer is
            // undefined.
            if (!k || key != k) continue;
            const std::string page = std::string("Hud/UpgradeView/Window/Rows/") + kPages[p].name;
            GameObject* pageObj = _scene.Find(page);
            // Press refuses a button on a hidden page, so the page's tab is clicked before the
            // row.
            if (pageObj && !pageObj->activeSelf())
                Click("Hud/UpgradeView/Window/Tabs/Tab" + std::to_string(p));
            return Click(page + "/" + key + "/BuyBtn");
        }
    return false;
}

bool BotViews::Travel(int map) {
    return Click("Hud/MapView/Scroll/Content/Map" + std::to_string(map) + "/GoBtn");
}

bool BotViews::TakeOffer(BotView view) {
    return Press(FindNamed(ViewObject(view), "AdBtn"));
}

int BotViews::OpenBoxes() {
    GameObject* boxes = _scene.Find("Hud/BoxView/Window/Boxes");
    if (!boxes) return 0;
    int opened = 0;
    for (GameObject* box : boxes->children()) opened += Press(box->Find("Btn")) ? 1 : 0;
    return opened;
}
