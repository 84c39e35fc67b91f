/*
 * Maps page numbers and flag names to keys in the current engine's settings store, which is looked
 * up at each call, with nothing cached here.
 */
#include "data/save/Cookie.hpp"

#include "data/config/GameConfig.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/Settings.hpp"

namespace brv {

namespace {
Settings& store() { return Engine::current().settings(); }
std::string pageKey(int page) { return "pageStar" + std::to_string(page); }
}  // namespace

int Cookie::getPageStar(int page) { return store().getInt(pageKey(page), 0); }

void Cookie::setPageStar(int page, int star) {
    // Keeps the best result: with 2 stars stored, 1 or 2 writes nothing and 3 replaces it.
    if (star > getPageStar(page)) store().setInt(pageKey(page), star);
}

bool Cookie::unlocked(int page) {
    // Page 3, for example, depends on the stars under "pageStar2".
    return page == 1 || GameConfig::IS_DEBUG || getPageStar(page - 1) >= 1;
}

int Cookie::langID() { return store().getInt("langID", 0); }
void Cookie::setLangID(int id) { store().setInt("langID", id); }

bool Cookie::textFlag(const std::string& key) { return !store().getString(key).empty(); }
bool Cookie::presenceFlag(const std::string& key) { return store().hasKey(key); }
void Cookie::setFlag(const std::string& key) { store().setString(key, "true"); }

}  // namespace brv
