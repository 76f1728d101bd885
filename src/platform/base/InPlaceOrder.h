// Puts a list into a given order where it stands: `order[k].second` is the index
// the item at place k comes from (a sorted list of (key, index) pairs, say). The
// items move along the cycles of the order, one item held aside per cycle, so no
// second list of them is needed. The indices in `order` are used up: each ends
// equal to its place.
//
//   std::vector<std::pair<float, uint32_t>> keys = ...;   // (distance, index)
//   std::sort(keys.begin(), keys.end());
//   MoveToOrder(models, keys);                            // models near first
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

template <class T, class Key>
void MoveToOrder(std::vector<T>& items, std::vector<std::pair<Key, uint32_t>>& order) {
    for (uint32_t start = 0; start < items.size(); ++start) {
        if (order[start].second == start) continue;  // in place, or its cycle is done
        T first = std::move(items[start]);
        uint32_t to = start;
        while (order[to].second != start) {
            const uint32_t from = order[to].second;
            items[to] = std::move(items[from]);
            order[to].second = to;
            to = from;
        }
        items[to] = std::move(first);
        order[to].second = to;
    }
}
