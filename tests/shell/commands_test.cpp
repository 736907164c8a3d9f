// The command table: lookups, keys, and the enabling of entries and menus
// by the game's phase.
#include "shell/Commands.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace quellion::test {
namespace {

// Command(id) must hand back the table's own element, so addresses are compared. Names must be
// unique. A function key of 0 means the entry has no key, so only non-zero keys must be unique.
TEST(CommandTable, EveryEntryIsFoundByItsIdAndSitsInAMenu) {
    std::set<std::string> menus, names;
    std::set<int> keys;
    for (const MenuSpec& m : Menus())
        menus.insert(m.name);
    for (const CommandSpec& c : CommandTable()) {
        EXPECT_EQ(&Command(c.id), &c) << c.name;
        EXPECT_TRUE(menus.count(c.menu)) << c.name;
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        if (c.functionKey != 0) {
            EXPECT_TRUE(keys.insert(c.functionKey).second) << c.name;
        }
    }
    // Block Release is listed with the other modes.
    EXPECT_TRUE(Command(CommandId::ModeBlockRelease).visible);
    EXPECT_TRUE(Command(CommandId::ModeBlock).visible);
    EXPECT_EQ(Command(CommandId::NewGame).functionKey, 2);
    EXPECT_EQ(Command(CommandId::Quit).functionKey, 12);
}

// Each row gives the expected enabling in Idle, Busy, Playing and Closing. Both values of
// everPlayed are tried, so none of these entries may depend on it.
TEST(CommandTable, EntriesAreEnabledByPhase) {
    struct Case {
        CommandId id;
        bool idle, busy, playing, closing;
    } cases[] = {
        {CommandId::NewGame, true, false, true, true},
        {CommandId::Settings, true, false, true, true},
        {CommandId::Quit, false, true, true, false},
        {CommandId::NextLevel, true, true, true, true},
        {CommandId::LoadGame, true, true, true, true},
        {CommandId::Exit, true, true, true, true},
    };
    for (const auto& c : cases) {
        const CommandSpec& entry = Command(c.id);
        SCOPED_TRACE(entry.name);
        for (bool everPlayed : {false, true}) {
            EXPECT_EQ(CommandEnabled(entry, Phase::Idle, everPlayed), c.idle);
            EXPECT_EQ(CommandEnabled(entry, Phase::Busy, everPlayed), c.busy);
            EXPECT_EQ(CommandEnabled(entry, Phase::Playing, everPlayed), c.playing);
            EXPECT_EQ(CommandEnabled(entry, Phase::Closing, everPlayed), c.closing);
        }
    }
    // Save Game from the first game on, whatever the phase.
    for (Phase p : {Phase::Idle, Phase::Busy, Phase::Playing}) {
        EXPECT_FALSE(CommandEnabled(Command(CommandId::SaveGame), p, false));
        EXPECT_TRUE(CommandEnabled(Command(CommandId::SaveGame), p, true));
    }
}

TEST(CommandTable, FunctionKeysAndHiddenEntriesAreThoseOfTheMenus) {
    const std::pair<int, CommandId> keys[] = {
        {1, CommandId::HowToPlay},   {2, CommandId::NewGame},     {3, CommandId::NextLevel},
        {7, CommandId::Settings},    {9, CommandId::ChangeTiles}, {10, CommandId::Background},
        {11, CommandId::FullScreen}, {12, CommandId::Quit}};
    for (const auto& [key, id] : keys)
        EXPECT_EQ(Command(id).functionKey, key) << Command(id).name;
    // Exactly Debug, Trace and ShowWords are hidden; every other entry must be visible.
    for (const CommandSpec& c : CommandTable()) {
        const bool hidden =
            c.id == CommandId::Debug || c.id == CommandId::Trace || c.id == CommandId::ShowWords;
        EXPECT_EQ(c.visible, !hidden) << c.name;
    }
    // The separator above Trace stays when Trace is hidden; Block Release
    // sits below a separator of its own.
    EXPECT_TRUE(Command(CommandId::Trace).separatorBefore);
    EXPECT_FALSE(Command(CommandId::Trace).separatorHidden);
    EXPECT_TRUE(Command(CommandId::ModeBlockRelease).separatorBefore);
    EXPECT_FALSE(Command(CommandId::ModeBlockRelease).separatorHidden);
    // In a caption, '&&' is a literal ampersand and '&E' marks E as the access key.
    EXPECT_STREQ(Command(CommandId::EmailSupport).caption, "&E-mail Support && Suggestions");
}

// Alt and a letter open a menu, and within an open menu a letter runs its
// entry: each menu and each shown entry has a letter no sibling shares.
TEST(CommandTable, EveryMenuAndEntryHasAnAccessKeyOfItsOwn) {
    // Returns the lower-cased character after the first single '&', or '\0' when there is none. A
    // doubled '&&' is stepped over as one literal, so '&E-mail Support && Suggestions' yields 'e'.
    // A '&' in the last place is never read, because the loop stops one short of the end.
    auto accessKey = [](const std::string& caption) {
        for (size_t i = 0; i + 1 < caption.size(); i++) {
            if (caption[i] != '&') continue;
            if (caption[i + 1] == '&') {
                i++;
                continue;
            }
            return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
        }
        return '\0';
    };
    std::set<char> menuKeys;
    for (const MenuSpec& m : Menus()) {
        const char key = accessKey(m.caption);
        EXPECT_NE(key, '\0') << m.name;
        EXPECT_TRUE(menuKeys.insert(key).second) << m.name << " shares its key";
        std::set<char> entryKeys;
        for (const CommandSpec& c : CommandTable()) {
            // Hidden entries are not shown in the menu, so only the visible entries of this menu
            // need keys no sibling shares.
            if (std::string(c.menu) != m.name || !c.visible) continue;
            const char entry = accessKey(c.caption);
            // The dictionary's name is the site's own, shown as it is.
            if (entry == '\0') continue;
            EXPECT_TRUE(entryKeys.insert(entry).second) << c.name << " shares its key";
        }
    }
}

// Every menu is usable in Idle. In each other phase every menu is usable except mMode.
TEST(CommandTable, OnlyTheModeMenuWaitsForNoGame) {
    for (const MenuSpec& m : Menus()) {
        SCOPED_TRACE(m.name);
        const bool modeMenu = std::string(m.name) == "mMode";
        EXPECT_TRUE(MenuEnabled(m, Phase::Idle));
        for (Phase p : {Phase::Busy, Phase::Playing, Phase::Closing})
            EXPECT_EQ(MenuEnabled(m, p), !modeMenu);
    }
}

// Each mode must map to its command and back to the same mode, and its entry must be a checkable
// item of mMode.
TEST(CommandTable, ModeEntriesMapToTheirModes) {
    for (Mode m : {Mode::Word, Mode::Math, Mode::Card, Mode::Block, Mode::BlockRelease}) {
        Mode back = Mode::Word;
        const CommandId id = CommandOfMode(m);
        ASSERT_TRUE(ModeOfCommand(id, back)) << Command(id).name;
        EXPECT_EQ(back, m);
        EXPECT_STREQ(Command(id).menu, "mMode");
        EXPECT_TRUE(Command(id).checkable);
    }
    // A command that stands for no mode gives false and must leave the out value alone; starting
    // from Card shows any write.
    Mode untouched = Mode::Card;
    EXPECT_FALSE(ModeOfCommand(CommandId::NewGame, untouched));
    EXPECT_EQ(untouched, Mode::Card);
}

}  // namespace
}  // namespace quellion::test
