// One running game: the farm scene with every outside-world service it needs,
// wired the same way for the window, the headless runner and the bot.
//
//   GameSession session(options);     // builds the scene; the first frame starts it
//   session.StepFrames(60);           // one second of headless game time
//   session.farm().car->...           // components of the scene
//   session.SetAppForeground(false);  // the window lost focus: paused
//
// Sounds go to `audio` when given (the window's device), else to a null device;
// either way the journal of what was played is kept for TakeSounds().
// The static services (event bus, progress store, configuration, ad bridge)
// are reset and bound to this session's store, log and clock on construction.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/AppOptions.h"
#include "platform/base/MathTypes.h"
#include "platform/services/PreferenceStore.h"

class DataFolderLock;
class ServiceBinder;
class DesktopAdLayer;
class IAudioDevice;
class NullAudioDevice;
class PausableClock;
class SoundPlayer;
class FakeHttpClient;
class InputJournal;
class ScriptedClock;
class UiButton;
class IHostActivity;
class IHttpClient;
class IPreferenceStore;
class IWallClock;
class NativeCallbacks;
class RecordingHostActivity;
class Scene;
struct FarmScene;

class GameSession {
  public:
    explicit GameSession(const AppOptions& options, IAudioDevice* audio = nullptr);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Scene& scene() { return *_scene; }
    FarmScene& farm() { return *_farm; }
    DesktopAdLayer* desktopAds() { return _desktopAds.get(); }

    // Headless frames of exactly 1/60 s.
    void StepFrames(int count);
    // Headless frames until at least `seconds` more of game time have passed;
    // none while paused (no game time passes then).
    void StepSeconds(double seconds);

    // --- the input journal (--record; the window keeps one for crash reports) ---
    InputJournal* journal() { return _journal.get(); }
    // Something that came in between two steps, as its automation command.
    void RecordInput(const std::string& line);
    void RecordClick(const UiButton& button);
    // The next wall-clock reading of the game returns `ms` (replay of `clock`).
    void QueueClockReading(int64_t ms);
    const std::string& dataDir() const { return _dataDir; }

    // Waits until every change so far is on disk (pause, quit, the bot's end)
    // and says whether it got there.
    StoreHealth SaveNow();
    StoreHealth storeHealth() const;

    // --- what the automation runner drives ---
    void Drive(Vec2 dragPx, double seconds);
    void Teleport(float x, float z);
    void Respond(const std::string& kind, int status, const std::string& body);
    void DeliverNative(const std::string& method, const std::string& arg);
    nlohmann::ordered_json TakeNativeCalls();
    nlohmann::ordered_json PrefsJson() const;
    // The window in the foreground (focus) or not; away, the game is paused.
    void SetAppForeground(bool foreground);
    bool paused() const;
    // A key by SDL name (KeyInput::Known()); std::invalid_argument for another.
    void KeyDown(const std::string& key);
    void KeyUp(const std::string& key);
    // The sounds played since the last call: [{"name", "volume"}].
    nlohmann::ordered_json TakeSounds();
    SoundPlayer& sounds() { return *_sounds; }
    // Writes the current frame as PNG; throws when there is no GL context.
    void Screenshot(const std::string& path);
    void SetScreenshotter(std::function<void(const std::string&)> shoot) {
        _screenshotter = std::move(shoot);
    }

  private:
    void MakeDataDir();
    void BindStaticServices();
    void StartJournal();
    void StepOnce();

    AppOptions _options;
    std::string _dataDir;
    std::unique_ptr<DataFolderLock> _folderLock;  // held for as long as the store is open
    std::unique_ptr<Scene> _scene;
    std::unique_ptr<IPreferenceStore> _store;
    std::unique_ptr<IHttpClient> _http;
    FakeHttpClient* _fakeHttp = nullptr;  // _http when --http fake
    std::unique_ptr<NativeCallbacks> _callbacks;
    std::unique_ptr<IWallClock> _realClock;   // system or game time
    std::unique_ptr<ScriptedClock> _clock;    // what the game reads: replayable readings
    PausableClock* _pausableClock = nullptr;  // _realClock in window mode
    std::unique_ptr<NullAudioDevice> _nullAudio;
    std::unique_ptr<SoundPlayer> _sounds;
    std::unique_ptr<RecordingHostActivity> _recorder;  // --native manual (and none: unavailable)
    std::unique_ptr<DesktopAdLayer> _desktopAds;       // --native desktop
    IHostActivity* _host = nullptr;                    // null: the host never starts
    std::unique_ptr<ServiceBinder> _services;  // the static services, bound for this session
    std::unique_ptr<FarmScene> _farm;
    std::function<void(const std::string&)> _screenshotter;
    std::unique_ptr<InputJournal> _journal;  // null: nothing recorded
};
