#include "platform/input/KeyInput.h"

#include <stdexcept>

const std::set<std::string>& KeyInput::Known() {
    // The keyboard's SDL names, and the controller's d-pad and buttons the window maps.
    static const std::set<std::string> known = {"W",     "A",       "S",       "D",       "Up",
                                                "Down",  "Left",    "Right",   "Escape",  "F11",
                                                "PadUp", "PadDown", "PadLeft", "PadRight"};
    return known;
}

void KeyInput::KeyDown(const std::string& key) {
    if (!Known().count(key)) throw std::invalid_argument("unknown key \"" + key + "\"");
    if (!_held.insert(key).second) return;
    // Reported after the listeners, even when one throws, so that what they read comes first.
    const auto report = [this, &key] {
        if (_observer) _observer(RawInput{RawInput::Kind::Down, key, {}});
    };
    // A copy: a listener may add or remove listeners.
    const std::vector<Entry> listeners = _listeners;
    try {
        for (const Entry& e : listeners) e.listener(key);
    } catch (...) {
        report();
        throw;
    }
    report();
}

void KeyInput::KeyUp(const std::string& key) {
    if (!Known().count(key)) throw std::invalid_argument("unknown key \"" + key + "\"");
    _held.erase(key);
    if (_observer) _observer(RawInput{RawInput::Kind::Up, key, {}});
}

void KeyInput::SetStick(Vec2 stick) {
    _stick = stick;
    if (_observer) _observer(RawInput{RawInput::Kind::Stick, {}, stick});
}

void KeyInput::ReleaseAll() {
    _held.clear();
    _stick = Vec2(0.f);
}

uint64_t KeyInput::OnPress(const Component* owner, Listener listener) {
    _listeners.push_back({_nextId, owner, std::move(listener)});
    return _nextId++;
}

void KeyInput::RemoveListeners(const Component* owner) {
    std::erase_if(_listeners, [owner](const Entry& e) { return e.owner == owner; });
}
