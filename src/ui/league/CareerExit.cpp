#include "ui/league/CareerExit.hpp"

#include "career/session/QuitLeagueCommand.hpp"
#include "ui/widgets/overlay/BlockCanvas.hpp"

namespace brv {

void CareerExit::quit() {
    QuitLeagueCommand().excute();
    if (BlockCanvas* block = BlockCanvas::create()) block->showHoldingBackKey(kBlockSeconds);
}

}  // namespace brv
