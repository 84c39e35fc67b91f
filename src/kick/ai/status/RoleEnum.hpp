#pragma once
// How a figure chases a moving ball: a forward meets it early, a defender reaches further and
// goes for the high point, a midfielder waits for the first landing.

namespace brv {

enum class RoleEnum { FORWARD = 0, MIDDLE = 1, DEFENDER = 2 };

}  // namespace brv
