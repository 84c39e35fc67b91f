#pragma once
// How a running figure behaves at its target: slowing over the last metre and braking by a
// twentieth a frame, or running at full speed and stopping dead.

namespace brv {

enum class ArriveMoveEnum { PRE_DECELERATE = 0, IMMDIATELY_STOP = 1 };

}  // namespace brv
