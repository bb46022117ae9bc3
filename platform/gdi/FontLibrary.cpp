/*
 * Finds font files with fontconfig, reads their metrics with FreeType, and measures and draws text
 * with Pango on cairo. Metrics come from the font's own tables, while widths and drawing share one
 * path: Measure shapes a text and keeps its width and glyphs, and DrawText looks them up under the
 * same key. Underlined text, and text the font alone cannot cover, goes through a single layout
 * that Prepare brings up to date. The caches change even while measuring and have no lock, so
 * calls on one library must not overlap.
 */
#include "platform/gdi/FontLibrary.h"

#include "platform/ui/EditText.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

namespace {

// The layouts' faces and the fonts that stand for them.
struct FaceRow {
    const char* face;
    const char* family;
};

// clang-format off
constexpr FaceRow kFaces[] = {
    {"Arial",           "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New",     "Liberation Mono"},
    {"ClearRead Mono",  "Liberation Mono"},
};
// clang-format on

constexpr const char* kDefaultFamily = "Liberation Sans";
constexpr const char* kSymbolFamily = "DejaVu Sans";

// The families pinned in the library's own configuration.
constexpr const char* kPinnedFamilies[] = {"Liberation Sans", "Liberation Serif", "Liberation Mono", "DejaVu Sans"};

// The marks of the symbol face by their code, as Unicode characters.
struct SymbolRow {
    unsigned code;
    char32_t character;
};

constexpr SymbolRow kSymbols[] = {
    {0x6F, U'\u25A1'},  // empty box
    {0xA8, U'\u25FB'},  // empty box, medium
    {0xFB, U'\u2717'},  // cross
    {0xFC, U'\u2713'},  // check mark
    {0xFD, U'\u2612'},  // box with a cross
    {0xFE, U'\u2611'},  // box with a check mark
};

// The next code point of UTF-8 text; a byte that starts no valid sequence
// stands for itself (Latin-1).
char32_t NextCodePoint(const std::string& text, size_t& i)
{
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many continuation bytes follow. ASCII and stray continuation bytes
    // (0x80 to 0xBF) get 0 and are returned as they are, as is a sequence cut off by the end of
    // the text.
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + static_cast<size_t>(extra) >= text.size()) {
        ++i;
        return b;
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 further bytes. The
    // bytes C3 BC give 3, then 3 * 64 + 0x3C = 0xFC, the same code a lone byte FC yields.
    char32_t c = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is used up, so the bytes after it are decoded afresh and none is
            // lost.
            ++i;
            return b;
        }
        c = (c << 6) | (next & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return c;
}

// The weights of the lower-case letters and the blank (per thousand) in the
// average character width of the fonts' first OS/2 tables, which the
// Windows faces still carry; newer tables average all glyphs instead. The
// Liberation fonts share the advances of those faces, so the old weighting
// gives their average width.
struct AverageWeight {
    char character;
    int weight;
};

// The weights add up to 1000, which the division in WeightedAverageWidth depends on; changing one
// means balancing it with another.
constexpr AverageWeight kAverageWeights[] = {
    {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42}, {'i', 63},
    {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20}, {'n', 56},  {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49},
    {'s', 56}, {'t', 71}, {'u', 31}, {'v', 10}, {'w', 18},  {'x', 3},  {'y', 18}, {'z', 2},  {' ', 166},
};

// The weighted average advance in font units, 0 when a letter is missing.
double WeightedAverageWidth(FT_Face face)
{
    double sum = 0;
    for (const AverageWeight& row : kAverageWeights) {
        // Glyph 0 is the font's missing-character glyph. One missing letter voids the whole
        // average, because the remaining weights would no longer add up to 1000.
        const FT_UInt glyph = FT_Get_Char_Index(face, static_cast<FT_ULong>(row.character));
        FT_Fixed advance = 0;
        if (glyph == 0 || FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) != 0)
            return 0;
        sum += static_cast<double>(advance) * row.weight;
    }
    return sum / 1000.0;
}

// What the driver reads of a font file, per unit of the em.
struct FaceTables {
    // These defaults stand when the file cannot be read; at an em of 100 they give an ascent of 90
    // and a descent of 20.
    double winAscent = 0.9;
    double winDescent = 0.2;
    double externalLeading = 0;
    double aveCharWidth = 0.5;
};

FaceTables ReadFaceTables(FT_Library ft, const std::string& file)
{
    FaceTables tables;
    FT_Face face = nullptr;
    // An empty path means that no file matched the family; it ends in the defaults just like a
    // file FreeType cannot open.
    if (!ft || file.empty() || FT_New_Face(ft, file.c_str(), 0, &face) != 0)
        return tables;
    const double upm = face->units_per_EM > 0 ? face->units_per_EM : 2048.0;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    double ascent = face->ascender;
    // FreeType gives the descender as a negative number below the baseline, while the descent here
    // is a positive distance.
    double descent = -face->descender;
    // FreeType marks a missing OS/2 table with version 0xFFFF; the face's general ascender and
    // descender then stay in use.
    if (os2 && os2->version != 0xFFFF) {
        ascent = os2->usWinAscent;
        descent = os2->usWinDescent;
        tables.aveCharWidth = os2->xAvgCharWidth / upm;
    }
    // Replaces the table's own average where all the letters exist. It is rounded to a whole font
    // unit before scaling, as the integer in the table would be.
    if (const double weighted = WeightedAverageWidth(face); weighted > 0)
        tables.aveCharWidth = std::round(weighted) / upm;
    tables.winAscent = ascent / upm;
    tables.winDescent = descent / upm;
    if (hhea) {
        // The line gap counts only as far as the Windows cell has not already used it up. With a
        // gap of 100, a cell of 2300 and an hhea height of 2250, 50 units remain; a negative rest
        // becomes 0. The hhea descender is negative, so subtracting it adds its size.
        const double gap = hhea->Line_Gap - ((ascent + descent) - (hhea->Ascender - hhea->Descender));
        tables.externalLeading = std::max(0.0, gap) / upm;
    }
    // The os2 and hhea pointers belong to the face and must not be used after this.
    FT_Done_Face(face);
    return tables;
}

std::string PatternString(FcPattern* pattern, const char* object)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value)
        return {};
    // The string belongs to the pattern, so it is copied before the caller destroys the pattern.
    return reinterpret_cast<const char*>(value);
}

// The file of a family's style in a configuration (null: the system's), or
// empty when the best match is another family.
std::string MatchFile(FcConfig* config, const char* family, bool bold, bool italic)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Fontconfig wants both substitutions done before FcFontMatch: first the configuration's
    // rules, then the defaults for whatever is still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    if (match) {
        if (PatternString(match, FC_FAMILY) == family)
            file = PatternString(match, FC_FILE);
        FcPatternDestroy(match);
    }
    return file;
}

// Reduces the weight to two cases, which the cache keys also use: 600 and 700 share their entries,
// and 500 counts as regular.
bool IsBold(const CFontDesc& font)
{
    return font.weight >= 600;
}

}  // namespace

// Everything the library owns: the fontconfig, Pango and FreeType objects and the caches built on
// them. Borrowed pointers between the members decide the order in which they may be released.
struct CFontLibrary::Impl {
    FcConfig* config = nullptr;
    PangoFontMap* map = nullptr;
    PangoContext* context = nullptr;
    PangoLayout* layout = nullptr;
    PangoAttrList* plain = nullptr;
    PangoAttrList* underlined = nullptr;
    FT_Library ft = nullptr;
    std::set<std::string> privateFamilies;
    std::map<std::string, FaceTables> tables;  // by file
    // Font file by family, bold and italic; a search that found nothing is remembered as an empty
    // path.
    std::map<std::tuple<std::string, bool, bool>, std::string> files;
    // Texts already measured, by font, size and text: a report measures
    // each text while it is formatted and again when it is drawn, and then
    // draws it. Where the font alone shaped the text, its glyphs are kept
    // with the font (referenced), up to kKeptGlyphs glyphs in all, so that
    // drawing it shapes it no more.
    struct Measured {
        // In device units, already divided by PANGO_SCALE.
        double width = 0;
        // Set together with the font or not at all; the entry owns this copy and one reference to
        // the font.
        PangoGlyphString* glyphs = nullptr;
        PangoFont* font = nullptr;
    };
    static constexpr size_t kKeptGlyphs = size_t{1} << 18;
    std::unordered_map<std::string, Measured> measured;
    size_t keptGlyphs = 0;
    // The loaded fonts by family, style and size, and the glyphs of the
    // last text shaped with one of them.
    std::map<std::tuple<std::string, bool, bool, double>, PangoFont*> loaded;
    PangoGlyphString* glyphs = nullptr;
    // Owned here; extraAttrs is a list that merely points to it.
    PangoAttribute* features = nullptr;
    GSList* extraAttrs = nullptr;
    // Borrowed from `loaded` without a reference of its own, so it must be reset whenever that map
    // is emptied.
    PangoFont* shapedFont = nullptr;
    std::string shapedText;
    bool shapedOk = false;
    // What the measuring layout holds now.
    std::string family;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // No real size is negative, so the first Prepare is certain to set a font.
    double em = -1;
    std::string text;
    bool hasText = false;

    ~Impl();
    // The text's entry, measured now where it has none.
    const Measured& Measure(const CFontDesc& font, double emSize, const std::string& text);
    // The text's entry where it was measured, else null.
    const Measured* FindMeasured(const CFontDesc& font, double emSize, const std::string& text) const;
    static std::string MeasuredKey(const char* family, const CFontDesc& font, double emSize, const std::string& text);
    void ForgetMeasured();
    // Shapes one line of text with the font alone (no itemizing, no
    // fallback fonts) into `glyphs`; false when the font lacks a character,
    // which then goes through the layout that finds a font for it.
    bool Shape(const CFontDesc& font, double emSize, const std::string& shown);
    PangoAnalysis Analysis(PangoFont* font) const;
    const char* Family(const CFontDesc& font) const;
    const std::string& File(const CFontDesc& font);
    // Puts the font and text into the layout (only what changed).
    void Prepare(const CFontDesc& font, double emSize, const std::string& shown);
};

CFontLibrary::Impl::~Impl()
{
    ForgetMeasured();
    // A font that failed to load is stored as null, hence the test.
    for (auto& [key, font] : loaded)
        if (font)
            g_object_unref(font);
    if (glyphs)
        pango_glyph_string_free(glyphs);
    // Frees the list's cells only; the attribute they point to is destroyed on its own below.
    g_slist_free(extraAttrs);
    if (features)
        pango_attribute_destroy(features);
    if (layout)
        g_object_unref(layout);
    if (context)
        g_object_unref(context);
    if (map)
        g_object_unref(map);
    if (plain)
        pango_attr_list_unref(plain);
    if (underlined)
        pango_attr_list_unref(underlined);
    if (config)
        FcConfigDestroy(config);
    if (ft)
        FT_Done_FreeType(ft);
}

// A private font goes by its own name and comes before the face table, except for symbol text. The
// pointer may lead into font.face, so it is good only as long as the caller's font; whoever keeps
// the name copies it.
const char* CFontLibrary::Impl::Family(const CFontDesc& font) const
{
    if (!font.symbol && privateFamilies.count(font.face))
        return font.face.c_str();
    return MapFace(font.face, font.symbol);
}

const std::string& CFontLibrary::Impl::File(const CFontDesc& font)
{
    const std::string fam = Family(font);
    const auto key = std::make_tuple(fam, IsBold(font), font.italic);
    auto it = files.find(key);
    if (it == files.end()) {
        // The library's own configuration is searched first, then the system's.
        std::string file = MatchFile(config, fam.c_str(), IsBold(font), font.italic);
        if (file.empty())
            file = MatchFile(nullptr, fam.c_str(), IsBold(font), font.italic);
        it = files.emplace(key, file).first;
    }
    return it->second;
}

// Ends the life of every entry, so references from Measure and pointers from FindMeasured must not
// be held across it.
void CFontLibrary::Impl::ForgetMeasured()
{
    for (auto& [key, entry] : measured)
        if (entry.glyphs) {
            pango_glyph_string_free(entry.glyphs);
            g_object_unref(entry.font);
        }
    measured.clear();
    keptGlyphs = 0;
}

std::string CFontLibrary::Impl::MeasuredKey(const char* family, const CFontDesc& font, double emSize,
                                            const std::string& text)
{
    std::string key = family;
    // The literal is split because a hex escape takes in all hex digits that follow: written in
    // one piece, the b would become part of the number.
    key += IsBold(font) ? "\x1f"
                          "b"
                        : "\x1f"
                          "-";
    key += font.italic ? 'i' : '-';
    // The size goes in as its raw bytes, so only exactly the same double finds the entry again.
    // Its length is fixed, which keeps the text after it apart whatever those bytes are.
    key.append(reinterpret_cast<const char*>(&emSize), sizeof emSize);
    key += '\x1f';
    key += text;
    return key;
}

// Looks up by the text as the caller gave it, before MapSymbols, just as Measure stores it.
// Underlining is not part of the key: an underlined text may leave an entry with a width but no
// glyphs, which DrawText then shapes itself.
const CFontLibrary::Impl::Measured* CFontLibrary::Impl::FindMeasured(const CFontDesc& font, double emSize,
                                                                     const std::string& text) const
{
    const auto it = measured.find(MeasuredKey(Family(font), font, emSize, text));
    return it != measured.end() ? &it->second : nullptr;
}

const CFontLibrary::Impl::Measured& CFontLibrary::Impl::Measure(const CFontDesc& font, double emSize,
                                                                const std::string& text)
{
    std::string key = MeasuredKey(Family(font), font, emSize, text);
    if (const auto it = measured.find(key); it != measured.end())
        return it->second;
    const std::string shown = font.symbol ? MapSymbols(text) : text;
    Measured entry;
    // Shape knows nothing of underlines, so underlined text takes the layout.
    if (!font.underline && Shape(font, emSize, shown)) {
        entry.width = static_cast<double>(pango_glyph_string_get_width(glyphs)) / PANGO_SCALE;
        // Once the budget is used up, new entries keep just their width and the text is shaped
        // again when drawn.
        if (keptGlyphs + static_cast<size_t>(glyphs->num_glyphs) <= kKeptGlyphs) {
            // A copy is needed because the next Shape overwrites the shared buffer; the reference
            // keeps the font alive after `loaded` has let it go.
            entry.glyphs = pango_glyph_string_copy(glyphs);
            entry.font = PANGO_FONT(g_object_ref(shapedFont));
            keptGlyphs += static_cast<size_t>(glyphs->num_glyphs);
        }
    } else {
        Prepare(font, emSize, shown);
        PangoRectangle logical{};
        // The logical rectangle spans the advances, blanks included; the ink rectangle would leave
        // out space at the ends.
        pango_layout_get_extents(layout, nullptr, &logical);
        entry.width = static_cast<double>(logical.width) / PANGO_SCALE;
    }
    // Emptying comes before the insertion, so the reference returned here points to a living
    // entry.
    if (measured.size() > 100000)
        ForgetMeasured();
    return measured.emplace(std::move(key), entry).first->second;
}

// Describes a text as a single run with fixed language and script, standing in for Pango's
// itemizing. Shape and DrawText both use it, so glyphs are drawn under the conditions they were
// shaped with. The font is borrowed, not referenced.
PangoAnalysis CFontLibrary::Impl::Analysis(PangoFont* font) const
{
    PangoAnalysis analysis{};
    analysis.font = font;
    analysis.level = 0;
    analysis.gravity = PANGO_GRAVITY_SOUTH;
    analysis.script = PANGO_SCRIPT_LATIN;
    analysis.language = pango_language_from_string("de-at");
    analysis.extra_attrs = extraAttrs;
    return analysis;
}

bool CFontLibrary::Impl::Shape(const CFontDesc& font, double emSize, const std::string& shown)
{
    const char* fam = Family(font);
    const auto key = std::make_tuple(std::string(fam), IsBold(font), font.italic, emSize);
    auto it = loaded.find(key);
    if (it == loaded.end()) {
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family(desc, fam);
        pango_font_description_set_weight(desc, IsBold(font) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(desc, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        // An absolute size is in device units, so no resolution enters into it; Pango counts in
        // units of 1/PANGO_SCALE.
        pango_font_description_set_absolute_size(desc, emSize * PANGO_SCALE);
        PangoFont* loadedFont = pango_font_map_load_font(map, context, desc);
        pango_font_description_free(desc);
        // Fonts are dropped all at once when more than 256 are loaded, before the new one goes in.
        // Glyphs kept in `measured` hold their own references and stay usable.
        if (loaded.size() > 256) {
            for (auto& [k, f] : loaded)
                if (f)
                    g_object_unref(f);
            loaded.clear();
            // A later font could be given the address of a freed one, and the check for a repeated
            // text would then accept glyphs of the wrong font.
            shapedFont = nullptr;
            shapedText.clear();
        }
        it = loaded.emplace(key, loadedFont).first;
    }
    if (!it->second)
        return false;
    // The buffer still holds this very text, which spares a second shaping when a text is drawn
    // right after it was measured and its glyphs were not kept.
    if (shapedFont == it->second && shapedText == shown)
        return shapedOk;
    shapedFont = it->second;
    shapedText = shown;
    if (!glyphs)
        glyphs = pango_glyph_string_new();
    const PangoAnalysis analysis = Analysis(shapedFont);
    pango_shape_with_flags(shown.c_str(), static_cast<int>(shown.size()), shown.c_str(), static_cast<int>(shown.size()),
                           &analysis, glyphs, PANGO_SHAPE_NONE);
    shapedOk = true;
    // One character unknown to the font rejects the whole text, so that the layout can choose
    // fallback fonts for it.
    for (int i = 0; i < glyphs->num_glyphs; ++i)
        if (glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG)
            shapedOk = false;
    return shapedOk;
}

void CFontLibrary::Impl::Prepare(const CFontDesc& font, double emSize, const std::string& shown)
{
    const char* fam = Family(font);
    // Setting a description makes the layout work its lines out again, so it is done only when the
    // font really differs.
    if (em != emSize || family != fam || bold != IsBold(font) || italic != font.italic) {
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family(desc, fam);
        pango_font_description_set_weight(desc, IsBold(font) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(desc, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        pango_font_description_set_absolute_size(desc, emSize * PANGO_SCALE);
        pango_layout_set_font_description(layout, desc);
        pango_font_description_free(desc);
        family = fam;
        bold = IsBold(font);
        italic = font.italic;
        em = emSize;
    }
    if (underline != font.underline) {
        // Both lists carry the same feature settings, so underlined text also goes without kerning
        // and ligatures.
        pango_layout_set_attributes(layout, font.underline ? underlined : plain);
        underline = font.underline;
    }
    if (!hasText || text != shown) {
        pango_layout_set_text(layout, shown.c_str(), static_cast<int>(shown.size()));
        text = shown;
        hasText = true;
    }
}

CFontLibrary::CFontLibrary() : m(std::make_unique<Impl>())
{
    FcInit();
    FT_Init_FreeType(&m->ft);
    // Starts as an empty configuration, to which only the files found below are added.
    m->config = FcConfigCreate();
    bool pinned = true;
    // Bit 0 of the style is bold and bit 1 italic, so 0 to 3 run through regular, bold, italic and
    // bold italic: 16 files in all. A single one missing gives up the pinned set.
    for (const char* family : kPinnedFamilies)
        for (int style = 0; style < 4; ++style) {
            const std::string file = MatchFile(nullptr, family, (style & 1) != 0, (style & 2) != 0);
            if (file.empty() || !FcConfigAppFontAddFile(m->config, reinterpret_cast<const FcChar8*>(file.c_str())))
                pinned = false;
        }
    if (!pinned) {
        // Without the pinned files the system's configuration decides.
        FcConfigDestroy(m->config);
        m->config = FcInitLoadConfigAndFonts();
    }
    // The FreeType backend is asked for by name because the PangoFc calls need a font map built on
    // fontconfig.
    m->map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(m->map), m->config);
    m->context = pango_font_map_create_context(m->map);
    cairo_font_options_t* options = cairo_font_options_create();
    // Without hinting and with unrounded metrics, advances grow in proportion to the size, so a
    // page keeps its text widths across resolutions.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(m->context, options);
    cairo_font_options_destroy(options);
    // Keeps fractions in the glyph positions; rounding each one would add up along a line.
    pango_context_set_round_glyph_positions(m->context, FALSE);
    m->layout = pango_layout_new(m->context);
    pango_layout_set_single_paragraph_mode(m->layout, TRUE);
    // Advances as the fonts give them: no kerning, no ligatures.
    m->plain = pango_attr_list_new();
    pango_attr_list_insert(m->plain, pango_attr_font_features_new("kern 0, liga 0, clig 0"));
    // The list above took ownership of its attribute, so Shape's analysis needs a second one.
    m->features = pango_attr_font_features_new("kern 0, liga 0, clig 0");
    m->extraAttrs = g_slist_append(nullptr, m->features);
    // A copy, so that the underline added next does not reach the plain list.
    m->underlined = pango_attr_list_copy(m->plain);
    pango_attr_list_insert(m->underlined, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    pango_layout_set_attributes(m->layout, m->plain);
}

// Defined here because deleting Impl needs its complete type.
CFontLibrary::~CFontLibrary() = default;

// Faces are compared exactly, case included; an unknown one gets the default family. The symbol
// flag decides before the face name is looked at.
const char* CFontLibrary::MapFace(const std::string& face, bool symbol)
{
    if (symbol)
        return kSymbolFamily;
    for (const FaceRow& row : kFaces)
        if (face == row.face)
            return row.family;
    return kDefaultFamily;
}

std::string CFontLibrary::MapSymbols(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 4);
    for (size_t i = 0; i < text.size();) {
        const char32_t c = NextCodePoint(text, i);
        const auto row =
            std::find_if(std::begin(kSymbols), std::end(kSymbols), [c](const SymbolRow& r) { return r.code == c; });
        // A code without a row passes through as its own character. The byte FC becomes a check
        // mark, while an A stays an A.
        out += CodePointToUtf8(row != std::end(kSymbols) ? row->character : c);
    }
    return out;
}

bool CFontLibrary::AddPrivateFont(const std::string& path)
{
    if (!FcConfigAppFontAddFile(m->config, reinterpret_cast<const FcChar8*>(path.c_str())))
        return false;
    FcFontSet* set = FcFontSetCreate();
    FcBlanks* blanks = nullptr;
    // Scans the file for its family names; Family then lets a face of that name through instead of
    // mapping it.
    if (FcFileScan(set, nullptr, nullptr, blanks, reinterpret_cast<const FcChar8*>(path.c_str()), FcFalse))
        for (int i = 0; i < set->nfont; ++i)
            m->privateFamilies.insert(PatternString(set->fonts[i], FC_FAMILY));
    FcFontSetDestroy(set);
    // Pango keeps results of earlier font searches and has to be told that the configuration has
    // changed.
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(m->map));
    m->family.clear();
    // Paths found so far, empty ones among them, may be wrong now that another file is available.
    m->files.clear();
    return true;
}

CDeviceFontMetrics CFontLibrary::GetMetrics(const CFontDesc& font, double emSize)
{
    const std::string& file = m->File(font);
    // The tables are read once per file and kept per unit of the em, so each size is just a
    // multiplication.
    auto it = m->tables.find(file);
    if (it == m->tables.end())
        it = m->tables.emplace(file, ReadFaceTables(m->ft, file)).first;
    const FaceTables& t = it->second;
    CDeviceFontMetrics metrics;
    metrics.ascent = t.winAscent * emSize;
    metrics.descent = t.winDescent * emSize;
    metrics.externalLeading = t.externalLeading * emSize;
    metrics.aveCharWidth = t.aveCharWidth * emSize;
    return metrics;
}

double CFontLibrary::GetTextWidth(const CFontDesc& font, double emSize, const std::string& text)
{
    if (text.empty())
        return 0;
    // Besides the width, this leaves the glyphs in the cache for a later DrawText with the same
    // font, size and text.
    return m->Measure(font, emSize, text).width;
}

// Draws from the context's current point, which is the left end of the baseline, in its current
// colour; the caller sets both beforehand.
void CFontLibrary::DrawText(cairo_t* cr, const CFontDesc& font, double emSize, const std::string& text)
{
    if (text.empty())
        return;
    // Needed even for cached glyphs, since they refer to byte positions in the mapped text, not in
    // the caller's.
    const std::string shown = font.symbol ? MapSymbols(text) : text;
    auto show = [&](PangoGlyphString* glyphs, PangoFont* shapedWith) {
        // A glyph item made up on the stack, which need only last for the call. Its length counts
        // bytes and num_chars counts characters, which differ once the text leaves ASCII.
        PangoItem item{};
        item.offset = 0;
        item.length = static_cast<int>(shown.size());
        item.num_chars = static_cast<int>(g_utf8_strlen(shown.c_str(), static_cast<gssize>(shown.size())));
        item.analysis = m->Analysis(shapedWith);
        PangoGlyphItem run{};
        run.item = &item;
        run.glyphs = glyphs;
        pango_cairo_show_glyph_item(cr, shown.c_str(), &run);
    };
    if (!font.underline) {
        // A text measured before is drawn with its glyphs; one that was not
        // (or whose glyphs were not kept) is shaped as it is drawn.
        if (const Impl::Measured* entry = m->FindMeasured(font, emSize, text); entry && entry->glyphs) {
            show(entry->glyphs, entry->font);
            return;
        }
        if (m->Shape(font, emSize, shown)) {
            show(m->glyphs, m->shapedFont);
            return;
        }
    }
    // Reached by underlined text and by text the font does not fully cover, the same cases Measure
    // sends to the layout, so the drawn width matches the measured one.
    m->Prepare(font, emSize, shown);
    PangoLayoutLine* line = pango_layout_get_line_readonly(m->layout, 0);
    if (line)
        pango_cairo_show_layout_line(cr, line);
}
