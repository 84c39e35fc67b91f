/*
 * Delivers a signal to a handler shared with the item's other relays. connectTo picks the slot by
 * the signal's first parameter: fireText passes on a string, while fire reads the property named
 * by argFrom_ or sends an empty value. Neither does anything once the item is gone.
 */
#include "platform/ui/UiEventRelay.hpp"

#include <QMetaMethod>

#include "platform/ui/UiValues.hpp"

namespace brv {

UiEventRelay::UiEventRelay(QQuickItem* item, std::string event, const char* argFrom,
                           std::shared_ptr<UiItem::EventHandler> handler)
    : QObject(item),
      item_(item),
      event_(std::move(event)),
      argFrom_(argFrom),
      handler_(std::move(handler)) {}

bool UiEventRelay::connectTo(const QMetaMethod& signal) {
    static const QMetaMethod fireSlot =
        staticMetaObject.method(staticMetaObject.indexOfSlot("fire()"));
    static const QMetaMethod fireTextSlot =
        staticMetaObject.method(staticMetaObject.indexOfSlot("fireText(QString)"));
    bool carriesText =
        signal.parameterCount() >= 1 && signal.parameterMetaType(0).id() == QMetaType::QString;
    // A slot may take fewer parameters than the signal, so fire() also serves signals with other
    // arguments, which are dropped.
    return bool(connect(item_, signal, this, carriesText ? fireTextSlot : fireSlot));
}

void UiEventRelay::fire() {
    if (!item_ || !*handler_) return;
    UiValue arg = argFrom_ ? fromVariant(item_->property(argFrom_)) : UiValue{};
    auto handler = handler_;  // the handler may replace this relay while it runs
    (*handler)(event_, arg);
}

void UiEventRelay::fireText(const QString& arg) {
    if (!item_ || !*handler_) return;
    auto handler = handler_;
    (*handler)(event_, UiValue(arg.toStdString()));
}

}  // namespace brv
