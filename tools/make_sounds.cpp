// Synthesises the shipped sound effects, one short wave file each in
// "SOUNDS/": a shot, a landing, four match sounds rising in pitch, a
// removal, a won level, time up, a click that did nothing and the bonus word.
//
// Usage: make_sounds [sounds-folder]   (default: data/SOUNDS/ of the source tree)
//
// 22050 samples a second, 8-bit mono, none longer than a second, so the
// files stay small. The output is the same on every run.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

double NoteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

size_t At(double seconds) {
    return static_cast<size_t>(seconds * kRate);
}

// A tone from hz to endHz (a glide when they differ) with a quick attack
// and an exponential decay, added at start seconds.
void Tone(Samples& out, double start, double length, double hz, double endHz, double loudness,
          double decay = 6.0, double brightness = 0.3) {
    const size_t first = At(start), count = At(length);
    if (out.size() < first + count) out.resize(first + count, 0.0);
    double phase = 0.0;
    for (size_t i = 0; i < count; i++) {
        const double t = static_cast<double>(i) / kRate;
        const double f = hz + (endHz - hz) * (static_cast<double>(i) / static_cast<double>(count));
        phase += 2 * kPi * f / kRate;
        const double attack = std::min(1.0, t / 0.004);
        const double envelope = attack * std::exp(-decay * t / length);
        const double v = std::sin(phase) + brightness * std::sin(2 * phase) +
                         brightness * 0.5 * std::sin(3 * phase);
        out[first + i] += loudness * envelope * v / (1 + 1.5 * brightness);
    }
}

// Noise from a fixed generator, low-passed by smoothing, with a decay.
void Noise(Samples& out, double start, double length, double loudness, double smoothing) {
    const size_t first = At(start), count = At(length);
    if (out.size() < first + count) out.resize(first + count, 0.0);
    uint32_t state = 12345;
    double last = 0.0;
    for (size_t i = 0; i < count; i++) {
        state = state * 1664525u + 1013904223u;
        const double white =
            static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2 - 1;
        last += (white - last) * smoothing;
        const double t = static_cast<double>(i) / static_cast<double>(count);
        out[first + i] += loudness * last * (1 - t) * std::min(1.0, t * 40);
    }
}

std::string Wave(const Samples& samples) {
    std::string data;
    for (double s : samples) {
        const int v = static_cast<int>(std::lround(128 + 110 * std::clamp(s, -1.0, 1.0)));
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

Samples Shot() {
    Samples s;
    Tone(s, 0, 0.09, 1400, 500, 0.5, 4, 0.2);
    Noise(s, 0, 0.05, 0.25, 0.5);
    return s;
}

// The landing waits for the flight: it sounds a moment after the shot.
Samples Landing() {
    Samples s;
    Tone(s, 0.06, 0.09, 180, 110, 0.7, 5, 0.4);
    Noise(s, 0.06, 0.04, 0.2, 0.15);
    return s;
}

// Two or three notes rising; each step of points starts higher and adds a note.
Samples Match(int step) {
    Samples s;
    const int base = 72 + 3 * step;
    const int notes[] = {base, base + 4, base + 7, base + 12};
    const int count = 2 + std::min(step, 2);
    for (int i = 0; i < count; i++)
        Tone(s, i * 0.06, 0.16, NoteHz(notes[i]), NoteHz(notes[i]), 0.35, 5, 0.25);
    return s;
}

Samples Removal() {
    Samples s;
    Noise(s, 0, 0.16, 0.5, 0.08);
    Tone(s, 0, 0.16, 600, 1200, 0.15, 4, 0.0);
    return s;
}

Samples LevelWon() {
    Samples s;
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; i++)
        Tone(s, i * 0.1, i == 3 ? 0.45 : 0.14, NoteHz(notes[i]), NoteHz(notes[i]), 0.35, 4, 0.35);
    return s;
}

Samples TimeUp() {
    Samples s;
    const int notes[] = {67, 63, 60};
    for (int i = 0; i < 3; i++)
        Tone(s, i * 0.18, i == 2 ? 0.5 : 0.2, NoteHz(notes[i]),
             NoteHz(notes[i]) * (i == 2 ? 0.94 : 1), 0.4, 3, 0.5);
    return s;
}

Samples Wasted() {
    Samples s;
    Tone(s, 0, 0.08, 150, 130, 0.45, 3, 1.0);
    return s;
}

Samples Bonus() {
    Samples s;
    const int notes[] = {84, 88, 91, 96, 91, 96};
    for (int i = 0; i < 6; i++)
        Tone(s, i * 0.045, 0.12, NoteHz(notes[i]), NoteHz(notes[i]), 0.25, 5, 0.1);
    return s;
}

std::string DefaultFolder() {
    for (const char* candidate : {"data", "../data", "../../data"})
        if (std::filesystem::is_directory(candidate)) return std::string(candidate) + "/SOUNDS";
    return "data/SOUNDS";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : DefaultFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::pair<const char*, Samples> files[] = {
        {"shot.wav", Shot()},       {"landing.wav", Landing()}, {"match1.wav", Match(0)},
        {"match2.wav", Match(1)},   {"match3.wav", Match(2)},   {"match4.wav", Match(3)},
        {"removal.wav", Removal()}, {"level.wav", LevelWon()},  {"timeup.wav", TimeUp()},
        {"wasted.wav", Wasted()},   {"bonus.wav", Bonus()},
    };
    for (const auto& [name, samples] : files) {
        const std::string path = folder + "/" + name;
        const std::string bytes = Wave(samples);
        std::ofstream out(path, std::ios::binary);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
