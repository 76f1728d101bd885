/*
 * Exercises the event bus, which keeps an ordered list of listeners per event name and calls them
 * on dispatch. Most listeners here append short strings to the fixture's one calls vector, so a
 * single comparison shows who ran, with what value and in what order. The bus is static state that
 * outlives a test, which is why the fixture resets it on both sides. The second half uses typed
 * Event constants, which lead to the same name-keyed lists, and covers payload copies and lists
 * changed while they are being walked.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/base/MathTypes.h"

namespace {

// Empty on purpose: only a pointer to it travels through the bus, and OnJoy looks at nothing but
// whether it is null.
class JoyStickProbe {};

// A listener with one method per payload shape the game uses; each records what it saw.
struct Recorder {
    // Not owned. Recorders of one test share the vector, so their entries interleave in the order
    // the bus called them.
    std::vector<std::string>* calls;
    std::string name;
    void NoArg() { calls->push_back(name + ":none"); }
    void OnBool(bool b) { calls->push_back(name + ":b" + (b ? "1" : "0")); }
    void OnInt(int i) { calls->push_back(name + ":i" + std::to_string(i)); }
    // Cast to int first, because std::to_string on a float would give "10.000000" instead of "10".
    void OnFloat(float f) { calls->push_back(name + ":f" + std::to_string(static_cast<int>(f))); }
    void OnText(const std::string& s) { calls->push_back(name + ":s" + s); }
    // Only z is kept, so Vec3(1, 0, 18) is recorded as "v18".
    void OnVec(Vec3 v) { calls->push_back(name + ":v" + std::to_string(static_cast<int>(v.z))); }
    void OnJoy(JoyStickProbe* j) { calls->push_back(name + (j ? ":joy" : ":nojoy")); }
    void OnTwo(int a, int b) {
        calls->push_back(name + ":" + std::to_string(a) + "/" + std::to_string(b));
    }
    void OnThree(int a, const std::string& b, bool c) {
        calls->push_back(name + ":" + std::to_string(a) + b + (c ? "T" : "F"));
    }
    // Has OnInt's signature, so it can stand for "same target, other method" in a removal. Its
    // std::runtime_error is not a std::logic_error, so a listener's own failure can be told from
    // the errors the bus raises.
    void Throws(int) { throw std::runtime_error("listener broke"); }
};

// Both resets matter: the bus holds listeners that point into the fixture or at locals of a test
// body, and these are gone by the time the next test dispatches.
class EventManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { EventManager::Reset(); }
    void TearDown() override { EventManager::Reset(); }
    std::vector<std::string> calls;
    Recorder a{&calls, "a"}, b{&calls, "b"}, c{&calls, "c"};
};

// Nine listeners, one per name, and ten dispatches, because E4 is sent once as a literal and once
// as a std::string. Both must reach the same const std::string& parameter.
TEST_F(EventManagerTest, EveryPayloadShapeReachesItsListener) {
    JoyStickProbe joy;
    EventManager::AddEvent("E0", &a, &Recorder::NoArg);
    EventManager::AddEvent("E1", &a, &Recorder::OnBool);
    EventManager::AddEvent("E2", &a, &Recorder::OnInt);
    EventManager::AddEvent("E3", &a, &Recorder::OnFloat);
    EventManager::AddEvent("E4", &a, &Recorder::OnText);
    EventManager::AddEvent("E5", &a, &Recorder::OnVec);
    EventManager::AddEvent("E6", &a, &Recorder::OnJoy);
    EventManager::AddEvent("E7", &a, &Recorder::OnTwo);
    EventManager::AddEvent("E8", &a, &Recorder::OnThree);
    EventManager::DispatchEvent("E0");
    EventManager::DispatchEvent("E1", true);
    EventManager::DispatchEvent("E2", -3);
    EventManager::DispatchEvent("E3", 10.0f);
    EventManager::DispatchEvent("E4", "已满级");  // a literal travels as std::string
    EventManager::DispatchEvent("E4", std::string("x"));
    EventManager::DispatchEvent("E5", Vec3(1.f, 0.f, 18.f));
    EventManager::DispatchEvent("E6", &joy);
    EventManager::DispatchEvent("E7", 4, 211);
    // The literal becomes a std::string in the middle of a longer argument list too, giving "7",
    // "k" and "F" joined as "7kF".
    EventManager::DispatchEvent("E8", 7, "k", false);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:none", "a:b1", "a:i-3", "a:f10", "a:s已满级",
                                               "a:sx", "a:v18", "a:joy", "a:4/211", "a:7kF"}));
}

// Adding the same target and method twice makes two entries; the bus does not merge them.
TEST_F(EventManagerTest, ListenersRunInAddOrderAndDuplicatesRunTwice) {
    EventManager::AddEvent("ScoreChgEvent", &a, &Recorder::OnInt);
    EventManager::AddEvent("ScoreChgEvent", &b, &Recorder::OnInt);
    EventManager::AddEvent("ScoreChgEvent", &a, &Recorder::OnInt);
    EventManager::DispatchEvent("ScoreChgEvent", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:i1", "b:i1", "a:i1"}));

    calls.clear();
    EventManager::RemoveEvent("ScoreChgEvent", &a, &Recorder::OnInt);  // the first one only
    EventManager::DispatchEvent("ScoreChgEvent", 2);
    // Taking the first a out of a, b, a leaves b, a. Had the last one gone, the order would be a,
    // b.
    EXPECT_EQ(calls, (std::vector<std::string>{"b:i2", "a:i2"}));
}

// A removal takes effect only when name, target and method all match, and a miss is no error. The
// three misses below change one of the three each, so the count stays at 1.
TEST_F(EventManagerTest, RemovalMatchesTargetAndMethodAndDropsEmptyNames) {
    EventManager::AddEvent("E", &a, &Recorder::OnInt);
    // Not in the list: another target, another method, another name.
    EventManager::RemoveEvent("E", &b, &Recorder::OnInt);
    EventManager::RemoveEvent("E", &a, &Recorder::Throws);
    EventManager::RemoveEvent("Other", &a, &Recorder::OnInt);
    EXPECT_EQ(EventManager::ListenerCount("E"), 1u);

    EventManager::RemoveEvent("E", &a, &Recorder::OnInt);
    // With its last listener gone the name itself disappears, rather than staying with an empty
    // list.
    EXPECT_FALSE(EventManager::HasEvent("E"));
    EventManager::DispatchEvent("E", 1);  // silent
    EXPECT_TRUE(calls.empty());

    EventManager::AddEvent("E", &b, &Recorder::OnInt);  // a fresh list
    EventManager::DispatchEvent("E", 5);
    // Only b is heard: adding the name again does not bring back the entry removed for a.
    EXPECT_EQ(calls, (std::vector<std::string>{"b:i5"}));
}

// The added and the dispatched name differ only in the case of the first letter, and nothing may
// run.
TEST_F(EventManagerTest, NamesAreCaseSensitiveAndUnknownNamesAreSilent) {
    EventManager::AddEvent("skinBuyEvent", &a, &Recorder::OnInt);
    EXPECT_NO_THROW(EventManager::DispatchEvent("SkinBuyEvent", 1));
    EXPECT_NO_THROW(EventManager::DispatchEvent("NeverAddedEvent"));
    EXPECT_TRUE(calls.empty());
}

// Argument types are checked as the walk reaches each listener, not before it starts. The dispatch
// without a value therefore passes a, records "a:none" and fails at b, while those with values
// already fail at a.
TEST_F(EventManagerTest, MismatchedPayloadThrowsAtThatListenerAndStopsTheWalk) {
    // The dispatches differ in the number and type of their arguments, so each is wrapped in a
    // function to fit one table.
    struct Case {
        const char* what;
        std::function<void()> dispatch;
    };
    const std::vector<Case> cases = {
        {"float to int listener", [] { EventManager::DispatchEvent("E", 1.0f); }},
        {"no value", [] { EventManager::DispatchEvent("E"); }},
        {"two values", [] { EventManager::DispatchEvent("E", 1, 2); }},
        {"bool to int listener", [] { EventManager::DispatchEvent("E", true); }},
        {"text to int listener", [] { EventManager::DispatchEvent("E", "1"); }},
    };
    EventManager::AddEvent("E", &a, &Recorder::NoArg);  // fits only the no-value form
    EventManager::AddEvent("E", &b, &Recorder::OnInt);
    EventManager::AddEvent("E", &c, &Recorder::OnInt);
    for (const auto& k : cases) {
        calls.clear();
        EXPECT_THROW(k.dispatch(), std::invalid_argument) << k.what;
        // Whichever listener fails first ends the walk; c never runs.
        EXPECT_TRUE(std::find(calls.begin(), calls.end(), "c:i1") == calls.end()) << k.what;
    }
    calls.clear();
    // The int would suit b and c, but a comes first in the list and its failure keeps both from
    // running.
    EXPECT_THROW(EventManager::DispatchEvent("E", 1), std::invalid_argument);  // a takes none
    EXPECT_TRUE(calls.empty());
}

// Nothing is rolled back: the entry of a stays, the exception leaves the dispatch with its own
// type, and c is not reached.
TEST_F(EventManagerTest, ListenerErrorPropagatesAfterEarlierListenersKeptTheirEffect) {
    EventManager::AddEvent("E", &a, &Recorder::OnInt);
    EventManager::AddEvent("E", &b, &Recorder::Throws);
    EventManager::AddEvent("E", &c, &Recorder::OnInt);
    EXPECT_THROW(EventManager::DispatchEvent("E", 3), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:i3"}));
}

// Listener methods that call back into the bus while it is calling them: one starts another
// dispatch, two change the list under the name "Self".
struct Nester {
    std::vector<std::string>* calls;
    // The inner dispatch runs at once on the same call stack, so "camera" lands between the two
    // entries. A queued event would land after "move:end".
    void OnMove(Vec3) {
        calls->push_back("move:begin");
        EventManager::DispatchEvent("CameraChgEvent", false);
        calls->push_back("move:end");
    }
    void OnCamera(bool) { calls->push_back("camera"); }
    void AddsToOwnName() { EventManager::AddEvent("Self", this, &Nester::Other); }
    void RemovesItself() { EventManager::RemoveEvent("Self", this, &Nester::RemovesItself); }
    void Other() { calls->push_back("other"); }
};

TEST_F(EventManagerTest, NestedDispatchFinishesBeforeTheOuterListenerReturns) {
    Nester n{&calls};
    EventManager::AddEvent("BuildingTouchMoveEvent", &n, &Nester::OnMove);
    EventManager::AddEvent("CameraChgEvent", &n, &Nester::OnCamera);
    EventManager::DispatchEvent("BuildingTouchMoveEvent", Vec3(5.f, 0.f, 18.f));
    EXPECT_EQ(calls, (std::vector<std::string>{"move:begin", "camera", "move:end"}));
}

// The change itself succeeds; the walk notices it when it moves on to the next listener and throws
// std::logic_error instead of continuing over an altered list.
TEST_F(EventManagerTest, ChangingTheListBeingDispatchedFailsTheNextStep) {
    Nester n{&calls};
    EventManager::AddEvent("Self", &n, &Nester::AddsToOwnName);
    EventManager::AddEvent("Self", &a, &Recorder::NoArg);
    EXPECT_THROW(EventManager::DispatchEvent("Self"), std::logic_error);
    EXPECT_TRUE(calls.empty());  // a was the next step and did not run
    // The two listeners added above plus Other: the addition stands although the walk failed.
    EXPECT_EQ(EventManager::ListenerCount("Self"), 3u);

    // Removing the only listener drops the name mid-walk: still a clean error.
    EventManager::Reset();
    EventManager::AddEvent("Self", &n, &Nester::RemovesItself);
    EXPECT_THROW(EventManager::DispatchEvent("Self"), std::logic_error);
    EXPECT_FALSE(EventManager::HasEvent("Self"));
}

// A std::function cannot be compared for equality, so the owner pointer and a text, here this and
// "count", form the key for a later removal.
TEST_F(EventManagerTest, FunctionListenersUseTheirOwnerKeyAndRemoveAllEmptiesTheBus) {
    int seen = 0;
    // The lambda holds a reference to the local seen, so it must not be called after this test
    // body ends.
    EventManager::AddEvent<int>("E", this, "count",
                                std::function<void(int)>([&](int v) { seen += v; }));
    EventManager::AddEvent("E", &a, &Recorder::OnInt);
    EventManager::DispatchEvent("E", 2);
    EXPECT_EQ(seen, 2);
    EventManager::RemoveEvent("E", this, "count");
    EventManager::DispatchEvent("E", 2);
    EXPECT_EQ(seen, 2);
    // Listener a heard both dispatches, so only the function listener was removed.
    EXPECT_EQ(calls.size(), 2u);

    EventManager::RemoveAllEvents();
    EventManager::DispatchEvent("E", 2);
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace

// ---- typed events ----

// Counts its copies, so a test sees whether a dispatch copied the payload.
struct Payload {
    // Shared by all Payload objects, so a test sets it to zero right before the dispatch it
    // measures.
    static inline int copies = 0;
    int value = 0;
    explicit Payload(int v) : value(v) {}
    // A declared copy constructor suppresses the implicit move, so moving a Payload is counted as
    // a copy as well.
    Payload(const Payload& o) : value(o.value) { ++copies; }
    Payload& operator=(const Payload& o) {
        value = o.value;
        ++copies;
        return *this;
    }
};

// Each constant ties a name to its payload types. The name is still the key in the bus, so code
// using the plain text "TypedScore" meets the same listeners.
constexpr Event<int> kScore{"TypedScore"};
constexpr Event<Payload> kParcel{"TypedParcel"};
constexpr Event<> kPing{"TypedPing"};

struct TypedRecorder {
    std::vector<std::string>* calls;
    std::string name;
    void OnInt(int i) { calls->push_back(name + ":i" + std::to_string(i)); }
    void OnFloat(float f) { calls->push_back(name + ":f" + std::to_string(static_cast<int>(f))); }
    // Takes a reference, so any copy that is counted comes from the dispatch and not from this
    // listener.
    void OnParcel(const Payload& p) { calls->push_back(name + ":p" + std::to_string(p.value)); }
    void RemovesItself() { EventManager::RemoveEvent(kPing, this, &TypedRecorder::RemovesItself); }
    void Ping() { calls->push_back(name + ":ping"); }
};

// Either form of adding, dispatching or removing works on the one list, so t and a both hear both
// dispatches, in add order.
TEST_F(EventManagerTest, TypedAndNamedListenersShareOneListInAddOrder) {
    TypedRecorder t{&calls, "t"};
    EventManager::AddEvent(kScore, &t, &TypedRecorder::OnInt);
    EventManager::AddEvent("TypedScore", &a, &Recorder::OnInt);  // the same name, by name
    EventManager::DispatchEvent(kScore, 4);
    EventManager::DispatchEvent("TypedScore", 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"t:i4", "a:i4", "t:i5", "a:i5"}));
    EXPECT_EQ(EventManager::ListenerCount(kScore.Name()), 2u);

    EventManager::RemoveEvent(kScore, &t, &TypedRecorder::OnInt);
    EXPECT_EQ(EventManager::ListenerCount("TypedScore"), 1u);
    EventManager::RemoveEvent("TypedScore", &a, &Recorder::OnInt);
    EXPECT_FALSE(EventManager::HasEvent("TypedScore"));
    calls.clear();
    EXPECT_NO_THROW(EventManager::DispatchEvent(kScore, 6));
    EXPECT_TRUE(calls.empty());
}

// The constant fixes what is sent, an int, but a listener added by text brings its own parameter
// type. OnFloat is therefore refused only when the walk gets to it, after t has recorded "i1".
TEST_F(EventManagerTest, ATypedDispatchStillMeetsTheArgumentErrorOfAListenerAddedByName) {
    TypedRecorder t{&calls, "t"};
    EventManager::AddEvent(kScore, &t, &TypedRecorder::OnInt);
    EventManager::AddEvent("TypedScore", &t, &TypedRecorder::OnFloat);  // wrong, by name
    EventManager::AddEvent("TypedScore", &a, &Recorder::OnInt);
    EXPECT_THROW(EventManager::DispatchEvent(kScore, 1), std::invalid_argument);
    EXPECT_EQ(calls, (std::vector<std::string>{"t:i1"}));  // a, after the failure, never ran
}

TEST_F(EventManagerTest, ATypedDispatchHandsTheValueOverWithoutACopy) {
    TypedRecorder t{&calls, "t"}, u{&calls, "u"};
    EventManager::AddEvent(kParcel, &t, &TypedRecorder::OnParcel);
    EventManager::AddEvent(kParcel, &u, &TypedRecorder::OnParcel);
    const Payload parcel(7);
    calls.reserve(8);
    Payload::copies = 0;
    EventManager::DispatchEvent(kParcel, parcel);
    // Zero with two listeners means that both read the caller's own object.
    EXPECT_EQ(Payload::copies, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"t:p7", "u:p7"}));

    // By name the bus wraps the value once for the walk, not once per listener.
    calls.clear();
    Payload::copies = 0;
    EventManager::DispatchEvent("TypedParcel", parcel);
    EXPECT_EQ(Payload::copies, 1);
    EXPECT_EQ(calls.size(), 2u);
}

// The first walk calls t, which takes itself out, and throws before u is reached. The list then
// holds u alone, so the second dispatch runs normally.
TEST_F(EventManagerTest, ATypedListenerRemovingItselfFailsTheWalkAndTheBusStaysUsable) {
    TypedRecorder t{&calls, "t"}, u{&calls, "u"};
    EventManager::AddEvent(kPing, &t, &TypedRecorder::RemovesItself);
    EventManager::AddEvent(kPing, &u, &TypedRecorder::Ping);
    EXPECT_THROW(EventManager::DispatchEvent(kPing), std::logic_error);
    EXPECT_TRUE(calls.empty());
    EventManager::DispatchEvent(kPing);  // the failed walk left nothing behind
    EXPECT_EQ(calls, (std::vector<std::string>{"u:ping"}));
}

struct Clearer {
    std::vector<std::string>* calls;
    void ClearsTheBus() {
        // Recorded before the bus is emptied, so the entry's place shows that the clearing came
        // before the next listener ran.
        calls->push_back("clear");
        EventManager::RemoveAllEvents();
    }
};

// Unlike RemoveEvent on the name being walked, RemoveAllEvents does not fail the walk: t still
// runs after the clearing. Only later dispatches find the name gone.
TEST_F(EventManagerTest, RemoveAllEventsDuringAWalkLetsThatWalkFinishOnItsOwnList) {
    Clearer clearer{&calls};
    TypedRecorder t{&calls, "t"};
    EventManager::AddEvent(kPing, &clearer, &Clearer::ClearsTheBus);
    EventManager::AddEvent(kPing, &t, &TypedRecorder::Ping);
    EXPECT_NO_THROW(EventManager::DispatchEvent(kPing));
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "t:ping"}));
    EXPECT_FALSE(EventManager::HasEvent("TypedPing"));
    calls.clear();
    EventManager::DispatchEvent(kPing);
    EXPECT_TRUE(calls.empty());
}
