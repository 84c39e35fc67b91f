#pragma once
// A configuration object that stores itself to a file and is restored from a file, a stream or
// a download. The path resolver names the folder of each kind of storage; the serialisation
// policy gives the format and the extension. A configuration remembers the file it was loaded
// from or first saved to, and every later save writes that file whatever storage and name it
// is given. Saving writes a temporary file and renames it, so a failed save leaves the old
// file whole. Failures to read or write reach the caller as errors.
//
//     class Tuning : public Config<Tuning, JsonPolicy, Folders, Storage> { ... };
//     auto tuning = Tuning::Load(Storage::Local, "tuning");

#include <filesystem>
#include <istream>
#include <memory>
#include <sstream>
#include <string>

#include "base/file/AtomicFile.hpp"
#include "framework/config/BlockingFetch.hpp"
#include "framework/config/IPathResolver.hpp"
#include "framework/config/Observable.hpp"
#include "framework/config/SerializationPolicy.hpp"
#include "framework/util/FrameworkError.hpp"

namespace brv {

template <class TConfig, class TSerializationPolicy, class TPathResolver,
          class TPathResolverStorageType>
class Config : public Observable {
public:
    using Storage = TPathResolverStorageType;

    explicit Config(std::string name) : _name(std::move(name)) {}

    static std::filesystem::path GetPath(const Storage& storage) {
        return pathResolver().GetPath(storage);
    }
    static std::string GetNameWithExtension(const std::string& name) {
        return name + "." + TSerializationPolicy().FileExtention();
    }
    static bool IsExists(const Storage& storage, const std::string& name) {
        std::error_code error;
        return std::filesystem::exists(fileOf(storage, name), error);
    }

    static std::unique_ptr<TConfig> Load(const Storage& storage, const std::string& name) {
        std::filesystem::path file = fileOf(storage, name);
        auto bytes = readFile(file);
        if (!bytes) throw FrameworkError("cannot read " + file.string());
        return restore(std::make_unique<std::istringstream>(std::move(*bytes)), file);
    }
    // Takes the stream over; the file need not exist.
    static std::unique_ptr<TConfig> Load(const Storage& storage, const std::string& name,
                                         std::unique_ptr<std::istream> stream) {
        return restore(std::move(stream), fileOf(storage, name));
    }
    // Waits for the whole download; a later save writes it to fileName in the default storage.
    static std::unique_ptr<TConfig> Load(const std::string& fileName, const std::string& url) {
        auto stream = std::make_unique<std::istringstream>(BlockingFetch::get(url));
        return Load(pathResolver().Default(), fileName, std::move(stream));
    }

    void Save(const Storage& storage) { Save(storage, _name); }
    void Save(const Storage& storage, const std::string& filename) {
        if (_path.empty()) _path = GetPath(storage) / GetNameWithExtension(filename);
        std::ostringstream out;
        TSerializationPolicy().template Store<TConfig>(static_cast<const TConfig&>(*this), out);
        if (!writeFileAtomic(_path, out.str()))
            throw FrameworkError("cannot save " + _path.string());
    }

    const std::string& name() const { return _name; }
    // The file this configuration was loaded from or first saved to; empty before.
    const std::filesystem::path& path() const { return _path; }

protected:
    // After every load, once the path is known.
    virtual void OnRestored() {}

    static TPathResolver& pathResolver() {
        static TPathResolver resolver;
        return resolver;
    }

private:
    static std::filesystem::path fileOf(const Storage& storage, const std::string& name) {
        return GetPath(storage) / GetNameWithExtension(name);
    }
    static std::unique_ptr<TConfig> restore(std::unique_ptr<std::istream> stream,
                                            std::filesystem::path file) {
        static_assert(SerializationPolicyFor<TSerializationPolicy, TConfig>);
        if (!stream) throw FrameworkError("no stream to restore from");
        std::unique_ptr<TConfig> restored =
            TSerializationPolicy().template Restore<TConfig>(*stream);
        stream.reset();
        if (!restored) throw FrameworkError("nothing restored for " + file.string());
        restored->_path = std::move(file);
        restored->OnRestored();
        return restored;
    }

    std::string _name;
    std::filesystem::path _path;
};

}  // namespace brv
