// The command table.
#include "shell/Commands.h"

#include "shell/Addresses.h"

namespace quellion {

// Built once on first call and kept for the program's life, so the returned reference stays valid.
// Each name here is what a CommandSpec's menu field points at.
const std::vector<MenuSpec>& Menus() {
    static const std::vector<MenuSpec> menus = {
        {.name = "File", .caption = "&File"},
        {.name = "mMode", .caption = "&Mode", .onlyWhileIdle = true},
        {.name = "mGame", .caption = "&Game"},
        {.name = "mOptions", .caption = "&Options"},
        {.name = "Help2", .caption = "&Help"},
    };
    return menus;
}

const std::vector<CommandSpec>& CommandTable() {
    using C = CommandId;
    using E = Enabling;
    // The designated initializers must name fields in the order CommandSpec declares them, or the
    // build fails; fields left out keep the defaults in CommandSpec. Each entry's menu must equal
    // the name of a MenuSpec in Menus(), and the entries of a menu sit together in one run.
    static const std::vector<CommandSpec> table = {
        {.id = C::Statistics, .menu = "File", .name = "HonorRoll2", .caption = "&Statistics"},
        {.id = C::BestScores, .menu = "File", .name = "mBestScores", .caption = "&Best Scores"},
        {.id = C::DownloadExtras,
         .menu = "File",
         .name = "DownloadWordLists1",
         .caption = "&Download Extras"},
        {.id = C::Debug, .menu = "File", .name = "mDebug", .caption = "De&bug", .visible = false},
        // Trace is shown only in trace mode; the separator above it always is.
        {.id = C::Trace,
         .menu = "File",
         .name = "mTrace",
         .caption = "&Trace",
         .visible = false,
         .separatorBefore = true},
        {.id = C::Exit, .menu = "File", .name = "Exit1", .caption = "E&xit"},
        // Word games need word lists: start-up enables the entry when there are some.
        {.id = C::ModeWord,
         .menu = "mMode",
         .name = "ModeWord",
         .caption = "&Word Quellion",
         .checkable = true,
         .enabling = E::AtStartup},
        {.id = C::ModeMath,
         .menu = "mMode",
         .name = "ModeMath",
         .caption = "&Math Quellion",
         .checkable = true},
        {.id = C::ModeCard,
         .menu = "mMode",
         .name = "ModeCard",
         .caption = "&Card Quellion",
         .checkable = true},
        {.id = C::ModeBlock,
         .menu = "mMode",
         .name = "ModeBlock",
         .caption = "&Block Quellion",
         .checkable = true},
        // Block Release is listed with the other modes, so a player can find
        // it without editing the settings file.
        {.id = C::ModeBlockRelease,
         .menu = "mMode",
         .name = "ModeBlockPenetration",
         .caption = "Block &Release",
         .checkable = true,
         .separatorBefore = true},
        {.id = C::NewGame,
         .menu = "mGame",
         .name = "Game1",
         .caption = "&New Game",
         .functionKey = 2,
         .enabling = E::NotWhileBusy},
        {.id = C::NextLevel,
         .menu = "mGame",
         .name = "NextLevel1",
         .caption = "New @ Ne&xt Level",
         .functionKey = 3},
        {.id = C::ShowWords,
         .menu = "mGame",
         .name = "ShowWords1",
         .caption = "Show &Words",
         .visible = false},
        {.id = C::Quit,
         .menu = "mGame",
         .name = "mQuit",
         .caption = "&Quit",
         .functionKey = 12,
         .enabling = E::DuringGame},
        {.id = C::Pause,
         .menu = "mGame",
         .name = "mPause",
         .caption = "&Pause",
         .keys = "P; Pause",
         .checkable = true,
         .separatorBefore = true,
         .enabling = E::WhilePlaying},
        {.id = C::Undo,
         .menu = "mGame",
         .name = "mUndo",
         .caption = "&Undo",
         .keys = "Ctrl+Z",
         .enabling = E::WhenUndoable},
        // The three shots that score most now, for five points.
        {.id = C::Hint,
         .menu = "mGame",
         .name = "mHint",
         .caption = "&Hint",
         .keys = "H",
         .enabling = E::DuringGame},
        {.id = C::SaveGame,
         .menu = "mGame",
         .name = "mSave",
         .caption = "Save Game",
         .keys = "Ctrl+S",
         .separatorBefore = true,
         .enabling = E::AfterFirstGame},
        {.id = C::LoadGame,
         .menu = "mGame",
         .name = "mLoad",
         .caption = "Load Game",
         .keys = "Ctrl+O",
         .enabling = E::AtStartup},
        {.id = C::Settings,
         .menu = "mOptions",
         .name = "mSettings",
         .caption = "&Settings",
         .functionKey = 7,
         .enabling = E::NotWhileBusy},
        {.id = C::ChangeTiles,
         .menu = "mOptions",
         .name = "ChangeTile1",
         .caption = "Change &Tiles",
         .functionKey = 9},
        {.id = C::Background,
         .menu = "mOptions",
         .name = "ChangeColors1",
         .caption = "Back&ground",
         .functionKey = 10},
        {.id = C::Banner,
         .menu = "mOptions",
         .name = "Banner",
         .caption = "&Banner",
         .checkable = true,
         .separatorBefore = true},
        // The window fills the screen and the board scales with it.
        {.id = C::FullScreen,
         .menu = "mOptions",
         .name = "mFullScreen",
         .caption = "&Full Screen",
         .functionKey = 11,
         .checkable = true},
        // A shape of its own on each block colour and each suit, for
        // players who cannot tell the colours apart.
        {.id = C::ShapesOnBlocks,
         .menu = "mOptions",
         .name = "mShapes",
         .caption = "S&hapes on Blocks",
         .checkable = true},
        {.id = C::HowToPlay,
         .menu = "Help2",
         .name = "Contents1",
         .caption = "&How to Play",
         .functionKey = 1},
        {.id = C::TipOfTheDay,
         .menu = "Help2",
         .name = "mTip",
         .caption = "&Tip of the Day",
         .separatorBefore = true},
        {.id = C::DictionaryLookup,
         .menu = "Help2",
         .name = "DictionaryLookup1",
         .caption = kDictionaryName},
        // "&&" shows one ampersand.
        {.id = C::EmailSupport,
         .menu = "Help2",
         .name = "ByEmail1",
         .caption = "&E-mail Support && Suggestions",
         .separatorBefore = true},
        {.id = C::NewsAndNewGames,
         .menu = "Help2",
         .name = "TryOtherGames1",
         .caption = "&News and New Games"},
        {.id = C::VisitWebSite, .menu = "Help2", .name = "WebSite2", .caption = "&Visit Web Site"},
        {.id = C::About,
         .menu = "Help2",
         .name = "About3",
         .caption = "&About",
         .separatorBefore = true},
    };
    return table;
}

// Finds an entry by a linear search of the table. An id with no entry gets the first entry
// (Statistics) back, not an error.
const CommandSpec& Command(CommandId id) {
    for (const CommandSpec& c : CommandTable())
        if (c.id == id) return c;
    return CommandTable().front();
}

// The phase rules come from the entry's Enabling. AtStartup answers true here, like Always, so any
// switching off of Load Game or Word is left to start-up. DuringGame covers Busy as well as
// Playing, so Quit and Hint stay enabled while a new game is being built; Undo needs both Playing
// and canUndo.
bool CommandEnabled(const CommandSpec& command, Phase phase, bool everPlayed, bool canUndo) {
    switch (command.enabling) {
        case Enabling::Always:
        case Enabling::AtStartup:
            return true;
        case Enabling::NotWhileBusy:
            return phase != Phase::Busy;
        case Enabling::DuringGame:
            return phase == Phase::Busy || phase == Phase::Playing;
        case Enabling::AfterFirstGame:
            return everPlayed;
        case Enabling::WhilePlaying:
            return phase == Phase::Playing;
        case Enabling::WhenUndoable:
            return phase == Phase::Playing && canUndo;
    }
    // Reached only for a value outside the enum, which then counts as enabled.
    return true;
}

bool MenuEnabled(const MenuSpec& menu, Phase phase) {
    // Only the Mode menu sets onlyWhileIdle, so every other menu answers true in any phase.
    return !menu.onlyWhileIdle || phase == Phase::Idle;
}

namespace {
// One table serves both lookups, so a new mode entry needs only one new pair here.
constexpr std::pair<CommandId, Mode> kModeCommands[] = {
    {CommandId::ModeWord, Mode::Word},
    {CommandId::ModeMath, Mode::Math},
    {CommandId::ModeCard, Mode::Card},
    {CommandId::ModeBlock, Mode::Block},
    {CommandId::ModeBlockRelease, Mode::BlockRelease}};
}  // namespace

// On a match it sets mode and returns true. For any other command it returns false and leaves mode
// as it was.
bool ModeOfCommand(CommandId id, Mode& mode) {
    for (const auto& [c, m] : kModeCommands)
        if (c == id) {
            mode = m;
            return true;
        }
    return false;
}

// A mode missing from the table falls back to the Word entry.
CommandId CommandOfMode(Mode mode) {
    for (const auto& [c, m] : kModeCommands)
        if (m == mode) return c;
    return CommandId::ModeWord;
}

}  // namespace quellion
