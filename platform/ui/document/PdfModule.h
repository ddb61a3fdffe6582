#pragma once

// PDF documents are read and drawn by Qt's PDF module in a module of its own (ovrin_pdf,
// platform/qtpdf), loaded with the first document previewed: its libraries stay out of the
// app's start. This interface is all the callers and the module know of each other; the
// module answers pdfModule() below with its one PdfModule. Main thread only.

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <memory>

namespace platform {

// An open PDF document.
class PdfPages {
public:
    virtual ~PdfPages() = default;
    virtual int pageCount() const = 0;
    // The page's size in points; empty for a page the document does not have.
    virtual QSizeF pageSize(int page) const = 0;
    // The page drawn on white at `pixels`; a null image for a page the document does not
    // have.
    virtual QImage render(int page, const QSize& pixels) = 0;
};

class PdfModule {
public:
    virtual ~PdfModule() = default;
    // The document of the file; none when the file cannot be read or is no PDF document
    // (or one with no page, or locked with a password).
    virtual std::unique_ptr<PdfPages> open(const QString& path) = 0;
};

// The loaded module, or null (logged once) when it cannot be loaded.
PdfModule* pdfModule();

} // namespace platform

// The module's entry, looked up by name when it is loaded.
extern "C" platform::PdfModule* ovrinPdfModule();
