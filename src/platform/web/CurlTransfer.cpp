#include "platform/web/CurlTransfer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/hash/Sha256.hpp"

namespace brv {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kMinTimeoutMs = 1;

std::string lowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view trimmed(std::string_view text) {
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

}  // namespace

CurlTransfer::CurlTransfer(const std::string& url, const WebOptions& options)
    : maxBodyBytes_(options.maxBodyBytes) {
    easy_ = curl_easy_init();
    if (!easy_) {
        response_.error = "curl could not start a request for " + url;
        return;
    }
    applyOptions(url, options);
}

CurlTransfer::~CurlTransfer() {
    if (easy_) curl_easy_cleanup(easy_);
    curl_slist_free_all(requestHeaders_);
}

void CurlTransfer::applyOptions(const std::string& url, const WebOptions& options) {
    // The timeout covers the whole request; a non-positive one would mean "wait forever".
    long timeoutMs = std::max(kMinTimeoutMs, std::lround(options.timeoutSeconds * 1000.0f));
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);  // a worker thread must not take signals
    // Certificates and host names are always checked; nothing turns this off.
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");  // any encoding curl can undo
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_.data());
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    for (const auto& [name, value] : options.headers)
        requestHeaders_ =
            curl_slist_append(requestHeaders_, fmt::format("{}: {}", name, value).c_str());
    applySigning(options);
    if (requestHeaders_) curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, requestHeaders_);
    applyMethod(options);
}

void CurlTransfer::applySigning(const WebOptions& options) {
    const WebSigning& signing = options.signing;
    if (signing.empty()) return;
    curl_easy_setopt(easy_, CURLOPT_AWS_SIGV4, signing.provider.c_str());
    curl_easy_setopt(easy_, CURLOPT_USERNAME, signing.keyId.c_str());
    curl_easy_setopt(easy_, CURLOPT_PASSWORD, signing.secret.c_str());
    // A signature holds for one host and path: a redirect is an answer, not a second request.
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
    // The object store wants the body's digest as a header of its own; curl signs it with the
    // other headers but does not add it.
    std::string digest = "x-amz-content-sha256: " + Sha256::hexOf(options.body);
    requestHeaders_ = curl_slist_append(requestHeaders_, digest.c_str());
}

void CurlTransfer::applyMethod(const WebOptions& options) {
    const std::string& method = options.method;
    if (method == "HEAD") {
        curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
        return;
    }
    if (!options.body.empty() || method == "POST") {
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(options.body.size()));
        curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, options.body.c_str());
    }
    if (method != "GET" && method != "POST")
        curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method.c_str());
}

size_t CurlTransfer::onBody(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    size_t bytes = size * count;
    if (t->response_.body.size() + bytes > t->maxBodyBytes_) {
        t->bodyTooLong_ = true;
        return 0;  // makes curl stop with a write error
    }
    t->response_.body.append(data, bytes);
    return bytes;
}

size_t CurlTransfer::onHeader(char* data, size_t size, size_t count, void* self) {
    size_t bytes = size * count;
    static_cast<CurlTransfer*>(self)->addHeaderLine(std::string_view(data, bytes));
    return bytes;
}

void CurlTransfer::addHeaderLine(std::string_view line) {
    // A status line opens the headers of a new answer (after a redirect or "100 Continue"):
    // only the last answer's headers are kept.
    if (line.starts_with("HTTP/")) {
        response_.headers.clear();
        return;
    }
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    std::string name = lowerCase(trimmed(line.substr(0, colon)));
    if (name.empty()) return;
    response_.headers[name] = std::string(trimmed(line.substr(colon + 1)));
}

WebResponse CurlTransfer::finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    if (bodyTooLong_) {
        response_.error = "answer longer than " + std::to_string(maxBodyBytes_) + " bytes";
    } else if (code != CURLE_OK) {
        response_.error = errorText_[0] ? std::string(errorText_.data()) : curl_easy_strerror(code);
    }
    return std::move(response_);
}

}  // namespace brv
