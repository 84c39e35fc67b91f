#pragma once
// Where a command lives, and so what its finish destroys.

namespace brv {

enum class CommandScope {
    Application = 0,  // an object of its own under the root object; finishing destroys the object
    Scene = 1,        // on the current scene controller's object; finishing destroys the command
    Target = 2,       // on an object the starter chose; finishing destroys the command
};

}  // namespace brv
