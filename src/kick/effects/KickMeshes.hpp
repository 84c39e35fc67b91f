#pragma once
// The flat meshes of the kick scene's aids, registered once with each renderer: a strip for
// lines, an arrow head, an upright picture card and a ring. Both faces are drawn.

namespace brv {

class RenderBackend;

namespace KickMeshes {

// x -0.5..0.5 across, z 0..1 along, lying flat; texture u along z.
inline constexpr const char* kStrip = "kickLineStrip";
// Its base across x -0.5..0.5 at z 0, its point at z 1, lying flat.
inline constexpr const char* kArrowHead = "kickArrowHead";
// Upright, x and y -0.5..0.5, facing +z: seen from +z the picture reads the right way.
inline constexpr const char* kCard = "kickPictureCard";
// A flat ring of outer radius 0.5 and inner radius 0.44 about the origin.
inline constexpr const char* kRing = "kickRing";

// Registers them unless this renderer has them already.
void registerAll(RenderBackend& render);

}  // namespace KickMeshes
}  // namespace brv
