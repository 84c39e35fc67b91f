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

bool UiEventRelay::connectTo(const char* signalName) {
    const QMetaObject* meta = item_->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        QMetaMethod signal = meta->method(i);
        if (signal.methodType() != QMetaMethod::Signal || signal.name() != signalName) continue;
        bool carriesText =
            signal.parameterCount() >= 1 && signal.parameterMetaType(0).id() == QMetaType::QString;
        const char* slot = carriesText ? "fireText(QString)" : "fire()";
        QMetaMethod target = metaObject()->method(metaObject()->indexOfSlot(slot));
        return bool(connect(item_, signal, this, target));
    }
    return false;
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
