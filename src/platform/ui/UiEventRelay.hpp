#pragma once
// Carries one toolkit signal of a UI item to the engine's event handler under the event's name.
// A relay lives on its item (it dies with it) and is removed when the handler is replaced.

#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/UiBackend.hpp"

namespace brv {

class UiEventRelay : public QObject {
    Q_OBJECT
public:
    // argFrom: the property read for the event's argument when the signal carries none.
    UiEventRelay(QQuickItem* item, std::string event, const char* argFrom,
                 std::shared_ptr<UiItem::EventHandler> handler);

    // Connects to a signal of the item's class; false when the toolkit refuses.
    bool connectTo(const QMetaMethod& signal);

public Q_SLOTS:  // NOLINT(readability-redundant-access-specifiers): the section moc reads
    void fire();
    void fireText(const QString& arg);

private:
    QPointer<QQuickItem> item_;
    std::string event_;
    const char* argFrom_;
    std::shared_ptr<UiItem::EventHandler> handler_;
};

}  // namespace brv
