/*
 * Sends a request through curl's multi interface, a little on every frame, and turns its end into
 * a verdict. One easy handle serves all probes: poll() adds it to start one and removes it when it
 * is done.
 */
#include "platform/net/http_probe.h"

#include <curl/curl.h>

namespace kestrow {

HttpProbe::HttpProbe(Clock& clock, const std::string& address) : Reachability(clock) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    request = curl_easy_init();
    curl_easy_setopt(request, CURLOPT_URL, address.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_NOBODY, 1L);
    // Turns a status of 400 or above into an error result, which poll() reads as not reachable.
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_TIMEOUT, 10L);
    // Otherwise a name lookup that hangs is waited for when the request times out.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
}

HttpProbe::~HttpProbe() {
    // The request has to leave the multi handle before either is cleaned up.
    curl_multi_remove_handle(multi, request);
    curl_easy_cleanup(request);
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

std::optional<bool> HttpProbe::poll() {
    if (!underWay) {
        if (clock.milliseconds() < nextProbe)
            return std::nullopt;
        curl_multi_add_handle(multi, request);
        underWay = true;
    }

    int count = 0;
    curl_multi_perform(multi, &count);
    const CURLMsg* message = curl_multi_info_read(multi, &count);
    if (!message || message->msg != CURLMSG_DONE)
        return std::nullopt;

    // Read before the handle is removed, as the message does not outlive that.
    const bool answered = message->data.result == CURLE_OK;
    curl_multi_remove_handle(multi, request);
    underWay = false;
    // Counted from the end of a probe, so a slow one does not shorten the pause.
    nextProbe = clock.milliseconds() + std::int64_t{1000} * SecondsBetweenProbes;
    return answered;
}

} // namespace kestrow
