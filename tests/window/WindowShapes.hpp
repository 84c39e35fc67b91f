#pragma once
// The three window shapes every screen is looked at on: wide (3:4), a phone (9:16) and tall
// (9:21). A look saves <prefix>_<shape>.png for each and returns to the phone's shape; a shown
// raw text key fails it.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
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

// The toolkit takes a new size at once, but the window system confirms each size asked for in
// its own time: on a busy machine the confirmation of an earlier size can come after the window
// shows the new one, and resize it back and forth (lifting every finger) in the middle of what
// the test does next. A round trip to the window system brings every confirmation still due.
inline bool confirmedAt(QQuickWindow& view, QSize size) {
    QGuiApplication::sync();
    return view.size() == size && view.contentItem()->size() == QSizeF(size);
}

inline void resizeWindow(GameHost& host, UiDriver& driver, QSize size) {
    QQuickWindow& view = host.window().view();
    view.resize(size);
    for (int f = 0; f < 120 && !confirmedAt(view, size); ++f) driver.frames(1);
    driver.frames(6);  // the layout follows in the next frame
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
