// The game's publish/subscribe bus: components tell each other what happened,
// without holding references to each other. Game code names its events through
// the typed descriptors of core/GameEvents.h, so a wrong payload does not compile:
//
//   EventManager::AddEvent(MoneyChgEvent, this, &CoinCtrl::DoMoneyChg);
//   EventManager::DispatchEvent(MoneyChgEvent, 10.0f);
//   EventManager::RemoveEvent(MoneyChgEvent, this, &CoinCtrl::DoMoneyChg);
//
// Underneath stays the bus by name, for the automation `dispatch` command and
// callers that only have a name (0..3 values, listeners of 0..3 parameters):
//
//   EventManager::AddEvent("MoneyChgEvent", this, &CoinCtrl::DoMoneyChg);
//   EventManager::DispatchEvent("MoneyChgEvent", 10.0f);
//
// Dispatch is synchronous and runs the listeners of the name in the order they
// were added. A typed dispatch hands its values to typed listeners directly, by
// reference, with no allocation. A listener whose parameters differ from the
// values (only possible by name) checks their count and exact type (a string
// literal travels as std::string; parameters are taken by value or by const&)
// and throws std::invalid_argument, which ends the walk and reaches the
// dispatcher. Adding to or removing from the name being dispatched, from inside
// one of its listeners, makes the walk throw std::logic_error at its next step.
// Nested dispatch is fine. Main thread only; Reset() empties the bus for tests.
#pragma once

#include <any>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

template <class... P>
class Event;

class EventManager {
  public:
    // One listener: a bound method, or a plain function under an owner key.
    struct Listener {
        const void* target = nullptr;
        const void* methodTag = nullptr;  // the method pointer's type (or "a function")
        alignas(void*) unsigned char method[16] = {};  // the method pointer's bytes
        std::string key;                               // a function listener's key
        std::shared_ptr<const void> function;          // a function listener's callable
        const void* signature = nullptr;  // the decayed parameter list, see SignatureOf
        // Typed values, already known to fit `signature`, one pointer per value.
        void (*direct)(const Listener&, const void* const* values) = nullptr;
        // Type-erased values: checks count and types, throws std::invalid_argument.
        void (*erased)(const Listener&, const std::any* values, size_t count) = nullptr;
        bool SameAs(const Listener& o) const {
            return target == o.target && methodTag == o.methodTag &&
                   std::memcmp(method, o.method, sizeof(method)) == 0 && key == o.key;
        }
    };

    struct ListenerList {
        std::vector<Listener> items;
        uint64_t version = 0;  // bumped by every add and remove, so a walk sees changes
    };

    // Everything the bus keeps for one name. A slot lives as long as the
    // process, so a descriptor can find its slot once and keep it.
    struct Slot {
        std::string name;
        std::unique_ptr<ListenerList> list = std::make_unique<ListenerList>();
        // Lists that RemoveAllEvents took away while a walk was still on them;
        // the walk finishes on its list, as it would on a list dropped by name.
        std::vector<std::unique_ptr<ListenerList>> retired;
        int walks = 0;
    };

    // ---- by descriptor (core/GameEvents.h) ----
    template <class... E, class T, class... P>
    static void AddEvent(const Event<E...>& event, T* target, void (T::*method)(P...)) {
        CheckListener<std::tuple<E...>, P...>();
        CommonAdd(event.GetSlot(), Bind(target, method));
    }
    template <class... E, class T, class... P>
    static void RemoveEvent(const Event<E...>& event, T* target, void (T::*method)(P...)) {
        CheckListener<std::tuple<E...>, P...>();
        CommonRemove(event.GetSlot(), Bind(target, method));
    }
    template <class... E>
    static void AddEvent(const Event<E...>& event, const void* owner, const std::string& key,
                         std::type_identity_t<std::function<void(E...)>> fn) {
        CommonAdd(event.GetSlot(), Wrap<E...>(owner, key, std::move(fn)));
    }
    template <class... E>
    static void RemoveEvent(const Event<E...>& event, const void* owner, const std::string& key) {
        CommonRemove(event.GetSlot(), FunctionProbe(owner, key));
    }
    template <class... E, class... A>
    static void DispatchEvent(const Event<E...>& event, const A&... values) {
        static_assert(std::is_same_v<std::tuple<A...>, std::tuple<E...>>,
                      "this event carries another payload type: see core/GameEvents.h");
        WalkTyped<E...>(event.GetSlot(), values...);
    }

    // ---- by name ----
    template <class T, class... P>
    static void AddEvent(const std::string& eventName, T* target, void (T::*method)(P...)) {
        CommonAdd(SlotOf(eventName), Bind(target, method));
    }
    template <class T, class... P>
    static void RemoveEvent(const std::string& eventName, T* target, void (T::*method)(P...)) {
        if (Slot* slot = FindSlot(eventName)) CommonRemove(*slot, Bind(target, method));
    }
    // A plain function as a listener; (owner, key) is its identity for removal.
    template <class... P>
    static void AddEvent(const std::string& eventName, const void* owner, const std::string& key,
                         std::function<void(P...)> fn) {
        CommonAdd(SlotOf(eventName), Wrap<P...>(owner, key, std::move(fn)));
    }
    static void RemoveEvent(const std::string& eventName, const void* owner,
                            const std::string& key) {
        if (Slot* slot = FindSlot(eventName)) CommonRemove(*slot, FunctionProbe(owner, key));
    }

    template <class... A>
    static void DispatchEvent(const std::string& eventName, A&&... args) {
        static_assert(sizeof...(A) <= 3, "an event carries at most three values");
        Slot* slot = FindSlot(eventName);
        if (!slot || slot->list->items.empty()) return;
        const std::any payload[sizeof...(A) + 1] = {Payload(std::forward<A>(args))...};
        WalkErased(*slot, payload, sizeof...(A));
    }

    static void RemoveAllEvents();
    static void Reset() { RemoveAllEvents(); }

    static bool HasEvent(std::string_view eventName);
    static size_t ListenerCount(std::string_view eventName);

    // The slot of a name, made on first use; descriptors call it once.
    static Slot& SlotOf(std::string_view eventName);

  private:
    template <class T>
    struct Tag {
        static constexpr char id = 0;
    };
    template <class... P>
    struct Signature {};
    template <class... P>
    static const void* SignatureOf() {
        return &Tag<Signature<std::decay_t<P>...>>::id;
    }
    struct FunctionTag {};

    // Counts the walks on a slot, also when a listener throws.
    class WalkGuard {
      public:
        explicit WalkGuard(Slot& slot) : _slot(slot) { ++_slot.walks; }
        ~WalkGuard() {
            if (--_slot.walks == 0 && !_slot.retired.empty()) _slot.retired.clear();
        }
        WalkGuard(const WalkGuard&) = delete;
        WalkGuard& operator=(const WalkGuard&) = delete;

      private:
        Slot& _slot;
    };

    static void CommonAdd(Slot& slot, Listener listener);
    static void CommonRemove(Slot& slot, const Listener& listener);
    static Slot* FindSlot(std::string_view eventName);
    static void WalkErased(Slot& slot, const std::any* payload, size_t count);
    [[noreturn]] static void ThrowChanged(const Slot& slot);
    [[noreturn]] static void ThrowCountMismatch(size_t takes, size_t carries);
    [[noreturn]] static void ThrowTypeMismatch(size_t index, const std::type_info& carried,
                                               const std::type_info& expected);

    template <class Values, class... P>
    static constexpr void CheckListener() {
        static_assert(std::is_same_v<std::tuple<std::decay_t<P>...>, Values>,
                      "this listener's parameters do not fit the event's payload: see "
                      "core/GameEvents.h");
    }

    // A typed walk: the live list, typed listeners called directly with the
    // caller's values; any other listener (added by name) gets them type-erased.
    template <class... E>
    static void WalkTyped(Slot& slot, const E&... values) {
        ListenerList* list = slot.list.get();
        if (list->items.empty()) return;
        const void* const pointers[sizeof...(E) + 1] = {&values...};
        const void* const signature = SignatureOf<E...>();
        const WalkGuard guard(slot);
        const uint64_t version = list->version;
        for (size_t i = 0; i < list->items.size(); ++i) {
            const Listener& l = list->items[i];
            if (l.signature == signature) {
                l.direct(l, pointers);
            } else {
                CallErased(l, values...);
            }
            if (list->version != version) ThrowChanged(slot);
        }
    }
    template <class... E>
    static void CallErased(const Listener& l, const E&... values) {
        const std::any payload[sizeof...(E) + 1] = {std::any(values)...};
        l.erased(l, payload, sizeof...(E));
    }

    // A string literal travels as std::string, like every other text payload.
    template <class A>
    static std::any Payload(A&& a) {
        using D = std::decay_t<A>;
        if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*> ||
                      std::is_same_v<D, std::string_view>) {
            return std::any(std::string(a));
        } else {
            return std::any(std::in_place_type<D>, std::forward<A>(a));
        }
    }

    // Parameters by value or by const&: a listener never changes what the next one sees.
    template <class... P>
    static constexpr void CheckParameters() {
        static_assert(sizeof...(P) <= 3, "a listener takes at most three parameters");
        static_assert(
            ((!std::is_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>)&&...),
            "a listener takes its values by value or by const&");
    }

    template <class T, class... P>
    struct MethodCall {
        using M = void (T::*)(P...);
        static M MethodOf(const Listener& l) {
            M m;
            std::memcpy(&m, l.method, sizeof(M));
            return m;
        }
        template <size_t... I>
        static void Call(const Listener& l, [[maybe_unused]] const void* const* values,
                         std::index_sequence<I...>) {
            T* target = static_cast<T*>(const_cast<void*>(l.target));
            const M m = MethodOf(l);
            (target->*m)(*static_cast<const std::decay_t<P>*>(values[I])...);
        }
        static void Direct(const Listener& l, const void* const* values) {
            Call(l, values, std::index_sequence_for<P...>{});
        }
        static void Erased(const Listener& l, const std::any* values, size_t count) {
            CheckErased<P...>(values, count, std::index_sequence_for<P...>{}, l, &Direct);
        }
    };

    template <class... P>
    struct FunctionCall {
        using F = std::function<void(P...)>;
        template <size_t... I>
        static void Call(const Listener& l, [[maybe_unused]] const void* const* values,
                         std::index_sequence<I...>) {
            const auto keep = l.function;  // the listener may remove itself
            (*static_cast<const F*>(keep.get()))(
                *static_cast<const std::decay_t<P>*>(values[I])...);
        }
        static void Direct(const Listener& l, const void* const* values) {
            Call(l, values, std::index_sequence_for<P...>{});
        }
        static void Erased(const Listener& l, const std::any* values, size_t count) {
            CheckErased<P...>(values, count, std::index_sequence_for<P...>{}, l, &Direct);
        }
    };

    // Checks every value in order, then calls the listener with pointers to them.
    template <class... P, size_t... I>
    static void CheckErased([[maybe_unused]] const std::any* values, size_t count,
                            std::index_sequence<I...>, const Listener& l,
                            void (*direct)(const Listener&, const void* const*)) {
        if (count != sizeof...(P)) ThrowCountMismatch(sizeof...(P), count);
        const void* const pointers[sizeof...(P) + 1] = {ValueOf<P>(values, I)...};
        direct(l, pointers);
    }
    template <class P>
    static const void* ValueOf(const std::any* values, size_t i) {
        using D = std::decay_t<P>;
        const D* value = std::any_cast<D>(&values[i]);
        if (!value) ThrowTypeMismatch(i, values[i].type(), typeid(D));
        return value;
    }

    template <class T, class... P>
    static Listener Bind(T* target, void (T::*method)(P...)) {
        CheckParameters<P...>();
        using M = void (T::*)(P...);
        static_assert(sizeof(M) <= sizeof(Listener::method), "a method pointer this large");
        Listener l;
        l.target = target;
        l.methodTag = &Tag<M>::id;
        std::memcpy(l.method, &method, sizeof(M));
        l.signature = SignatureOf<P...>();
        l.direct = &MethodCall<T, P...>::Direct;
        l.erased = &MethodCall<T, P...>::Erased;
        return l;
    }

    static Listener FunctionProbe(const void* owner, const std::string& key) {
        Listener l;
        l.target = owner;
        l.methodTag = &Tag<FunctionTag>::id;
        l.key = key;
        return l;
    }

    template <class... P>
    static Listener Wrap(const void* owner, const std::string& key, std::function<void(P...)> fn) {
        CheckParameters<P...>();
        Listener l = FunctionProbe(owner, key);
        l.function = std::make_shared<const std::function<void(P...)>>(std::move(fn));
        l.signature = SignatureOf<P...>();
        l.direct = &FunctionCall<P...>::Direct;
        l.erased = &FunctionCall<P...>::Erased;
        return l;
    }
};

// A typed event: its exact name on the bus and its payload types. Every event
// of the game is one of these in core/GameEvents.h.
template <class... P>
class Event {
  public:
    static_assert(sizeof...(P) <= 3, "an event carries at most three values");
    constexpr explicit Event(const char* name) : _name(name) {}
    constexpr std::string_view Name() const { return _name; }

    // The name's slot on the bus, found once.
    EventManager::Slot& GetSlot() const {
        if (!_slot) _slot = &EventManager::SlotOf(_name);
        return *_slot;
    }

  private:
    const char* _name;
    mutable EventManager::Slot* _slot = nullptr;
};
