/*
 * Fills in the description sharedModule() gets the PDF reader by; the entry string must match the
 * extern "C" function declared in the header.
 */
#include "platform/ui/document/PdfModule.h"

#include "platform/core/LoadableModule.h"

namespace platform {

PdfModule* pdfModule() {
    return sharedModule<PdfModule>({.file = "libovrin_pdf.so",
                                    .builtAt = OVRIN_PDF_MODULE,
                                    .entry = "ovrinPdfModule",
                                    .area = "ui",
                                    .missing = "the PDF reader cannot be loaded; documents are not previewed."});
}

} // namespace platform
