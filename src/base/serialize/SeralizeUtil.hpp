#pragma once
// Turns records into bytes (career slot files) or XML text (career history, replay lists) and
// back. A record opts in with a cereal serialize function; shared and absent references
// round-trip. Bytes are held in std::string, as files are read and written.
//
// Reading never throws: bytes or text that do not hold a record of the asked type are logged
// as an error and give nothing. A record read from XML names its fields (CEREAL_NVP), so that a
// missing element is an error rather than a step into nothing. The binary form ends in a checksum,
// so a damaged slot file is refused before a broken length in it can ask for gigabytes.

#include <cereal/archives/portable_binary.hpp>
#include <cereal/archives/xml.hpp>
#include <exception>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/log/Log.hpp"

namespace brv {

class SeralizeUtil {
public:
    // The record graph in the portable binary form.
    template <class T>
    static std::string SerializeObject(const T& object) {
        std::ostringstream out(std::ios::binary);
        {
            cereal::PortableBinaryOutputArchive archive(out);
            archive(object);
        }
        return withChecksum(std::move(out).str());
    }

    // The record read back from SerializeObject's bytes. Damaged or cut bytes fail the
    // checksum before any of them is read as a length.
    template <class T>
    static std::optional<T> DeserializeObject(std::string_view bytes) {
        std::optional<std::string_view> payload = checkedPayload(bytes);
        if (!payload) return std::nullopt;
        return read<T, cereal::PortableBinaryInputArchive>(*payload, "bytes");
    }

    // The record as UTF-8 XML text.
    template <class T>
    static std::string SerializeObjectToXml(const T& object) {
        std::ostringstream out;
        {
            cereal::XMLOutputArchive archive(out);
            archive(object);
        }
        return UTF8ByteArrayToString(std::move(out).str());
    }

    // The record read back from SerializeObjectToXml's text.
    template <class T>
    static std::optional<T> DeserializeObjectFromXml(std::string_view text) {
        return read<T, cereal::XMLInputArchive>(StringToUTF8ByteArray(text), "XML text");
    }

    // UTF-8 decoding: a byte sequence that is not UTF-8 becomes U+FFFD.
    static std::string UTF8ByteArrayToString(std::string_view bytes);
    // UTF-8 encoding of text that is already held as UTF-8: the same bytes.
    static std::string StringToUTF8ByteArray(std::string_view text) { return std::string(text); }

private:
    // The bytes followed by their CRC-32, and the bytes again once that matches.
    static std::string withChecksum(std::string payload);
    static std::optional<std::string_view> checkedPayload(std::string_view bytes);

    template <class T, class Archive>
    static std::optional<T> read(std::string_view bytes, const char* form) {
        if (bytes.empty()) {
            log::error("No record in empty {}", form);
            return std::nullopt;
        }
        try {
            std::istringstream in(std::string(bytes), std::ios::binary);
            Archive archive(in);
            // The XML archive steps into the next element without looking: a root that holds
            // none would be read through a null node.
            if constexpr (std::is_same_v<Archive, cereal::XMLInputArchive>)
                if (!archive.getNodeName()) throw cereal::Exception("the XML text holds no record");
            T object{};
            archive(object);
            return object;
        } catch (const std::exception& e) {
            log::error("No record in {} of {} bytes: {}", form, bytes.size(), e.what());
            return std::nullopt;
        }
    }
};

}  // namespace brv
