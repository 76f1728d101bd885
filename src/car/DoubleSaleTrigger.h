// When the car arriving at the sale zone offers the double sale: with a load
// of at least the configured share of its capacity, outside audit mode, while
// the bonus is not already on, and at most once per the configured time
// (docs/remote-config.md).
//
//   if (trigger.Offer(load, capacity, scene().time()))
//       EventManager::DispatchEvent(ShowDoubleSaleViewEvent);
#pragma once

#include <optional>

class DoubleSaleTrigger {
  public:
    // True when the offer is due now; it then counts as shown at `nowSeconds`.
    bool Offer(int load, int capacity, double nowSeconds);

  private:
    std::optional<double> _lastOffer;  // game seconds of the last offer
};
