// MoveToOrder: a list put into a sorted order where it stands gives what a copy in
// that order gives, for orders of one long cycle, many short ones, fixed points and none.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "platform/base/InPlaceOrder.h"

TEST(InPlaceOrder, GivesTheOrderACopyWouldGive) {
    std::mt19937 random(7);
    std::vector<std::vector<float>> cases{
        {},
        {3.f},
        {1.f, 2.f, 3.f, 4.f},                 // already in order
        {4.f, 3.f, 2.f, 1.f},                 // reversed: two-item cycles
        {2.f, 3.f, 4.f, 5.f, 1.f},            // one cycle through all
        {2.f, 1.f, 3.f, 5.f, 4.f, 6.f, 9.f},  // short cycles beside fixed points
        {1.f, 1.f, 0.f, 1.f, 0.f},            // equal keys
    };
    std::vector<float> shuffled(1000);
    std::iota(shuffled.begin(), shuffled.end(), 0.f);
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    cases.push_back(shuffled);

    for (const std::vector<float>& keys : cases) {
        std::vector<std::pair<float, uint32_t>> order;
        std::vector<std::string> items;
        for (uint32_t i = 0; i < keys.size(); ++i) {
            order.emplace_back(keys[i], i);
            items.push_back("item" + std::to_string(i));
        }
        std::sort(order.begin(), order.end());
        std::vector<std::string> copy;
        for (const auto& [key, from] : order) copy.push_back(items[from]);

        MoveToOrder(items, order);
        EXPECT_EQ(items, copy) << keys.size() << " items";
        for (uint32_t k = 0; k < order.size(); ++k) EXPECT_EQ(order[k].second, k);
    }
}
