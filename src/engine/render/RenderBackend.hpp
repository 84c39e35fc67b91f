#pragma once
// What the engine asks of the 3D renderer. Nodes are placed in the engine's left-handed world
// (y up, +x right when looking along +z); the backend converts handedness in one place.

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace brv {

// Geometry made by the game (pitch stripes, nets, stands, figure parts).
struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;  // per vertex, empty for none
    std::vector<uint32_t> indices;  // triangles, wound clockwise seen from the front
};

struct Material {
    glm::vec4 color{1.0f};
    std::string texture;  // resource path, or empty
    glm::vec2 textureOffset{0.0f};
    glm::vec2 textureScale{1.0f};
    bool vertexColors = false;
    bool unlit = false;
    bool transparent = false;
    float roughness = 0.8f;
    float metalness = 0.0f;
    float emissive = 0.0f;
};

class RenderNode {
public:
    virtual ~RenderNode() = default;
    virtual void setWorldTransform(const glm::mat4& world) = 0;
    virtual void setVisible(bool visible) = 0;
};

class RenderModel : public RenderNode {
public:
    // A built-in primitive ("#cube", "#sphere", "#cylinder", "#cone", "#rectangle") or the name
    // of a mesh registered with RenderBackend::registerMesh.
    virtual void setMesh(const std::string& mesh) = 0;
    virtual void setMaterial(const Material& material) = 0;
    virtual void setCastsShadow(bool on) = 0;
};

struct CameraSettings {
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view height, world units
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    glm::vec4 viewport{0, 0, 1, 1};  // x, y, width, height as fractions of the window
    glm::vec4 clearColor{0.35f, 0.6f, 0.9f, 1.0f};
    bool clearDepthOnly = false;  // an overlay camera draws over the ones below it
    int depth = 0;                // drawing order: higher draws later
};

class RenderCamera : public RenderNode {
public:
    virtual void setSettings(const CameraSettings& settings) = 0;
    virtual void setActive(bool active) = 0;
};

struct LightSettings {
    bool directional = true;
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    bool castsShadow = false;
};

class RenderLight : public RenderNode {
public:
    virtual void setSettings(const LightSettings& settings) = 0;
};

// A straight line in world units, drawn over the scene for one logic frame.
struct DebugLine {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    glm::vec4 color{1.0f};  // red, green, blue, opacity
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual std::unique_ptr<RenderModel> createModel() = 0;
    virtual std::unique_ptr<RenderCamera> createCamera() = 0;
    virtual std::unique_ptr<RenderLight> createLight() = 0;
    virtual void registerMesh(const std::string& name, const MeshData& mesh) = 0;
    // Window size in pixels, for camera rays.
    virtual glm::vec2 viewSize() const = 0;

    // True only the first time key is asked of this renderer: code that registers a set of
    // meshes does so once per renderer, and a renderer made where a dead one stood is new.
    bool firstUse(const std::string& key) { return used_.insert(key).second; }

    // ---- one-frame debug lines, for development aids
    // The lines given during a logic frame are shown once it ends, in place of the previous
    // frame's; a frame that gives none clears them. A renderer that cannot draw lines ignores
    // them.
    void drawLine(const DebugLine& line) { frameLines_.push_back(line); }
    // The engine calls this at the end of every logic frame.
    void endFrame();

protected:
    // The lines of the frame that just ended (often none); they stay until the next call.
    virtual void showLines(const std::vector<DebugLine>& /*lines*/) {}

private:
    std::set<std::string> used_;
    std::vector<DebugLine> frameLines_;
    bool linesShown_ = false;  // the last frame showed lines, so an empty one must clear them
};

}  // namespace brv
