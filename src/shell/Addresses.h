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

// The maker's web site, news page and support address, given to the build
// (QUELLION_WEB_SITE, QUELLION_NEWS_URL, QUELLION_SUPPORT_EMAIL); an empty one
// hides its menu entry and the About box's support line.
#ifndef QUELLION_WEB_SITE
#define QUELLION_WEB_SITE ""
#endif
#ifndef QUELLION_NEWS_URL
#define QUELLION_NEWS_URL ""
#endif
#ifndef QUELLION_SUPPORT_EMAIL
#define QUELLION_SUPPORT_EMAIL ""
#endif
inline constexpr const char* kWebSite = QUELLION_WEB_SITE;
inline constexpr const char* kNewsAddress = QUELLION_NEWS_URL;
inline constexpr const char* kSupportEmail = QUELLION_SUPPORT_EMAIL;
inline constexpr bool HasAddress(const char* address) {
    return address != nullptr && address[0] != '\0';
}
// Appended to the window's caption as the subject of a support mail.
inline constexpr const char* kSupportSubject = " support, feedback, etc.";

// Local pages of the news window, relative to the data folder qn/; the news
// page is the one shown when the build names no news address.
inline constexpr const char* kNewsPage = "news.htm";
inline constexpr const char* kWordListStatusPage = "extras.htm";

// The companion program Download Extras starts from the program folder, and
// its one argument. The game ships no such program; a missing one still
// reloads the word lists.
inline constexpr const char* kDownloadProgram = "quellion-extras";
inline constexpr const char* kDownloadArgument = "--word-lists";

}  // namespace quellion
