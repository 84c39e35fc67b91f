/*
 * Builds the gallery, its rows, the upload form and the connection notice as in-memory widget
 * trees, added to the templates of the other replay screens. A fixture hands the finished backend
 * to its engine before opening a screen, and the tests then reach widgets by path, so names and
 * nesting here have to match both the screens and the tests. Records can also be turned into the
 * text of the curated list. At the end of a test the static store and page caches are emptied, so
 * nothing carries over.
 */
#pragma once
// The gallery's templates in memory, laid out as the shipped ones, beside the replay screens'
// own, with a gallery store in memory behind AWSManager and helpers that read the screens.

#include <memory>
#include <string>

#include "replay/cloud/AWSManager.hpp"
#include "support/FakeCloudStore.hpp"
#include "ui/league/ConnectInternetView.hpp"
#include "ui/replay/ReplayCloudRender.hpp"
#include "ui/replay/ReplayCloudSession.hpp"
#include "ui/replay/ReplayCloudView.hpp"
#include "ui/replay/ReplayTemplates.hpp"
#include "ui/replay/UploadReplayView.hpp"

namespace brv::test {

inline std::unique_ptr<MemoryUiBackend> galleryTemplates() {
    auto ui = replayTemplates();
    ui->addTemplate(
        ReplayCloudView::kTemplate,
        item("ReplayCloudView",
             {item("Panel",
                   {button("closeBtn"),
                    item("tabs", {button("newReplayBtn"), button("hotReplayBtn")}),
                    node("list", {UiKind::ScrollView}, {item("Content")}, 0, 0, 600, 900),
                    item("pager", {button("prevBtn"), text("pageTxt"), button("nextBtn")})},
                   680, 1180),
              item("loading")},
             720, 1280));
    // The row itself is the button, so a tap anywhere on it counts; its width of 600 matches the
    // list's.
    ui->addTemplate(ReplayCloudRender::kTemplate,
                    node("ReplayCloudRender", {UiKind::Button},
                         {node("Panel", {UiKind::Image},
                               {text("nameTxt"), text("timeTxt"), text("descTxt"),
                                node("icon", {UiKind::Image}), item("like", {text("likeTxt")})})},
                         0, 0, 600, 148));
    ui->addTemplate(UploadReplayView::kTemplate,
                    item("UploadReplayView",
                         {item("Panel", {node("nameTxt", {UiKind::InputField}),
                                         node("descTxt", {UiKind::InputField}), button("uploadBtn"),
                                         button("closeBtn"), item("loading")})}));
    ui->addTemplate(ConnectInternetView::kTemplate,
                    item("ConnectInternetView",
                         {item("Panel", {item("Panel", {text("Text")}),
                                         item("btns", {button("Button")}), button("closeBtn")})}));
    return ui;
}

// The curated list's text for these records.
inline std::string curatedXml(const std::vector<ReplayItem>& records) {
    std::string xml = "<Replays>";
    // Values go in as they are, without escaping, so records used here must not contain characters
    // such as & or <. The time loses its fraction: 1.5 is written as 1.
    for (const ReplayItem& r : records)
        xml += "<replay><mainKey>" + r.mainKey + "</mainKey><id>" + r.id + "</id><owner>" +
               r.owner + "</owner><ownerIcon>" + r.ownerIcon + "</ownerIcon><title>" + r.title +
               "</title><url>" + r.url + "</url><like>" + std::to_string(r.like) + "</like><time>" +
               std::to_string(static_cast<long long>(r.time)) + "</time></replay>";
    return xml + "</Replays>";
}

// Resets what a gallery test leaves behind: the store, the page caches.
struct GalleryCleanUp {
    ~GalleryCleanUp() {
        // Both caches are static, so pages left in them would spare the next test the queries it
        // counts.
        AWSManager::install(nullptr);
        ReplayCloudSession::dicForHot.clear();
        ReplayCloudSession::reset();
    }
};

}  // namespace brv::test
