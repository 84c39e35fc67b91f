/*
 * Fills a fresh in-memory backend with one element tree per template name, so that code asking for
 * a screen by its template gets a tree without any asset being loaded. Keys come from the view
 * classes' own constants, apart from the three general overlays at the end, which use literal
 * names. The element names join into the paths that the tests look up, such as
 * ReplayUI/bar/controlSlider, so renaming or re-nesting a node here breaks those lookups.
 */
#pragma once
// The replay screens' templates in memory, laid out as the shipped ones: the controls, the
// list and its row, the slot offer, and what they open (toasts, dialogs, loading overlay, the
// screenshot's viewfinder and share view).

#include <memory>

#include "engine/ui/MemoryUi.hpp"
#include "kick/setup/KickSceneAids.hpp"
#include "replay/camera/ScreenScanLine.hpp"
#include "ui/UiTestFixture.hpp"
#include "ui/league/AddReplaySlotsView.hpp"
#include "ui/replay/ReplayRender.hpp"
#include "ui/replay/ReplayUI.hpp"
#include "ui/replay/ReplayView.hpp"
#include "ui/share/ScreenShotFrame.hpp"
#include "ui/share/ShareScreenShotView.hpp"

namespace brv::test {

inline MemoryTemplate slider(std::string name) { return node(std::move(name), {UiKind::Slider}); }

// The row has two elements named Text: the label directly under it, and the button's caption
// inside Image. For r0 their paths end in r0/Text and r0/Button/Image/Text.
inline MemoryTemplate offerRow(std::string name) {
    return item(std::move(name),
                {text("Text"), node("Button", {UiKind::Button}, {item("Image", {text("Text")})})});
}

// The caller owns the result, and a new backend is built on each call, so two fixtures share no
// elements.
inline std::unique_ptr<MemoryUiBackend> replayTemplates() {
    auto ui = std::make_unique<MemoryUiBackend>();
    ui->addTemplate(
        ReplayUI::kTemplate,
        item("ReplayUI",
             {button("closeBtn"), item("SwithReplayCamHint"),
              item("bar", {button("playBtn"), slider("controlSlider"), slider("showSlider"),
                           item("btns", {button("saveBtn"), button("uploadBtn"), button("likeBtn"),
                                         button("shotBtn")})})}));
    ui->addTemplate(ScreenScanLine::kDefaultMat, item("ScreenScanLine"));
    ui->addTemplate(KickSceneAids::kUiTemplate, item("KickUI"));
    ui->addTemplate(AddReplaySlotsView::kTemplate,
                    item("AddReplaySlotsView",
                         {item("Panel", {text("top"), button("closeBtn"), offerRow("r0"),
                                         offerRow("r1"), offerRow("r2"), offerRow("r3")})}));
    ui->addTemplate(
        ReplayView::kTemplate,
        item("ReplayView",
             {item("Panel",
                   {text("top"), text("hint"), button("closeBtn"),
                    node("list", {UiKind::ScrollView}, {item("Content")}, 0, 0, 600, 900),
                    item("btns", {button("playAllBtn"), button("addBtn"), button("cloudBtn")})},
                   680, 1180)},
             720, 1280));
    // The root is itself a button, with the play and delete buttons nested inside it. Its 600
    // matches the width of the list above.
    ui->addTemplate(ReplayRender::kTemplate,
                    node("ReplayRender", {UiKind::Button},
                         {node("Panel", {UiKind::Image},
                               {text("timeTxt"), item("bg"), item("leagueInfo", {text("Text")}),
                                item("control", {button("playBtn"), button("delBtn")})})},
                         0, 0, 600, 108));
    ui->addTemplate(ScreenShotFrame::kTemplate, item("ScreenShotFrame"));
    // Each button sits in a wrapper of its own, so its path has an extra step: btns/save/saveBtn,
    // not btns/saveBtn.
    ui->addTemplate(ShareScreenShotView::kTemplate,
                    item("ShareScreenShotView",
                         {item("Panel", {item("mask"), item("shot"),
                                         item("btns", {item("close", {button("closeBtn")}),
                                                       item("save", {button("saveBtn")}),
                                                       item("share", {button("shareBtn")})})})}));
    ui->addTemplate("ui/Alert", dialog("Alert"));
    // Toasts are read back at GameHint/Panel/Text, so this nesting has to stay.
    ui->addTemplate("ui/GameHint", item("GameHint", {item("Panel", {text("Text")}, 600, 80)}));
    ui->addTemplate("ui/StageLoading", item("StageLoading", {text("txt")}));
    return ui;
}

}  // namespace brv::test
