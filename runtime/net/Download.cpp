/*
 * Runs each download as one job on a background worker: a curl request is configured, driven in
 * short steps until it ends or the workers stop, and its outcome turned into either bytes or an
 * error text. The body is collected in memory under a size limit, and a failure discards what had
 * arrived.
 */
#include "runtime/net/Download.h"

#include "runtime/Runtime.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

namespace runtime {

namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;
constexpr long HTTP_OK = 200;
/// How long a shutdown may have to wait for a download to notice it.
constexpr int POLL_MILLISECONDS = 20;

struct Body {
    Bytes bytes;
    std::size_t limit = 0;
};

// Curl calls this for each piece that arrives. It always passes 1 as the third-party item size, so
// the count that follows is the number of bytes.
std::size_t append(char* data, std::size_t, std::size_t size, void* target) {
    Body& body = *static_cast<Body*>(target);
    // The body never exceeds its limit, so the subtraction cannot wrap, as adding the sizes might.
    // With a limit of 10 and 8 bytes held, a piece of 3 is refused; returning fewer bytes than
    // given makes curl stop with CURLE_WRITE_ERROR.
    if (size > body.limit - body.bytes.size()) {
        return 0;
    }
    body.bytes.insert(body.bytes.end(), data, data + size);
    return size;
}

void configure(CURL* request, const std::string& url, double seconds, Body& body) {
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    // Redirects are held to the same protocols, so a server cannot lead the request to a local
    // file, for instance.
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYHOST, 2L);
    // Covers the whole transfer, not each wait: 30 seconds become 30000. Curl takes 0 as no limit.
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(seconds * 1000));
    // Curl must not use signals for its timeouts when it runs on several threads.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Or giving up would wait for a name look-up that hangs.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, append);
    // Curl keeps only the pointer, so the body must stay in place until the request is done.
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
}

/// Like curl_easy_perform, which would notice a shutdown only once a second.
CURLcode perform(CURL* request, const Background& workers) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(driver.get(), request);
    int running = 0;
    while (!workers.isStopping() && curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0) {
        // Returns early when there is traffic, and otherwise soon enough for the stop to be
        // checked again.
        curl_multi_poll(driver.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
    int queued = 0;
    // There is a message only if the transfer ended by itself. After a stop there is none, which
    // counts as an abort.
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &queued);
    // The message belongs to curl and is lost when the handle is removed, so the result is copied
    // first.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), request);
    return result;
}

Download fetch(const std::string& url, DownloadLimits limits, const Background& workers) {
    // A static local is initialised once, even when several workers arrive here together.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    Body body{.limit = limits.bytes};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    configure(request.get(), url, limits.seconds, body);

    const CURLcode result = perform(request.get(), workers);
    if (result != CURLE_OK) {
        const char* reason = result == CURLE_WRITE_ERROR ? "The file is too large" : curl_easy_strerror(result);
        return {.error = fmt::format("Download failed: {}", reason)};
    }
    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    // Redirects have been followed by now, so this is the last answer's status. Other successes,
    // such as 204, count as failures too.
    if (status != HTTP_OK) {
        return {.error = fmt::format("Download failed: HTTP status {}", status)};
    }
    return {.bytes = std::move(body.bytes)};
}

} // namespace

void download(const Lifetime& owner, std::string url, std::function<void(Download)> done, DownloadLimits limits) {
    Background& workers = background();
    workers.run(
        owner, [url = std::move(url), limits, &workers] { return fetch(url, limits, workers); }, std::move(done));
}

} // namespace runtime
