#include "app/GameSession.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "ads/AdCtrl.h"
#include "ads/AdsBinding.h"
#include "app/InputJournal.h"
#include "app/JournalHeader.h"
#include "app/JournalLines.h"
#include "app/StateDigest.h"
#include "core/GameEvents.h"
#include "core/GameTexts.h"
#include "core/HttpCtrl.h"
#include "core/LevelData.h"
#include "core/PlayerState.h"
#include "core/ServiceBinder.h"
#include "core/StateData.h"
#include "hud/GameSounds.h"
#include "hud/PauseCtrl.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/curl/CurlHttpClient.h"
#include "platform/desktop/DesktopAdLayer.h"
#include "platform/desktop/DesktopAdView.h"
#include "platform/input/KeyInput.h"
#include "platform/input/TouchInput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/AudioDevice.h"
#include "platform/services/FakeHttpClient.h"
#include "platform/services/NativeCallbacks.h"
#include "platform/services/ObservedHttpClient.h"
#include "platform/services/RecordingHostActivity.h"
#include "platform/services/ScriptedClock.h"
#include "platform/services/WallClock.h"
#include "platform/sqlite/CachedPreferenceStore.h"
#include "platform/sqlite/DataFolderLock.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiButton.h"
#include "scene/FarmScene.h"

namespace fs = std::filesystem;

namespace {

std::string WindowDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/hayfield";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/hayfield";
    return "hayfield-data";
}

std::string FreshTempDir() {
    std::string pattern = (fs::temp_directory_path() / "hayfield-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
    return pattern;
}

// With fake HTTP the two fetches go out to these stand-in hosts and wait for
// `respond`; with real HTTP an empty address means no request at all.
constexpr const char* kFakeConfigHost = "https://config.hayfield.invalid";
constexpr const char* kFakeRegionHost = "https://region.hayfield.invalid";

// The desktop stand-in ads report ready shortly after launch, before the first
// loading screen closes, as a phone's ad network usually does.
constexpr int64_t kDesktopAdsReadyMs = 250;

const Vec2 kScreenCentre = CanvasScaler::ReferenceCentre();  // automation screen pixels

}  // namespace

GameSession::GameSession(const AppOptions& options, IAudioDevice* audio) : _options(options) {
    MakeDataDir();
    _scene = std::make_unique<Scene>(options.seed);
    // The window prints its log from the first line (a missing audio device is told at start).
    _scene->log().SetEcho(!options.headless && !options.screenshot);
    if (!options.assetDir.empty()) _scene->resources().SetRoot(options.assetDir);
    _folderLock = std::make_unique<DataFolderLock>(_dataDir);
    _store = std::make_unique<CachedPreferenceStore>(SqlitePreferenceStore::FileIn(_dataDir));

    StartJournal();

    std::unique_ptr<IHttpClient> client;
    if (options.http == HttpMode::Fake) {
        auto fake = std::make_unique<FakeHttpClient>();
        _fakeHttp = fake.get();
        client = std::move(fake);
    } else {
        auto curl = std::make_unique<CurlHttpClient>();
        if (!options.caFile.empty()) curl->SetCaFile(options.caFile);
        client = std::move(curl);
    }
    // Every answer the game sees goes into the journal, for a replay through the fake.
    _http = std::make_unique<ObservedHttpClient>(std::move(client), [this](const HttpRequest& r) {
        if (_journal) _journal->Note(AnswerLine(r));
    });

    Scene* scene = _scene.get();
    if (options.headless)
        _realClock = std::make_unique<GameTimeClock>([scene] { return scene->time(); });
    else {
        // The window's clock leaves the paused time out, so the ads' intervals wait too.
        auto clock = std::make_unique<PausableClock>(std::make_unique<SystemClock>());
        _pausableClock = clock.get();
        _realClock = std::move(clock);
    }
    // The game reads the clock through the journal; the desktop ad layer is the
    // outside world and reads the real one (what it does comes back as callbacks).
    _clock = std::make_unique<ScriptedClock>(*_realClock);
    _clock->SetReadingObserver([this](int64_t ms) {
        if (_journal) _journal->Note(ClockLine(ms));
    });

    _callbacks = std::make_unique<NativeCallbacks>();
    switch (options.native) {
        case NativeMode::None:
            _recorder = std::make_unique<RecordingHostActivity>(false);
            _host = nullptr;
            break;
        case NativeMode::Manual:
            _recorder = std::make_unique<RecordingHostActivity>(true);
            _host = _recorder.get();
            break;
        case NativeMode::Desktop:
            _desktopAds = std::make_unique<DesktopAdLayer>(
                *_realClock, *_callbacks,
                DesktopAdOptions{.initDelayMs = kDesktopAdsReadyMs, .seed = options.seed});
            _host = _desktopAds.get();
            break;
    }

    BindStaticServices();
    IHttpClient* http = _http.get();
    _scene->AddFramePoller([http] { http->Poll(); });
    DesktopAdLayer* desktop = _desktopAds.get();
    // The native layer's reports are delivered between two steps (StepOnce), where
    // a replay's `native` lines deliver them too.
    if (desktop) _scene->AddFramePoller([desktop] { desktop->Update(); });
    _callbacks->SetDeliveryObserver([this](const NativeCallbacks::Report& r) {
        if (_journal) _journal->Input(NativeLine(r));
    });
    _scene->touch().SetInputObserver([this](const TouchInput::RawInput& in) {
        if (_journal) _journal->Input(TouchLine(in));
    });
    _scene->keys().SetInputObserver([this](const KeyInput::RawInput& in) {
        if (_journal) _journal->Input(KeyLine(in));
    });

    if (!audio) {
        _nullAudio = std::make_unique<NullAudioDevice>();
        audio = _nullAudio.get();
    }
    _sounds = std::make_unique<SoundPlayer>(*audio, _scene->log());
    _sounds->Load(GameSounds::Recipes());

    _farm = std::make_unique<FarmScene>(BuildFarmScene(*_scene, *_callbacks, _sounds.get()));
    if (_desktopAds)
        MakeDesktopAdView(*_scene, *_desktopAds)->translate = [](const std::string& zh) {
            return GameTexts::Show(zh);
        };
    PausableClock* clock = _pausableClock;
    EventManager::AddEvent(PauseChgEvent, this, "clock", std::function<void(bool)>([clock](bool p) {
                               if (clock) clock->SetPaused(p);
                           }));
}

GameSession::~GameSession() {
    _journal.reset();  // writes what is pending
    // The scene's components refer to the static services; unbind them after it goes.
    _farm.reset();
    _scene.reset();
    _store->Flush();
    _sounds.reset();
    _services.reset();
}

void GameSession::MakeDataDir() {
    if (_options.dataDir)
        _dataDir = *_options.dataDir;
    else if (_options.headless)
        _dataDir = FreshTempDir();
    else
        _dataDir = WindowDataDir();
    std::error_code ec;
    fs::create_directories(_dataDir, ec);
    if (ec)
        throw std::runtime_error("cannot make the data folder " + _dataDir + ": " + ec.message());
}

void GameSession::BindStaticServices() {
    ServiceBindings bind;
    bind.store = _store.get();
    bind.log = &_scene->log();
    bind.http = _http.get();
    bind.random = &_scene->random();
    bind.configHost = _options.configUrl;
    bind.regionHost = _options.regionUrl;
    if (_fakeHttp && _options.standInHosts) {
        if (bind.configHost.empty()) bind.configHost = kFakeConfigHost;
        if (bind.regionHost.empty()) bind.regionHost = kFakeRegionHost;
    }
    _services = std::make_unique<ServiceBinder>(bind);
    _services->Also(std::make_unique<AdsBinding>(_host, _clock.get(), &_scene->log()));
}

void GameSession::StepOnce() {
    _callbacks->Deliver(_scene->log());
    _scene->Step(Scene::kHeadlessFrame);
    if (_journal) _journal->StepDone(_scene->frameCount());
}

StoreHealth GameSession::SaveNow() {
    _store->Flush();
    return _store->Health();
}

StoreHealth GameSession::storeHealth() const {
    return _store->Health();
}

void GameSession::StepFrames(int count) {
    for (int i = 0; i < count; ++i) StepOnce();
}

void GameSession::StepSeconds(double seconds) {
    if (_scene->paused()) return;
    const double until = _scene->time() + seconds - 1e-9;  // frame times are sums of 1/60
    while (_scene->time() < until) StepFrames(1);
}

void GameSession::StartJournal() {
    // The window always keeps one, so a crash report has the steps that led to it.
    if (!_options.record && _options.headless) return;
    _journal = std::make_unique<InputJournal>(MakeJournalHeader(_options, PrefsJson()),
                                              [this] { return StateDigest(*this); });
    if (_options.record) _journal->WriteTo(*_options.record);
}

void GameSession::RecordInput(const std::string& line) {
    if (_journal) _journal->Input(line);
}

void GameSession::RecordClick(const UiButton& button) {
    // A stand-in ad's button is the ad layer's: what it does comes back as a callback.
    const GameObject* root = &button.gameObject();
    while (root->parent()) root = root->parent();
    if (_journal && root->name() != kDesktopAdsRoot) _journal->Input(ClickLine(button));
}

void GameSession::QueueClockReading(int64_t ms) {
    _clock->QueueReading(ms);
}

void GameSession::Drive(Vec2 dragPx, double seconds) {
    TouchInput& touch = _scene->touch();
    touch.FingerDown(0, kScreenCentre);
    StepFrames(1);
    touch.FingerMove(0, kScreenCentre + dragPx);
    StepSeconds(seconds);
    touch.FingerUp(0);
    StepFrames(1);
}

void GameSession::Teleport(float x, float z) {
    if (!_farm->car.root) throw std::runtime_error("the scene has no car");
    // Far beyond every map and the farmyard; a car out there could never come back.
    constexpr float kWorldLimit = 100000.f;  // world units
    if (!(std::abs(x) <= kWorldLimit && std::abs(z) <= kWorldLimit))
        throw std::invalid_argument("teleport needs finite X and Z within " +
                                    std::to_string(int(kWorldLimit)) + " of the origin");
    _farm->car.root->transform().SetPosition(Vec3(x, 0.f, z));
}

void GameSession::Respond(const std::string& kind, int status, const std::string& body) {
    if (!_fakeHttp) throw std::runtime_error("respond needs --http fake");
    if (!_fakeHttp->Respond(kind, status, body))
        throw std::runtime_error("no pending " + kind + " request");
}

void GameSession::DeliverNative(const std::string& method, const std::string& arg) {
    _callbacks->Post(kAdReceiverObject, method, arg);
    _callbacks->Deliver(_scene->log());
}

nlohmann::ordered_json GameSession::TakeNativeCalls() {
    RecordingHostActivity* rec = _desktopAds ? &_desktopAds->recorder() : _recorder.get();
    nlohmann::ordered_json calls = nlohmann::ordered_json::array();
    for (const auto& c : rec->TakeCalls())
        calls.push_back({{"method", c.method}, {"args", c.args}});
    return {{"calls", calls}};
}

nlohmann::ordered_json GameSession::PrefsJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& entry : _store->AllEntries())
        // Named apart: clang 14 (the asan preset) cannot capture a structured binding.
        std::visit([&out, &key = entry.first](const auto& v) { out[key] = v; }, entry.second);
    return out;
}

void GameSession::Screenshot(const std::string& path) {
    if (!_screenshotter)
        throw std::runtime_error(
            "screenshot needs a GL context (window or --screenshot offscreen)");
    _screenshotter(path);
}

void GameSession::SetAppForeground(bool foreground) {
    if (_farm->hud.pause) _farm->hud.pause->SetBackground(!foreground);
    RecordInput(foreground ? "app foreground" : "app background");
}

bool GameSession::paused() const {
    return _scene->paused();
}

void GameSession::KeyDown(const std::string& key) {
    _scene->keys().KeyDown(key);
}

void GameSession::KeyUp(const std::string& key) {
    _scene->keys().KeyUp(key);
}

nlohmann::ordered_json GameSession::TakeSounds() {
    auto list = nlohmann::ordered_json::array();
    for (const PlayedSound& s : _sounds->TakePlayed())
        list.push_back({{"name", s.name}, {"volume", s.volume}});
    return {{"sounds", list}};
}
