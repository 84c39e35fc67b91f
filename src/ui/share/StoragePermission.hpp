#pragma once
// The notice a phone's first scene shows about storage access. The caller goes on at once (the
// callback runs with true before anything is shown); the notice then opens on an object of its
// own and OK only closes it. No permission is asked of the system.

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class Alert2;

class StoragePermission : public Component {
public:
    static StoragePermission* create(std::function<void(bool)> callBack);

    std::function<void(bool)> callBack;
    Handle<Alert2> _alert;

protected:
    void start() override;
    void onDestroy() override;
};

}  // namespace brv
