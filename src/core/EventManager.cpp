#include "core/EventManager.h"

namespace {

// Every name the bus has seen, with its slot; a slot is never dropped, so the
// descriptors may keep theirs. Listeners, not slots, say whether a name is there.
std::map<std::string, std::unique_ptr<EventManager::Slot>, std::less<>>& Slots() {
    static std::map<std::string, std::unique_ptr<EventManager::Slot>, std::less<>> slots;
    return slots;
}

}  // namespace

EventManager::Slot& EventManager::SlotOf(std::string_view eventName) {
    auto& slots = Slots();
    auto it = slots.find(eventName);
    if (it == slots.end()) {
        auto slot = std::make_unique<Slot>();
        slot->name = std::string(eventName);
        it = slots.emplace(slot->name, std::move(slot)).first;
    }
    return *it->second;
}

EventManager::Slot* EventManager::FindSlot(std::string_view eventName) {
    auto& slots = Slots();
    const auto it = slots.find(eventName);
    return it == slots.end() ? nullptr : it->second.get();
}

void EventManager::CommonAdd(Slot& slot, Listener listener) {
    slot.list->items.push_back(std::move(listener));
    ++slot.list->version;
}

void EventManager::CommonRemove(Slot& slot, const Listener& listener) {
    auto& items = slot.list->items;
    for (auto l = items.begin(); l != items.end(); ++l) {
        if (!l->SameAs(listener)) continue;
        items.erase(l);
        ++slot.list->version;
        return;
    }
}

void EventManager::RemoveAllEvents() {
    for (auto& [name, slot] : Slots()) {
        if (slot->walks > 0) {
            slot->retired.push_back(std::move(slot->list));
            slot->list = std::make_unique<ListenerList>();
        } else {
            slot->list->items.clear();
            ++slot->list->version;
        }
    }
}

bool EventManager::HasEvent(std::string_view eventName) {
    return ListenerCount(eventName) > 0;
}

size_t EventManager::ListenerCount(std::string_view eventName) {
    const Slot* slot = FindSlot(eventName);
    return slot ? slot->list->items.size() : 0;
}

// Walks the live list (kept alive even if RemoveAllEvents takes it meanwhile);
// a change to it since the walk began fails the next step instead of reading a
// list that moved under us.
void EventManager::WalkErased(Slot& slot, const std::any* payload, size_t count) {
    ListenerList* list = slot.list.get();
    const WalkGuard guard(slot);
    const uint64_t version = list->version;
    for (size_t i = 0; i < list->items.size(); ++i) {
        const Listener& l = list->items[i];
        l.erased(l, payload, count);
        if (list->version != version) ThrowChanged(slot);
    }
}

void EventManager::ThrowChanged(const Slot& slot) {
    throw std::logic_error("listeners of \"" + slot.name +
                           "\" were changed while it was being dispatched");
}

void EventManager::ThrowCountMismatch(size_t takes, size_t carries) {
    throw std::invalid_argument("listener takes " + std::to_string(takes) +
                                " value(s) but the event carries " + std::to_string(carries));
}

void EventManager::ThrowTypeMismatch(size_t index, const std::type_info& carried,
                                     const std::type_info& expected) {
    throw std::invalid_argument("event value " + std::to_string(index) + " is " + carried.name() +
                                ", listener expects " + expected.name());
}
