#pragma once
// The form that shares the replay file being played, "ui/replay/UploadReplayView": the
// uploader's name and the replay's title, then send. It is opened from the replay controls.
// A file already shared from this device answers that it is shared; a server clock that is not
// synchronised opens the no-internet gate, since the upload's time and name come from it.

#include <functional>
#include <glm/vec4.hpp>
#include <optional>
#include <string>

#include "engine/core/Component.hpp"

namespace brv {

class UiButton;
class UiInputField;

class UploadReplayView : public Component {
public:
    static constexpr const char* kTemplate = "ui/replay/UploadReplayView";
    static constexpr glm::vec4 kMissingColor{1.0f, 0.0f, 0.0f, 1.0f};  // an empty name
    // The name field's own background when its template gives none.
    static constexpr glm::vec4 kFieldColor{0.0f, 0.0f, 0.0f, 0.3f};
    static constexpr const char* kBackground = "background";

    std::string ownerIcon;  // sent with the record; empty unless the template names one
    glm::vec4 enableColor = kFieldColor;
    std::function<void()> closeHandler;

    static UploadReplayView* create(std::function<void()> closeHandler);

    // ---- bound to the template
    void upload();
    void close();
    void onTextFiledChange();

    // The waiting indicator shows, and the fields and the button take no input, while on.
    void setLoading(bool on);
    bool loading() const { return _loading; }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void onUploaded(bool ok);
    std::string name() const;
    std::string title() const;

    UiInputField* _nameTxt = nullptr;
    UiInputField* _descTxt = nullptr;
    UiButton* _uploadBtn = nullptr;
    bool _loading = false;
    bool _destroyed = false;
};

}  // namespace brv
