#pragma once
// A row of the online gallery: the uploader's name and picture, the upload date, the title and
// the like count. A tap plays the replay. The rows' pictures are fetched one after another, a
// little later the lower the row; only an HTTPS address is asked for, with a size limit, and
// anything that is not a picture keeps the default one.

#include <memory>
#include <string>

#include "engine/routine/Routine.hpp"
#include "replay/cloud/ReplayItem.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

class WebRequest;

class ReplayCloudRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/replay/ReplayCloudRender";
    static constexpr float kIconDelay = 1.0f;            // s after the row is drawn
    static constexpr float kIconStep = 0.25f;            // s more for each row above it
    static constexpr float kIconFade = 0.5f;             // s
    static constexpr float kIconTimeout = 5.0f;          // s for the whole request
    static constexpr size_t kMaxIconBytes = 512u << 10;  // larger is not an uploader's picture
    // The property of the picture element that takes a downloaded picture's data address.
    static constexpr const char* kRemoteSource = "remoteSource";

    const ReplayItem* item() const { return dataAs<ReplayItem>(); }
    // The upload day as "MM/dd/yyyy", empty for a record without a time.
    std::string date() const;
    static std::string dateOf(double time);
    // Addresses a row may fetch: HTTPS only, never a local file or plain HTTP.
    static bool fetchable(const std::string& url);

    void refreshView() override;
    void onClickRender() override;
    void onSelect() override;
    void onDisSelect() override;

protected:
    void onDestroy() override;

private:
    Routine loadIcon(std::string url);
    void showIcon(const std::string& bytes);

    std::shared_ptr<WebRequest> _request;
    int _iconRoutine = 0;
};

}  // namespace brv
