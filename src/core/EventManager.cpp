#include "core/EventManager.h"

std::map<std::string, std::shared_ptr<EventManager::ListenerList>>& EventManager::Events() {
    static std::map<std::string, std::shared_ptr<ListenerList>> events;
    return events;
}

void EventManager::CommonAdd(const std::string& eventName, Listener listener) {
    auto& events = Events();
    auto it = events.find(eventName);
    if (it == events.end()) it = events.emplace(eventName, std::make_shared<ListenerList>()).first;
    it->second->items.push_back(std::move(listener));
    ++it->second->version;
}

void EventManager::CommonRemove(const std::string& eventName, const Listener& listener) {
    auto& events = Events();
    const auto it = events.find(eventName);
    if (it == events.end()) return;
    auto& items = it->second->items;
    for (auto l = items.begin(); l != items.end(); ++l) {
        if (!l->SameAs(listener)) continue;
        items.erase(l);
        ++it->second->version;
        break;
    }
    if (items.empty()) events.erase(it);
}

void EventManager::RemoveAllEvents() {
    Events().clear();
}

bool EventManager::HasEvent(const std::string& eventName) {
    return Events().count(eventName) > 0;
}

size_t EventManager::ListenerCount(const std::string& eventName) {
    const auto it = Events().find(eventName);
    return it == Events().end() ? 0 : it->second->items.size();
}

// Walks the live list (held alive even if its name is removed meanwhile); a
// change to it since the walk began fails the next step instead of reading a
// list that moved under us.
void EventManager::Walk(const std::string& eventName, const Args& payload) {
    const auto it = Events().find(eventName);
    if (it == Events().end()) return;
    const std::shared_ptr<ListenerList> list = it->second;
    const uint64_t version = list->version;
    for (size_t i = 0; i < list->items.size(); ++i) {
        Args args = payload;  // every listener gets its own copy of the values
        const auto invoke = list->items[i].invoke;
        (*invoke)(args);
        if (list->version != version)
            throw std::logic_error("listeners of \"" + eventName +
                                   "\" were changed while it was being dispatched");
    }
}

void EventManager::ThrowMismatch(size_t index, const char* expected, const Args& args,
                                 size_t count) {
    if (!expected)
        throw std::invalid_argument("listener takes " + std::to_string(count) +
                                    " value(s) but the event carries " +
                                    std::to_string(args.size()));
    throw std::invalid_argument("event value " + std::to_string(index) + " is " +
                                args[index].type().name() + ", listener expects " + expected);
}
