// The look of the kick scene on two pictures: poses.png, every animation's frames in a grid
// with its name, and stadium.png, a broadcast view of both sides and the keeper. Needs an X
// display: Qt Quick 3D draws nothing offscreen.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQuickView>
#include <QThread>
#include <cstdio>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>

#include "career/session/LeagueClothesSession.hpp"
#include "engine/core/Engine.hpp"
#include "engine/scene3d/Camera.hpp"
#include "engine/scene3d/Light.hpp"
#include "engine/services/Resources.hpp"
#include "kick/stadium/BallBuilder.hpp"
#include "kick/stadium/StadiumBuilder.hpp"
#include "kick/visual/ClothManager.hpp"
#include "kick/visual/FigureBuilder.hpp"
#include "kick/visual/PoseLibrary.hpp"
#include "kick/visual/SimpleAni.hpp"
#include "kick/visual/SimpleShadow.hpp"
#include "platform/app/FrameLoop.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/render/QtRenderBackend.hpp"

namespace brv {
namespace {

constexpr int kNoDisplay = 77;                 // the test counts it as skipped
constexpr int kRows = 8, kCols = 8;            // animations and frames drawn at once
constexpr float kCellW = 2.4f, kCellH = 3.0f;  // metres: room for a jump with arms up
// Pixels and metres keep one scale both ways: 128 / 2.4 and 160 / 3.0 are both about 53.3 px per
// metre. Changing one of the four numbers alone would stretch the figures.
constexpr int kCellPx = 128, kRowPx = 160, kLabelPx = 170, kColumns = 2;

// Works in two phases. The engine is stepped settleFrames times, which moves the scene on; then,
// for at least a second and a half, just the toolkit's events run and the window is grabbed again
// and again. The scene no longer advances in that second phase, so the renderer can catch up with
// a still picture, and the last grab is the one returned.
QImage grab(GameHost& host, int settleFrames) {
    Engine& engine = host.engine();
    for (int i = 0; i < settleFrames; ++i) {
        engine.step();
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    QImage image;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 1500) {
        QCoreApplication::processEvents();
        image = host.window().view().grabWindow();
        QThread::msleep(20);
    }
    return image;
}

// The light is a root object that nobody here keeps a pointer to; the loop over the engine's roots
// at the end of poseSheet() is what removes the lights of the first picture.
void addLight(glm::vec3 euler, float intensity, bool shadow) {
    GameObject* o = GameObject::create("light");
    o->transform().setEulerAngles(euler);
    auto* l = o->addComponent<Light>();
    l->setIntensity(intensity);
    l->setCastsShadows(shadow);
}

// The goalkeeper's own animations, from the dives to his reactions.
bool isKeeperClip(int a) {
    // The first test relies on the order of the library: whatever stands between "fly1" and
    // "beatPost" counts as the keeper's. The second takes names that begin with "disappoint",
    // wherever they stand. The index must lie inside the library, as it is not checked here.
    const std::string& name = PoseLibrary::names()[static_cast<size_t>(a)];
    return (a >= *PoseLibrary::indexOf("fly1") && a <= *PoseLibrary::indexOf("beatPost")) ||
           name.rfind("disappoint", 0) == 0;
}

// Builds one grid of figures and reuses it: for each batch of eight animations the figures get new
// frames, the window is grabbed, and the grab is pasted with its labels into the sheet. It leaves
// its camera in the engine for stadium() to find.
QImage poseSheet(GameHost& host) {
    Engine& engine = host.engine();
    GameObject* cam = GameObject::create("sheetCamera");
    auto* camera = cam->addComponent<Camera>();
    camera->setOrthographic(true);
    // Half the height of the view: 8 rows of 3 m are 24 m, so 12. Over the window's 1280 px that
    // gives the scale the cells are laid out for.
    camera->setOrthographicSize(kRows * kCellH / 2);
    camera->setBackgroundColor({0.93f, 0.95f, 0.97f, 1});
    // Columns stand at x = 0 down to -16.8, so their middle is -8.4. Vertically the centre is -12
    // + 2.55 = -9.45 and the view reaches from 2.55 to -21.45. Each row therefore has 2.55 m above
    // its ground line for raised arms and jumps, and 0.45 m below it.
    cam->transform().setPosition(
        {-(kCols * kCellW / 2 - kCellW / 2), -kRows * kCellH / 2 + 2.55f, 30});
    cam->transform().lookAt(cam->transform().position() + glm::vec3(0, 0, -1));
    addLight({40, 150, 0}, 1.1f, false);
    addLight({20, -30, 0}, 0.5f, false);
    // Two figures a cell, a field player and a keeper (gloves, kit 0); a row shows the one
    // whose animation it draws, the other plays nothing.
    std::vector<SimpleAni*> cells[2];
    for (int keeper = 0; keeper < 2; ++keeper)
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) {
                FigureTraits traits{"cell", r % 2 == 0, keeper == 1, unsigned(r * kCols + c + 3)};
                GameObject* f = FigureBuilder::build(traits);
                f->getComponent<SimpleShadow>()->setEnabled(false);
                // Looking along -z, +x is on the picture's left: frames run toward -x.
                f->transform().setPosition({-c * kCellW, -r * kCellH, 0});
                // Three-quarter view: facing the camera (along +z), turned 35 degrees to its right.
                f->transform().setEulerAngles({0, 35, 0});
                // The order of the three loops makes the figure of row r and column c land at r *
                // kCols + c, the index the batch loop uses below.
                cells[keeper].push_back(f->find("body")->getComponent<SimpleAni>());
            }
    const auto& all = PoseLibrary::animations();
    // The animation given to figures that should show nothing. It must exist in the library, since
    // the result is dereferenced unchecked.
    int hidden = *PoseLibrary::indexOf("invisible");
    // Both divisions round up: 50 animations make 7 batches, and 7 batches in two columns make 4
    // per column, the second column holding 3.
    int batches = (static_cast<int>(all.size()) + kRows - 1) / kRows;
    int perColumn = (batches + kColumns - 1) / kColumns;
    QImage sheet(kColumns * (kLabelPx + kCols * kCellPx), perColumn * kRows * kRowPx,
                 QImage::Format_RGB32);
    sheet.fill(QColor(238, 242, 247));
    QPainter paint(&sheet);
    paint.setFont(QFont("Inter", 11, QFont::Bold));
    for (int b = 0; b < batches; ++b) {
        for (int r = 0; r < kRows; ++r) {
            int a = b * kRows + r;
            for (int c = 0; c < kCols; ++c) {
                // The order of the tests matters: the last batch can run past the end of the
                // library, so the index is checked before all[a] is read, and isKeeperClip() below
                // is asked just when this holds.
                bool has = a < static_cast<int>(all.size()) &&
                           c < static_cast<int>(all[a].frames.size()) && !all[a].hidden;
                bool keeper = has && isKeeperClip(a);
                // Both figures of the cell are set in every batch, also when the cell is empty.
                // Otherwise a figure would keep the frame of the batch before and show through.
                cells[keeper ? 1 : 0][r * kCols + c]->forceSetAni(has ? a : hidden, has ? c : 0);
                cells[keeper ? 0 : 1][r * kCols + c]->forceSetAni(hidden, 0);
            }
        }
        // Scaled to the exact size of the grid, because a grab can have more pixels than the
        // window's nominal size on a dense display.
        QImage shot = grab(host, 3).scaled(kCols * kCellPx, kRows * kRowPx, Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation);
        // Batches fill the first column from top to bottom, then the next. With 4 per column,
        // batch 5 goes to x = 1194 and y = 1280.
        int x = (b / perColumn) * (kLabelPx + kCols * kCellPx);
        int y = (b % perColumn) * kRows * kRowPx;
        paint.drawImage(x + kLabelPx, y, shot);
        // Stops at the last animation, so unused rows of the final batch get no label. A hidden
        // animation still gets its label beside an empty row.
        for (int r = 0; r < kRows && b * kRows + r < static_cast<int>(all.size()); ++r) {
            const auto& def = all[b * kRows + r];
            QString text = QString("%1. %2\n%3 x %4 s")
                               .arg(b * kRows + r)
                               .arg(QString::fromStdString(def.name))
                               .arg(def.frames.size())
                               .arg(double(def.interval));
            paint.setPen(QColor(20, 40, 70));
            paint.drawText(QRect(x + 6, y + r * kRowPx, kLabelPx - 8, kRowPx),
                           Qt::AlignVCenter | Qt::AlignLeft, text);
            paint.setPen(QColor(200, 208, 220));
            paint.drawLine(x, y + r * kRowPx, x + kLabelPx + kCols * kCellPx, y + r * kRowPx);
        }
    }
    // The camera stays for the next picture: the renderer cannot yet take a new view once its
    // last one has gone.
    for (auto& root : engine.roots())
        if (root.get() != cam) engine.destroy(root.get());
    engine.step();
    return sheet;
}

// At yaw 0 a figure faces +z, at 180 it faces -z. The animation's name is also the name of a child
// of the body, which is the part that mirror flips in x.
GameObject* figureAt(const FigureTraits& traits, glm::vec3 at, float yaw, const char* ani,
                     bool mirror = false) {
    GameObject* f = FigureBuilder::build(traits);
    f->transform().setPosition(at);
    f->transform().setEulerAngles({0, yaw, 0});
    auto* body = f->find("body");
    if (mirror) body->find(ani)->transform().setLocalScale({-1, 1, 1});
    body->getComponent<SimpleAni>()->playAni(ani, true);
    return f;
}

QImage stadium(GameHost& host) {
    // Static fields shared by the whole program, set ahead of the figures; they keep these values
    // after the picture is taken.
    LeagueClothesSession::myKit = 6;
    LeagueClothesSession::enemeyKit = 3;
    StadiumBuilder::build(1);
    GameObject* ball = BallBuilder::build();
    // Raised by its own radius, so the ball rests on the ground at y = 0.
    ball->transform().setPosition({-2.0f, BallBuilder::kRadius, 27.0f});
    ball->transform().setEulerAngles({30, 40, 10});
    figureAt({"kicker", true, false, 7}, {-2.6f, 0, 25.6f}, 20, "shoot_middle");
    figureAt({"mate1", true, false, 8}, {9, 0, 31}, -20, "run");
    figureAt({"mate2", true, false, 9}, {-12, 0, 36}, 30, "askBall");
    figureAt({"mate3", true, false, 10}, {4, 0, 20}, 0, "slow_run");
    for (int i = 0; i < 4; ++i)
        figureAt({"wall", false, false, unsigned(20 + i)}, {-1.6f + i * 0.62f, 0, 36.2f}, 180,
                 "wall1");
    figureAt({"def1", false, false, 30}, {6, 0, 40}, 200, "alert");
    figureAt({"def2", false, false, 31}, {-8, 0, 42}, 160, "run");
    figureAt({"def3", false, false, 32}, {12, 0, 44}, 190, "stand1");
    figureAt({"keeper", false, true, 40}, {0.4f, 0, 49.6f}, 180, "alert");
    // Takes over the camera that poseSheet() left, so that function must have run first. The
    // settings below replace its flat view with a perspective one.
    GameObject* cam = host.engine().find("sheetCamera");
    auto* camera = cam->getComponent<Camera>();
    camera->setOrthographic(false);
    camera->setFieldOfView(38);
    camera->setBackgroundColor({0.55f, 0.75f, 0.95f, 1});
    // Behind and above the kicker at z = 25.6, looking down the pitch past the wall towards the
    // keeper at z = 49.6.
    cam->transform().setPosition({-8, 7.5f, 15});
    cam->transform().lookAt({1, 0, 39});
    addLight({50, 25, 0}, 1.15f, true);
    addLight({30, -140, 0}, 0.35f, false);
    // Let the figures take a few steps, so every pose shows mid-animation.
    return grab(host, 9);
}

}  // namespace
}  // namespace brv

int main(int argc, char** argv) {
    using namespace brv;
    // Asked before the application object exists, because Qt ends the program itself when its xcb
    // platform finds no display, and the special exit code would be lost.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "posesheet: needs an X display (run it under xvfb-run)\n");
        return kNoDisplay;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    std::filesystem::path out = argc > 1 ? argv[1] : BRV_SHEET_DIR;
    std::filesystem::create_directories(out);
    Resources::install(std::make_unique<FolderResources>(BRV_ASSET_DIR));
    Engine engine;
    // The window is 1024 by 1280, exactly one batch of cells.
    GameHost host(engine, QtAssets({QString(BRV_ASSET_DIR)}),
                  QSize(kCols * kCellPx, kRows * kRowPx));
    engine.setRender(std::make_unique<QtRenderBackend>(host.window().layer3d()));
    // With the loop in manual mode, the scene advances through the explicit engine steps in this
    // tool, which keeps each grabbed frame under its control.
    host.loop().setManual(true);
    host.window().view().show();
    QImage sheet = poseSheet(host);
    sheet.save(QString::fromStdString((out / "poses.png").string()));
    // The pose grid needs the window's first size, so the change to the tall shape waits until
    // that sheet is finished.
    host.window().view().resize(720, 1280);
    QImage view = stadium(host);
    view.save(QString::fromStdString((out / "stadium.png").string()));
    // Objects go before the window whose scene their models live in.
    for (auto& root : engine.roots()) engine.destroy(root.get());
    engine.step();
    return sheet.isNull() || view.isNull() ? 1 : 0;
}
