#pragma once
// The three window shapes every screen is looked at on: wide (3:4), a phone (9:16) and tall
// (9:21). A look saves <prefix>_<shape>.png for each and returns to the phone's shape; a shown
// raw text key fails it.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QSize>
#include <string>

#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/driver/UiDriver.hpp"

namespace brv::test {

struct WindowShape {
    const char* name;
    QSize size;
};
inline constexpr WindowShape kWindowShapes[] = {
    {"34", {600, 800}}, {"916", {540, 960}}, {"921", {450, 1050}}};
inline constexpr QSize kPhoneShape{540, 960};

inline void resizeWindow(GameHost& host, UiDriver& driver, QSize size) {
    host.window().view().resize(size);
    // The window manager answers in its own time; the layout follows in the next frame.
    for (int f = 0; f < 120 && host.window().view().contentItem()->width() != size.width(); ++f)
        driver.frames(1);
    driver.frames(6);
}

inline void lookOnEveryShape(GameHost& host, UiDriver& driver, const std::string& prefix) {
    EXPECT_TRUE(driver.expectNoVisibleText("UD-")) << prefix;
    for (const WindowShape& shape : kWindowShapes) {
        resizeWindow(host, driver, shape.size);
        EXPECT_TRUE(driver.screenshot(prefix + "_" + shape.name));
    }
    resizeWindow(host, driver, kPhoneShape);
}

}  // namespace brv::test
