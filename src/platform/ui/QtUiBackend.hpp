#pragma once
// The engine's UI toolkit: QML templates instantiated into the window's UI layer. A template
// "ui/Alert" is the file ui/Alert.qml among the asset roots; every item in it with an objectName
// becomes a node, under its nearest named ancestor. Components are compiled once and cached.
// A quick second tap on a control is a tap of its own (SecondTapFilter).

#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <memory>

#include "engine/ui/UiBackend.hpp"
#include "platform/app/QtAssets.hpp"
#include "platform/ui/SecondTapFilter.hpp"

namespace brv {

class QtUiBackend final : public UiBackend {
public:
    QtUiBackend(QQmlEngine& qml, QQuickItem* uiLayer, QtAssets assets);
    ~QtUiBackend() override;

    std::optional<UiNode> instantiate(std::string_view templatePath, UiItem* parent) override;
    bool hasTemplate(std::string_view templatePath) const override;
    void destroy(UiItem& root) override;
    glm::vec2 layoutSize() const override;
    bool hitsInteractive(glm::vec2 windowPoint) const override;
    std::optional<RgbImage> capture(std::optional<glm::vec4> windowRect) override;

    // The topmost visible, enabled item under a point of the UI layer that takes pointer
    // input, or null. A point outside a clipping item misses everything inside it.
    QQuickItem* interactiveItemAt(glm::vec2 windowPoint) const;
    QQuickItem* uiLayer() const { return uiLayer_; }

private:
    QQmlComponent* component(std::string_view templatePath);
    UiNode nodeFor(QQuickItem* item);
    void addNamedDescendants(QQuickItem* item, UiNode& node);

    QPointer<QQmlEngine> qml_;
    QPointer<QQuickItem> uiLayer_;
    std::shared_ptr<const QtAssets> assets_;
    QHash<QString, QQmlComponent*> components_;  // owned; null entries for failed loads
    std::unique_ptr<SecondTapFilter> secondTaps_;
    std::unique_ptr<QQmlComponent> transforms_;  // every item's offset and scale holder
};

}  // namespace brv
