// Fuzz target for every text the game takes from outside: the configuration
// body, the region answer, and the two dictionaries saved in the preference
// store. Built with -DHAYFIELD_FUZZ=ON (clang); run fuzz/fuzz_outside_text corpus/.
//
// Besides "no crash, no sanitizer report" it checks that a dictionary text
// that reads back writes out to a text that reads back to the same dictionary.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/GameEvents.h"
#include "core/HttpCtrl.h"
#include "core/PlayerState.h"
#include "core/StateData.h"
#include "platform/base/Log.h"

namespace {

void ReadEveryMember() {
    StateData::GetAuditState();
    StateData::GetIsDebug();
    StateData::GetBtnScale();
    StateData::GetNativeInsertDelayTime();
    StateData::GetNativeBigDelayTime();
    StateData::GetRewardViewDelayTime();
    StateData::GetDropBuffDelayTime();
    StateData::GetValue("canBtnAni");
    StateData::GetValue("delayShowTime");
}

template <class Dic, class Encode, class Decode>
void CheckRoundTrip(const std::string& text, Encode encode, Decode decode) {
    const auto dic = decode(text);
    if (!dic) return;
    const auto again = decode(encode(*dic));
    if (!again || static_cast<const Dic&>(*again) != *dic) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    EventManager::Reset();
    HttpCtrl::Reset();
    StateData::Reset();
    Log log;
    StateData::SetLog(&log);

    HttpCtrl::TakeJsonBody(text);
    ReadEveryMember();
    StateData::cityblock = false;
    const bool took = HttpCtrl::TakeCityBody(text);
    if (!took && StateData::cityblock) std::abort();  // a refused answer changed the flag

    CheckRoundTrip<PlayerState::SkinDic>(text, PlayerState::EncodeSkinDic,
                                         PlayerState::DecodeSkinDic);
    CheckRoundTrip<PlayerState::MapDic>(text, PlayerState::EncodeMapDic, PlayerState::DecodeMapDic);
    return 0;
}
