// The game's static services, set in one place for a session (or a test) and all
// cleared when it ends, so no service keeps a pointer to a scene, log or store
// that is gone: the bus, the progress store, the upgrade catalogue, the
// configuration readers, the start-up fetches, and what a folder above core
// binds through BoundService (the ad bridge: ads/AdsBinding.h).
//
//   ServiceBindings bind;
//   bind.store = store.get();
//   bind.log = &scene.log();
//   bind.http = http.get();             // optional: no client, every fetch fails at once
//   bind.random = &scene.random();
//   ServiceBinder services(bind);
//   services.Also(std::make_unique<AdsBinding>(&host, &clock, &scene.log()));
//   ...                                 // the session runs
//   // ~ServiceBinder: every service back to its empty state
//
// One binder at a time: it clears what an earlier one may have left, and its
// end clears everything, also what was set by hand meanwhile.
#pragma once

#include <memory>
#include <string>
#include <vector>

class GameRandom;
class IHttpClient;
class IPreferenceStore;
class Log;

struct ServiceBindings {
    IPreferenceStore* store = nullptr;  // the progress file (PlayerState)
    Log* log = nullptr;                 // the scene's log (PlayerState, StateData, HttpCtrl)
    IHttpClient* http = nullptr;        // the start-up fetches (HttpCtrl)
    GameRandom* random = nullptr;       // the fetches' cache-busting numbers
    std::string configHost = {};
    std::string regionHost = {};
};

// A static service of a folder above core, bound and cleared with the others.
class BoundService {
  public:
    virtual ~BoundService() = default;
    virtual void Bind() = 0;
    virtual void Clear() = 0;
};

class ServiceBinder {
  public:
    explicit ServiceBinder(const ServiceBindings& bindings);
    ~ServiceBinder();
    ServiceBinder(const ServiceBinder&) = delete;
    ServiceBinder& operator=(const ServiceBinder&) = delete;

    // Binds one more service now; it is cleared first when the binder ends.
    void Also(std::unique_ptr<BoundService> service);

    // Every service of core back to its empty state.
    static void ClearCore();

  private:
    std::vector<std::unique_ptr<BoundService>> _outer;
};
