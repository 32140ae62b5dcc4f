#include "content/sound/music_tracks.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/synth/clip_builder.hpp"
#include "engine/audio/synth/clip_cache.hpp"
#include "engine/audio/synth/instrument.hpp"
#include "engine/audio/synth/note.hpp"

namespace qv::MusicTracks {

namespace {

using Mode = std::array<int, 7>;
constexpr Mode kIonian{0, 2, 4, 5, 7, 9, 11};
constexpr Mode kLydian{0, 2, 4, 6, 7, 9, 11};
constexpr Mode kMixolydian{0, 2, 4, 5, 7, 9, 10};
constexpr Mode kDorian{0, 2, 3, 5, 7, 9, 10};
constexpr Mode kAeolian{0, 2, 3, 5, 7, 8, 10};

enum class Lead { Pluck, Bell };

// One piece: its key and colour, its harmony a bar per chord, and how busy its tune is.
struct Plan {
    const char* name;
    int root;  // MIDI note of the tonic
    Mode mode;
    double bpm;
    int bars;  // a multiple of four: the tune is built of four-bar phrases
    std::array<int, 4> chords;  // scale degrees of the chord roots, one a bar, round and round
    uint32_t seed;
    Lead lead;
    float rest;        // chance that a beat of the tune is left silent
    bool pulse;        // a soft low beat under everything
    float padCutoff;   // Hz: darker or airier pads
    float leadGain, padGain, bassGain;
    float peak = 0.5f;  // of the finished piece; pad-heavy pieces sit lower to sound as loud
};

constexpr int kBeatsPerBar = 4;

// A note of the tune: its start and length in beats and its place on the scale.
struct Note {
    double beat;
    double beats;
    int step;  // scale steps above the tonic, across octaves
    float velocity;
};

int StepToMidi(const Plan& p, int step) {
    const int octave = step >= 0 ? step / 7 : -((6 - step) / 7);
    return p.root + 12 * octave + p.mode[size_t(step - 7 * octave)];
}

// Rhythms of one bar in beats; a negative length is a rest.
const std::vector<std::vector<double>>& Rhythms() {
    static const std::vector<std::vector<double>> rhythms{
        {1, 1, 2}, {2, 1, 1}, {1.5, 0.5, 2}, {1, 1, 1, 1}, {3, 1}, {2, -1, 1}, {0.5, 0.5, 1, 2}, {4},
    };
    return rhythms;
}

class Composer {
public:
    explicit Composer(const Plan& plan) : p_(plan), rng_(plan.seed) {}

    // The whole tune: phrases A B A C (and on for longer pieces), A coming back as it was.
    std::vector<Note> Tune() {
        const std::vector<Note> a = Phrase(0, false);
        std::vector<Note> tune;
        const int phrases = p_.bars / 4;
        for (int i = 0; i < phrases; ++i) {
            const bool last = i == phrases - 1;
            const std::vector<Note> phrase = i % 2 == 0 && !last ? a : Phrase(i * 4, last);
            for (Note n : phrase) {
                n.beat += double(i * 4 * kBeatsPerBar);
                tune.push_back(n);
            }
        }
        return tune;
    }

private:
    int Pick(int n) { return int(rng_() % uint32_t(n)); }
    float Unit() { return float(rng_() % 10000) / 10000.0f; }
    int ChordDegree(int bar) const { return p_.chords[size_t(bar % 4)]; }

    // The chord tone of this bar nearest to a step: strong beats land on the harmony.
    int NearestChordTone(int bar, int step) const {
        int best = step, bestDistance = 99;
        for (int candidate = step - 3; candidate <= step + 3; ++candidate) {
            const int degree = ((candidate - ChordDegree(bar)) % 7 + 7) % 7;
            const int distance = std::abs(candidate - step);
            if ((degree == 0 || degree == 2 || degree == 4) && distance < bestDistance) {
                best = candidate;
                bestDistance = distance;
            }
        }
        return best;
    }

    // Four bars of tune starting at `firstBar`, walking the scale by small steps; the last phrase
    // comes home to the tonic.
    std::vector<Note> Phrase(int firstBar, bool cadence) {
        static constexpr int kMoves[] = {-2, -1, -1, 0, 1, 1, 2, -3, 3};
        std::vector<Note> notes;
        int step = 7 + Pick(5);
        for (int bar = 0; bar < 4; ++bar) {
            const auto& rhythm = bar == 3 ? std::vector<double>{2, 2} : Rhythms()[size_t(Pick(int(Rhythms().size())))];
            double beat = double(bar * kBeatsPerBar);
            for (size_t k = 0; k < rhythm.size(); ++k) {
                const double length = std::abs(rhythm[k]);
                const bool strong = k == 0;
                step = std::clamp(step + kMoves[Pick(int(std::size(kMoves)))], 4, 13);
                if (strong) step = NearestChordTone(firstBar + bar, step);
                if (cadence && bar == 3 && k + 1 == rhythm.size()) step = 7;
                const bool silent = rhythm[k] < 0 || (!strong && Unit() < p_.rest);
                if (!silent) notes.push_back({beat, length, step, strong ? 1.0f : 0.75f + 0.2f * Unit()});
                beat += length;
            }
        }
        return notes;
    }

    const Plan& p_;
    std::mt19937 rng_;
};

// Notes rendered once per pitch: a tune reuses a handful of them many times.
class NoteBank {
public:
    explicit NoteBank(const Plan& plan) : p_(plan) {}

    const std::vector<float>& Lead(int midi) {
        auto [it, fresh] = lead_.try_emplace(midi);
        if (fresh) {
            it->second = p_.lead == Lead::Bell ? Instrument::Bell(NoteHz(midi), 3.0)
                                               : Instrument::Pluck(NoteHz(midi), 1.8, 0.35f, uint32_t(midi));
        }
        return it->second;
    }
    const std::vector<float>& Bass(int midi, double seconds) {
        auto [it, fresh] = bass_.try_emplace(midi);
        if (fresh) it->second = Instrument::Pluck(NoteHz(midi), seconds, 0.15f, uint32_t(midi) + 7);
        return it->second;
    }
    const std::vector<float>& Pad(int degree, double seconds) {
        auto [it, fresh] = pads_.try_emplace(degree);
        if (fresh) {
            std::vector<float> chord;
            for (int third : {0, 2, 4, 6}) chord.push_back(NoteHz(StepToMidi(p_, degree + third) - 12));
            it->second = Instrument::Pad(chord, seconds, p_.padCutoff);
        }
        return it->second;
    }

private:
    const Plan& p_;
    std::map<int, std::vector<float>> lead_, bass_, pads_;
};

double BeatSeconds(const Plan& p) { return 60.0 / p.bpm; }
double Seconds(const Plan& p) { return BeatSeconds(p) * kBeatsPerBar * p.bars; }

void Lay(const Plan& p, ClipBuilder& track) {
    const double beat = BeatSeconds(p);
    const double bar = beat * kBeatsPerBar;
    NoteBank bank(p);
    // Everything wraps: the tails of the last bar ring on into the first, so the loop has no seam.
    for (int b = 0; b < p.bars; ++b) {
        const int degree = p.chords[size_t(b % 4)];
        // Pads two bars long, a new one each bar: the harmony swells on without gaps.
        track.Add(double(b) * bar, bank.Pad(degree, 2 * bar), p.padGain, true);
        const int bassMidi = StepToMidi(p, degree) - 24;
        track.Add(double(b) * bar, bank.Bass(bassMidi, bar), p.bassGain, true);
        if (!p.pulse) continue;
        for (int k = 0; k < kBeatsPerBar; ++k) {
            const int midi = k % 2 == 0 ? bassMidi + 12 : StepToMidi(p, degree + 4) - 12;
            track.Add(double(b) * bar + k * beat, bank.Bass(midi, bar), p.bassGain * (k == 0 ? 0.55f : 0.35f), true);
        }
    }
    for (const Note& n : Composer(p).Tune()) {
        track.Add(n.beat * beat, bank.Lead(StepToMidi(p, n.step)), p.leadGain * n.velocity, true);
    }
}

AudioClipPtr Cached(const Plan& plan, ClipCache& clips) {
    return clips.Compose(plan.name, Seconds(plan), plan.peak, [&plan](ClipBuilder& track) { Lay(plan, track); });
}

// Menu: warm and open, major keys, a plucked lead. Journey: Dorian, a steady low beat. Flow:
// Lydian bells over bright pads, sparse, no beat. Each about 64 s to 68 s.
const Plan kMenu[] = {
    {"music menu 1", MidiNote("D4"), kIonian, 64, 16, {0, 5, 3, 4}, 11, Lead::Pluck, 0.2f, false, 1400, 0.55f, 0.22f, 0.3f},
    {"music menu 2", MidiNote("F4"), kMixolydian, 60, 16, {0, 3, 6, 0}, 12, Lead::Pluck, 0.25f, false, 1200, 0.55f, 0.24f, 0.3f},
};
const Plan kJourney[] = {
    {"music journey 1", MidiNote("A3"), kDorian, 76, 20, {0, 3, 0, 6}, 21, Lead::Pluck, 0.15f, true, 1100, 0.5f, 0.2f, 0.32f},
    {"music journey 2", MidiNote("E4"), kDorian, 72, 20, {0, 6, 5, 3}, 22, Lead::Pluck, 0.2f, true, 1000, 0.5f, 0.2f, 0.32f},
};
const Plan kFlow[] = {
    {"music flow 1", MidiNote("G4"), kLydian, 60, 16, {0, 1, 0, 4}, 31, Lead::Bell, 0.45f, false, 2400, 0.32f, 0.3f, 0.18f, 0.32f},
    {"music flow 2", MidiNote("C4"), kLydian, 62, 16, {0, 5, 1, 4}, 32, Lead::Bell, 0.5f, false, 2600, 0.32f, 0.3f, 0.18f, 0.32f},
};
const Plan kPause{"music pause", MidiNote("C4"), kIonian, 56, 4, {3, 0, 3, 0}, 41, Lead::Bell, 0.7f, false, 800,
                  0.18f, 0.35f, 0.1f, 0.13f};
const Plan kGameOver{"music game over", MidiNote("A3"), kAeolian, 56, 8, {0, 5, 3, 4}, 51, Lead::Pluck, 0.35f, false,
                     900, 0.5f, 0.28f, 0.3f, 0.4f};

}  // namespace

AudioClipPtr Menu(int i, ClipCache& clips) { return Cached(kMenu[size_t(std::clamp(i, 0, 1))], clips); }
AudioClipPtr Journey(int i, ClipCache& clips) { return Cached(kJourney[size_t(std::clamp(i, 0, 1))], clips); }
AudioClipPtr Flow(int i, ClipCache& clips) { return Cached(kFlow[size_t(std::clamp(i, 0, 1))], clips); }
AudioClipPtr Pause(ClipCache& clips) { return Cached(kPause, clips); }
AudioClipPtr GameOver(ClipCache& clips) { return Cached(kGameOver, clips); }

AudioClipPtr Logo(ClipCache& clips) {
    return clips.Compose("music logo", 4.0, 0.5f, [](ClipBuilder& sting) {
        const float chord[] = {NoteHz("D3"), NoteHz("A3"), NoteHz("F#4")};
        sting.Add(0, Instrument::Pad(chord, 3.6, 1600), 0.35f);
        double at = 0.05;
        for (const char* note : {"D5", "F#5", "A5", "D6"}) {
            sting.Add(at, Instrument::Bell(NoteHz(note), 3.2), 0.5f);
            at += 0.14;
        }
    });
}

}  // namespace qv::MusicTracks
