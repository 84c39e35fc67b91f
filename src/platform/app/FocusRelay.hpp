#pragma once
// Passes the window's focus and the application's end to the engine: gaining or losing the
// focus sends the focus notice, and the application's last moments send the quit notice, so
// what must happen when the player leaves (the reminder schedule) happens on a desktop too.

#include <QPointer>
#include <QQuickWindow>

namespace brv {

class Engine;

class FocusRelay {
public:
    FocusRelay(Engine& engine, QQuickWindow& window);
    ~FocusRelay();
    FocusRelay(const FocusRelay&) = delete;
    FocusRelay& operator=(const FocusRelay&) = delete;

private:
    QPointer<QObject> context_;  // owns the connections; gone with the relay
};

}  // namespace brv
