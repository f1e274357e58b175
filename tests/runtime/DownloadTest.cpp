/*
 * Runs download() against servers on the loopback address and checks the bytes, the reason for a
 * failure and the time taken. fetch() turns the callback into a return value by letting the
 * runtime settle. stall() holds a handler until the fixture's destructor keeps the promise it
 * waits for, so the slow cases end with the test.
 */
#include "runtime/net/Download.h"

#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

#include <gmock/gmock.h>
#include <openssl/ec.h>

#include <future>

using namespace runtime;
using testing::HasSubstr;

namespace {

// Subject and issuer are one name and the key signs its own certificate, so no authority vouches
// for it. The server's TLS context takes its own references, so the ones held here can be freed on
// return.
std::unique_ptr<httplib::Server> selfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

class DownloadTest : public support::TestRuntime {
protected:
    // The body runs before the members are destroyed, so a stalled handler is let go before the
    // server is.
    ~DownloadTest() override { _testEnded.set_value(); }

    Download fetch(const std::string& url, DownloadLimits limits = {}) {
        // An empty error means success, so a callback that never runs must not leave one.
        Download result{.error = "never reported"};
        download(
            owner, url, [&](Download arrived) { result = std::move(arrived); }, limits);
        // The callback writes to a local by reference, so it has to run before the return.
        settle();
        return result;
    }

    void redirect(const std::string& path, const std::string& target) {
        server.handle(path, [target](const auto&, auto& response) { response.set_redirect(target); });
    }

    /// Makes the path give no answer until the test ends. The future is ready once it has been asked for.
    std::future<void> stall(const std::string& path) {
        // Shared, because a handler kept in a std::function must be copyable and a promise is not.
        const auto asked = std::make_shared<std::promise<void>>();
        // A promise gives out its future once and is kept once, so a test can stall one path,
        // asked for once.
        server.handle(path, [asked, end = _testEnded.get_future().share()](const auto&, auto&) {
            asked->set_value();
            end.wait();
        });
        return asked->get_future();
    }

    support::LoopbackServer server;
    Lifetime owner;

private:
    std::promise<void> _testEnded;
};

TEST_F(DownloadTest, FollowsARedirectAndKeepsEveryByte) {
    server.serve("file", {"a\0\xff", 3});
    redirect("moved", "/file");

    // The limit is inclusive: 3 bytes pass a limit of 3, while 101 fail one of 100 in the next
    // test.
    const Download result = fetch(server.url() + "moved", {.bytes = 3});

    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.bytes, (Bytes{'a', 0, 255}));
}

TEST_F(DownloadTest, FailsWithAReasonAndNoBytes) {
    const std::string secret = "file://" + (folder.path() / "secret").string();
    writeTextFile(folder.path() / "secret", "secret");
    redirect("toFile", secret);
    redirect("toFtp", "ftp://127.0.0.1:1/");
    redirect("circle", "/circle");
    server.serve("large", std::string(101, 'x'));
    support::LoopbackServer impostor(selfSignedServer());
    impostor.serve("file", "forged");

    const std::pair<std::string, const char*> cases[] = {
        {secret, "Unsupported protocol"},
        {server.url() + "toFile", "Unsupported protocol"},
        {server.url() + "toFtp", "Unsupported protocol"},
        {server.url() + "circle", "redirects"},
        {server.url() + "large", "too large"},
        {server.url() + "missing", "404"},
        {impostor.url("https") + "file", "peer certificate"},
    };
    for (const auto& [url, reason] : cases) {
        const Download result = fetch(url, {.bytes = 100});
        EXPECT_THAT(result.error, HasSubstr(reason)) << url;
        EXPECT_TRUE(result.bytes.empty()) << url;
    }
}

TEST_F(DownloadTest, GivesUpOnAServerThatNeverAnswers) {
    stall("slow");
    EXPECT_THAT(fetch(server.url() + "slow", {.seconds = 0.05}).error, HasSubstr("Timeout"));
}

TEST_F(DownloadTest, DoesNotHoldUpTheShutdown) {
    const auto asked = stall("slow");
    download(owner, server.url() + "slow", [](const Download&) { FAIL(); });
    // Waits for the request to reach the server, so the restart meets a download under way.
    asked.wait();

    const auto start = std::chrono::steady_clock::now();
    restartRuntime();

    // A shutdown that sat out the default time limit would take three times this bound.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::duration<double>(DownloadLimits{}.seconds / 3));
}

} // namespace
