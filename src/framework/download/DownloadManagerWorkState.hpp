#pragma once
// A state of the download manager that does nothing until it is finished.

#include "framework/state/StateCommand.hpp"

namespace brv {

class DownloadManagerWorkState : public StateCommand {};

}  // namespace brv
