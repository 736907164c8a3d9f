// Running the commands of a play script.
#include "Player.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "board/BoardText.h"
#include "board/TileGenerators.h"
#include "engine/Aim.h"
#include "options/OptionsFile.h"
#include "records/TextFile.h"
#include "shell/PositionText.h"
#include "shell/SavedState.h"

namespace quellion::play {

namespace fs = std::filesystem;

namespace {

// A command that cannot run: the column of the argument at fault.
struct CommandError {
    // The column of the argument at fault. `run` pairs it with the command's own line when it
    // fills the error.
    int column;
    std::string message;
};

// Throws a `CommandError` carrying the column of the given argument. `run` catches it and reports
// it with the failing command's line.
[[noreturn]] void Refuse(const Field& at, const std::string& message) {
    throw CommandError{at.column, message};
}

// Reads argument i's key as an int in the 32-bit range, starting from 0 before the parse.
int IntArg(const Command& c, size_t i) {
    int64_t v = 0;
    ParseBoundedInt(c.args[i].key, INT32_MIN, INT32_MAX, v);
    return static_cast<int>(v);
}

// A text argument: a bare word or the unescaped quoted text.
std::string TextArg(const Command& c, size_t i) {
    return c.args[i].quoted ? c.args[i].value : c.args[i].key;
}

// "AC", "10H", "KD": rank A 2..10 (or T) J Q K, suit C S H D; 0 for none.
int CardCode(const std::string& name) {
    // A name has two or three characters: one or two for the rank, then one for the suit. "10H"
    // and the like are the only three-character names that can match.
    if (name.size() < 2 || name.size() > 3) return 0;
    const std::string rank = name.substr(0, name.size() - 1);
    static const std::string kRanks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                         "8", "9", "10", "J", "Q", "K"};
    int r = 0;
    // r ends as the rank's 1-based index, 1 for A up to 13 for K. "T" is taken at index 9, the
    // same as "10".
    for (int i = 0; i < 13; i++)
        if (rank == kRanks[i] || (i == 9 && rank == "T")) r = i + 1;
    // The suit's place in "CSHD" gives s: clubs 0, spades 1, hearts 2, diamonds 3.
    const size_t suit = std::string("CSHD").find(name.back());
    if (r == 0 || suit == std::string::npos) return 0;
    const int s = static_cast<int>(suit);
    // A king takes the code that begins the next suit's run (52 for clubs).
    if (r == 13) return s == 0 ? 52 : 13 * s;
    // Other ranks take 13*s + r, so "AC" is 1 and "10H" is 13*2+10 = 36. With the kings at 52, 13,
    // 26 and 39, the 52 cards fill 1..52 once each.
    return 13 * s + r;
}

// Each part of a relative path, checked: no "..", no symbolic link, and
// every part but the last a folder where it exists.
void CheckRelativePath(const Field& at, const std::string& root, const std::string& path) {
    // An empty path, or one starting with '/', is refused before any part is looked at.
    if (path.empty() || path[0] == '/')
        Refuse(at, "the folder must be a relative path under the root folder");
    fs::path walk = root;
    const fs::path relative(path);
    // The path is walked one part at a time. walk grows from the root by one part per step, so
    // every prefix of the path gets checked, not just the whole.
    for (auto part = relative.begin(); part != relative.end(); ++part) {
        const std::string p = part->string();
        if (p == "..") Refuse(at, "the folder may not climb out with \"..\"");
        // Empty parts, such as one from a trailing slash, and "." add nothing to walk and are
        // skipped.
        if (p.empty() || p == ".") continue;
        walk /= *part;
        struct stat st;
        // `lstat` looks at the part itself without following a link. A part that does not exist
        // yet passes, and later parts are still checked.
        if (lstat(walk.c_str(), &st) != 0) continue;
        if (S_ISLNK(st.st_mode))
            Refuse(at, "the folder may not pass a symbolic link: " + walk.string());
        // Only the last part may be something other than a folder; a file earlier in the path is
        // refused.
        if (!S_ISDIR(st.st_mode) && std::next(part) != relative.end())
            Refuse(at, walk.string() + " is not a folder");
    }
}

}  // namespace

// The game is handed the platform, both views, the random source and the options. The word lists
// default to the DICT folder of the data folder.
Player::Player(std::ostream& out, PlayerSetup setup)
    : out_(out),
      setup_(std::move(setup)),
      game_(platform_, boardView_, frameView_, rng_, options_) {
    wordsDir_ = setup_.dataDir + "DICT/";
    // Each timer slot of the headless platform is wired to the game method a window's timer would
    // call, so `advance` and `run` drive the game.
    platform_.handlers[static_cast<size_t>(Slot::Clock)] = [this] { game_.clockTick(); };
    platform_.handlers[static_cast<size_t>(Slot::Periodic)] = [this] { game_.periodicTick(); };
    platform_.handlers[static_cast<size_t>(Slot::GameTick)] = [this] { game_.idle(); };
    platform_.handlers[static_cast<size_t>(Slot::Banner)] = [this] { game_.bannerTick(); };
    // Each finished game's record line is kept, to be printed by "show records".
    game_.onGameEnded([this](const std::string& r) { records_.push_back(r); });
}

Player::~Player() {
    // Only the folder this run made is removed.
    if (!tempFolder_.empty()) {
        // Failures are reported into ec, so the destructor does not throw.
        std::error_code ec;
        fs::remove_all(tempFolder_, ec);
    }
}

// Runs the commands in order and stops at the first that fails. A `CommandError` keeps its column;
// any other exception, such as a `RunawayError`, is reported at column 1 with its message.
bool Player::run(const std::vector<Command>& script, TextError& err) {
    for (const Command& c : script) {
        // Each command starts a fresh message count, so the runaway limit applies per command.
        platform_.beginCommand();
        try {
            execute(c);
        } catch (const CommandError& e) {
            err = {c.line, e.column, e.message};
            return false;
        } catch (const std::exception& e) {
            err = {c.line, 1, e.what()};
            return false;
        }
    }
    return true;
}

// Writes the line to the recording stream only when one is set.
void Player::record(const std::string& line) {
    if (record_) *record_ << line << '\n';
}

void Player::useFolder(const Command& c) {
    // `settings_` is made by the first `ensureFolder`, so once it exists the folder can no longer
    // change.
    if (settings_) Refuse(c.args[0], "the folder must be named before the first game");
    const std::string path = TextArg(c, 0);
    // The path check comes first, so ".." and links already in place are refused before anything
    // is opened.
    CheckRelativePath(c.args[0], setup_.root, path);
    // The folder is opened once, part by part from the root without passing
    // a link, and every file of the game is written through that handle: a
    // part swapped for a link later changes nothing the run writes.
    std::string why;
    const std::shared_ptr<Folder> root = Folder::Open(setup_.root, &why);
    if (!root) Refuse(c.args[0], why);
    folder_ = root->openSubfolder(path, &why);
    if (!folder_) Refuse(c.args[0], "cannot make the folder: " + why);
    // The files the game writes there may not be links out of it either.
    for (const char* file : {"QTX_QN.INI", "qn/A-Z", "qn/saved.game"})
        CheckRelativePath(c.args[0], setup_.root, path + "/" + file);
}

// A saved game's file: a plain name in the game's folder.
std::string Player::savedGameFile(const Command& c) {
    const std::string name = TextArg(c, 0);
    // Refuses an empty name, any slash, "." and "..", so the name can only be an entry directly
    // inside the game's folder.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        Refuse(c.args[0], "a saved game is a plain file name in the game's folder");
    return name;
}

void Player::ensureFolder() {
    // Once the settings exist, the folder is fixed and nothing more is done.
    if (settings_) return;
    if (!folder_) {
        // With no "folder" command, a fresh temporary folder is made, and the destructor removes
        // it.
        std::string pattern = (fs::temp_directory_path() / "quellion-play-XXXXXX").string();
        // `mkdtemp` replaces the XXXXXX in pattern in place, so pattern then holds the folder's
        // real path.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        tempFolder_ = pattern;
        std::string why;
        folder_ = Folder::Open(pattern, &why);
        if (!folder_) throw std::runtime_error(why);
    }
    // The layouts read the letter glyphs from the game's own qn folder.
    std::string shipped;
    // The glyphs are copied only when the folder lacks them and the shipped file can be read. A
    // failed read leaves the folder as it is.
    if (!folder_->exists("qn/A-Z") && ReadRegularFile(setup_.dataDir + "qn/A-Z", shipped))
        folder_->writeWhole("qn/A-Z", shipped);
    // A folder without settings starts from the shipped ones, as the
    // installed game does.
    if (!folder_->exists("QTX_QN.INI") && ReadRegularFile(setup_.dataDir + "QTX_QN.INI", shipped))
        folder_->writeWhole("QTX_QN.INI", shipped);
    // The settings file is opened only after the shipped copy may have been written, so a new
    // folder starts from the shipped settings.
    settings_ = std::make_unique<SettingsFile>(folder_, "QTX_QN.INI");
    game_.setSettings(settings_.get());
    game_.setAppDir(folder_->path(), folder_);
}

// Folder, word lists and settings in place before anything touches the game.
void Player::ready() {
    ensureFolder();
    // The word lists load at most once. After this, the "words" command is refused.
    if (!wordsLoaded_) {
        wordsLoaded_ = true;
        dictionary_.Create(wordsDir_, Dictionary::kWordLists);
        game_.setDictionary(&dictionary_);
        // Every word list starts unchecked, with one false per list.
        game_.setWordListChecks(std::vector<bool>(static_cast<size_t>(dictionary_.Count()), false));
    }
    // Set by "set" and "mode". The next command that readies the game reloads the options and
    // restores the saved state from the changed settings, then clears the flag.
    if (settingsChanged_) {
        settingsChanged_ = false;
        LoadOptions(options_, *settings_);
        game_.restore(ReadSavedState(*settings_));
    }
}

Cell& Player::fieldCell(const Command& c, size_t i) {
    // Reads x and y from arguments i and i+1. It refuses a cell outside the grid, naming the
    // grid's size, and returns the editable cell.
    const int x = IntArg(c, i), y = IntArg(c, i + 1);
    if (!game_.board().InGrid(x, y))
        Refuse(c.args[i], "cell " + std::to_string(x) + "," + std::to_string(y) +
                              " is outside the grid of " + std::to_string(game_.board().MaxX) +
                              " x " + std::to_string(game_.board().MaxY));
    return game_.editBoard().Cells[x][y];
}

// Makes cell x,y an occupied, unmatched target tile with the style's target colours. It sets its
// value by the game's mode, then reads the optional fields from argument fieldsFrom on.
void Player::layTarget(const Command& c, int x, int y, const std::string& face, size_t fieldsFrom) {
    Cell& cell = game_.editBoard().Cells[x][y];
    const TileStyle& style = game_.style();
    cell.Face = face;
    cell.Occupied = true;
    cell.Matched = false;
    cell.TileColor = style.tTileColor;
    cell.FontColor = style.tTileFontColor;
    switch (game_.mode()) {
        case Mode::Word:
            // Only a single-letter face has a letter value; longer faces are worth 0.
            cell.Value = face.size() == 1 ? LetterValue(face[0]) : 0;
            break;
        case Mode::Math: {
            int64_t v = 0;
            if (!ParseBoundedInt(face, 0, 999999, v))
                Refuse(c.args[2], "a number tile needs a number");
            cell.Value = static_cast<int>(v);
            break;
        }
        case Mode::Card: {
            int code = CardCode(face);
            // A one-byte face that already holds a code 1..52 is taken as it is.
            if (code == 0 && face.size() == 1 && face[0] >= 1 && face[0] <= 52) code = face[0];
            if (code == 0) Refuse(c.args[2], "a card is named like AC, 10H, KD");
            // The face becomes the code's single byte, and the card's value is then set from that
            // face.
            cell.Face = std::string(1, static_cast<char>(code));
            TileGenerators(rng_, options_).CardValue(cell);
            break;
        }
        case Mode::Block:
        case Mode::BlockRelease:
            cell.Value = 1;
            break;
    }
    TextError err;
    // Field errors keep their own column rather than the command's first.
    if (!ReadCellFields(c.args, fieldsFrom, cell, c.line, err))
        throw CommandError{err.column, err.message};
}

void Player::execute(const Command& c) {
    const std::string& n = c.name;
    // `autoplay` itself is not recorded. The fire, wait and new steps it runs pass through
    // `execute` and are recorded in its place.
    if (n != "autoplay") record(c.text);
    if (n == "folder") {
        useFolder(c);
    } else if (n == "words") {
        if (wordsLoaded_) Refuse(c.args[0], "the word lists must be named before the first game");
        wordsDir_ = TextArg(c, 0);
        // A trailing slash is added so file names can be appended directly.
        if (!wordsDir_.empty() && wordsDir_.back() != '/') wordsDir_ += '/';
    } else if (n == "seed") {
        // The seed is the argument's low 32 bits read as unsigned, so -1 seeds with 4294967295.
        rng_.seed(static_cast<uint64_t>(static_cast<uint32_t>(IntArg(c, 0))));
    } else if (n == "draws") {
        std::vector<int> draws;
        for (size_t i = 0; i < c.args.size(); i++)
            draws.push_back(IntArg(c, i));
        rng_.script(draws);
    } else if (n == "set") {
        ensureFolder();
        // Writing a setting needs the settings file, so the folder is made first. The change takes
        // effect at the next `ready`.
        settings_->WriteString(c.args[0].key, c.args[1].key, TextArg(c, 2));
        settingsChanged_ = true;
    } else if (n == "mode") {
        ensureFolder();
        static const std::pair<const char*, const char*> kKeys[] = {
            {"Word", "ModeWord"},
            {"Math", "ModeMath"},
            {"Card", "ModeCard"},
            {"Block", "ModeBlock"},
            {"BlockRelease", "ModeBlockPenetration"}};
        // All five mode flags are written in one batch: the named mode true and the rest false. An
        // unknown name leaves them all false.
        settings_->BeginBatch();
        for (const auto& [name, key] : kKeys)
            settings_->WriteBool("Options", key, c.args[0].key == name);
        settings_->EndBatch();
        settingsChanged_ = true;
    } else if (n == "new") {
        ready();
        game_.newGame();
    } else if (n == "next") {
        ready();
        game_.nextLevel();
    } else if (n == "quit") {
        ready();
        game_.quit();
    } else if (n == "position") {
        ready();
        // The text is parsed into a fresh board and a copy of the current state. The game receives
        // them only when the whole position parses.
        Board board(game_.style());
        PlayState values = game_.state();
        TextError err;
        if (!ParsePosition(c.position, board, values, err, c.positionLine))
            throw CommandError{err.column, err.message};
        game_.setPosition(board, values);
    } else if (n == "rings") {
        ready();
        // A position is laid into a running game; start one when none runs.
        if (game_.phase() != Phase::Playing) game_.newGame();
        game_.layRings();
    } else if (n == "pattern") {
        ready();
        game_.layPattern(TextArg(c, 0));
    } else if (n == "cell") {
        ready();
        const int x = IntArg(c, 0), y = IntArg(c, 1);
        // Unlike "target", "cell" accepts any cell of the 27 x 27 array, not just the grid.
        if (!Board::InArray(x, y)) Refuse(c.args[0], "a cell lies in 0..26, 0..26");
        TextError err;
        if (!ReadCellFields(c.args, 2, game_.editBoard().Cells[x][y], c.line, err))
            throw CommandError{err.column, err.message};
    } else if (n == "target") {
        ready();
        // Called only for its grid check; `layTarget` lays the tile.
        fieldCell(c, 0);
        layTarget(c, IntArg(c, 0), IntArg(c, 1), TextArg(c, 2), 3);
    } else if (n == "word") {
        ready();
        static const std::pair<const char*, std::pair<int, int>> kSteps[] = {
            {"East", {1, 0}},   {"West", {-1, 0}},     {"South", {0, 1}},
            {"North", {0, -1}}, {"SouthEast", {1, 1}}, {"NorthEast", {1, -1}}};
        int dx = 0, dy = 0;
        // An unknown direction leaves dx and dy at 0, so every letter is laid on the starting
        // cell.
        for (const auto& [name, step] : kSteps)
            if (c.args[2].key == name) std::tie(dx, dy) = step;
        const std::string letters = TextArg(c, 3);
        for (size_t i = 0; i < letters.size(); i++) {
            const int x = IntArg(c, 0) + dx * static_cast<int>(i);
            const int y = IntArg(c, 1) + dy * static_cast<int>(i);
            if (!game_.board().InGrid(x, y)) Refuse(c.args[3], "the word runs off the grid");
            // Passing the argument count as fieldsFrom means no extra fields are read for a word's
            // letters.
            layTarget(c, x, y, std::string(1, letters[i]), c.args.size());
        }
    } else if (n == "shooter" || n == "shoot") {
        ready();
        Cell& cell = fieldCell(c, 0);
        // Only a perimeter cell that shows a face and is not occupied counts as a ring tile to
        // change.
        if (!cell.Perimeter || cell.Face.empty() || cell.Occupied)
            Refuse(c.args[0],
                   "cell " + c.args[0].key + "," + c.args[1].key + " holds no ring tile");
        const std::string face = TextArg(c, 2);
        if (face.empty()) Refuse(c.args[2], "a ring tile needs a face");
        cell.Face = face;
        if (game_.mode() == Mode::Word) cell.Value = LetterValue(face[0]);
        if (n == "shoot") {
            const auto r = game_.board().CellRect(IntArg(c, 0), IntArg(c, 1));
            // The pointer moves to the cell's centre before the click, as a player's mouse would.
            // For example, a cell at left 40 with width 20 is aimed at x 50.
            game_.pointerMoved(r.left + r.width / 2, r.top + r.height / 2);
            game_.click();
        }
    } else if (n == "aim" || n == "fire") {
        ready();
        fieldCell(c, 0);
        const auto r = game_.board().CellRect(IntArg(c, 0), IntArg(c, 1));
        game_.pointerMoved(r.left + r.width / 2, r.top + r.height / 2);
        if (n == "fire") game_.click();
    } else if (n == "click") {
        ready();
        game_.click();
    } else if (n == "bonus") {
        ready();
        game_.askBonusWord();
    } else if (n == "preview") {
        ready();
        fieldCell(c, 0);
        out_ << DescribeForecast(game_.forecast(IntArg(c, 0), IntArg(c, 1))) << '\n';
    } else if (n == "hint") {
        ready();
        game_.hint();
        out_ << "hint";
        for (const ShotForecast& f : game_.hints())
            out_ << ' ' << f.shooterX << ',' << f.shooterY << " +" << f.worth();
        // Each hint prints as its shooter's x,y and its worth, or "none" when the game has none.
        out_ << (game_.hints().empty() ? " none\n" : "\n");
    } else if (n == "evaluate") {
        ready();
        game_.evaluateBoard();
    } else if (n == "toggle") {
        ready();
        const std::string& what = c.args[0].key;
        if (what == "Gravity") game_.toggleGravity();
        if (what == "Magnetic") game_.toggleMagnetism();
        if (what == "Deflections") game_.toggleDeflections();
        if (what == "Banner") game_.toggleBanner();
        if (what == "Auto") game_.toggleAutoMatch();
        if (what == "Shot") game_.toggleShowShot();
    } else if (n == "wait") {
        const int ms = IntArg(c, 0);
        // The range is checked before `ready`, so a bad wait makes no folder.
        if (ms < 0 || ms > 3600000) Refuse(c.args[0], "wait takes 0..3600000 ms");
        ready();
        platform_.advance(static_cast<uint32_t>(ms));
    } else if (n == "run") {
        ready();
        const std::string& h = c.args[0].key;
        // Any name other than clock, periodic or tick runs the banner slot.
        platform_.run(h == "clock"      ? Slot::Clock
                      : h == "periodic" ? Slot::Periodic
                      : h == "tick"     ? Slot::GameTick
                                        : Slot::Banner);
    } else if (n == "autoplay") {
        autoplay(c);
    } else if (n == "inspect") {
        // "inspect" does not call `ready`, so it works before any game and never makes a folder.
        const int x = IntArg(c, 0), y = IntArg(c, 1);
        if (!Board::InArray(x, y)) Refuse(c.args[0], "a cell lies in 0..26, 0..26");
        out_ << PrintCellLine(game_.board(), x, y) << '\n';
    } else if (n == "show") {
        show(c);
    } else if (n == "pause" || n == "resume") {
        ready();
        if (n == "pause")
            game_.pause();
        else
            game_.resume();
    } else if (n == "undo") {
        ready();
        if (!game_.undo()) out_ << "undo: nothing to take back\n";
    } else if (n == "save" || n == "load") {
        ready();
        // Written and read through the game's open folder, never through a link.
        const std::string name = savedGameFile(c);
        if (n == "save") {
            const std::string text = game_.savedGameText();
            // An empty saved text means no game is running.
            if (text.empty()) Refuse(c.args[0], "no game runs to save");
            std::string why;
            if (!folder_->writeWhole(name, text, &why))
                Refuse(c.args[0], "cannot write " + name + ": " + why);
        } else {
            std::string text, fault;
            // A failed read or a refused load is printed, not thrown, so the script goes on.
            if (!folder_->read(name, text))
                out_ << "load refused: cannot read " << TextArg(c, 0) << '\n';
            else if (!game_.loadSavedGame(text, fault))
                out_ << "load refused: " << fault << '\n';
        }
    } else if (n == "echo") {
        // Prints the command's raw text after its first word and the blanks that follow it.
        const size_t at = c.text.find_first_of(" \t");
        out_ << (at == std::string::npos ? "" : c.text.substr(c.text.find_first_not_of(" \t", at)))
             << '\n';
    }
}

// Random shots: a shooter of the innermost ring whose tile would land, a pause of up
// to 400 ms, a new game whenever none runs or no shot is left. Each step is recorded as the
// command it is, so the recording replays without this chooser.
void Player::autoplay(const Command& c) {
    const int shots = IntArg(c, 0);
    if (shots < 0 || shots > 100'000) Refuse(c.args[0], "autoplay takes 0..100000 shots");
    // The chooser has its own seed, 1 by default, so its picks leave the game's random source
    // untouched.
    Random chooser(c.args.size() > 1 ? static_cast<uint64_t>(IntArg(c, 1)) : 1);
    // Each step is parsed from text and run through `execute`, so it is recorded exactly as a
    // script line would be, with its line set to 0.
    auto step = [this](const std::string& line) {
        std::vector<Command> parsed;
        TextError err;
        ParseScript(line, parsed, err);
        parsed[0].line = 0;
        platform_.beginCommand();
        execute(parsed[0]);
    };
    ready();
    // The shooters whose tile would land somewhere: only they can fire.
    auto shooters = [this] {
        const Board& b = game_.board();
        const Toggles& t = game_.state().toggles;
        std::vector<std::pair<int, int>> found;
        // Scans x 1..MaxX and y 1..MaxY for shootable, unblocked, unoccupied cells with a face
        // whose shot path lands, under the current magnet and deflection toggles.
        for (int x = 1; x <= b.MaxX; x++)
            for (int y = 1; y <= b.MaxY; y++) {
                const Cell& cell = b.at(x, y);
                int lx = 0, ly = 0;
                if (cell.Shootable && !cell.Blocked && !cell.Face.empty() && !cell.Occupied &&
                    ShotPath(b, x, y, t.MagneticTag == 1, t.DeflectionsTag == 1, lx, ly))
                    found.emplace_back(x, y);
            }
        return found;
    };
    for (int i = 0; i < shots; i++) {
        // A player with no shot left, or no game, starts a new one.
        auto choices = shooters();
        if (game_.phase() != Phase::Playing || choices.empty()) {
            step("new");
            choices = shooters();
            // If even a fresh game offers no shot, `autoplay` stops with an error instead of
            // starting games without end.
            if (choices.empty()) Refuse(c.args[0], "a new game offers no shot to fire");
        }
        const auto [x, y] =
            choices[static_cast<size_t>(chooser.random(static_cast<int>(choices.size())))];
        step("fire " + std::to_string(x) + " " + std::to_string(y));
        step("wait " + std::to_string(1 + chooser.random(400)));
    }
}

// Prints each named item in argument order; a name not listed prints nothing. It only reads state
// and does not call `ready`.
void Player::show(const Command& c) {
    const PlayState& s = game_.state();
    const FrameModel& f = game_.frame();
    for (const Field& what : c.args) {
        const std::string& w = what.key;
        if (w == "board") {
            out_ << game_.board().Print();
        } else if (w == "position") {
            out_ << PrintPosition(game_.board(), s);
        } else if (w == "score") {
            out_ << "score " << s.Score << '\n';
        } else if (w == "result") {
            out_ << "result " << QuoteLatin1(s.ResultText) << '\n';
        } else if (w == "bonus") {
            out_ << "bonus " << QuoteLatin1(s.BonusWord) << '\n';
        } else if (w == "banner") {
            out_ << "banner " << QuoteLatin1(f.banner.caption) << '\n';
        } else if (w == "caption") {
            out_ << "caption " << QuoteLatin1(f.caption) << '\n';
        } else if (w == "records") {
            out_ << "records";
            for (const std::string& r : records_)
                out_ << ' ' << r;
            out_ << (records_.empty() ? " (none)\n" : "\n");
        } else if (w == "flashes") {
            const auto& notes = frameView_.notes;
            // `notesShown_` remembers how far earlier shows got, so each flash, summary or bubble
            // is printed once.
            if (notesShown_ == notes.size()) out_ << "flashes (none)\n";
            for (; notesShown_ < notes.size(); notesShown_++)
                out_ << notes[notesShown_] << '\n';
        } else if (w == "clock") {
            out_ << "clock " << QuoteLatin1(f.clockText) << '\n';
        } else if (w == "time") {
            out_ << "time " << s.TimeLimitMs << '\n';
        } else if (w == "level") {
            out_ << "level " << s.Level << '\n';
        } else if (w == "phase") {
            static const char* const kPhases[] = {"Idle", "Busy", "Playing", "Closing"};
            // The phase indexes this table, so the table follows the order of the phase values.
            out_ << "phase " << kPhases[static_cast<int>(s.phase)] << '\n';
        } else if (w == "mode") {
            out_ << "mode " << ModeName(s.mode) << '\n';
        } else if (w == "paused") {
            out_ << "paused " << (game_.paused() ? "yes" : "no") << '\n';
        } else if (w == "aim") {
            // The highlighted shooter and the landing mark, as the window shows them.
            out_ << "aim ";
            // An aimed x of 0 means no shooter is highlighted. A mark x above 0 adds the landing
            // mark.
            if (game_.aimedX() == 0)
                out_ << "none";
            else
                out_ << game_.aimedX() << ',' << game_.aimedY();
            if (game_.markX() > 0) out_ << " mark " << game_.markX() << ',' << game_.markY();
            out_ << '\n';
        }
    }
}

}  // namespace quellion::play
