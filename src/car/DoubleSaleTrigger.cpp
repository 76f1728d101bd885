/*
 * Decides whether an offer is due through a chain of refusals; only a yes moves the remembered
 * time, so refused calls never prolong the wait.
 */
#include "car/DoubleSaleTrigger.h"

#include "core/PlayerState.h"
#include "core/StateData.h"

bool DoubleSaleTrigger::Offer(int load, int capacity, double nowSeconds) {
    // A capacity of 0 would pass the load test below, because 0 < 0 is false.
    if (StateData::GetAuditState() || PlayerState::doubleSaleBuff || capacity <= 0) return false;
    // Whole-number test of load / capacity >= percent / 100, free of rounding.
    if (static_cast<long long>(load) * 100 <
        static_cast<long long>(capacity) * StateData::GetDoubleSaleLoadPercent())
        return false;
    const double wait = StateData::GetDoubleSaleDelayTime() / 1000.0;
    if (_lastOffer && nowSeconds - *_lastOffer < wait) return false;
    _lastOffer = nowSeconds;
    return true;
}
