// Compiled by tests/compile/CMakeLists.txt, never linked: CASE 0 is the right use
// of typed events and must compile; every other CASE hands an event a payload of
// the wrong type and must fail with the catalogue's "payload" message.
#include <string>

#include "core/GameEvents.h"

struct Listener {
    void OnMoney(float) {}
    void OnCount(int) {}
    void OnTip(const std::string&) {}
};

void Use(Listener& l) {
#if CASE == 0
    EventManager::AddEvent(MoneyChgEvent, &l, &Listener::OnMoney);
    EventManager::AddEvent(ShowTipsEvent, &l, &Listener::OnTip);
    EventManager::DispatchEvent(MoneyChgEvent, 1.0f);
    EventManager::DispatchEvent(LoadingChgEvent, 1, 2);
#elif CASE == 1
    EventManager::DispatchEvent(MoneyChgEvent, 1);  // an int where the event carries a float
#elif CASE == 2
    EventManager::AddEvent(MoneyChgEvent, &l, &Listener::OnCount);  // an int listener
#elif CASE == 3
    EventManager::DispatchEvent(ScoreChgEvent, 1, 2);  // two values for one
#elif CASE == 4
    EventManager::DispatchEvent(ShowTipsEvent, "金币不足");  // a literal, not the text type
#endif
    (void)l;
}
