// Game commands of the main window whose whole effect is the game's: quit
// the running game and jump to the next level.
#include "board/Game.h"

namespace quellion {

void Game::mQuitClick() {
    xGameEnabled = false;
    ModeMenuEnabled = true;
    host.setCommandEnabled(Command::Mode, true);
    host.setCommandEnabled(Command::Quit, false);
    host.setCommandEnabled(Command::Settings, true);
    host.stopTimer(TimerId::Clock);
    ClockText = "00:00";
    host.clockChanged();
    UpdateCounter(0);
    ResetGrid();
    HoverX = HoverY = MarkX = 0;
    host.formPaint(0);
    host.drawField();
    options.setBoxEnabled("gSettings", true);
    options.setBoxEnabled("gMatch", true);
    if (RecordGame) RecordGame("Q");
}

void Game::NextLevel1Click() {
    StepLevel();
    New1Click();
}

}  // namespace quellion
