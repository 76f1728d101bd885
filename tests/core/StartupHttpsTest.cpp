// The start-up fetches against a real local HTTPS server, through the real
// libcurl client polled by a real scene. Certificates are made at test time: a
// test CA with a server certificate it signed, and the ones the client must
// refuse: a self-signed "rogue" one, and certificates of the same CA that have
// expired, are not valid yet, or name another host.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "StartupFixture.h"
#include "platform/curl/CurlHttpClient.h"
#include "support/TempFolder.h"

namespace {

// Serves canned configuration and region answers over HTTPS on the loopback address, from a thread
// of its own. The path prefix in the base address picks which pair of answers a test gets.
class LocalHttpsServer {
  public:
    LocalHttpsServer(const std::string& cert, const std::string& key)
        : _server(cert.c_str(), key.c_str()) {
        // The region is blocked here although the configuration sets btnScale, so one fetch can
        // show that the block wins over the configured 800.
        Route("/good", R"({"inAudit":false,"btnScale":800,"nativeInsertDelayTime":45000})",
              R"({"cityBlock":true})", 200);
        Route("/status", "<html>unavailable</html>", "{}", 503);
        Route("/garbage", "<html>not json</html>", "{\"cityBlock\":", 200);
        // Ten bytes above the client's limit, so the transfer has to be cut off although the
        // status is 200.
        Route("/huge", std::string(IHttpClient::kMaxBodyBytes + 10, ' '), "{}", 200);
        // Binding before the thread starts makes the port known as soon as the constructor
        // returns. The system picks a free one, so the servers of this suite can run side by side.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~LocalHttpsServer() {
        // The stop makes listen_after_bind return. The join must follow before the members go, as
        // the thread uses _server and destroying a joinable std::thread ends the process.
        _server.stop();
        _thread.join();
    }
    // The server is invalid when its certificate or key could not be loaded, and a failed bind
    // leaves no positive port.
    bool ok() const { return _server.is_valid() && _port > 0; }
    std::string Base(const std::string& prefix) const {
        return "https://127.0.0.1:" + std::to_string(_port) + prefix;
    }

  private:
    // The handlers run after this call has returned, so they capture the bodies by copy. The
    // random number in the query plays no part in matching a route.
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

// Gives 0 only when the command succeeded. Its output is discarded, so a failure shows only in the
// result.
int Shell(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str());
}

class StartupHttpsTest : public StartupFixture {
  protected:
    // Runs once for the suite, as making keys and certificates is slow. If a step fails, the
    // assertion leaves before any server exists, and SetUp then fails each test on the null
    // pointers.
    static void SetUpTestSuite() {
        dir = new TempFolder();
        const std::string d = dir->path() + "/";
        const std::string ec = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ";
        const std::string san = "subjectAltName=IP:127.0.0.1,DNS:localhost";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // openssl reads it.
        std::ofstream(d + "ext.cnf") << san << "\nbasicConstraints=CA:FALSE\n";
        // Each step reads files from the ones before: the CA pair first, then the server's key and
        // request, then the signature on that request. The && chain stops at the first failure.
        const bool made = Shell("openssl req -x509 " + ec + "-keyout " + d + "ca.key -out " + d +
                                "ca.pem -days 2 -subj /CN=HayfieldTestCA") == 0 &&
                          Shell("openssl req " + ec + "-keyout " + d + "server.key -out " + d +
                                "server.csr -subj /CN=127.0.0.1") == 0 &&
                          Shell("openssl x509 -req -in " + d + "server.csr -CA " + d +
                                "ca.pem -CAkey " + d + "ca.key -CAcreateserial -out " + d +
                                "server.pem -days 2 -extfile " + d + "ext.cnf") == 0 &&
                          Shell("openssl req -x509 " + ec + "-keyout " + d + "rogue.key -out " + d +
                                "rogue.pem -days 2 -subj /CN=127.0.0.1 -addext " + san) == 0 &&
                          MakeRefusedBySameCa(d);
        ASSERT_TRUE(made) << "openssl could not make the test certificates";
        trusted = new LocalHttpsServer(d + "server.pem", d + "server.key");
        rogue = new LocalHttpsServer(d + "rogue.pem", d + "rogue.key");
        // All of these share server.key, because their certificates are signed from the same
        // server.csr and so hold the matching public key.
        for (const char* name : kRefusedBySameCa)
            refused.push_back(new LocalHttpsServer(d + name + ".pem", d + "server.key"));
    }
    // Certificates the test CA signs for the server's key that must still be
    // refused: dates in the past, dates in the future, another host's name.
    static bool MakeRefusedBySameCa(const std::string& d) {
        // The ca command takes explicit start and end dates but needs a database, a serial file
        // and a policy. The certificates come from one request and share its subject, so
        // unique_subject=no is needed for the database to accept them all.
        std::ofstream(d + "ca.cnf")
            << "[ca]\ndefault_ca=test\n[test]\ndatabase=" << d << "index.txt\nnew_certs_dir=" << d
            << "\nserial=" << d << "serial\ndefault_md=sha256\npolicy=any\n"
            << "unique_subject=no\n[any]\ncommonName=supplied\n";
        // The database must exist, even if empty, before the first signing.
        std::ofstream(d + "index.txt");
        std::ofstream(d + "serial") << "1000\n";
        // The request's common name is still 127.0.0.1. Only the alternative name points to
        // another host.
        std::ofstream(d + "other.cnf") << "subjectAltName=DNS:elsewhere.invalid\n"
                                       << "basicConstraints=CA:FALSE\n";
        // The name becomes the file name, so it must match an entry of kRefusedBySameCa. With
        // -batch openssl asks no questions, which would otherwise stall the run.
        const auto sign = [&d](const std::string& name, const std::string& when,
                               const std::string& ext) {
            return Shell("openssl ca -batch -notext -config " + d + "ca.cnf -cert " + d +
                         "ca.pem -keyfile " + d + "ca.key -in " + d + "server.csr -out " + d +
                         name + ".pem " + when + " -extfile " + d + ext) == 0;
        };
        // Each certificate is wrong in one respect only: the first two name the right host through
        // ext.cnf, and the last is within its dates. A refusal can therefore be traced to that one
        // fault.
        return sign("expired", "-startdate 20200101000000Z -enddate 20200102000000Z", "ext.cnf") &&
               sign("early", "-startdate 20990101000000Z -enddate 20991231000000Z", "ext.cnf") &&
               sign("otherhost", "-days 2", "other.cnf");
    }
    // Deleting a server stops and joins its thread. Pointers still null after a failed set-up are
    // fine to delete.
    static void TearDownTestSuite() {
        delete trusted;
        delete rogue;
        for (LocalHttpsServer* server : refused) delete server;
        refused.clear();
        delete dir;
        trusted = rogue = nullptr;
        dir = nullptr;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ASSERT_TRUE(trusted && trusted->ok() && rogue && rogue->ok());
        for (const LocalHttpsServer* server : refused) ASSERT_TRUE(server->ok());
        // Makes the test CA the one to verify against. The rogue certificate is signed by itself,
        // so it has no path to this CA.
        http.SetCaFile(dir->path() + "/ca.pem");
    }
    // Frames until both transfers are over (or 5 s of wall time), then one more
    // so that the sequences resume.
    void RunUntilAnswered() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The transfers advance only when a frame polls the client, so Launch must have registered
        // its poller first. The short sleep leaves the server threads time to answer.
        while (http.PendingCount() > 0 && std::chrono::steady_clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Frames(2);
        // On a timeout this fails the test but returns only from this helper, so the caller's
        // remaining checks still run.
        ASSERT_EQ(http.PendingCount(), 0u);
    }
    // Gives the first configuration line of the whole log, or an empty string if there is none. A
    // test that fetches more than once has to search in another way.
    std::string JsonLine() const {
        for (const auto& l : scene.log().AllLines())
            if (l.rfind("--json--:", 0) == 0) return l;
        return {};
    }

    static inline TempFolder* dir = nullptr;
    static inline LocalHttpsServer* trusted = nullptr;
    static inline LocalHttpsServer* rogue = nullptr;
    // The order counts: EveryBadCertificateIsRefused picks servers by index, with 0 expired, 1
    // early and 2 otherhost.
    static constexpr const char* kRefusedBySameCa[] = {"expired", "early", "otherhost"};
    static inline std::vector<LocalHttpsServer*> refused;  // in the order of kRefusedBySameCa
    CurlHttpClient http;
};

TEST_F(StartupHttpsTest, GoodConfigurationAndBlockedRegion) {
    Launch(http, trusted->Base("/good"), trusted->Base("/good"));
    EXPECT_EQ(http.PendingCount(), 2u);  // both in flight side by side
    RunUntilAnswered();
    // Only the count is checked, since two real transfers may finish in either order.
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

// Every bad certificate ends the fetch as a network error naming the
// certificate, and nothing of the answer is kept.
TEST_F(StartupHttpsTest, EveryBadCertificateIsRefused) {
    const std::vector<std::pair<std::string, LocalHttpsServer*>> servers = {
        {"self-signed", rogue},
        {"expired", refused.at(0)},
        {"not yet valid", refused.at(1)},
        {"another host's", refused.at(2)},
    };
    for (const auto& [what, server] : servers) {
        ResetServices();
        // Calls the base set-up alone, which replaces the binder. The servers and the client's CA
        // file stay as they are.
        StartupFixture::SetUp();
        probe.events.clear();
        // The log runs on through all rounds, so the search below starts here. Otherwise it would
        // find the line of an earlier server.
        const size_t from = scene.log().AllLines().size();
        Launch(http, server->Base("/good"), server->Base("/good"));
        RunUntilAnswered();
        EXPECT_TRUE(probe.events.empty()) << what;
        EXPECT_FALSE(StateData::cityblock) << what;
        std::string line;
        for (size_t i = from; i < scene.log().AllLines().size() && line.empty(); ++i)
            if (scene.log().AllLines()[i].rfind("--json--:", 0) == 0)
                line = scene.log().AllLines()[i];
        EXPECT_EQ(line.rfind("--json--:False---------", 0), 0u) << what << ": " << line;
        // A good answer logs False too, so the prefix alone proves nothing. The word "certificate"
        // does not occur in the /good body and can only come from the error.
        EXPECT_NE(line.find("certificate"), std::string::npos) << what << ": " << line;
        EXPECT_FALSE(HttpCtrl::GetJsonDic().has_value()) << what;
    }
}

TEST_F(StartupHttpsTest, BodyThatIsNotJsonAndOverSizeBody) {
    Launch(http, trusted->Base("/garbage"), trusted->Base("/garbage"));
    RunUntilAnswered();
    EXPECT_TRUE(probe.events.empty());
    // The transfer itself succeeded, so the body is logged as it came. It is refused only when it
    // is parsed.
    EXPECT_EQ(JsonLine(), "--json--:False---------<html>not json</html>");
    EXPECT_FALSE(HttpCtrl::GetJsonDic().has_value());
    EXPECT_FALSE(StateData::cityblock);

    ResetServices();
    StartupFixture::SetUp();
    // Configures directly, as the poller added by Launch still drives this client and no listeners
    // are needed. The empty region host sends nothing, leaving the large answer as the only
    // transfer.
    HttpCtrl::Configure(&http, &scene.log(), &scene.random(), trusted->Base("/huge"), "");
    scene.CreateObject("Huge")->AddComponent<GameStartCtrl>();
    RunUntilAnswered();
    // Searches the whole log, because JsonLine would return the line of the first fetch.
    EXPECT_TRUE(LogHas("--json--:False---------answer larger than 1 MiB"));
}

}  // namespace
