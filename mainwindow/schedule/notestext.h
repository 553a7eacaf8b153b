// The notes of a workup (entries that do nothing and why, what could not be read) as the
// schedule window's Extra payments page shows them: the first few in full, then how many
// more there are, so that the text and the time to lay it out stay small for any plan a
// loan file can hold. All the notes are listed in a window of their own. No window code.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// How many notes the page shows in full.
constexpr std::size_t NotesShownInFull = 3;
// The most characters (bytes of UTF-8) of one note the page shows; a longer one is cut at
// a character's start and ends in "...".
constexpr std::size_t MostNoteLength = 240;

struct NotesInShort {
    std::string text;       // the first notes, then "And 12 more notes: Show All Notes lists them."
    std::size_t hidden = 0; // the notes not in the text
    bool whole = true;      // every note is in the text, none cut
};

// Plain sentences joined by spaces; every note when there are no more than NotesShownInFull.
NotesInShort ShortNotes(const std::vector<std::string>& notes);
