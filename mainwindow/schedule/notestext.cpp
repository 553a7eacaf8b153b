#include "notestext.h"

namespace {

// The note, cut to MostNoteLength bytes at the start of a UTF-8 character.
std::string Shortened(const std::string& note) {
    if (note.size() <= MostNoteLength) {
        return note;
    }
    std::size_t end = MostNoteLength;
    while (end > 0 && (static_cast<unsigned char>(note[end]) & 0xC0) == 0x80) {
        --end;
    }
    return note.substr(0, end) + "...";
}

} // namespace

NotesInShort ShortNotes(const std::vector<std::string>& notes) {
    NotesInShort result;
    const std::size_t shown = notes.size() <= NotesShownInFull ? notes.size() : NotesShownInFull;
    for (std::size_t i = 0; i < shown; ++i) {
        result.text += (result.text.empty() ? "" : " ") + Shortened(notes[i]);
        result.whole = result.whole && notes[i].size() <= MostNoteLength;
    }
    result.hidden = notes.size() - shown;
    result.whole = result.whole && result.hidden == 0;
    if (result.hidden > 0) {
        result.text += " And " + std::to_string(result.hidden) +
                       (result.hidden == 1 ? " more note" : " more notes") +
                       ": Show All Notes lists them.";
    }
    return result;
}
