// The host activity: the app's native advertising layer, reached by method name.
//
// The ad bridge (AdCtrl) sends each request as a method name plus text
// arguments; the implementation behind this interface decides how the call
// travels (JNI on a phone, the desktop stand-in ads in window mode, a recorder
// in headless runs). When available() is false there is no host activity and
// the ad bridge drops every request before it gets here.
//
//   IHostActivity& host = ...;
//   if (host.available()) host.Call("showNativeInterAd222", {"1500", "True", "1000"});
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One request as the native layer receives it.
struct NativeCall {
    std::string method;
    std::vector<std::string> args;
    bool operator==(const NativeCall&) const = default;
};

// The methods the native layer takes, with how many text arguments each takes.
struct HostMethod {
    std::string_view name;
    int argCount;
};
inline constexpr std::array<HostMethod, 9> kHostMethods{{
    {"showVideoAd", 0},
    {"showNativeBannerAd", 0},
    {"hideNativeBanner", 0},
    {"showNativeBigAd", 0},
    {"hideNativeBigAd", 0},
    {"showNativeInterAd222", 3},  // delayShowTime, canBtnAni, btnScale
    {"showAgreedmentView", 0},
    {"showInsertImg", 0},
    {"hideInsertImg", 0},  // the reward box view takes its insert image down when it closes
}};
// The entry of kHostMethods named `name`, or nullptr for a method the native layer lacks.
const HostMethod* FindHostMethod(std::string_view name);

class IHostActivity {
  public:
    virtual ~IHostActivity() = default;
    // False: no host activity, every request is to be dropped.
    virtual bool available() const = 0;
    // Invokes `method` by name with `args` (empty for methods without arguments).
    virtual void Call(const std::string& method, const std::vector<std::string>& args) = 0;
};

// How the ad bridge takes the host activity at native start-up: the platform's
// accessor for the app's current activity; nullptr when there is none.
using HostActivityAccessor = std::function<IHostActivity*()>;
