// The program's file filters read as the pickers need them, and the
// extension a save dialog adds to a name typed without one.
#include "platform/ui/FileFilter.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kDatenbanken = "zirbo Datenbanken (*.zirbo, *.qdl)|*.zirbo;*.qdl|Alle Dateien (*.*)|*.*|";
constexpr const char* kKonten = "CSV-Datei (*.csv)|*.csv|Text-Datei (*.txt)|*.txt|Alle Dateien (*.*)|*.*|";

std::string Entries(const std::string& filter)
{
    std::string text;
    for (const FileFilterEntry& entry : ParseFileFilter(filter)) {
        text += entry.description + " =";
        for (const std::string& pattern : entry.patterns)
            text += " " + pattern;
        text += "\n";
    }
    return text;
}

TEST(FileFilter, PairsEndingInOneOrTwoBarsGiveTheirEntries)
{
    EXPECT_EQ(Entries(kDatenbanken), "zirbo Datenbanken (*.zirbo, *.qdl) = *.zirbo *.qdl\nAlle Dateien (*.*) = *.*\n");
    EXPECT_EQ(Entries("Lohndaten (*.zirbo)|*.zirbo||"), "Lohndaten (*.zirbo) = *.zirbo\n");
    // without the closing bar, and a description left without patterns
    EXPECT_EQ(Entries("Text (*.txt)|*.txt"), "Text (*.txt) = *.txt\n");
    EXPECT_EQ(Entries("Text (*.txt)|*.txt|Rest"), "Text (*.txt) = *.txt\n");
    EXPECT_EQ(Entries(""), "");
}

TEST(FileFilter, ASavedNameGetsTheExtensionOfTheChosenEntry)
{
    struct TCase {
        const char* filter;
        int chosen;
        const char* typed;
        const char* saved;
    };
    const TCase cases[] = {
        {kDatenbanken, 0, "/daten/Neue Firma", "/daten/Neue Firma.zirbo"},
        {kDatenbanken, 0, "/daten/Müller & Co. KG", "/daten/Müller & Co. KG.zirbo"},
        {kDatenbanken, 0, "/daten/Berger.zirbo", "/daten/Berger.zirbo"},
        {kDatenbanken, 0, "/daten/Alt.QDL", "/daten/Alt.QDL"},
        {kDatenbanken, 0, "/da.ten/Neu", "/da.ten/Neu.zirbo"},
        // any file: only a name without any dot gets the default extension
        {kDatenbanken, 1, "/daten/Neue Firma", "/daten/Neue Firma.zirbo"},
        {kDatenbanken, 1, "/daten/Liste.txt", "/daten/Liste.txt"},
        {kKonten, 1, "/daten/Konten", "/daten/Konten.txt"},
        {kKonten, 1, "/daten/Konten.csv", "/daten/Konten.csv.txt"},
        {kKonten, 7, "/daten/Konten", "/daten/Konten.csv"},
        {"", 0, "/daten/Neue Firma", "/daten/Neue Firma.zirbo"},
        {kDatenbanken, 0, "/daten/", "/daten/"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " under entry " + std::to_string(c.chosen));
        EXPECT_EQ(WithFilterExtension(c.typed, ParseFileFilter(c.filter), c.chosen, "zirbo"), c.saved);
    }
}

// The toolkit's file dialog takes the filter's pairs without the separators
// that close the list, and a save dialog without a filter completes a name
// without extension with the default one.
TEST(FileDialogDesc, FilterPairsAndTheDefaultExtension)
{
    EXPECT_EQ(Entries("zirbo Datenbanken (*.zirbo)|*.zirbo|Alle Dateien (*.*)|*.*|"),
              "zirbo Datenbanken (*.zirbo) = *.zirbo\nAlle Dateien (*.*) = *.*\n");
    EXPECT_EQ(Entries("Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*||"),
              "Text (*.txt) = *.txt\nAlle Dateien (*.*) = *.*\n");
    const struct {
        const char* chosen;
        const char* ext;
        const char* path;
    } cases[] = {
        {"/daten/Tischlerei Berger", "zirbo", "/daten/Tischlerei Berger.zirbo"},
        {"/daten/Tischlerei Berger.qdl", "zirbo", "/daten/Tischlerei Berger.qdl"},
        {"/daten.alt/Tischlerei", "zirbo", "/daten.alt/Tischlerei.zirbo"},
        {"/daten/Tischlerei", "", "/daten/Tischlerei"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithFilterExtension(c.chosen, {}, 0, c.ext), c.path) << c.chosen;
}

}  // namespace
