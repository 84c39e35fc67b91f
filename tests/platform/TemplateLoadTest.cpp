// Every shipped template loads in the real toolkit without a warning: the dialogs, overlays
// and screens, and every shared control on its own.
#include <filesystem>

#include "QtTestHost.hpp"

namespace brv::test {
namespace {

// The resource paths of every template under assets/ui ("ui/Alert", "ui/controls/Card").
std::vector<std::string> shippedTemplates() {
    namespace fs = std::filesystem;
    fs::path assets = fs::path(BRV_SOURCE_DIR) / "assets";
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(assets / "ui")) {
        if (entry.path().extension() != ".qml") continue;
        std::string path = fs::relative(entry.path(), assets).replace_extension().generic_string();
        // The theme is a singleton and Root is the window itself; neither is instantiated.
        if (path.starts_with("ui/theme/") || path == "ui/Root") continue;
        out.push_back(path);
    }
    std::sort(out.begin(), out.end());
    return out;
}

class TemplateLoadTest : public QtWindowTest {};

TEST_F(TemplateLoadTest, EveryShippedTemplateLoadsCleanly) {
    std::vector<std::string> templates = shippedTemplates();
    ASSERT_GT(templates.size(), 30u);
    for (const std::string& path : templates) {
        SCOPED_TRACE(path);
        GameObject* root = open(path);
        ASSERT_NE(root, nullptr);
        driver->frames(2);  // bindings settle and the first frame draws
        engine.destroy(root);
        driver->frames(1);
    }
}

}  // namespace
}  // namespace brv::test
