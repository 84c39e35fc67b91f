/*
 * A typed key-value map loaded from a JSON file on construction and written back only by save().
 * Setters and deletions change the map and mark it dirty; save() writes the whole map when the
 * mark is set and clears it once the write has succeeded. Each value carries a type tag in the
 * file, so an int, a float and a text come back as what they were.
 */
#include "engine/services/Settings.hpp"

#include <nlohmann/json.hpp>

#include "base/file/AtomicFile.hpp"
#include "base/log/Log.hpp"

namespace brv {

using nlohmann::json;

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    if (!file_.empty()) load();
}

void Settings::load() {
    std::optional<std::string> text = readFile(file_);
    if (!text) return;  // first start
    // Moves the damaged file out of the way, so a later save() does not write over it.
    if (!readText(*text, file_.string())) setAsideDamaged(file_);
}

// Replaces all values, also when the text turns out to be damaged. The dirty mark is left alone,
// so loading a file does not by itself cause a rewrite.
bool Settings::readText(std::string_view text, std::string_view source) {
    values_.clear();
    try {
        json doc = json::parse(text);
        if (!doc.is_object()) throw std::runtime_error("not an object");
        for (auto& [key, v] : doc.items()) {
            // Each value is stored as {"i": n}, {"f": x} or {"s": "..."}.
            if (!v.is_object() || v.size() != 1) continue;
            // The tag and the value's type must agree; an entry such as {"i": "5"} is skipped
            // without a log line, and the rest of the file still counts.
            if (v.contains("i") && v["i"].is_number_integer())
                values_[key] = v["i"].get<int>();
            else if (v.contains("f") && v["f"].is_number())
                values_[key] = v["f"].get<float>();
            else if (v.contains("s") && v["s"].is_string())
                values_[key] = v["s"].get<std::string>();
        }
        return true;
    } catch (const std::exception& e) {
        log::error("settings file {} is damaged ({}); starting with empty settings", source,
                   e.what());
        values_.clear();
        return false;
    }
}

// No conversion between types: after setFloat("x", 2.0f), getInt("x", 7) gives 7, the same as for
// a key that does not exist. The other two getters follow the same rule.
int Settings::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

float Settings::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

void Settings::setInt(const std::string& key, int value) {
    values_[key] = value;
    changed();
}
void Settings::setFloat(const std::string& key, float value) {
    values_[key] = value;
    changed();
}
void Settings::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    changed();
}
bool Settings::hasKey(const std::string& key) const { return values_.count(key) > 0; }
void Settings::deleteKey(const std::string& key) {
    // Deleting an unknown key leaves the store unmarked, so it causes no write.
    if (values_.erase(key)) changed();
}
void Settings::deleteAll() {
    values_.clear();
    changed();
}

void Settings::changed() { dirty_ = true; }

bool Settings::save() {
    // A store without a file reports success, as there is nothing to write.
    if (!dirty_ || file_.empty()) return true;
    json doc = json::object();
    for (auto& [key, v] : values_) {
        if (auto* i = std::get_if<int>(&v))
            doc[key] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&v))
            doc[key] = {{"f", *f}};
        else
            doc[key] = {{"s", std::get<std::string>(v)}};
    }
    // The mark survives a failed write, so the next save() tries again.
    if (!writeFileAtomic(file_, doc.dump(1))) return false;
    dirty_ = false;
    return true;
}

}  // namespace brv
