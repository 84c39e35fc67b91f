#pragma once
// The message dialog "ui/Alert": a text, OK and (optionally) cancel. OK or cancel runs its
// handler once and closes the dialog; the back key cancels the topmost open dialog only. At the
// normal clock speed the panel fades and zooms in; at any other speed it shows at once.
// While any dialog is open, the screens' back key yields to it (BackWhenClickESC).

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class UiElement;

class Alert : public Component {
public:
    using Handler = std::function<void()>;
    static constexpr const char* kTemplate = "ui/Alert";
    static constexpr float kFadeTime = 0.3f;  // s
    static constexpr float kZoomTime = 0.5f;  // s
    static constexpr float kSmallScale = 0.01f;

    static Alert* create(const std::string& desc, Handler okHandler, Handler cancelHandler,
                         bool haveCancelBtn);
    // The topmost open dialog of any kind, or null.
    static Alert* instance();
    // A typed text (a player's or club's name) as the dialog's rich text shows it letter for
    // letter: its markup is shown, not followed.
    static std::string literal(std::string_view typed);

    Handler okHandler;
    Handler cancelHandler;

    void onOk();
    void onCancel();
    bool closing() const { return _closing; }

protected:
    // Builds a dialog of type T from its template: the text at textPath, the buttons bound.
    template <class T>
    static T* open(std::string_view templatePath, std::string_view textPath,
                   const std::string& desc, Handler ok, Handler cancel, bool haveCancelBtn) {
        GameObject* root = openTemplate(templatePath);
        if (!root) return nullptr;
        T* dialog = root->addComponent<T>();
        dialog->setUp(textPath, desc, std::move(ok), std::move(cancel), haveCancelBtn);
        return dialog;
    }
    static void setLabel(const GameObject& root, std::string_view path, const std::string& text);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    static GameObject* openTemplate(std::string_view templatePath);
    void setUp(std::string_view textPath, const std::string& desc, Handler ok, Handler cancel,
               bool haveCancelBtn);
    void close(const Handler& handler);

    Handle<UiElement> _fadeGroup;
    bool _closing = false;
};

}  // namespace brv
