#pragma once
// One cell of a layout grid: the candidate positions from which the shooting, pass and corner
// layouts pick where ball and figures stand. Cells are built row by row, row 0 nearest the
// goal; pos is the ratio position of the cell's centre. Distances between cells count columns
// and rows, not ratio units.

#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace brv {

struct PosGrid {
    int index = 0;  // x + z * columns
    int x = 0;      // column from the left
    int z = 0;      // row from the goal
    glm::vec3 pos{0.0f};

    // The bounds of a grid in ratio units and its column and row counts.
    struct Bounds {
        float minX, maxX, minZ, maxZ;
        int numW, numH;
    };
    static std::vector<PosGrid> build(const Bounds& b);
    // Euclidean distance in columns and rows.
    static float dis(const PosGrid& a, const PosGrid& b);

    // A uniform pick with the engine's generator; nothing from an empty list.
    static std::optional<PosGrid> pick(const std::vector<PosGrid>& cells);

    // The cells that pass the test, in grid order.
    template <class Test>
    static std::vector<PosGrid> select(const std::vector<PosGrid>& cells, Test test) {
        std::vector<PosGrid> out;
        for (const PosGrid& c : cells)
            if (test(c)) out.push_back(c);
        return out;
    }
};

}  // namespace brv
