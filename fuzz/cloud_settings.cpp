// cloud.json, where the gallery lives and the account it acts as.
#include "replay/cloud/CloudSettings.hpp"
#include "support/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    brv::fuzz::quietLog();
    std::string_view text = brv::fuzz::textOf(data, size);
    if (auto settings = brv::CloudSettings::parse(text)) {
        (void)settings->s3Signing();
        (void)settings->dynamoSigning();
    }
    (void)brv::CloudSettings::isAllowedAddress(text);
    (void)brv::CloudSettings::isKeyId(text);
    (void)brv::CloudSettings::isSecret(text);
    return 0;
}
