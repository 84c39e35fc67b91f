#pragma once
// The toolkit on the offscreen platform with the software renderer, for the tests of this
// binary that drive real templates.

#include <QGuiApplication>

#include "platform/app/QtApp.hpp"
#include "platform/app/QtMessages.hpp"

namespace brv::test {

// One toolkit application for the binary, made the first time a test here needs it; the other
// tests of this binary run without one.
struct OffscreenToolkit {
    OffscreenToolkit() {
        static QGuiApplication* app = [] {
            if (auto* made = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
                return made;
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qputenv("QT_QUICK_BACKEND", "software");
            static int argc = 1;
            static char name[] = "test_ui";
            static char* argv[] = {name, nullptr};
            auto* made = new QGuiApplication(argc, argv);
            QtMessages::routeToLog();
            QtApp::setUpFonts();
            return made;
        }();
        (void)app;
    }
};

}  // namespace brv::test
