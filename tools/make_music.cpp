// Synthesises the shipped background music: two short loops of plain
// additive synthesis, written as "MUSIC/1 Meadow.Wav" (an ordinary wave
// file) and "MUSIC/2 Night Train.MUSIC" (the game's own form: the wave file
// without its first 16 bytes, followed by its 4-byte RIFF chunk size).
//
// Usage: make_music [music-folder]   (default: data/MUSIC/ of the source tree)
//
// 11025 samples a second, 8-bit mono, so a loop of several seconds stays
// small. Each loop is a whole number of bars and ends where it began, so it
// repeats without a click. The output is the same on every run.

#include <QDir>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 11025;

double NoteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

struct Note {
    double start, length;  // in beats
    int midi;
    double loudness;
};

// Adds a note with a soft attack and decay: a few harmonics of a sine.
void AddNote(std::vector<double>& out, double beatSeconds, const Note& n, double brightness) {
    const size_t first = static_cast<size_t>(n.start * beatSeconds * kRate);
    const size_t count = static_cast<size_t>(n.length * beatSeconds * kRate);
    const double hz = NoteHz(n.midi);
    for (size_t i = 0; i < count && first + i < out.size(); i++) {
        const double t = static_cast<double>(i) / kRate;
        const double attack = std::min(1.0, t / 0.01);
        const double release = std::min(1.0, static_cast<double>(count - i) / (0.03 * kRate));
        const double envelope = attack * release * std::exp(-t * 2.5);
        double v = std::sin(2 * M_PI * hz * t) + brightness * 0.5 * std::sin(4 * M_PI * hz * t) +
                   brightness * 0.25 * std::sin(6 * M_PI * hz * t);
        out[first + i] += v * envelope * n.loudness;
    }
}

std::string Wave(const std::vector<double>& samples) {
    std::string data;
    for (double s : samples) {
        const int v = static_cast<int>(std::lround(128 + 100 * std::clamp(s, -1.0, 1.0)));
        data.push_back(static_cast<char>(std::clamp(v, 0, 255)));
    }
    if (data.size() % 2) data.push_back(static_cast<char>(128));  // chunks are word-aligned
    auto u32 = [](uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    };
    auto u16 = [](uint16_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
    };
    std::string fmt = u16(1) + u16(1) + u32(kRate) + u32(kRate) + u16(1) + u16(8);
    std::string body = "WAVE" + std::string("fmt ") + u32(static_cast<uint32_t>(fmt.size())) + fmt +
                       "data" + u32(static_cast<uint32_t>(data.size())) + data;
    return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

// A bright pentatonic tune over a walking bass, 4 bars of 4 beats.
std::vector<double> Meadow() {
    const double beat = 0.3;
    std::vector<double> out(static_cast<size_t>(16 * beat * kRate), 0.0);
    const int melody[] = {72, 74, 76, 79, 76, 74, 72, 69, 72, 74, 76, 74, 72, 69, 67, 69,
                          72, 76, 79, 81, 79, 76, 74, 72, 74, 76, 74, 72, 69, 67, 69, 72};
    for (int i = 0; i < 32; i++)
        AddNote(out, beat, {i * 0.5, 0.5, melody[i], 0.28}, 0.6);
    const int bass[] = {48, 55, 52, 55, 45, 52, 48, 52, 41, 48, 45, 48, 43, 50, 47, 50};
    for (int i = 0; i < 16; i++)
        AddNote(out, beat, {static_cast<double>(i), 1.0, bass[i], 0.3}, 0.2);
    return out;
}

// A slow minor loop with a steady pulse, 4 bars of 4 beats.
std::vector<double> NightTrain() {
    const double beat = 0.4;
    std::vector<double> out(static_cast<size_t>(16 * beat * kRate), 0.0);
    const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {52, 56, 59}};
    for (int bar = 0; bar < 4; bar++)
        for (int b = 0; b < 4; b++)
            for (int k = 0; k < 3; k++)
                AddNote(out, beat, {bar * 4.0 + b, 0.9, chords[bar][k], b == 0 ? 0.16 : 0.1}, 0.3);
    const int line[] = {69, 72, 76, 74, 72, 71, 69, 71, 72, 74, 71, 67, 68, 71, 76, 74};
    for (int i = 0; i < 16; i++)
        AddNote(out, beat, {static_cast<double>(i), 1.0, line[i], 0.25}, 0.5);
    return out;
}

bool Write(const QString& path, const std::string& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                                             static_cast<qint64>(bytes.size())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QString DefaultFolder() {
    for (const char* candidate : {"data", "../data", "../../data"})
        if (QDir(candidate).exists()) return QString(candidate) + "/MUSIC";
    return "data/MUSIC";
}

}  // namespace

int main(int argc, char** argv) {
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : DefaultFolder();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    const std::string meadow = Wave(Meadow());
    const std::string train = Wave(NightTrain());
    // The ".MUSIC" form: the wave without its first 16 bytes, then the chunk size.
    const std::string music = train.substr(16) + train.substr(4, 4);
    const bool ok = Write(QDir(folder).filePath("1 Meadow.Wav"), meadow) &&
                    Write(QDir(folder).filePath("2 Night Train.MUSIC"), music);
    return ok ? 0 : 1;
}
