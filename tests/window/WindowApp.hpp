#pragma once
// The toolkit on the machine's X display, made once for this binary.

#include <QCoreApplication>
#include <QGuiApplication>

#include "platform/app/QtApp.hpp"
#include "platform/app/QtMessages.hpp"

namespace brv {

inline QGuiApplication& windowApp() {
    static int argc = 1;
    static char name[] = "test_window";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* instance = [] {
        if (auto* made = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return made;
        qputenv("QT_QPA_PLATFORM", "xcb");
        auto* made = new QGuiApplication(argc, argv);
        QtMessages::routeToLog();
        QtApp::setUpFonts();
        return made;
    }();
    return *instance;
}

}  // namespace brv
