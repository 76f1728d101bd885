// A short list of pointers kept in the scene's arena: an object's components
// and its children. Most objects hold a few of each (a tuft: three components
// and its bale), so the list is two counts and a pointer, its room sized to
// what it holds and laid beside the objects, with no allocator header.
//
//   ArenaList<GameObject*> children;
//   children.PushBack(arena, child, 2);   // room for two when the first comes
//   for (GameObject* c : children) ...
//   children.Erase(child);                // the others keep their order
//
// Room outgrown stays in the arena until the scene goes; lists double, so what
// is left behind is less than the room in use.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/scene/ObjectArena.h"

template <class T>
class ArenaList {
    static_assert(std::is_trivially_copyable_v<T>);

  public:
    const T* begin() const { return _data; }
    const T* end() const { return _data + _size; }
    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    const T& operator[](size_t i) const { return _data[i]; }
    const T& front() const { return _data[0]; }
    const T& back() const { return _data[_size - 1]; }

    // `first`: the room made when the list gets its first entry; it doubles after.
    void PushBack(ObjectArena& arena, T value, uint32_t first) {
        if (_size == _capacity) {
            const uint32_t grown = _capacity ? _capacity * 2 : std::max(first, 1u);
            T* room = static_cast<T*>(arena.Allocate(sizeof(T) * grown, alignof(T)));
            std::copy(_data, _data + _size, room);
            _data = room;
            _capacity = grown;
        }
        _data[_size++] = value;
    }
    // Removes the first entry equal to `value`; false if there is none.
    bool Erase(const T& value) {
        T* at = std::find(_data, _data + _size, value);
        if (at == _data + _size) return false;
        std::copy(at + 1, _data + _size, at);
        --_size;
        return true;
    }

  private:
    T* _data = nullptr;
    uint32_t _size = 0;
    uint32_t _capacity = 0;
};
