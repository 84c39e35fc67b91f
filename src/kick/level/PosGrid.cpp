/*
 * Turns grid bounds into cells and offers the distance and random pick that layouts share. Cells
 * come out in index order, so a cell's index is also its place in the vector, which lookups by
 * column and row rely on.
 */
#include "kick/level/PosGrid.hpp"

#include <cmath>

#include "engine/core/Random.hpp"

namespace brv {

std::vector<PosGrid> PosGrid::build(const Bounds& b) {
    std::vector<PosGrid> cells;
    cells.reserve(static_cast<size_t>(b.numW) * static_cast<size_t>(b.numH));
    for (int i = 0; i < b.numH; ++i) {
        for (int j = 0; j < b.numW; ++j) {
            PosGrid c;
            c.index = j + i * b.numW;
            c.x = j;
            c.z = i;
            // The half step puts pos at the cell's centre: the first of 20 columns from -0.85 to
            // 0.85 lies at -0.8075.
            const float x = b.minX + (b.maxX - b.minX) * (static_cast<float>(j) + 0.5f) /
                                         static_cast<float>(b.numW);
            const float z = b.minZ + (b.maxZ - b.minZ) * (static_cast<float>(i) + 0.5f) /
                                         static_cast<float>(b.numH);
            c.pos = glm::vec3(x, 0.0f, z);
            cells.push_back(c);
        }
    }
    return cells;
}

float PosGrid::dis(const PosGrid& a, const PosGrid& b) {
    const float dx = static_cast<float>(a.x - b.x);
    const float dz = static_cast<float>(a.z - b.z);
    return std::sqrt(dx * dx + dz * dz);
}

std::optional<PosGrid> PosGrid::pick(const std::vector<PosGrid>& cells) {
    if (cells.empty()) return std::nullopt;
    return cells[static_cast<size_t>(Random::range(0, static_cast<int>(cells.size())))];
}

}  // namespace brv
