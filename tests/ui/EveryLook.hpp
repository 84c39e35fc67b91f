#pragma once
// Opens a screen in each of the five languages on the shortest (3:4) and the tallest (9:21)
// portrait window, checks that no text is missing and saves it as <name>_<lang>_<width>.png,
// then gives the window back its size.

#include <gtest/gtest.h>

#include <QSize>
#include <functional>
#include <string>

#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "platform/app/GameHost.hpp"
#include "platform/app/GameWindow.hpp"
#include "platform/driver/UiDriver.hpp"

namespace brv::test {

// open shows the screen as it is to be seen and returns its root, or null.
inline void inEveryLook(Engine& engine, GameHost& host, UiDriver& driver, const std::string& name,
                        const std::function<GameObject*()>& open) {
    const char* langs[] = {"", "en", "cn", "es", "pt", "it"};
    const QSize restore = host.window().view().size();
    for (QSize size : {QSize(720, 960), QSize(411, 960)}) {
        host.window().view().resize(size);
        for (int lang = 1; lang <= 5; ++lang) {
            LM::CURRENT_LANG(lang);
            GameObject* root = open();
            ASSERT_NE(root, nullptr) << langs[lang];
            EXPECT_TRUE(driver.expectNoVisibleText("UD-")) << langs[lang];
            driver.screenshot(name + "_" + langs[lang] + "_" + std::to_string(size.width()));
            engine.destroy(root);
            driver.frames(2);
        }
    }
    host.window().view().resize(restore);
}

}  // namespace brv::test
