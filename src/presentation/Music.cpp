// Music file forms, the track scan and the player of the chosen track.
#include "presentation/Music.h"

#include <algorithm>
#include <filesystem>
#include <new>

#include "base/Folder.h"

namespace quellion {

namespace fs = std::filesystem;

// A file under 4 bytes gives an empty image. Otherwise the file's last four bytes follow "RIFF",
// then come "WAVEfmt " and the whole file. For example, a 100-byte file gives 116 bytes.
std::string RebuildMusicImage(const std::string& file) {
    if (file.size() < 4) return {};
    return "RIFF" + file.substr(file.size() - 4) + "WAVEfmt " + file;
}

namespace {

// Only ASCII letters are raised.
std::string Upper(std::string s) {
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return s;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Names are appended straight to folder, so the folder needs its trailing separator. Folders,
// entries whose status or size cannot be read, empty files and ".MUSIC" files under 4 bytes are
// skipped silently. Entries that are not regular files, and oversized files, are reported. An
// error while listing ends the scan with what was found so far.
MusicScan ScanMusic(const std::string& folder) {
    MusicScan scan;
    scan.folder = folder;
    struct Found {
        std::string name;
        std::string error;
    };
    std::vector<Found> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string upper = Upper(name);
        const bool wave = EndsWith(upper, ".WAV");
        if (!wave && !EndsWith(upper, ".MUSIC")) continue;
        // Only the listing is looked at: sizes come from the folder, and a
        // link is followed to what it names.
        std::error_code e;
        const fs::file_status status = it->status(e);
        if (e || status.type() == fs::file_type::directory) continue;
        if (status.type() != fs::file_type::regular) {
            files.push_back({name, "Cannot play " + folder + name + ": it is not a regular file."});
            continue;
        }
        const std::uintmax_t size = it->file_size(e);
        if (e) continue;
        if (size == 0 || (!wave && size < 4)) continue;
        if (size > kMaxTrackBytes) {
            files.push_back({name, "Cannot play " + folder + name + ": it is larger than " +
                                       std::to_string(kMaxTrackBytes >> 20) + " MiB."});
            continue;
        }
        files.push_back({name, {}});
    }
    // The order ignores case. A tie falls back to the exact bytes, so "A.wav" comes before
    // "a.wav", and the order does not depend on the listing.
    std::sort(files.begin(), files.end(), [](const Found& a, const Found& b) {
        const std::string ua = Upper(a.name), ub = Upper(b.name);
        return ua != ub ? ua < ub : a.name < b.name;
    });
    for (Found& f : files) {
        if (f.error.empty())
            scan.names.push_back(std::move(f.name));
        else
            scan.errors.push_back(std::move(f.error));
    }
    return scan;
}

// A path ending in 'V' (".WAV" in any case) is kept as read, with a NUL added. An empty wave file,
// or any other file, is rebuilt. An empty wave file therefore ends as "holds no sound".
bool ReadMusicTrack(const std::string& path, std::string& image, std::string& why) {
    image.clear();
    std::string content;
    if (!ReadRegularFile(path, content, &why, kMaxTrackBytes)) return false;
    try {
        if (!content.empty() && Upper(path).back() == 'V') {
            content += '\0';
            image = std::move(content);
        } else {
            image = RebuildMusicImage(content);
        }
    } catch (const std::bad_alloc&) {
        image.clear();
        why = "Cannot play " + path + ": not enough memory.";
        return false;
    }
    if (image.empty()) {
        why = "Cannot play " + path + ": it holds no sound.";
        return false;
    }
    return true;
}

// The extension is dropped, and so are leading digits followed by a space. "03 Theme.wav" becomes
// "Theme"; "2024.wav" stays "2024". "03 .wav" trims to nothing, so the whole file name is
// returned.
std::string TrackTitle(const std::string& fileName) {
    std::string title = fileName.substr(0, fileName.rfind('.'));
    const size_t digits = title.find_first_not_of("0123456789");
    if (digits != std::string::npos && digits > 0 && title[digits] == ' ')
        title = title.substr(digits + 1);
    return title.empty() ? fileName : title;
}

// For example, with titles A and B: choice 1 gives "Music: B - click for no music", and choice -1
// gives "Music off - click for A".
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

// The choices cycle -1, 0, ..., count - 1, -1.
int NextMusicChoice(int choice, int count) {
    const int next = choice + 1;
    return next < count ? next : -1;
}

// The position is clamped to 1..15. Position 1 gives 61440 and position 15 gives 4096, so a higher
// position is quieter.
uint16_t SliderVolume(int position) {
    return static_cast<uint16_t>((16 - std::clamp(position, 1, 15)) * 4096);
}

// The volume at construction is kept so that shutDown can restore it.
MusicPlayer::MusicPlayer(Audio& audio) : audio_(audio), savedVolume_(audio.volume()) {}

void MusicPlayer::applyStartVolume() {
    audio_.setVolume(kStartVolume);
}

void MusicPlayer::setSliderPosition(int position) {
    audio_.setVolume(SliderVolume(position));
}

// Each track is stored as its full path, folder plus name, and play indexes into that list.
void MusicPlayer::setTracks(const MusicScan& scan) {
    tracks_.clear();
    for (const std::string& name : scan.names)
        tracks_.push_back(scan.folder + name);
}

std::string MusicPlayer::play(int choice) {
    // The service reads the buffer while it plays, so it is replaced only
    // once the sound has stopped; only the playing track is held.
    audio_.stop();
    std::string().swap(MusicBuffer_);
    // A choice out of range leaves the music off and returns no error. A non-empty return is the
    // reason a track could not play.
    if (choice < 0 || choice >= trackCount()) return {};
    std::string image, why;
    if (!ReadMusicTrack(tracks_[static_cast<size_t>(choice)], image, why)) return why;
    try {
        MusicBuffer_ = std::move(image);
        MusicBuffer_ += '\0';
    } catch (const std::bad_alloc&) {
        std::string().swap(MusicBuffer_);
        return "Cannot play " + tracks_[static_cast<size_t>(choice)] + ": not enough memory.";
    }
    audio_.play(MusicBuffer_);
    return {};
}

// The sound stops before the saved volume is restored.
void MusicPlayer::shutDown() {
    audio_.stop();
    audio_.setVolume(savedVolume_);
}

}  // namespace quellion
