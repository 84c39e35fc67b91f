#pragma once
// One named element of an instantiated template, seen through the engine's UiItem. It holds the
// toolkit item weakly: once the item is gone (destroyed with its parent, say) every call is a
// silent no-op returning defaults.
//
// Beside the properties a template declares, some are served here for items that lack them:
// "fontSize" (a text's pixel size), "source" of images as a resource path, and for scroll views
// "normalizedX" and "normalizedY" (0 at the start, 1 at the end: left to right, top to bottom),
// "horizontal" and "vertical" (scrolling allowed along that axis) and "dragging".

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <memory>
#include <vector>

#include "engine/ui/UiBackend.hpp"

namespace brv {

class QtAssets;
class UiEventRelay;

class QtUiItem final : public UiItem {
public:
    // transforms builds the holder of an item's offset and scale (makeTransforms), shared by
    // every item of a backend so that it is compiled once.
    QtUiItem(QQuickItem* item, std::shared_ptr<const QtAssets> assets, QPointer<QQuickItem> top,
             QPointer<QQmlComponent> transforms);
    ~QtUiItem() override;

    // The toolkit item, or null once it is gone.
    QQuickItem* item() const;
    static QQuickItem* itemOf(const UiItem* wrapper);
    // The holder of one item's offset and scale, compiled once for a backend's items.
    static std::unique_ptr<QQmlComponent> makeTransforms(QQmlEngine& engine);

    std::string name() const override;
    std::vector<UiKind> kinds() const override;

    void setVisible(bool visible) override;
    bool visible() const override;
    void setOpacity(float alpha) override;
    float opacity() const override;
    void setInputEnabled(bool on) override;
    bool inputEnabled() const override;
    void setOffset(glm::vec2 offset) override;
    glm::vec2 offset() const override;
    void setScale(glm::vec2 scale) override;
    glm::vec2 scale() const override;
    void setRotation(float degrees) override;
    float rotation() const override;
    void setZ(double z) override;

    glm::vec4 rect() const override;
    glm::vec4 windowRect() const override;

    bool hasProperty(std::string_view name) const override;
    void setProperty(std::string_view name, const UiValue& value) override;
    UiValue property(std::string_view name) const override;
    void invoke(std::string_view method, const std::vector<UiValue>& args) override;

    void setEventHandler(EventHandler handler) override;
    void setParentItem(UiItem* parent) override;
    void orderChildren(const std::vector<UiItem*>& children) override;

private:
    bool isScrollView() const;
    bool isRichText() const;
    bool servesVirtually(std::string_view name) const;
    void setVirtual(std::string_view name, const UiValue& value);
    UiValue virtualProperty(std::string_view name) const;
    QObject* transformPart(const char* objectName) const;
    void dropRelays();

    QPointer<QQuickItem> item_;
    std::shared_ptr<const QtAssets> assets_;
    QPointer<QQuickItem> top_;  // the UI layer: window rectangles are measured in it
    QPointer<QQmlComponent> transforms_;
    std::vector<QPointer<UiEventRelay>> relays_;
};

}  // namespace brv
