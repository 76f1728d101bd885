#include "core/ServiceBinder.h"

#include "core/EventManager.h"
#include "core/HttpCtrl.h"
#include "core/LevelData.h"
#include "core/PlayerState.h"
#include "core/StateData.h"

ServiceBinder::ServiceBinder(const ServiceBindings& bindings) {
    ClearCore();
    PlayerState::SetStore(bindings.store);
    PlayerState::SetLog(bindings.log);
    // Also the configuration readers' log; with no client every fetch fails at once.
    HttpCtrl::Configure(bindings.http, bindings.log, bindings.random, bindings.configHost,
                        bindings.regionHost);
}

ServiceBinder::~ServiceBinder() {
    // Outer services first: they sit on top of core's.
    for (auto it = _outer.rbegin(); it != _outer.rend(); ++it) (*it)->Clear();
    ClearCore();
}

void ServiceBinder::Also(std::unique_ptr<BoundService> service) {
    service->Clear();
    service->Bind();
    _outer.push_back(std::move(service));
}

void ServiceBinder::ClearCore() {
    EventManager::Reset();
    PlayerState::Reset();
    LevelData::Reset();
    StateData::Reset();
    HttpCtrl::Reset();
}
