#pragma once
// What the engine asks of the UI toolkit. A template is a file found by resource path
// ("ui/Alert"); instantiating it gives a tree of the elements that carry a name, which the engine
// mirrors as GameObjects so that screens find children by slash path ("Panel/btns/okBtn").
// Looks and layout live in the templates; behaviour lives in C++.
//
// Units are points of the 720-wide reference layout, x to the right and y down within the
// parent, as the templates are written; offsets given to setOffset are y up.

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/image/RgbImage.hpp"

namespace brv {

using UiValue = std::variant<std::monostate, bool, int, double, std::string, glm::vec2, glm::vec4>;

// What an element is, so the engine can attach the matching components.
enum class UiKind { Item, Text, RichText, Image, Button, Slider, Toggle, InputField, ScrollView };

class UiItem {
public:
    using EventHandler = std::function<void(std::string_view event, const UiValue& arg)>;
    virtual ~UiItem() = default;

    virtual std::string name() const = 0;
    virtual std::vector<UiKind> kinds() const = 0;

    virtual void setVisible(bool visible) = 0;
    virtual bool visible() const = 0;
    // Group alpha: multiplies into every descendant.
    virtual void setOpacity(float alpha) = 0;
    virtual float opacity() const = 0;
    // Input switch for the element and everything below it.
    virtual void setInputEnabled(bool on) = 0;
    virtual bool inputEnabled() const = 0;
    // Movement on top of the layout place (y up), scale about the centre, turn in degrees.
    virtual void setOffset(glm::vec2 offset) = 0;
    virtual glm::vec2 offset() const = 0;
    virtual void setScale(glm::vec2 scale) = 0;
    virtual glm::vec2 scale() const = 0;
    virtual void setRotation(float degrees) = 0;
    virtual float rotation() const = 0;
    virtual void setZ(double z) = 0;

    // Layout rectangle (x, y, width, height) in the parent, and in window points.
    virtual glm::vec4 rect() const = 0;
    virtual glm::vec4 windowRect() const = 0;

    // Any property the template declares ("text", "color", "source", "value", ...).
    virtual bool hasProperty(std::string_view name) const = 0;
    virtual void setProperty(std::string_view name, const UiValue& value) = 0;
    virtual UiValue property(std::string_view name) const = 0;
    virtual void invoke(std::string_view method, const std::vector<UiValue>& args = {}) = 0;

    // Events raised by the element: "clicked", "pressed", "released", "valueChanged",
    // "editingFinished", "dragStarted", "dragEnded", "animationEnded", ...
    virtual void setEventHandler(EventHandler handler) = 0;

    // Moves the element under another element's item (null: the top layer of the window).
    virtual void setParentItem(UiItem* parent) = 0;
    // Restacks the given children of this element in this order (layouts follow it).
    virtual void orderChildren(const std::vector<UiItem*>& children) = 0;
};

struct UiNode {
    std::unique_ptr<UiItem> item;
    std::vector<UiNode> children;
};

class UiBackend {
public:
    virtual ~UiBackend() = default;
    // Builds the template under parent (null: a new top-level layer). Empty when there is
    // no such template or it does not load; the backend logs why.
    virtual std::optional<UiNode> instantiate(std::string_view templatePath, UiItem* parent) = 0;
    virtual bool hasTemplate(std::string_view templatePath) const = 0;
    // Removes an instantiated tree; its items must not be used afterwards.
    virtual void destroy(UiItem& root) = 0;
    // Size of the UI in layout points.
    virtual glm::vec2 layoutSize() const = 0;
    // Whether a window point lies on an element that takes input.
    virtual bool hitsInteractive(glm::vec2 windowPoint) const = 0;
    // The window's picture as it is drawn now, 3D and UI together, at the window's pixel size;
    // given a rectangle in window points (as UiItem::windowRect gives), only what lies under it.
    // Empty where nothing is drawn (no window) or the rectangle misses the window.
    virtual std::optional<RgbImage> capture(std::optional<glm::vec4> /*windowRect*/ = {}) {
        return std::nullopt;
    }
};

}  // namespace brv
