#pragma once
// The renderer of an engine with no window: nodes accept everything and draw nothing. A test
// derives from it to keep what it wants to look at.

#include "engine/render/RenderBackend.hpp"

namespace brv {

class NullRenderBackend : public RenderBackend {
public:
    struct Model final : RenderModel {
        void setWorldTransform(const glm::mat4&) override {}
        void setVisible(bool) override {}
        void setMesh(const std::string&) override {}
        void setMaterial(const Material&) override {}
        void setCastsShadow(bool) override {}
    };
    struct Camera final : RenderCamera {
        void setWorldTransform(const glm::mat4&) override {}
        void setVisible(bool) override {}
        void setSettings(const CameraSettings&) override {}
        void setActive(bool) override {}
    };
    struct Light final : RenderLight {
        void setWorldTransform(const glm::mat4&) override {}
        void setVisible(bool) override {}
        void setSettings(const LightSettings&) override {}
    };
    std::unique_ptr<RenderModel> createModel() override { return std::make_unique<Model>(); }
    std::unique_ptr<RenderCamera> createCamera() override { return std::make_unique<Camera>(); }
    std::unique_ptr<RenderLight> createLight() override { return std::make_unique<Light>(); }
    void registerMesh(const std::string&, const MeshData&) override {}
    glm::vec2 viewSize() const override { return size_; }
    void setViewSize(glm::vec2 size) { size_ = size; }

private:
    glm::vec2 size_{720.0f, 1280.0f};
};

}  // namespace brv
