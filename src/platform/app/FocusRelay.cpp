#include "platform/app/FocusRelay.hpp"

#include <QCoreApplication>

#include "engine/core/Engine.hpp"

namespace brv {

FocusRelay::FocusRelay(Engine& engine, QQuickWindow& window) : context_(new QObject) {
    QPointer<QQuickWindow> w(&window);
    QObject::connect(&window, &QWindow::activeChanged, context_, [&engine, w] {
        if (w) engine.setFocused(w->isActive());
    });
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, context_,
                     [&engine] { engine.quit(); });
}

FocusRelay::~FocusRelay() { delete context_.data(); }

}  // namespace brv
