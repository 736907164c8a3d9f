// Every address outside the game in one place: the maker's web site and
// support mail, the public dictionary the Help menu searches, and the local
// pages the news window shows (the game runs offline, so they ship in qn/).
#pragma once

namespace quellion {

// The online dictionary: its name is the Help menu's caption, and its search
// address is the base followed by "/search?q=" with an empty query.
inline constexpr const char* kDictionaryName = "Dictionary.com";
inline constexpr const char* kDictionaryBase = "https://www.dictionary.com";
inline constexpr const char* kDictionarySearch = "/search?q=";

// The maker's web site and support address. The project has no site of its
// own yet; these reserved example names are where the maintainer puts them.
inline constexpr const char* kWebSite = "https://quellion.example.org/";
inline constexpr const char* kSupportEmail = "support@quellion.example.org";
// Appended to the window's caption as the subject of a support mail.
inline constexpr const char* kSupportSubject = " support, feedback, etc.";

// Local pages of the news window, relative to the data folder qn/.
inline constexpr const char* kNewsPage = "news.htm";
inline constexpr const char* kWordListStatusPage = "extras.htm";

// The companion program Download Extras starts from the program folder, and
// its one argument. The game ships no such program; a missing one still
// reloads the word lists.
inline constexpr const char* kDownloadProgram = "quellion-extras";
inline constexpr const char* kDownloadArgument = "--word-lists";

}  // namespace quellion
