#pragma once
// One request's curl handle and the answer it gathers; made and used on the web worker thread
// only.

#include <curl/curl.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/services/Web.hpp"

namespace brv {

class CurlTransfer {
public:
    CurlTransfer(const std::string& url, const WebOptions& options);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return easy_; }
    // False when curl refused an option; the answer then carries the reason.
    bool ready() const { return response_.error.empty(); }
    // The answer of a finished transfer, with the reason when code is not CURLE_OK.
    WebResponse finish(CURLcode code);

private:
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    void applyOptions(const std::string& url, const WebOptions& options);
    void applyMethod(const WebOptions& options);
    void applySigning(const WebOptions& options);
    void addHeaderLine(std::string_view line);

    CURL* easy_ = nullptr;
    curl_slist* requestHeaders_ = nullptr;
    WebResponse response_;
    size_t maxBodyBytes_ = 0;
    bool bodyTooLong_ = false;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
};

}  // namespace brv
