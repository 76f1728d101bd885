/*
 * Turns a list of values whose types are known only at run time into a typed event call, with one
 * case for each supported count.
 */
#include "app/DispatchBridge.h"

#include <stdexcept>
#include <variant>

#include "core/EventManager.h"

void DispatchOnBus(const std::string& name, const std::vector<DispatchValue>& values) {
    switch (values.size()) {
        case 0:
            EventManager::DispatchEvent(name);
            return;
        case 1:
            // The visit hands over the held alternative itself, not the variant, so the bus sees a
            // plain int, float or other type.
            std::visit([&](const auto& a) { EventManager::DispatchEvent(name, a); }, values[0]);
            return;
        case 2:
            std::visit(
                [&](const auto& a, const auto& b) { EventManager::DispatchEvent(name, a, b); },
                values[0], values[1]);
            return;
        case 3:
            std::visit([&](const auto& a, const auto& b,
                           const auto& c) { EventManager::DispatchEvent(name, a, b, c); },
                       values[0], values[1], values[2]);
            return;
        default:
            throw std::invalid_argument("an event carries at most three values");
    }
}
