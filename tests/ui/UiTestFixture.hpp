/*
 * Builds small widget trees in memory so that UI code can run without a toolkit. The helpers nest
 * into one another, from a plain node up to a whole dialog, and the fixture registers the results
 * under template names before it hands the backend to its engine. Tests then drive the widgets by
 * raising clicks, pressing the back key or letting time run.
 */
#pragma once
// An engine with an in-memory UI that knows the templates of the shared widgets, laid out as
// the real ones are: named children at the paths the code looks up.

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/MemoryUi.hpp"
#include "engine/ui/UiWidgets.hpp"

namespace brv::test {

// The base of the other helpers: geometry is written as properties, cast to double because that is
// the type numeric properties are read back as.
inline MemoryTemplate node(std::string name, std::vector<UiKind> kinds,
                           std::vector<MemoryTemplate> children = {}, float x = 0, float y = 0,
                           float w = 0, float h = 0) {
    MemoryTemplate t{
        std::move(name),
        std::move(kinds),
        {{"x", double(x)}, {"y", double(y)}, {"width", double(w)}, {"height", double(h)}}};
    t.children = std::move(children);
    return t;
}

inline MemoryTemplate item(std::string name, std::vector<MemoryTemplate> children = {}, float w = 0,
                           float h = 0) {
    return node(std::move(name), {UiKind::Item}, std::move(children), 0, 0, w, h);
}

inline MemoryTemplate text(std::string name) { return node(std::move(name), {UiKind::Text}); }

// The caption is a child, so its path ends in "label" below the button.
inline MemoryTemplate button(std::string name) {
    return node(std::move(name), {UiKind::Button}, {text("label")}, 0, 0, 200, 88);
}

// A screen with a scroll view whose laid-out content holds the rows.
inline MemoryTemplate listScreen(std::string name, float width = 720, float height = 1000) {
    // The list takes the size given, while the screen around it stays 720 by 1280. The content
    // starts with no size of its own.
    return item(name,
                {node("list", {UiKind::ScrollView}, {item("content"), item("center", {}, 10, 10)},
                      0, 0, width, height)},
                720, 1280);
}

inline MemoryTemplate dialog(std::string name, std::vector<MemoryTemplate> extra = {}) {
    std::vector<MemoryTemplate> panel = {node("Text", {UiKind::RichText}),
                                         item("btns", {button("okBtn"), button("cancelBtn")})};
    // Extras go inside the panel after the buttons, so the quit dialog's caption is found at
    // "Panel/Caption".
    for (auto& e : extra) panel.push_back(e);
    return item(std::move(name), {item("Panel", panel, 560, 400)}, 720, 1280);
}

struct UiFixture : ::testing::Test {
    Engine engine;
    MemoryUiBackend* ui = nullptr;

    UiFixture() {
        auto backend = std::make_unique<MemoryUiBackend>();
        // Borrowed: the engine owns the backend once setUi has run, and tests can still add
        // templates through this pointer.
        ui = backend.get();
        ui->addTemplate("ui/Alert", dialog("Alert"));
        ui->addTemplate("ui/QuitAlert", dialog("QuitAlert", {text("Caption")}));
        ui->addTemplate("ui/CaptionAlert", dialog("CaptionAlert", {text("Label")}));
        ui->addTemplate("ui/GameHint", item("GameHint", {item("Panel", {text("Text")}, 600, 80)}));
        ui->addTemplate("ui/StageLoading", item("StageLoading", {text("txt")}));
        ui->addTemplate(
            "ui/BlockCanvas",
            item("BlockCanvas", {node("viewBG", {UiKind::Button}, {}, 0, 0, 720, 1280)}));
        ui->addTemplate("ui/league/AsynLoadingView",
                        item("AsynLoadingView", {item("Panel", {text("Text")}, 720, 1280)}));
        engine.setUi(std::move(backend));
    }

    // Raises the click directly on the item, with no pointer position involved. A null object
    // fails the test but returns only from this helper; the caller goes on.
    static void tap(GameObject* object) {
        ASSERT_NE(object, nullptr);
        MemoryUiBackend::raise(object->getComponent<UiElement>()->item(), "clicked");
    }
    // The key is down for exactly one step, so the code sees a single press. The release is
    // entered without a further step.
    void pressBack() {
        engine.input().keyDown(Key::Escape);
        engine.step();
        engine.input().keyUp(Key::Escape);
    }
    void runSeconds(float s) { engine.runFor(s); }
};

}  // namespace brv::test
