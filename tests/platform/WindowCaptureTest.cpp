// Pictures of the window as the share features take them: the whole window at its pixel size,
// an element's rectangle cut out exactly (the stage is scaled to the window), and the PNG of
// either read back by the toolkit's decoder with the same pixels.
#include <QImage>

#include "QtTestHost.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/ui/WindowCapture.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

class WindowCaptureTest : public QtWindowTest {};

QColor colourAt(const RgbImage& image, int x, int y) {
    const uint8_t* p = image.at(x, y);
    return QColor(p[0], p[1], p[2]);
}

TEST_F(WindowCaptureTest, TheWindowAndAnElementsRectangleAreTakenAsDrawn) {
    GameObject* root = open("ui/test/Target");
    ASSERT_NE(root, nullptr);
    driver->frames(2);
    auto whole = engine.ui().capture();
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->width, kWidth);
    EXPECT_EQ(whole->height, kHeight);
    EXPECT_EQ(colourAt(*whole, 5, 5), QColor(0, 0, 255));

    const glm::vec4 rect = root->find("target")->getComponent<UiElement>()->item().windowRect();
    auto part = engine.ui().capture(rect);
    ASSERT_TRUE(part);
    const float scale = float(kWidth) / 720.0f;  // the stage is 720 points wide
    EXPECT_EQ(part->width, int(240 * scale));
    EXPECT_EQ(part->height, int(120 * scale));
    for (auto [x, y] : {std::pair{0, 0},
                        {part->width - 1, 0},
                        {0, part->height - 1},
                        {part->width - 1, part->height - 1}})
        EXPECT_EQ(colourAt(*part, x, y), QColor(255, 0, 0)) << x << "," << y;

    QImage decoded;
    const std::string png = part->encodePng();
    ASSERT_TRUE(decoded.loadFromData(reinterpret_cast<const uchar*>(png.data()), int(png.size())));
    EXPECT_EQ(decoded.size(), QSize(part->width, part->height));
    EXPECT_EQ(WindowCapture::toRgb(decoded).pixels, part->pixels);
}

TEST_F(WindowCaptureTest, ARectangleOffTheWindowGivesNoPicture) {
    ASSERT_NE(open("ui/test/Target"), nullptr);
    driver->frames(2);
    LogCapture log;
    EXPECT_FALSE(engine.ui().capture(glm::vec4(5000, 5000, 10, 10)));
    EXPECT_FALSE(log.warnings.empty());
}

}  // namespace
}  // namespace brv::test
