// Asks fontconfig for the family and takes its answer only when it is that family: fontconfig
// always answers with some font, the nearest it has.
#include "printout/PrinterFont.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

#include "printout/ConversionFailure.h"

namespace printout {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// Gives an empty pointer when fontconfig cannot allocate a pattern, which the constructor treats
// like a missing font.
Pattern wantedPattern() {
    Pattern pattern(FcPatternCreate());
    if (!pattern) return pattern;
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(printerFontFamily));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    // FcFontMatch expects both substitutions to have been made: first the configuration's rules,
    // then defaults for whatever is still unset.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

// A face lists its family under every name it has (in several languages, say).
bool isPrinterFontFamily(FcPattern* match) {
    // Points into the pattern, which owns the string, so it is not freed here. The loop ends at
    // the first index that holds no name.
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        if (FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(printerFontFamily)) == 0)
            return true;
    return false;
}

// Cairo goes first because its cached fonts can hold fontconfig objects, which must be let go
// before FcFini tears the library down.
void releaseFontCaches() {
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace

// A constructor that throws gets no destructor call, so each failing path gives back the caches
// itself.
PrinterFont::PrinterFont() {
    Pattern match;
    if (Pattern wanted = wantedPattern()) {
        FcResult result = FcResultNoMatch;
        match.reset(FcFontMatch(nullptr, wanted.get(), &result));
    }
    if (!match || !isPrinterFontFamily(match.get())) {
        // The pattern belongs to fontconfig, so it is freed before FcFini runs.
        match.reset();
        releaseFontCaches();
        throw ConversionFailure(std::string("the font ") + printerFontFamily +
                                " is not installed (Debian package " + printerFontPackage + ")");
    }
    // Cairo returns a face even on failure, with the error in its status, so that face has to be
    // destroyed as well.
    face_ = cairo_ft_font_face_create_for_pattern(match.get());
    if (cairo_status_t status = cairo_font_face_status(face_); status != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face_);
        releaseFontCaches();
        throw ConversionFailure(std::string("cannot load the font ") + printerFontFamily + ": " +
                                cairo_status_to_string(status));
    }
}

PrinterFont::~PrinterFont() {
    cairo_font_face_destroy(face_);
    releaseFontCaches();
}

}  // namespace printout
