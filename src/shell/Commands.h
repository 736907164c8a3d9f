// The command table: every menu and menu entry of the main window with its
// caption (an "&" before the access key), shortcut, visibility and the
// phases in which it is enabled. The menus, the keys and the enabling are
// all built from it.
#pragma once

#include <cstdint>
#include <vector>

#include "base/GameTypes.h"

namespace quellion {

enum class CommandId : uint8_t {
    Statistics,
    BestScores,
    DownloadExtras,
    Debug,
    Trace,
    Exit,
    ModeWord,
    ModeMath,
    ModeCard,
    ModeBlock,
    ModeBlockRelease,
    NewGame,
    NextLevel,
    ShowWords,
    Quit,
    Pause,
    Undo,
    Hint,
    SaveGame,
    LoadGame,
    Settings,
    ChangeTiles,
    Background,
    Banner,
    FullScreen,
    ShapesOnBlocks,
    HowToPlay,
    TipOfTheDay,
    DictionaryLookup,
    EmailSupport,
    NewsAndNewGames,
    VisitWebSite,
    About,
};

// When an entry is enabled.
enum class Enabling : uint8_t {
    Always,
    // Not while a new game is being built.
    NotWhileBusy,
    // Only while a game runs.
    DuringGame,
    // From the first new game on.
    AfterFirstGame,
    // As start-up leaves it (Load Game when a saved game exists, Word when
    // there are word lists).
    AtStartup,
    // While a game is being played (Pause).
    WhilePlaying,
    // While there is a move to take back (Undo).
    WhenUndoable,
};

struct CommandSpec {
    CommandId id;
    const char* menu;     // the menu it belongs to
    const char* name;     // component name
    const char* caption;  // with "&" before the access key
    int functionKey = 0;  // F1..F12 as 1..12, 0 for none
    // Other shortcuts in the portable text of key sequences, separated by
    // "; " ("Ctrl+S", "P; Pause"); "" for none.
    const char* keys = "";
    bool visible = true;
    bool checkable = false;
    bool separatorBefore = false;
    // A separator that is there but not shown (before Block Release).
    bool separatorHidden = false;
    Enabling enabling = Enabling::Always;
};

struct MenuSpec {
    const char* name;  // component name
    const char* caption;
    // The Mode menu is enabled only while no game runs.
    bool onlyWhileIdle = false;
};

const std::vector<MenuSpec>& Menus();
const std::vector<CommandSpec>& CommandTable();
const CommandSpec& Command(CommandId id);

// Whether an entry (or, with onlyWhileIdle, a menu) is enabled in a phase.
// canUndo: the game has a move to take back.
bool CommandEnabled(const CommandSpec& command, Phase phase, bool everPlayed, bool canUndo = false);
bool MenuEnabled(const MenuSpec& menu, Phase phase);

// The mode an entry of the Mode menu selects, and the entry of a mode.
bool ModeOfCommand(CommandId id, Mode& mode);
CommandId CommandOfMode(Mode mode);

}  // namespace quellion
