// Room for the scene's objects and components, which live exactly as long as
// the scene (pooling is by activating, never by destroying). Twenty thousand
// tufts and bales are a hundred thousand small records: laid end to end in
// large blocks they carry no allocator header or rounding each, and a cell's
// tufts sit next to one another in memory.
//
//   ObjectArena arena;
//   ArenaPtr<GameObject> obj = arena.Make<GameObject>(scene, "Grass");
//
// Nothing is handed back before the arena goes: an ArenaPtr only runs its
// record's destructor, and the blocks are freed with the arena.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// Destroys an arena record in place; its room goes with the arena.
struct InArena {
    template <class T>
    void operator()(T* record) const {
        record->~T();
    }
};
template <class T>
using ArenaPtr = std::unique_ptr<T, InArena>;

class ObjectArena {
  public:
    static constexpr size_t kBlockBytes = 256 * 1024;

    ObjectArena() = default;
    ObjectArena(const ObjectArena&) = delete;
    ObjectArena& operator=(const ObjectArena&) = delete;

    // `bytes` of room aligned to `align` (a power of two), for as long as the arena lives.
    void* Allocate(size_t bytes, size_t align);

    template <class T, class... Args>
    ArenaPtr<T> Make(Args&&... args) {
        void* room = Allocate(sizeof(T), alignof(T));
        return ArenaPtr<T>(::new (room) T(std::forward<Args>(args)...));
    }

    size_t bytesUsed() const { return _used; }  // handed out, with alignment gaps

  private:
    std::vector<std::unique_ptr<std::byte[]>> _blocks;
    std::byte* _next = nullptr;  // free room in the last block
    size_t _left = 0;
    size_t _used = 0;
};
