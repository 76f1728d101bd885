/*
 * Lays the belt out anew each time a map is set: DoMapSetOver gathers the ground through
 * InputForShownMap, has TreeBeltPlan place the spots, then takes one pooled tree per spot. The
 * pools are split by kind, and the first used[kind] entries of each are the ones standing. The
 * cells must already be active in their places when the event comes, since the input is read from
 * the scene at that moment.
 */
#include "farmyard/TreeBeltCtrl.h"

#include <stdexcept>

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "farmyard/TrolleyPlans.h"
#include "level/LevelMapCtrl.h"
#include "platform/motion/Spline.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

void TreeBeltCtrl::Start() {
    EventManager::AddEvent(MapSetOverEvent, this, &TreeBeltCtrl::DoMapSetOver);
}

TreeBeltInput TreeBeltCtrl::InputForShownMap() const {
    // Works on a copy, so the cells and zones added below do not pile up in ground from map to
    // map.
    TreeBeltInput in = ground;
    in.seed = PlayerState::nowStayLevel;
    if (map) {
        const float half = 0.5f * map->_cellW;
        for (GameObject* cell : map->cellList()) {
            if (!cell->activeSelf()) continue;
            const Vec3 c = cell->transform().position();
            // The cell's position is its centre: width 10 at x 20 covers x 15 to 25.
            in.cells.push_back({{c.x - half, c.z - half}, {c.x + half, c.z + half}});
        }
    }
    const TrolleyPlan& trolley = TrolleyPlans::ForMap(in.seed);
    const Vec2 loading{trolley.startPos.x, trolley.startPos.z};
    in.keepClear.push_back({loading - loadingZoneHalf, loading + loadingZoneHalf});
    const size_t plan = static_cast<size_t>(trolley.plan);
    // Without a spline for the plan the track stays empty, and no spot is refused for being near
    // it.
    if (plan < tracks.size() && tracks[plan]) {
        const Mat4 toWorld = tracks[plan]->transform().localToWorld();
        for (const Vec3& p : tracks[plan]->points()) in.track.push_back(Vec3(toWorld * Vec4(p, 1)));
    }
    return in;
}

void TreeBeltCtrl::DoMapSetOver() {
    std::array<size_t, 3> used{};
    for (const TreeSpot& s : TreeBeltPlan::Place(InputForShownMap())) {
        const size_t kind = static_cast<size_t>(s.kind);
        // The count before the increment is the index, so it is at most the pool's size and a
        // missing tree is appended right there.
        GameObject* tree = TakeTree(s.kind, used[kind]++);
        tree->transform().SetPosition({s.at.x, 0.f, s.at.y});
        tree->transform().SetRotation(math::Euler(0.f, s.yawDeg, 0.f));
        tree->transform().SetLocalScale(Vec3(s.scale));
        // A trunk is a static collider: the physics reads its new place only when told.
        if (auto* trunk = tree->GetComponent<Collider>()) trunk->MarkMoved();
    }
    // Entries past the used count still stand where an earlier map put them, so they are hidden.
    for (size_t kind = 0; kind < _pools.size(); ++kind)
        for (size_t i = used[kind]; i < _pools[kind].size(); ++i) _pools[kind][i]->SetActive(false);
}

GameObject* TreeBeltCtrl::TakeTree(int kind, size_t index) {
    std::vector<GameObject*>& pool = _pools[static_cast<size_t>(kind)];
    if (index < pool.size()) {
        pool[index]->SetActive(true);
        return pool[index];
    }
    // Both throws come before push_back, so the pool never holds a null.
    if (!treeTemplate) throw std::logic_error("the tree belt has no tree template");
    GameObject* tree = treeTemplate(kind, &gameObject());
    if (!tree) throw std::logic_error("the tree template made no tree");
    pool.push_back(tree);
    return tree;
}

std::vector<GameObject*> TreeBeltCtrl::ShownTrees() const {
    std::vector<GameObject*> shown;
    for (const auto& pool : _pools)
        for (GameObject* t : pool)
            if (t->activeSelf()) shown.push_back(t);
    return shown;
}
