// Keys and a game controller's stick, by SDL key name: what is held now, and a
// press event at the moment a key goes down.
//
//   keys.KeyDown("W");                       // window layer, automation `key down W`
//   if (keys.IsHeld("Left")) ...             // read in a frame's Update
//   keys.OnPress(this, [this](const std::string& k) { if (k == "Escape") Back(); });
//   keys.SetStick({0.7f, -0.2f});            // left stick, x right, y up, each -1..1
//
// Unlike touches, a press is heard at once, inside KeyDown, like a button click:
// Escape must still work while the game is paused and no frame runs. Only the
// names in Known() are taken; KeyDown of another name throws std::invalid_argument.
// ReleaseAll forgets every held key and centres the stick (focus lost: the
// key-up events will never come).
//
// An input observer (the session's journal) hears every key that went down or
// up and every stick move, after the press listeners ran:
//   keys.SetInputObserver([&](const KeyInput::RawInput& in) { journal.Key(in); });
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/MathTypes.h"

class Component;

class KeyInput {
  public:
    using Listener = std::function<void(const std::string& key)>;
    struct RawInput {
        enum class Kind : uint8_t { Down, Up, Stick };
        Kind kind;
        std::string key;  // Down, Up
        Vec2 stick{0.f};  // Stick
    };

    static const std::set<std::string>& Known();

    void KeyDown(const std::string& key);  // a held key going down again is no new press
    void KeyUp(const std::string& key);
    void ReleaseAll();
    bool IsHeld(const std::string& key) const { return _held.count(key) > 0; }

    void SetStick(Vec2 stick);
    Vec2 stick() const { return _stick; }

    uint64_t OnPress(const Component* owner, Listener listener);
    void RemoveListeners(const Component* owner);
    // Null: none. ReleaseAll is the game's own doing and is not reported.
    void SetInputObserver(std::function<void(const RawInput&)> observer) {
        _observer = std::move(observer);
    }

  private:
    struct Entry {
        uint64_t id;
        const Component* owner;
        Listener listener;
    };
    std::set<std::string> _held;
    Vec2 _stick{0.f};
    std::vector<Entry> _listeners;
    uint64_t _nextId = 1;
    std::function<void(const RawInput&)> _observer;
};
