// The one typeface the pages are drawn in, found through fontconfig and refused when the
// system would only offer a stand-in.
#pragma once

#include <cairo.h>

namespace printout {

constexpr const char* printerFontFamily = "DejaVu Sans Mono";
constexpr const char* printerFontPackage = "fonts-dejavu-core";

class PrinterFont {
  public:
    // Throws ConversionFailure, naming the package to install, when fontconfig has no face
    // of the family: another font's advances would make the columns overlap.
    PrinterFont();
    // Also gives back cairo's and fontconfig's caches, so that leak checkers see a clean
    // exit: there is one font for the run, and no cairo object outlives it.
    ~PrinterFont();
    PrinterFont(const PrinterFont&) = delete;
    PrinterFont& operator=(const PrinterFont&) = delete;

    cairo_font_face_t* face() const { return face_; }

  private:
    cairo_font_face_t* face_ = nullptr;
};

}  // namespace printout
