#pragma once
// The persistent key-value settings store: ints, floats and texts (a text may be long, such as a
// whole career history). Kept as one JSON file written atomically on save(); a damaged file is
// logged, set aside and replaced by an empty store.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace brv {

class Settings {
public:
    // With an empty path the store lives in memory only.
    explicit Settings(std::filesystem::path file = {});

    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    // Writes the file if anything changed; false (and a logged error) when it could not.
    bool save();
    // Takes the values of a settings file's text, as the store reads its file; false (logged,
    // naming source) and an empty store when the text is damaged.
    bool readText(std::string_view text, std::string_view source);
    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    void load();
    void changed();

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

}  // namespace brv
