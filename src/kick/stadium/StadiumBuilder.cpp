/*
 * Generates the stadium's meshes in code and hangs the objects that draw them under one root. The
 * mesh functions share the KickPitch measures, so posts, net, lines and boards move together when
 * those change; the main goal line is at the high-z end, with the net beyond it and the field
 * running toward lower z. registerMeshes stores each result in the render backend under a
 * "stadium/..." name, and build and the surface templates refer to meshes by those names alone, so
 * the two sets of names must agree. Colours are baked into the vertices, which is why addMesh
 * turns vertex colours on.
 */
#include "kick/stadium/StadiumBuilder.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "kick/scene/KickPitch.hpp"
#include "kick/visual/CombineMesh.hpp"
#include "kick/visual/MeshBuilder.hpp"

namespace brv {
namespace {

namespace P = KickPitch;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kLine = 0.12f;  // marking width, metres
constexpr float kHalfwayZ = P::kGoalLineZ - P::kLength * 0.5f;
constexpr float kFarLineZ = P::kGoalLineZ - P::kLength;

const glm::vec4 kGrassA{0.27f, 0.62f, 0.2f, 1}, kGrassB{0.33f, 0.7f, 0.25f, 1};
const glm::vec4 kChalk{0.96f, 0.97f, 0.94f, 1};

// One mown surface: strips of two greens laid out by the pattern function over the grass.
MeshData surface(const std::function<bool(float x, float z)>& light) {
    // Each 3 m square takes one flat colour, sampled at its centre, so detail finer than that is
    // lost. Squares are not cut at the edge: counted from x = -44, the thirtieth column begins at
    // 43 and ends at 46, past x1.
    MeshBuilder b;
    const float step = 3.0f, x0 = -44, x1 = 44, z0 = kFarLineZ - 8, z1 = P::kGoalLineZ + 10;
    for (float z = z0; z < z1; z += step)
        for (float x = x0; x < x1; x += step) {
            b.color(light(x + step / 2, z + step / 2) ? kGrassB : kGrassA);
            b.quad({x, 0, z}, {x + step, 0, z}, {x + step, 0, z + step}, {x, 0, z + step},
                   {0, 1, 0});
        }
    return b.data();
}

// Draws a straight marking as one flat quad; the vec2 points hold x and z. n is half the line
// width at right angles to the run, so a line along z reaches 0.06 m to either side in x. The ends
// must differ, since normalizing a zero vector gives no usable direction. The 6 mm lift keeps the
// chalk from flickering against the grass at y = 0.
void line(MeshBuilder& b, glm::vec2 a, glm::vec2 c) {
    glm::vec2 d = glm::normalize(c - a), n{-d.y * kLine / 2, d.x * kLine / 2};
    const float y = 0.006f;
    b.quad({a.x + n.x, y, a.y + n.y}, {c.x + n.x, y, c.y + n.y}, {c.x - n.x, y, c.y - n.y},
           {a.x - n.x, y, a.y - n.y}, {0, 1, 0});
}

// Approximates the curve by straight chords, with angles in radians from +x toward +z. More steps
// are needed as the radius grows: 32 steps round a 9.15 m circle leave each chord about 4 cm
// inside the true curve at its middle, while 6 are enough for a spot.
void arc(MeshBuilder& b, glm::vec2 c, float r, float from, float to, int steps) {
    for (int i = 0; i < steps; ++i) {
        float a0 = from + (to - from) * i / steps, a1 = from + (to - from) * (i + 1) / steps;
        line(b, c + r * glm::vec2(std::cos(a0), std::sin(a0)),
             c + r * glm::vec2(std::cos(a1), std::sin(a1)));
    }
}

// Boxes of one end: the penalty and goal areas, the spot and the arc outside the area.
void endMarkings(MeshBuilder& b, float goalZ, float dir) {
    // dir is 1 where the field lies toward lower z and -1 at the far end, so subtracting dir *
    // depth steps into the field at both. Only three sides are drawn here, because markings()
    // already draws the goal line that closes the box.
    auto box = [&](float halfW, float depth) {
        float z = goalZ - dir * depth;
        line(b, {-halfW, goalZ}, {-halfW, z});
        line(b, {halfW, goalZ}, {halfW, z});
        line(b, {-halfW, z}, {halfW, z});
    };
    box(20.16f, 16.5f);
    box(9.16f, 5.5f);
    glm::vec2 spot{0, goalZ - dir * 11.0f};
    arc(b, spot, 0.15f, 0, 2 * kPi, 6);
    float edge = std::acos(5.5f / 9.15f);  // where the arc meets the area's line
    float base = dir > 0 ? -kPi / 2 : kPi / 2;
    arc(b, spot, 9.15f, base - (kPi / 2 - edge), base + (kPi / 2 - edge), 12);
}

MeshData markings() {
    MeshBuilder b(kChalk);
    const float w = P::kTouchLineX;
    line(b, {-w, kFarLineZ}, {-w, P::kGoalLineZ});
    line(b, {w, kFarLineZ}, {w, P::kGoalLineZ});
    line(b, {-w, P::kGoalLineZ}, {w, P::kGoalLineZ});
    line(b, {-w, kFarLineZ}, {w, kFarLineZ});
    line(b, {-w, kHalfwayZ}, {w, kHalfwayZ});
    arc(b, {0, kHalfwayZ}, 9.15f, 0, 2 * kPi, 32);
    arc(b, {0, kHalfwayZ}, 0.2f, 0, 2 * kPi, 6);
    endMarkings(b, P::kGoalLineZ, 1);
    endMarkings(b, kFarLineZ, -1);
    for (float sx : {-1.0f, 1.0f})
        for (float z : {P::kGoalLineZ, kFarLineZ})
            arc(b, {sx * w, z}, 1.0f, sx > 0 ? kPi / 2 : 0, sx > 0 ? kPi : kPi / 2, 4);
    // Corner arcs bend into the field; the goal end's z faces the other way.
    return b.data();
}

MeshData goalFrame() {
    MeshBuilder b({0.97f, 0.97f, 0.97f, 1});
    const float z = P::kGoalLineZ, r = P::kPostRadius, top = P::kBarHeight;
    // The bar's axis lies at height top, so the posts run r higher to end level with its upper
    // edge, and the bar runs r beyond each post's axis to end flush with their outer sides. This
    // is only what is drawn; the shapes the ball meets are built separately in PitchColliders.
    b.cylinder({-P::kPostX, 0, z}, {-P::kPostX, top + r, z}, r, 8);
    b.cylinder({P::kPostX, 0, z}, {P::kPostX, top + r, z}, r, 8);
    b.cylinder({-P::kPostX - r, top, z}, {P::kPostX + r, top, z}, r, 8);
    // The stanchions that hold the net up behind.
    b.color({0.75f, 0.75f, 0.78f, 1});
    // Each side has a rear upright and a strut sloping down to it from the bar. Their 0.55 of the
    // bar's height must match backTop in net(), or the cords would no longer meet the stanchions.
    for (float sx : {-1.0f, 1.0f}) {
        b.cylinder({sx * P::kPostX, 0, z + P::kNetDepth},
                   {sx * P::kPostX, top * 0.55f, z + P::kNetDepth}, 0.03f, 5);
        b.cylinder({sx * P::kPostX, top, z}, {sx * P::kPostX, top * 0.55f, z + P::kNetDepth},
                   0.025f, 5);
    }
    return b.data();
}

// The net as a lattice of thin cords: back, roof and sides.
MeshData net() {
    MeshBuilder b({1, 1, 1, 1});
    const float z = P::kGoalLineZ, back = z + P::kNetDepth, top = P::kBarHeight,
                backTop = top * 0.55f, cord = 0.012f, gap = 0.22f;
    // The box is aligned to the axes, its half size taken from the span between the ends plus the
    // cord's half thickness. It is thin only when the ends differ along one axis; a sloping pair
    // would fill a whole slab, which is why the roof cords are cut into level steps.
    auto cordAlong = [&](glm::vec3 a, glm::vec3 c) {
        glm::vec3 mid = (a + c) * 0.5f, half = glm::abs(c - a) * 0.5f + glm::vec3(cord);
        b.box(mid, half);
    };
    // The small slack in this and the similar loops keeps a last cord that accumulated rounding
    // has pushed just past the limit.
    for (float x = -P::kPostX; x <= P::kPostX + 0.01f; x += gap) {
        cordAlong({x, 0, back}, {x, backTop, back});
        // The roof slopes from the bar to the back; cords as short steps down it.
        for (int s = 0; s < 6; ++s) {
            float t0 = s / 6.0f, t1 = (s + 1) / 6.0f;
            cordAlong({x, top + (backTop - top) * t0, z + P::kNetDepth * t0},
                      {x, top + (backTop - top) * t0, z + P::kNetDepth * t1});
        }
    }
    for (float y = 0; y <= backTop + 0.01f; y += gap)
        cordAlong({-P::kPostX, y, back}, {P::kPostX, y, back});
    // t is the share of the way from bar to back, so a step of gap / kNetDepth spaces these cords
    // by gap in depth, and slightly more along the slope.
    for (float t = 0; t <= 1.001f; t += gap / P::kNetDepth)
        cordAlong({-P::kPostX, top + (backTop - top) * t, z + P::kNetDepth * t},
                  {P::kPostX, top + (backTop - top) * t, z + P::kNetDepth * t});
    for (float sx : {-1.0f, 1.0f}) {
        for (float dz = 0; dz <= P::kNetDepth + 0.01f; dz += gap) {
            float h = top + (backTop - top) * dz / P::kNetDepth;
            cordAlong({sx * P::kPostX, 0, z + dz}, {sx * P::kPostX, h, z + dz});
        }
        for (float y = 0; y <= top; y += gap) {
            // Up to backTop a side cord runs the full depth; above it, the cord stops where it
            // meets the sloping roof. This is the height formula for h solved for depth: halfway
            // between backTop and top it reaches half of kNetDepth, and at top it reaches nothing.
            float reach = y <= backTop ? P::kNetDepth : P::kNetDepth * (top - y) / (top - backTop);
            cordAlong({sx * P::kPostX, y, z}, {sx * P::kPostX, y, z + reach});
        }
    }
    return b.data();
}

MeshData cornerFlags() {
    MeshBuilder b;
    for (float sx : {-1.0f, 1.0f})
        for (float z : {P::kGoalLineZ, kFarLineZ}) {
            b.color({0.95f, 0.95f, 0.95f, 1});
            b.cylinder({sx * P::kTouchLineX, 0, z}, {sx * P::kTouchLineX, 1.6f, z}, 0.025f, 5);
            b.color({1.0f, 0.3f, 0.1f, 1});
            glm::vec3 top{sx * P::kTouchLineX, 1.6f, z};
            // The cloth points toward the middle of the pitch, hence -sx. It is written twice with
            // opposite corner order and normals, so that it shows from both ends of the field.
            b.triangle(top, top + glm::vec3(0, -0.35f, 0), top + glm::vec3(-sx * 0.45f, -0.17f, 0),
                       {0, 0, 1});
            b.triangle(top, top + glm::vec3(-sx * 0.45f, -0.17f, 0), top + glm::vec3(0, -0.35f, 0),
                       {0, 0, -1});
        }
    return b.data();
}

// Advertising boards: panels in the colours of invented sponsors, each with a light band and
// a mark, around the goal end and down both touch lines.
MeshData boards() {
    static const glm::vec4 brands[][2] = {{{0.05f, 0.3f, 0.75f, 1}, {1, 0.85f, 0.1f, 1}},
                                          {{0.85f, 0.1f, 0.15f, 1}, {1, 1, 1, 1}},
                                          {{0.1f, 0.1f, 0.12f, 1}, {0.2f, 0.9f, 0.5f, 1}},
                                          {{1, 0.5f, 0.05f, 1}, {0.1f, 0.1f, 0.3f, 1}},
                                          {{0.45f, 0.15f, 0.7f, 1}, {1, 1, 1, 1}}};
    MeshBuilder b;
    int n = 0;
    // a and c are the bottom corners and facing is the unit direction toward the viewer. The band
    // and mark sit 1 cm in front of the panel so they do not fight it for depth, and a dark back
    // sits 5 cm behind. The counter n runs on across all calls, so the order of the loops below
    // decides which colours each place gets.
    auto panel = [&](glm::vec3 a, glm::vec3 c, glm::vec3 facing) {
        const auto& brand = brands[n++ % 5];
        glm::vec3 up{0, 0.9f, 0}, along = c - a;
        b.color(brand[0]);
        b.quad(a, c, c + up, a + up, facing);
        b.color(brand[1]);
        glm::vec3 off = facing * 0.01f;
        b.quad(a + along * 0.12f + up * 0.35f + off, a + along * 0.7f + up * 0.35f + off,
               a + along * 0.7f + up * 0.55f + off, a + along * 0.12f + up * 0.55f + off, facing);
        b.quad(a + along * 0.76f + up * 0.2f + off, a + along * 0.88f + up * 0.2f + off,
               a + along * 0.88f + up * 0.7f + off, a + along * 0.76f + up * 0.7f + off, facing);
        b.color({0.12f, 0.12f, 0.14f, 1});
        b.quad(c - facing * 0.05f, a - facing * 0.05f, a + up - facing * 0.05f,
               c + up - facing * 0.05f, -facing);
    };
    const float wide = 6.0f, endZ = P::kGoalLineZ + 4.5f, sideX = P::kTouchLineX + 4.0f;
    for (float x = -36; x < 36; x += wide) panel({x, 0, endZ}, {x + wide, 0, endZ}, {0, 0, -1});
    // The ends swap on the positive side so that the corners run the same way round as seen from
    // the pitch on both sides; otherwise the band and mark would be mirrored there. The last panel
    // is not shortened and may run past endZ.
    for (float sx : {-1.0f, 1.0f})
        for (float z = kFarLineZ; z < endZ; z += wide)
            panel({sx * sideX, 0, z + (sx > 0 ? wide : 0)},
                  {sx * sideX, 0, z + (sx > 0 ? 0 : wide)}, {-sx, 0, 0});
    return b.data();
}

// A box of a spectator with only the faces the pitch can see: its front and top, and its
// sides when it is wide enough for them to show. The back and the bottom never show, and the
// crowd holds most of the scene's vertices, which software drawing pays for every frame.
void seen(MeshBuilder& b, glm::vec3 c, glm::vec3 along, glm::vec3 up, glm::vec3 away, bool sides) {
    // along, up and away are half extents, so the box is twice as long each way, and away must
    // point from the pitch for the front to face it.
    glm::vec3 f = c - away;  // the front face's centre
    b.quad(f - along - up, f + along - up, f + along + up, f - along + up, -away);
    b.quad(c - along + up - away, c + along + up - away, c + along + up + away,
           c - along + up + away, up);
    if (!sides) return;
    for (glm::vec3 s : {along, -along})
        b.quad(c + s - up - away, c + s - up + away, c + s + up + away, c + s + up - away, s);
}

// One stand: concrete steps rising away from the pitch, a spectator on every seat in a shirt
// of a random colour with a face above, and a roof edge.
void stand(MeshBuilder& b, glm::vec3 origin, glm::vec3 along, glm::vec3 away, float length,
           unsigned seed) {
    // origin is the front corner at ground level. along and away are unit vectors, and the callers
    // keep along x up equal to away, so the quads' corners run the same way round in all four
    // stands.
    const int rows = 18;
    const float rowDepth = 0.9f, rise = 0.55f, seat = 0.75f;
    glm::vec3 up{0, 1, 0};
    unsigned h = seed;
    // A linear congruential generator, so a seed gives the same crowd on every run. The low bits
    // of such a sequence repeat quickly, hence the shift before the remainders are taken. Adding,
    // removing or reordering a draw changes every later spectator of the stand.
    auto next = [&] { return (h = h * 1664525u + 1013904223u) >> 8; };
    static const glm::vec4 shirts[] = {{0.9f, 0.15f, 0.2f, 1},   {1, 1, 1, 1},
                                       {0.15f, 0.35f, 0.85f, 1}, {1, 0.8f, 0.15f, 1},
                                       {0.12f, 0.12f, 0.15f, 1}, {0.2f, 0.7f, 0.35f, 1}};
    static const glm::vec4 faces[] = {
        {0.95f, 0.78f, 0.65f, 1}, {0.7f, 0.5f, 0.36f, 1}, {0.42f, 0.28f, 0.19f, 1}};
    for (int r = 0; r < rows; ++r) {
        // Row r starts 0.9 * r back and 1.2 + 0.55 * r up: the last one, r = 17, is 15.3 m back at
        // a height of 10.55 m. Each row is a tread plus the riser below its front edge.
        glm::vec3 front = origin + away * (r * rowDepth) + up * (1.2f + r * rise);
        b.color(r % 2 ? glm::vec4(0.55f, 0.58f, 0.63f, 1) : glm::vec4(0.5f, 0.53f, 0.58f, 1));
        b.quad(front, front + along * length, front + along * length + away * rowDepth,
               front + away * rowDepth, up);
        b.quad(front - up * rise, front + along * length - up * rise, front + along * length, front,
               -away);
        // A 96 m stand has 128 seats a row and 2304 in all, so one more quad for each spectator
        // adds about two thousand to that stand.
        for (float s = 0.3f; s < length - 0.3f; s += seat) {
            if (next() % 11 == 0) continue;  // an empty seat here and there
            // The shift along the row is at most 0.198 m, so neighbours stay at least 0.55 m apart
            // and the bodies, 0.4 m wide, do not overlap.
            glm::vec3 p = front + along * (s + (next() % 100) * 0.002f) + away * 0.35f;
            b.color(shirts[next() % 6]);
            seen(b, p + up * 0.3f, along * 0.2f, up * 0.28f, away * 0.12f, true);
            b.color(faces[next() % 3]);
            seen(b, p + up * 0.72f, along * 0.1f, up * 0.11f, away * 0.1f, false);
        }
    }
    // The point one step beyond the last row, 11.1 m up. The rear wall drops from there to the
    // ground and rises 3 m above it, and the roof reaches 7 m back toward the pitch from the
    // wall's top.
    glm::vec3 back = origin + away * (rows * rowDepth) + up * (1.2f + rows * rise);
    b.color({0.35f, 0.38f, 0.45f, 1});
    b.quad(back - up * (1.2f + rows * rise), back + along * length - up * (1.2f + rows * rise),
           back + along * length + up * 3.0f, back + up * 3.0f, -away);
    b.color({0.85f, 0.87f, 0.9f, 1});
    b.quad(back + up * 3.0f, back + along * length + up * 3.0f,
           back + along * length + up * 3.0f - away * 7.0f, back + up * 3.0f - away * 7.0f, -up);
}

MeshData stands() {
    MeshBuilder b;
    const float endZ = P::kGoalLineZ + 7.0f, sideX = P::kTouchLineX + 7.0f;
    // The stands go round the pitch, so each along is a quarter turn from the next and each origin
    // is the end that its along leads away from: the one at +sideX starts at endZ and runs to
    // kFarLineZ. Different seeds keep the crowds from looking alike.
    stand(b, {-48, 0, endZ}, {1, 0, 0}, {0, 0, 1}, 96, 11);
    stand(b, {-sideX, 0, kFarLineZ}, {0, 0, 1}, {-1, 0, 0}, endZ - kFarLineZ, 23);
    stand(b, {sideX, 0, endZ}, {0, 0, -1}, {1, 0, 0}, endZ - kFarLineZ, 37);
    stand(b, {48, 0, kFarLineZ - 7}, {-1, 0, 0}, {0, 0, -1}, 96, 51);
    return b.data();
}

// A dome around everything, bright blue overhead fading to haze at the horizon.
MeshData sky() {
    MeshData m;
    const int seg = 24, rings = 8;
    const float r = 420.0f;
    for (int q = 0; q <= rings; ++q) {
        // Squaring t holds the blue longer: halfway down, only a quarter of the haze is mixed in.
        // The 0.15 taken from the height lowers the rim to 63 m below the pitch, so that no gap
        // opens at the horizon.
        float phi = (kPi / 2) * q / rings;  // 0 at the zenith
        float t = float(q) / rings;
        glm::vec4 c =
            glm::mix(glm::vec4(0.25f, 0.52f, 0.92f, 1), glm::vec4(0.8f, 0.9f, 1, 1), t * t);
        // The seam column is stored twice, so that u ends at 1 instead of jumping back to 0. That
        // makes seg + 1 vertices a ring, the stride the indices below rely on.
        for (int s = 0; s <= seg; ++s) {
            float th = 2 * kPi * s / seg;
            glm::vec3 p{std::sin(phi) * std::cos(th), std::cos(phi) - 0.15f,
                        std::sin(phi) * std::sin(th)};
            m.positions.push_back(p * r);
            m.normals.push_back(-glm::normalize(p));
            m.uvs.push_back({float(s) / seg, t});
            m.colors.push_back(c);
        }
    }
    for (int q = 0; q < rings; ++q)
        for (int s = 0; s < seg; ++s) {
            uint32_t a = q * (seg + 1) + s, b2 = a + 1, c = a + seg + 1, d = c + 1;
            // Seen from inside.
            m.indices.insert(m.indices.end(), {a, c, b2, b2, c, d});
        }
    return m;
}

// The mesh is named, not passed, so objects can share one. unlit and castShadow are neighbouring
// bools and easily swapped in a call.
GameObject* addMesh(GameObject* parent, const std::string& name, const std::string& mesh,
                    bool unlit = false, bool castShadow = false) {
    GameObject* o = GameObject::create(name, parent);
    auto* r = o->addComponent<MeshRenderer>();
    r->setMesh(mesh);
    Material m;
    m.vertexColors = true;
    m.unlit = unlit;
    m.roughness = 0.9f;
    r->setMaterial(m);
    r->setCastShadows(castShadow);
    return o;
}

// Rounding down before the cast keeps the bands even across zero: x = -3 falls in band -1 and x =
// 3 in band 0, where a plain cast would put both in 0 and make one band 12 m wide. Odd negative
// bands give a remainder of -1, so the test is against 0, not 1.
std::vector<std::function<bool(float, float)>> patterns() {
    return {
        [](float, float z) { return int(std::floor(z / 6.0f)) % 2 == 0; },
        [](float x, float) { return int(std::floor(x / 6.0f)) % 2 == 0; },
        [](float x, float z) {
            return (int(std::floor(z / 6.0f)) + int(std::floor(x / 12.0f))) % 2 == 0;
        },
        [](float x, float z) {
            return int(std::floor(std::hypot(x, z - kHalfwayZ) / 6.0f)) % 2 == 0;
        },
    };
}

void registerMeshes(RenderBackend& render) {
    auto all = patterns();
    // Names count from 1, and surfaces() expects exactly four; a new pattern needs that loop
    // extended too.
    for (size_t i = 0; i < all.size(); ++i)
        render.registerMesh("stadium/surface" + std::to_string(i + 1), surface(all[i]));
    render.registerMesh("stadium/markings", markings());
    render.registerMesh("stadium/goal", goalFrame());
    render.registerMesh("stadium/net", net());
    render.registerMesh("stadium/flags", cornerFlags());
    render.registerMesh("stadium/boards", boards());
    render.registerMesh("stadium/stands", stands());
    render.registerMesh("stadium/sky", sky());
}

}  // namespace

std::vector<PitchGround::Template> StadiumBuilder::surfaces() {
    std::vector<PitchGround::Template> out;
    // i is captured by value because a template runs after this loop has ended.
    for (int i = 1; i <= 4; ++i)
        out.push_back([i](GameObject* parent) {
            return addMesh(parent, "surface" + std::to_string(i),
                           "stadium/surface" + std::to_string(i));
        });
    return out;
}

GameObject* StadiumBuilder::build(int groundID, GameObject* parent) {
    RenderBackend& render = Engine::current().render();
    if (render.firstUse("stadium")) registerMeshes(render);
    GameObject* root = GameObject::create("stadium", parent);
    GameObject* pitch = GameObject::create("pitch", root);
    // PitchGround::start() makes the surface from grounds and groundID, so both must be set before
    // it runs. A groundID of 7 leads to index 2, which is "stadium/surface3".
    auto* ground = pitch->addComponent<PitchGround>();
    ground->grounds = surfaces();
    ground->groundID = groundID;
    addMesh(pitch, "markings", "stadium/markings");
    addMesh(root, "goal", "stadium/goal", false, true);
    addMesh(root, "net", "stadium/net", false, false);
    addMesh(root, "flags", "stadium/flags", false, true);
    addMesh(root, "boards", "stadium/boards");
    addMesh(root, "stands", "stadium/stands");
    addMesh(root, "sky", "stadium/sky", true);
    root->addComponent<CombineMesh>();
    return root;
}

}  // namespace brv
