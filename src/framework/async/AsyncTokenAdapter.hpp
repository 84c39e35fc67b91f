#pragma once
// Relays the token of a state command as a token of another subject class: when the command's
// token fires, this one fires the same way. The subject is the command itself when it is also
// a TDestination, otherwise empty. The adapter may be dropped before the command finishes.

#include <memory>
#include <type_traits>

#include "framework/async/AsyncToken.hpp"

namespace brv {

template <class TSource, class TDestination>
class AsyncTokenAdapter : public AsyncToken<TDestination> {
public:
    explicit AsyncTokenAdapter(TSource& command) : AsyncToken<TDestination>(subjectOf(command)) {
        std::weak_ptr<int> alive = alive_;
        auto relay = [this, alive](bool success) {
            if (alive.expired()) return;
            if (success)
                this->FireResponse();
            else
                this->FireFault();
        };
        command.AsyncToken().AddResponder(Responder<typename TSource::TokenSubject>(
            [relay](auto*) { relay(true); }, [relay](auto*) { relay(false); }));
    }

private:
    static TDestination* subjectOf(TSource& command) {
        if constexpr (std::is_base_of_v<TDestination, TSource>)
            return &command;
        else if constexpr (std::is_polymorphic_v<TSource>)
            return dynamic_cast<TDestination*>(&command);
        else
            return nullptr;
    }

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace brv
