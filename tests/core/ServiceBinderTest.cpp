#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/HttpCtrl.h"
#include "core/PlayerState.h"
#include "core/ServiceBinder.h"
#include "core/StateData.h"
#include "platform/base/Log.h"
#include "platform/services/PreferenceStore.h"

namespace {

struct Probe {
    int seen = 0;
    void OnScore(int v) { seen += v; }
};

// An outer service that writes down when it is bound and cleared.
struct Recorded : BoundService {
    std::vector<std::string>* steps;
    explicit Recorded(std::vector<std::string>* s) : steps(s) {}
    void Bind() override { steps->push_back("bind"); }
    void Clear() override { steps->push_back("clear"); }
};

TEST(ServiceBinder, AnEndedBinderLeavesNoServicePointingAtTheSessionsParts) {
    Log log;
    std::vector<std::string> steps;
    Probe probe;
    {
        ServiceBindings bind;
        bind.log = &log;
        ServiceBinder services(bind);
        services.Also(std::make_unique<Recorded>(&steps));
        EventManager::AddEvent(ScoreChgEvent, &probe, &Probe::OnScore);
        // Bound: a configuration without "isDebug" is reported in this log.
        ASSERT_TRUE(HttpCtrl::TakeJsonBody("{}"));
        EXPECT_FALSE(StateData::GetIsDebug());
        EXPECT_TRUE(log.Contains("isDebug"));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"clear", "bind", "clear"}));
    EXPECT_FALSE(EventManager::HasEvent(ScoreChgEvent.Name()));

    // What runs after the session (a late reply, a test's next step) reaches
    // nothing of it: the configuration readers no longer write to its log.
    const size_t before = log.AllLines().size();
    ASSERT_TRUE(HttpCtrl::TakeJsonBody("{}"));
    EXPECT_FALSE(StateData::GetIsDebug());
    EXPECT_EQ(log.AllLines().size(), before);
    ServiceBinder::ClearCore();
}

TEST(ServiceBinder, ABinderClearsWhatAnEarlierSessionLeftBehind) {
    Log stale;
    PlayerState::SetLog(&stale);
    StateData::SetLog(&stale);
    Probe probe;
    EventManager::AddEvent(ScoreChgEvent, &probe, &Probe::OnScore);
    ServiceBinder services(ServiceBindings{});
    EventManager::DispatchEvent(ScoreChgEvent, 1);
    EXPECT_EQ(probe.seen, 0);
    ASSERT_TRUE(HttpCtrl::TakeJsonBody("{}"));
    StateData::GetIsDebug();
    EXPECT_TRUE(stale.AllLines().empty());
}

}  // namespace
