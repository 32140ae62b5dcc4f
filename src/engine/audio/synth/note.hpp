#pragma once
#include <string_view>

namespace qv {

// Equal temperament with A4 (MIDI note 69) at 440 Hz.
float NoteHz(int midiNote);
// Names such as "C4", "F#3", "Bb5" (C4 is MIDI 60); throws std::invalid_argument naming a bad one.
int MidiNote(std::string_view name);
float NoteHz(std::string_view name);

}  // namespace qv
