// The cairo side: one PDF page per sheet, each character placed at its carriage position.
#include "printout/PdfWriter.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <stdexcept>

#include "console/cli/base/HostReason.h"
#include "printout/CodePage437.h"
#include "printout/SheetGeometry.h"

namespace printout {
namespace {

// Draws the sheets through cairo and streams the PDF to a file descriptor as cairo produces it.
// The font's advance is measured once, and each run then stretches the font by it to reach its own
// pitch. Cairo hands back only a status, so the write callback leaves the errno in a shared
// Stream, where check() finds it and turns it into an exception.
constexpr double fontSize = 11;
constexpr double ink = 0.12;  // a well-used black ribbon

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Where cairo's bytes go, and why the last write failed, which cairo itself does not keep.
struct Stream {
    // Borrowed from the caller: nothing here closes it.
    int fd;
    // 0 as long as no write has failed.
    int error = 0;
};

// One write may take only part of the data, so the loop goes on from where it stopped; an
// interrupted write is simply tried again.
cairo_status_t writeToFd(void* closure, const unsigned char* data, unsigned int length) {
    auto* stream = static_cast<Stream*>(closure);
    while (length > 0) {
        ssize_t written = ::write(stream->fd, data, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write that returns 0 sets no errno, so it is reported as a full disk.
            stream->error = written < 0 ? errno : ENOSPC;
            return CAIRO_STATUS_WRITE_ERROR;
        }
        data += written;
        length -= static_cast<unsigned int>(written);
    }
    return CAIRO_STATUS_SUCCESS;
}

// The host's reason is preferred to cairo's general text for a write error; other failures get
// cairo's own words.
void check(cairo_status_t status, const Stream& stream) {
    if (status == CAIRO_STATUS_SUCCESS) return;
    if (status == CAIRO_STATUS_WRITE_ERROR && stream.error != 0)
        throw std::runtime_error(console::hostReason(stream.error));
    throw std::runtime_error(cairo_status_to_string(status));
}

// The font's own advance, so that stretching it gives exactly the printer's pitch.
double naturalAdvance(cairo_t* cr) {
    // Holds for the font size set at the time, so it must be measured at fontSize, before a run
    // sets its own matrix.
    cairo_text_extents_t extents;
    cairo_text_extents(cr, "0", &extents);
    return extents.x_advance;
}

// Every character goes to its own carriage position rather than where the font's advance would
// put it, so columns stay exact over any length of line.
void drawRun(cairo_t* cr, const TextRun& run, double advance, const Stream& stream) {
    double width = characterWidth(run.pitch);
    cairo_matrix_t matrix;
    // Only the width is stretched. If the font advances 6.6 at size 11 and the run needs 7.2, the
    // horizontal size becomes 11 * 7.2 / 6.6 = 12, while the height stays 11. The matrix must be
    // set before the scaled font is fetched below.
    cairo_matrix_init_scale(&matrix, fontSize * width / advance, fontSize);
    cairo_set_font_matrix(cr, &matrix);

    std::string utf8 = codePage437ToUtf8(run.text);
    double left = runLeft(run);
    double y = baseline(run.line);
    // Null tells cairo to allocate the arrays itself; they are freed at the end of the function.
    cairo_glyph_t* glyphs = nullptr;
    int glyphCount = 0;
    cairo_text_cluster_t* clusters = nullptr;
    int clusterCount = 0;
    cairo_text_cluster_flags_t flags{};
    check(cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), left, y, utf8.data(),
                                           static_cast<int>(utf8.size()), &glyphs, &glyphCount,
                                           &clusters, &clusterCount, &flags),
          stream);
    int glyph = 0;
    int character = 0;  // index in the run of the cluster's first character
    const char* byte = utf8.data();
    for (int c = 0; c < clusterCount; ++c) {
        for (int g = 0; g < clusters[c].num_glyphs; ++g, ++glyph) {
            // The character at index 2 of a run 7.2 wide per character lands at left + 14.4,
            // whatever cairo proposed. Glyphs of one cluster share its first character's position.
            glyphs[glyph].x = left + character * width;
            glyphs[glyph].y = y;
        }
        // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
        // passed over, so the three bytes E2 94 80 advance the index by one.
        for (int b = 0; b < clusters[c].num_bytes; ++b, ++byte)
            if ((*byte & 0xC0) != 0x80) ++character;
    }
    cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs, glyphCount,
                           clusters, clusterCount, flags);
    cairo_glyph_free(glyphs);
    cairo_text_cluster_free(clusters);
}

void drawSheet(cairo_t* cr, const Sheet& sheet, const PagePlacement& page, double advance,
               const Stream& stream) {
    // Without the save and restore, each sheet's shift and scale would pile up on those of the
    // sheet before.
    cairo_save(cr);
    // Shifting before scaling keeps the margins in page units, unaffected by the scale.
    cairo_translate(cr, page.left, page.top);
    cairo_scale(cr, page.scale, page.scale);
    cairo_set_source_rgb(cr, ink, ink, ink);
    for (const TextRun& run : sheet.runs)
        drawRun(cr, run, advance, stream);
    cairo_restore(cr);
    cairo_show_page(cr);
    check(cairo_status(cr), stream);
}

}  // namespace

void writePdf(const Printout& printout, int fd, const PrinterFont& font,
              const PdfDocument& document) {
    PagePlacement page = pagePlacement(printout, document.paper);
    // Declared before the surface so that it outlives it: cairo keeps its address and may still
    // write through it while the surface is being destroyed, also after an exception.
    Stream stream{fd};
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_pdf_surface_create_for_stream(writeToFd, &stream, page.width, page.height));
    check(cairo_surface_status(surface.get()), stream);
    if (!document.title.empty())
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                       document.title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "lptpdf");
    std::unique_ptr<cairo_t, ContextDeleter> context(cairo_create(surface.get()));
    cairo_t* cr = context.get();
    cairo_set_font_face(cr, font.face());
    cairo_set_font_size(cr, fontSize);
    double advance = naturalAdvance(cr);

    for (const Sheet& sheet : printout.sheets)
        drawSheet(cr, sheet, page, advance, stream);
    // The context holds a reference to the surface, so it goes first. Finishing writes out the
    // rest of the document, and a failure there shows only in the status checked afterwards.
    context.reset();
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()), stream);
}

}  // namespace printout
