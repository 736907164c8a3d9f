// Music file forms, the track scan and the player of the chosen track.
#include "presentation/Music.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "records/TextFile.h"

namespace quellion {

namespace fs = std::filesystem;

std::string RebuildMusicImage(const std::string& file) {
    if (file.size() < 4) return {};
    return "RIFF" + file.substr(file.size() - 4) + "WAVEfmt " + file;
}

namespace {

std::string Upper(std::string s) {
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return s;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

MusicScan ScanMusic(const std::string& folder) {
    MusicScan scan;
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string upper = Upper(name);
        if (EndsWith(upper, ".MUSIC") || EndsWith(upper, ".WAV")) files.push_back(name);
    }
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        const std::string ua = Upper(a), ub = Upper(b);
        return ua != ub ? ua < ub : a < b;
    });
    for (const std::string& name : files) {
        std::string content;
        errno = 0;
        if (!ReadTextFile(folder + name, content)) {
            // The platform's reason, for the message the player sees.
            const int reason = errno;
            std::error_code e;
            if (fs::is_regular_file(folder + name, e))
                scan.errors.push_back("Cannot read " + folder + name + ": " +
                                      (reason ? std::strerror(reason) : "read error") + ".");
            continue;
        }
        std::string image;
        if (Upper(name).back() == 'V') {
            if (!content.empty()) image = content + '\0';
        } else {
            image = RebuildMusicImage(content);
        }
        if (image.empty()) continue;
        scan.names.push_back(name);
        scan.tracks.push_back(std::move(image));
    }
    return scan;
}

std::string TrackTitle(const std::string& fileName) {
    std::string title = fileName.substr(0, fileName.rfind('.'));
    const size_t digits = title.find_first_not_of("0123456789");
    if (digits != std::string::npos && digits > 0 && title[digits] == ' ')
        title = title.substr(digits + 1);
    return title.empty() ? fileName : title;
}

std::string MusicToggleHint(int choice, const std::vector<std::string>& titles) {
    const int count = static_cast<int>(titles.size());
    if (count == 0) return "No music: the MUSIC folder holds no tracks";
    const int next = NextMusicChoice(choice, count);
    const std::string now = choice >= 0 && choice < count
                                ? "Music: " + titles[static_cast<size_t>(choice)]
                                : "Music off";
    const std::string then = next >= 0 ? titles[static_cast<size_t>(next)] : "no music";
    return now + " - click for " + then;
}

int NextMusicChoice(int choice, int count) {
    const int next = choice + 1;
    return next < count ? next : -1;
}

uint16_t SliderVolume(int position) {
    return static_cast<uint16_t>((16 - std::clamp(position, 1, 15)) * 4096);
}

MusicPlayer::MusicPlayer(Audio& audio) : audio_(audio), savedVolume_(audio.volume()) {}

void MusicPlayer::applyStartVolume() {
    audio_.setVolume(kStartVolume);
}

void MusicPlayer::setSliderPosition(int position) {
    audio_.setVolume(SliderVolume(position));
}

void MusicPlayer::play(int choice) {
    // The service reads the buffer while it plays, so it is replaced only
    // once the sound has stopped.
    audio_.stop();
    if (choice < 0 || choice >= trackCount()) return;
    MusicBuffer_ = tracks_[static_cast<size_t>(choice)] + '\0';
    if (tracks_[static_cast<size_t>(choice)].empty()) return;
    audio_.play(MusicBuffer_);
}

void MusicPlayer::shutDown() {
    audio_.stop();
    audio_.setVolume(savedVolume_);
}

}  // namespace quellion
