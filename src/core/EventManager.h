// The game's publish/subscribe bus: components tell each other what happened by
// event name, without holding references to each other.
//
//   EventManager::AddEvent("MoneyChgEvent", this, &CoinCtrl::DoMoneyChg);  // 0..3 params
//   EventManager::DispatchEvent("MoneyChgEvent", 10.0f);                   // 0..3 values
//   EventManager::RemoveEvent("MoneyChgEvent", this, &CoinCtrl::DoMoneyChg);
//
// Dispatch is synchronous and runs the listeners of the name in the order they
// were added. Payload values travel type-erased: each listener checks their
// count and exact type (a string literal travels as std::string; parameters may
// be taken by value or by const&) and throws std::invalid_argument on a
// mismatch, which ends the walk and reaches the dispatcher. Adding to or
// removing from the name being dispatched, from inside one of its listeners,
// makes the walk throw std::logic_error at its next step. Nested dispatch of
// other names is fine. Main thread only; Reset() empties the bus for tests.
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
#include <typeinfo>
#include <utility>
#include <vector>

class EventManager {
  public:
    using Args = std::vector<std::any>;

    // A bound method, or a plain function under an owner key, with its argument check.
    struct Listener {
        const void* target = nullptr;
        std::string methodKey;  // identifies the method (or the function's key) of `target`
        std::shared_ptr<const std::function<void(Args&)>>
            invoke;  // shared: a listener may remove itself
        bool SameAs(const Listener& o) const {
            return target == o.target && methodKey == o.methodKey;
        }
    };

    template <class T, class... P>
    static void AddEvent(const std::string& eventName, T* target, void (T::*method)(P...)) {
        CommonAdd(eventName, Bind(target, method));
    }
    template <class T, class... P>
    static void RemoveEvent(const std::string& eventName, T* target, void (T::*method)(P...)) {
        CommonRemove(eventName, Bind(target, method));
    }
    // A plain function as a listener; (owner, key) is its identity for removal.
    template <class... P>
    static void AddEvent(const std::string& eventName, const void* owner, const std::string& key,
                         std::function<void(P...)> fn) {
        CommonAdd(eventName, Wrap<P...>(owner, "fn:" + key, std::move(fn)));
    }
    static void RemoveEvent(const std::string& eventName, const void* owner,
                            const std::string& key) {
        CommonRemove(eventName, Listener{owner, "fn:" + key, {}});
    }

    template <class... A>
    static void DispatchEvent(const std::string& eventName, A&&... args) {
        static_assert(sizeof...(A) <= 3, "an event carries at most three values");
        Args payload;
        payload.reserve(sizeof...(A));
        (payload.emplace_back(Payload(std::forward<A>(args))), ...);
        Walk(eventName, payload);
    }

    static void RemoveAllEvents();
    static void Reset() { RemoveAllEvents(); }

    static bool HasEvent(const std::string& eventName);
    static size_t ListenerCount(const std::string& eventName);

  private:
    struct ListenerList {
        std::vector<Listener> items;
        uint64_t version = 0;  // bumped by every add and remove, so a walk sees changes
    };

    static void CommonAdd(const std::string& eventName, Listener listener);
    static void CommonRemove(const std::string& eventName, const Listener& listener);
    static void Walk(const std::string& eventName, const Args& payload);
    static std::map<std::string, std::shared_ptr<ListenerList>>& Events();
    [[noreturn]] static void ThrowMismatch(size_t index, const char* expected, const Args& args,
                                           size_t count);

    // A string literal travels as std::string, like every other text payload.
    template <class A>
    static std::any Payload(A&& a) {
        using D = std::decay_t<A>;
        if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*> ||
                      std::is_same_v<D, std::string_view>) {
            return std::any(std::string(a));
        } else {
            return std::any(D(std::forward<A>(a)));
        }
    }

    template <class M>
    static std::string KeyOf(M method) {
        std::string key(sizeof(M), '\0');
        std::memcpy(key.data(), &method, sizeof(M));
        return key + typeid(M).name();
    }

    template <class T, class... P>
    static Listener Bind(T* target, void (T::*method)(P...)) {
        static_assert(sizeof...(P) <= 3, "a listener takes at most three parameters");
        std::function<void(P...)> fn = [target, method](P... p) {
            (target->*method)(std::forward<P>(p)...);
        };
        return Wrap<P...>(target, KeyOf(method), std::move(fn));
    }

    template <class... P>
    static Listener Wrap(const void* owner, std::string key, std::function<void(P...)> fn) {
        Listener l{owner, std::move(key), {}};
        l.invoke =
            std::make_shared<const std::function<void(Args&)>>([fn = std::move(fn)](Args& args) {
                if (args.size() != sizeof...(P)) ThrowMismatch(0, nullptr, args, sizeof...(P));
                Call<P...>(fn, args, std::index_sequence_for<P...>{});
            });
        return l;
    }

    template <class P>
    static std::decay_t<P>& Arg(Args& args, size_t i) {
        auto* value = std::any_cast<std::decay_t<P>>(&args[i]);
        if (!value) ThrowMismatch(i, typeid(std::decay_t<P>).name(), args, args.size());
        return *value;
    }

    template <class... P, size_t... I>
    static void Call(const std::function<void(P...)>& fn, Args& args, std::index_sequence<I...>) {
        fn(static_cast<P>(Arg<P>(args, I))...);
    }
};
