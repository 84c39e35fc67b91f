#pragma once
// The binary archives of career files: fixed-width little-endian numbers appended to a string,
// and a reader over a byte range that checks every read against the end. A length read from
// the bytes that is larger than what is left is refused before anything is allocated for it,
// so a damaged file gives an error and never a huge allocation or a read past the end.
//
// A shared record is written once with a new id and then named by that id. The reader takes a
// name only for a record of the same type that is already read to its end, so a made-up file
// can neither pass one record off as another type nor make a record hold itself (a loop of
// shared records that would never be freed).

#include <algorithm>
#include <bit>
#include <cereal/cereal.hpp>
#include <cereal/types/memory.hpp>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace brv {

namespace career_archive {
inline void toLittleEndian(unsigned char* bytes, size_t size) {
    if constexpr (std::endian::native == std::endian::big) std::reverse(bytes, bytes + size);
}
}  // namespace career_archive

class CareerOutputArchive
    : public cereal::OutputArchive<CareerOutputArchive, cereal::AllowEmptyClassElision> {
public:
    explicit CareerOutputArchive(std::string& out)
        : cereal::OutputArchive<CareerOutputArchive, cereal::AllowEmptyClassElision>(this),
          out_(out) {}

    // Elements of elementSize bytes each, stored little-endian.
    void saveBinary(const void* data, size_t size, size_t elementSize) {
        size_t start = out_.size();
        out_.append(static_cast<const char*>(data), size);
        if constexpr (std::endian::native == std::endian::big) {
            auto* bytes = reinterpret_cast<unsigned char*>(out_.data() + start);
            for (size_t i = 0; i < size; i += elementSize)
                career_archive::toLittleEndian(bytes + i, elementSize);
        }
    }

private:
    std::string& out_;
};

class CareerInputArchive
    : public cereal::InputArchive<CareerInputArchive, cereal::AllowEmptyClassElision> {
public:
    explicit CareerInputArchive(std::string_view bytes)
        : cereal::InputArchive<CareerInputArchive, cereal::AllowEmptyClassElision>(this),
          bytes_(bytes) {}

    void loadBinary(void* data, size_t size, size_t elementSize) {
        if (size == 0) return;  // an empty list has no storage: memcpy must not see its null
        if (size > left())
            throw cereal::Exception("record cut short at byte " + std::to_string(pos_));
        // An empty list has no buffer to copy into, and memcpy must not be handed a null one.
        if (size == 0) return;
        std::memcpy(data, bytes_.data() + pos_, size);
        pos_ += size;
        if constexpr (std::endian::native == std::endian::big) {
            auto* bytes = static_cast<unsigned char*>(data);
            for (size_t i = 0; i < size; i += elementSize)
                career_archive::toLittleEndian(bytes + i, elementSize);
        }
    }

    // Every list entry and every text character takes at least one byte, so a count beyond
    // the bytes left is damage.
    void checkCount(uint64_t count) const {
        if (count > left())
            throw cereal::Exception("a list of " + std::to_string(count) + " entries at byte " +
                                    std::to_string(pos_) + " is longer than the file");
    }

    size_t left() const { return bytes_.size() - pos_; }

    // A shared record of that type begins or ends under its id (the id's top bit cleared).
    void beginShared(uint32_t id, std::type_index type) {
        shared_.insert_or_assign(id, SharedRecord{type, false});
    }
    void endShared(uint32_t id) { shared_.at(id).complete = true; }
    // Throws unless the id names a record of that type that is read to its end.
    void checkSharedName(uint32_t id, std::type_index type) const {
        auto it = shared_.find(id);
        if (it == shared_.end()) return;  // the archive itself refuses an unknown id
        if (it->second.type != type)
            throw cereal::Exception("shared record " + std::to_string(id) +
                                    " is named as another type");
        if (!it->second.complete)
            throw cereal::Exception("shared record " + std::to_string(id) + " holds itself");
    }

private:
    struct SharedRecord {
        std::type_index type;
        bool complete;
    };

    std::string_view bytes_;
    size_t pos_ = 0;
    std::unordered_map<uint32_t, SharedRecord> shared_;
};

template <class T>
requires std::is_arithmetic_v<T>
void CEREAL_SAVE_FUNCTION_NAME(CareerOutputArchive& ar, const T& t) {
    static_assert(!std::is_floating_point_v<T> || std::numeric_limits<T>::is_iec559);
    ar.saveBinary(std::addressof(t), sizeof(T), sizeof(T));
}

template <class T>
requires std::is_arithmetic_v<T>
void CEREAL_LOAD_FUNCTION_NAME(CareerInputArchive& ar, T& t) {
    static_assert(!std::is_floating_point_v<T> || std::numeric_limits<T>::is_iec559);
    ar.loadBinary(std::addressof(t), sizeof(T), sizeof(T));
}

template <class Archive, class T>
CEREAL_ARCHIVE_RESTRICT(CareerInputArchive, CareerOutputArchive)
CEREAL_SERIALIZE_FUNCTION_NAME(Archive& ar, cereal::NameValuePair<T>& t) {
    ar(t.value);
}

template <class T>
void CEREAL_SAVE_FUNCTION_NAME(CareerOutputArchive& ar, const cereal::SizeTag<T>& t) {
    uint64_t count = static_cast<uint64_t>(t.size);
    ar(count);
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(CareerInputArchive& ar, cereal::SizeTag<T>& t) {
    uint64_t count = 0;
    ar(count);
    ar.checkCount(count);
    t.size = static_cast<std::remove_reference_t<T>>(count);
}

template <class T>
void CEREAL_SAVE_FUNCTION_NAME(CareerOutputArchive& ar, const cereal::BinaryData<T>& bd) {
    using Element = std::remove_pointer_t<T>;
    ar.saveBinary(bd.data, static_cast<size_t>(bd.size), sizeof(Element));
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(CareerInputArchive& ar, cereal::BinaryData<T>& bd) {
    using Element = std::remove_pointer_t<T>;
    ar.loadBinary(bd.data, static_cast<size_t>(bd.size), sizeof(Element));
}

// Reads the form cereal writes for a shared pointer (an id, then the record the first time
// the id comes), checking each name against the record it names.
template <class T>
void CEREAL_LOAD_FUNCTION_NAME(CareerInputArchive& ar,
                               cereal::memory_detail::PtrWrapper<std::shared_ptr<T>&>& wrapper) {
    using Record = std::remove_const_t<T>;
    uint32_t id = 0;
    ar(id);
    const uint32_t stripped = id & ~cereal::detail::msb_32bit;
    if (id & cereal::detail::msb_32bit) {
        auto record = std::make_shared<Record>();
        ar.registerSharedPointer(id, record);
        ar.beginShared(stripped, typeid(Record));
        ar(*record);
        ar.endShared(stripped);
        wrapper.ptr = std::move(record);
        return;
    }
    ar.checkSharedName(stripped, typeid(Record));
    wrapper.ptr = std::static_pointer_cast<T>(ar.getSharedPointer(id));
}

}  // namespace brv

CEREAL_REGISTER_ARCHIVE(brv::CareerOutputArchive)
CEREAL_REGISTER_ARCHIVE(brv::CareerInputArchive)
CEREAL_SETUP_ARCHIVE_TRAITS(brv::CareerInputArchive, brv::CareerOutputArchive)
