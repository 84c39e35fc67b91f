#pragma once
// What every component drawn through a node of the render backend shares. The node is made when
// the component wakes, takes its object's place at the end of every frame (after physics,
// routines and tweens have moved it) and shows while the component is enabled and its object
// active.

#include <glm/mat4x4.hpp>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/RenderBackend.hpp"

namespace brv {

template <class Node>
class RenderedComponent : public Component {
public:
    void awake() override {
        node_ = createNode(engine().render());
        node_->setVisible(false);
        engine().frameEnded.connect(this, [this] {
            if (node_ && isActiveAndEnabled()) node_->setWorldTransform(placement());
        });
    }

    void onEnable() override {
        if (!node_) return;
        node_->setWorldTransform(placement());
        setShown(*node_, true);
    }

    void onDisable() override {
        if (node_) setShown(*node_, false);
    }

    void onDestroy() override { node_.reset(); }

protected:
    // Null until the component wakes and after it is destroyed.
    Node* node() const { return node_.get(); }

    // Makes the node and hands it the component's current settings.
    virtual std::unique_ptr<Node> createNode(RenderBackend& render) = 0;
    // The node's world placement: the object's whole transform, scale included.
    virtual glm::mat4 placement() const { return transform().localToWorld(); }
    virtual void setShown(Node& node, bool shown) { node.setVisible(shown); }

private:
    std::unique_ptr<Node> node_;
};

}  // namespace brv
