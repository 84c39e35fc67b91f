// The screen sweep's eyes on a template that holds one of each fault beside a sound twin
// (templates/ui/test/LookFaults.qml): every fault is found once, at its item, and nothing else
// is, neither the twins nor what a player cannot see.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "GameWindowFixture.hpp"
#include "ScreenFindings.hpp"
#include "engine/ui/UiElement.hpp"
#include "platform/ui/QtUiBackend.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

class ScreenFindingsTest : public test::ScreenFixture {
protected:
    std::vector<QString> extraAssetDirs() const override {
        return {QString::fromUtf8(BRV_SOURCE_DIR "/tests/window/templates")};
    }
};

// The item and the start of what is said of it.
using Seen = std::pair<std::string, std::string>;

std::set<Seen> seen(const std::vector<test::ScreenFinding>& findings) {
    std::set<Seen> out;
    for (const test::ScreenFinding& f : findings)
        out.insert({f.path, f.what.substr(0, f.what.find_first_of("(:"))});
    return out;
}

TEST_F(ScreenFindingsTest, FindsEachFaultAtItsItemAndNothingThatIsSoundOrUnseen) {
    test::LogCapture log;  // the broken picture's load failure is logged
    ASSERT_NE(UiElement::instantiate("ui/test/LookFaults"), nullptr);
    driver->frames(4);
    const test::ScreenReport report =
        test::inspectScreen(*host->ui().uiLayer(), host->window().view().size());

    const std::set<Seen> faults = {
        {"LookFaults/wide", "wider than its box "},
        {"LookFaults/low", "taller than its box "},
        {"LookFaults/key", "shows a raw text key"},
        {"LookFaults/glyph", "has letters no font draws"},
        {"LookFaults/outside", "reaches out of the window"},
        {"LookFaults/list/pastSide", "cut off at the side of a clipped box"},
        {"LookFaults/b1", "overlaps the button LookFaults/b2"},
        {"LookFaults/blank", "icon without a picture"},
        {"LookFaults/broken", "picture failed to load"},
    };
    EXPECT_EQ(seen(report.faults), faults);
    EXPECT_EQ(seen(report.elided), (std::set<Seen>{{"LookFaults/elides", "elided"}}));
}

}  // namespace
}  // namespace brv
