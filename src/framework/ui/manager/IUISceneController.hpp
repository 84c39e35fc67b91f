#pragma once
// A scene controller seen from outside: the object that carries it. UISceneController does not
// take this interface on; it is here for controllers hosted by an object other than their own.

namespace brv {

class GameObject;

class IUISceneController {
public:
    virtual ~IUISceneController() = default;
    virtual GameObject& HostObject() const = 0;
};

}  // namespace brv
