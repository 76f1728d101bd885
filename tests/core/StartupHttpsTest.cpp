// The start-up fetches against a real local HTTPS server, through the real
// libcurl client polled by a real scene. Certificates are made at test time: a
// test CA with a server certificate it signed, and a self-signed "rogue" one
// that the client must refuse.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <thread>

#include "StartupFixture.h"
#include "platform/curl/CurlHttpClient.h"
#include "support/TempFolder.h"

namespace {

class LocalHttpsServer {
  public:
    LocalHttpsServer(const std::string& cert, const std::string& key)
        : _server(cert.c_str(), key.c_str()) {
        Route("/good", R"({"inAudit":false,"btnScale":800,"nativeInsertDelayTime":45000})",
              R"({"cityBlock":true})", 200);
        Route("/status", "<html>unavailable</html>", "{}", 503);
        Route("/garbage", "<html>not json</html>", "{\"cityBlock\":", 200);
        Route("/huge", std::string(IHttpClient::kMaxBodyBytes + 10, ' '), "{}", 200);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~LocalHttpsServer() {
        _server.stop();
        _thread.join();
    }
    bool ok() const { return _server.is_valid() && _port > 0; }
    std::string Base(const std::string& prefix) const {
        return "https://127.0.0.1:" + std::to_string(_port) + prefix;
    }

  private:
    void Route(const std::string& prefix, std::string config, std::string city, int status) {
        _server.Get(prefix + HttpCtrl::kJsonPath,
                    [config, status](const httplib::Request&, httplib::Response& res) {
                        res.status = status;
                        res.set_content(config, "application/json");
                    });
        _server.Get(prefix + HttpCtrl::kCityPath,
                    [city, status](const httplib::Request&, httplib::Response& res) {
                        res.status = status;
                        res.set_content(city, "application/json");
                    });
    }
    httplib::SSLServer _server;
    int _port = 0;
    std::thread _thread;
};

int Shell(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str());
}

class StartupHttpsTest : public StartupFixture {
  protected:
    static void SetUpTestSuite() {
        dir = new TempFolder();
        const std::string d = dir->path() + "/";
        const std::string ec = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ";
        const std::string san = "subjectAltName=IP:127.0.0.1,DNS:localhost";
        std::ofstream(d + "ext.cnf") << san << "\nbasicConstraints=CA:FALSE\n";
        const bool made = Shell("openssl req -x509 " + ec + "-keyout " + d + "ca.key -out " + d +
                                "ca.pem -days 2 -subj /CN=HayfieldTestCA") == 0 &&
                          Shell("openssl req " + ec + "-keyout " + d + "server.key -out " + d +
                                "server.csr -subj /CN=127.0.0.1") == 0 &&
                          Shell("openssl x509 -req -in " + d + "server.csr -CA " + d +
                                "ca.pem -CAkey " + d + "ca.key -CAcreateserial -out " + d +
                                "server.pem -days 2 -extfile " + d + "ext.cnf") == 0 &&
                          Shell("openssl req -x509 " + ec + "-keyout " + d + "rogue.key -out " + d +
                                "rogue.pem -days 2 -subj /CN=127.0.0.1 -addext " + san) == 0;
        ASSERT_TRUE(made) << "openssl could not make the test certificates";
        trusted = new LocalHttpsServer(d + "server.pem", d + "server.key");
        rogue = new LocalHttpsServer(d + "rogue.pem", d + "rogue.key");
    }
    static void TearDownTestSuite() {
        delete trusted;
        delete rogue;
        delete dir;
        trusted = rogue = nullptr;
        dir = nullptr;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ASSERT_TRUE(trusted && trusted->ok() && rogue && rogue->ok());
        http.SetCaFile(dir->path() + "/ca.pem");
    }
    // Frames until both transfers are over (or 5 s of wall time), then one more
    // so that the sequences resume.
    void RunUntilAnswered() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (http.PendingCount() > 0 && std::chrono::steady_clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Frames(2);
        ASSERT_EQ(http.PendingCount(), 0u);
    }
    std::string JsonLine() const {
        for (const auto& l : scene.log().AllLines())
            if (l.rfind("--json--:", 0) == 0) return l;
        return {};
    }

    static inline TempFolder* dir = nullptr;
    static inline LocalHttpsServer* trusted = nullptr;
    static inline LocalHttpsServer* rogue = nullptr;
    CurlHttpClient http;
};

TEST_F(StartupHttpsTest, GoodConfigurationAndBlockedRegion) {
    Launch(http, trusted->Base("/good"), trusted->Base("/good"));
    EXPECT_EQ(http.PendingCount(), 2u);  // both in flight side by side
    RunUntilAnswered();
    ASSERT_EQ(probe.events.size(), 2u);
    EXPECT_TRUE(probe.cityblockSeen);
    EXPECT_TRUE(StateData::cityblock);
    EXPECT_EQ(StateData::GetNativeInsertDelayTime(), 45000);
    EXPECT_EQ(StateData::GetBtnScale(), 1000);  // blocked region
    EXPECT_EQ(
        JsonLine(),
        R"(--json--:False---------{"inAudit":false,"btnScale":800,"nativeInsertDelayTime":45000})");
    EXPECT_TRUE(LogHas(R"(--city--:False---------{"cityBlock":true})"));
}

TEST_F(StartupHttpsTest, HttpErrorStatus) {
    Launch(http, trusted->Base("/status"), trusted->Base("/status"));
    RunUntilAnswered();
    EXPECT_TRUE(probe.events.empty());
    EXPECT_EQ(JsonLine(), "--json--:True---------HTTP error 503");
    EXPECT_FALSE(scene.log().Contains("--city--"));
}

TEST_F(StartupHttpsTest, CertificateOutsideTheTrustedAuthorityIsRefused) {
    Launch(http, rogue->Base("/good"), rogue->Base("/good"));
    RunUntilAnswered();
    EXPECT_TRUE(probe.events.empty());
    EXPECT_FALSE(StateData::cityblock);
    const std::string line = JsonLine();
    EXPECT_EQ(line.rfind("--json--:False---------", 0), 0u) << line;
    EXPECT_NE(line.find("certificate"), std::string::npos) << line;
    EXPECT_FALSE(HttpCtrl::GetJsonDic().has_value());
}

TEST_F(StartupHttpsTest, BodyThatIsNotJsonAndOverSizeBody) {
    Launch(http, trusted->Base("/garbage"), trusted->Base("/garbage"));
    RunUntilAnswered();
    EXPECT_TRUE(probe.events.empty());
    EXPECT_EQ(JsonLine(), "--json--:False---------<html>not json</html>");
    EXPECT_FALSE(HttpCtrl::GetJsonDic().has_value());
    EXPECT_FALSE(StateData::cityblock);

    ResetServices();
    StartupFixture::SetUp();
    HttpCtrl::Configure(&http, &scene.log(), &scene.random(), trusted->Base("/huge"), "");
    scene.CreateObject("Huge")->AddComponent<GameStartCtrl>();
    RunUntilAnswered();
    EXPECT_TRUE(LogHas("--json--:False---------answer larger than 1 MiB"));
}

}  // namespace
