// Runs a play script against a game with a headless host: set-up, positions,
// shots, clock steps, and what the script asks to see.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Host.h"
#include "Script.h"
#include "base/Folder.h"
#include "base/Random.h"
#include "dictionary/Dictionary.h"
#include "options/Options.h"
#include "options/SettingsFile.h"
#include "shell/Game.h"

namespace quellion::play {

struct PlayerSetup {
    // The shipped data (DICT/, qn/) with a trailing "/".
    std::string dataDir;
    // The folder a script's "folder" is taken under, with a trailing "/".
    std::string root = "./";
};

class Player {
  public:
    Player(std::ostream& out, PlayerSetup setup);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Every command run is written here as a line of a script that replays it.
    void recordTo(std::ostream* record) { record_ = record; }

    // Runs the commands in order. False with err (the command's line and the
    // column of the argument at fault) at a command that cannot run; the
    // commands before it have run.
    bool run(const std::vector<Command>& script, TextError& err);

    const Game& game() const { return game_; }

  private:
    void execute(const Command& c);
    void ensureFolder();
    void ready();
    void useFolder(const Command& c);
    std::string savedGameFile(const Command& c);
    void layTarget(const Command& c, int x, int y, const std::string& face, size_t fieldsFrom);
    void autoplay(const Command& c);
    void show(const Command& c);
    void record(const std::string& line);
    Cell& fieldCell(const Command& c, size_t argIndex);

    std::ostream& out_;
    std::ostream* record_ = nullptr;
    PlayerSetup setup_;
    HeadlessPlatform platform_;
    QuietBoardView boardView_;
    NotingFrameView frameView_;
    Random rng_{1};
    Options options_;
    Game game_;
    Dictionary dictionary_;
    std::unique_ptr<SettingsFile> settings_;
    std::shared_ptr<Folder> folder_;  // the game's folder
    std::string tempFolder_;          // a folder made for this run, removed at the end
    std::string wordsDir_;
    bool wordsLoaded_ = false;
    bool settingsChanged_ = true;
    std::vector<std::string> records_;
    size_t notesShown_ = 0;
};

}  // namespace quellion::play
