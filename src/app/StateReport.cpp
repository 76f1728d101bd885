#include "app/StateReport.h"

#include "app/GameSession.h"
#include "core/HttpCtrl.h"
#include "core/PlayerState.h"
#include "core/StateData.h"
#include "platform/Scene.h"
#include "scene/FarmScene.h"

using json = nlohmann::ordered_json;

namespace {

json Levels() {
    return json{{"sawNumLev", PlayerState::GetSawNumLev()},
                {"sawSpeedLev", PlayerState::GetSawSpeedLev()},
                {"sawProngsLev", PlayerState::GetSawProngsLev()},
                {"carSpeedLev", PlayerState::GetCarSpeedLev()},
                {"carCapLev", PlayerState::GetCarCapLev()},
                {"trolleySpeedLev", PlayerState::GetTrolleySpeedLev()},
                {"trolleyCapLev", PlayerState::GetTrolleyCapLev()}};
}

json Config() {
    return json{{"held", HttpCtrl::GetJsonDic().has_value()},
                {"cityblock", StateData::cityblock},
                {"audit", StateData::GetAuditState()}};
}

}  // namespace

json BuildStateReport(GameSession& session) {
    Scene& scene = session.scene();
    json s;
    s["frame"] = scene.frameCount();
    s["time"] = scene.time();
    s["money"] = PlayerState::GetMoney();
    s["diamond"] = PlayerState::GetDiamond();
    s["gameLevel"] = PlayerState::GetGameLevel();
    s["nowStayLevel"] = PlayerState::nowStayLevel;
    s["skin"] = PlayerState::GetNowUseSkinId();
    s["levels"] = Levels();
    s["power"] = PlayerState::GetNowPower();
    s["speed"] = PlayerState::GetTrunkSpeed();
    s["config"] = Config();
    return s;
}
