// The filter of a file dialog as the program writes it: pairs of a
// description and its patterns, each part followed by "|", the list ending
// in "|" or "||" ("zirbo Datenbanken (*.zirbo, *.qdl)|*.zirbo;*.qdl|Alle
// Dateien (*.*)|*.*|"); several patterns of one entry are separated by ";".
// A description without patterns at the end is dropped, and so is an empty
// pair.
#pragma once

#include <string>
#include <vector>

struct FileFilterEntry {
    std::string description;
    std::vector<std::string> patterns;  // "*.zirbo", "*.*"
};

std::vector<FileFilterEntry> ParseFileFilter(const std::string& filter);

// The name a save dialog hands back for the typed path: a file name that
// fits none of the chosen entry's "*.ext" patterns gets the extension of the
// first of them ("Neue Firma" and "Müller & Co. KG" under "*.zirbo;*.qdl"
// get ".zirbo"); under an entry that takes any file ("*.*", "*") only a name
// without any dot gets the default extension. Extensions compare without
// regard to case. An entry index outside the list counts as the first entry;
// without entries the default extension rules as for any file.
std::string WithFilterExtension(const std::string& path, const std::vector<FileFilterEntry>& filter, int chosen,
                                const std::string& defaultExtension);
