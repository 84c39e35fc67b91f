#pragma once
// A file the download manager keeps in its cache folder. The requester names it (FileName,
// inside the folder); the manager sets its full Path; the kind of file takes what it needs
// from the downloaded data in Load.

#include <filesystem>
#include <string>

#include "engine/core/Signal.hpp"
#include "engine/services/Web.hpp"

namespace brv {

class DynamicFile {
public:
    virtual ~DynamicFile() = default;

    bool IsLoaded() const { return _loaded; }
    // Stores the value and raises Updated, whether or not it changed.
    void SetIsLoaded(bool loaded) {
        _loaded = loaded;
        Updated.emit(*this);
    }
    // Takes the file's content from a finished download or from the stored copy.
    virtual void Load(const WebResponse& data) = 0;

    Signal<DynamicFile&> Updated;
    std::string FileName;
    std::filesystem::path Path;

private:
    bool _loaded = false;
};

}  // namespace brv
