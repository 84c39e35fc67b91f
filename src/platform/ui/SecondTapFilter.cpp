#include "platform/ui/SecondTapFilter.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace brv {

SecondTapFilter::SecondTapFilter(QWindow* window) : window_(window) {
    // The window hands a finger's double tap straight to the item, past the window's own
    // filters, so only the application sees every one of them.
    if (auto* app = QCoreApplication::instance()) app->installEventFilter(this);
}

SecondTapFilter::~SecondTapFilter() {
    if (auto* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool SecondTapFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonDblClick || !window_) return false;
    auto* item = qobject_cast<QQuickItem*>(watched);
    if (!item || item->window() != window_.data() || !item->inherits("QQuickMouseArea"))
        return false;
    event->accept();  // taken: the touch goes on, and the press stays a plain press
    return true;
}

}  // namespace brv
