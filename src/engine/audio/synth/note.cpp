/*
 * Converts note names to MIDI numbers by strict parsing (a letter, an optional # or b, an optional
 * minus and one octave digit) and MIDI numbers to frequencies.
 */
#include "engine/audio/synth/note.hpp"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace qv {

float NoteHz(int midiNote) { return 440.0f * std::pow(2.0f, float(midiNote - 69) / 12.0f); }

int MidiNote(std::string_view name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    const auto bad = [&] { return std::invalid_argument("bad note name \"" + std::string(name) + "\""); };
    if (name.size() < 2) throw bad();
    const char letter = char(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') throw bad();
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    // "C#" passes the length check above but has no octave left to read.
    if (i >= name.size()) throw bad();
    bool negative = false;
    if (name[i] == '-') {
        negative = true;
        ++i;
    }
    if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) throw bad();
    const int octave = (name[i] - '0') * (negative ? -1 : 1);
    // "Bb3" gives (3 + 1) * 12 + 10 = 58. An accidental may cross the octave: "Cb4" is 60 - 1 =
    // 59, the same as "B3".
    return (octave + 1) * 12 + semitone;
}

float NoteHz(std::string_view name) { return NoteHz(MidiNote(name)); }

}  // namespace qv
