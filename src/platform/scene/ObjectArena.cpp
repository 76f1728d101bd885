#include "platform/scene/ObjectArena.h"

#include <cstdint>

void* ObjectArena::Allocate(size_t bytes, size_t align) {
    const auto at = reinterpret_cast<uintptr_t>(_next);
    size_t gap = (align - at % align) % align;
    if (!_next || gap + bytes > _left) {
        // A block the allocator maps on its own: its pages cost memory only once written.
        const size_t size = bytes + align > kBlockBytes ? bytes + align : kBlockBytes;
        _blocks.emplace_back(new std::byte[size]);
        _next = _blocks.back().get();
        _left = size;
        gap = (align - reinterpret_cast<uintptr_t>(_next) % align) % align;
    }
    std::byte* room = _next + gap;
    _next = room + bytes;
    _left -= gap + bytes;
    _used += gap + bytes;
    return room;
}
