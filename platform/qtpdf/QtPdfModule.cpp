// The PDF module: documents read and drawn by Qt's PDF module (see
// platform/ui/document/PdfModule.h).

#include "platform/ui/document/PdfModule.h"

#include <QPainter>
#include <QPdfDocument>

namespace platform {
namespace {

class QtPdfPages : public PdfPages {
public:
    QtPdfPages() = default;
    // A document that opens but has no pages counts as a failure too, so pages handed out by
    // open() have at least one page.
    bool load(const QString& path) { return m_document.load(path) == QPdfDocument::Error::None && m_document.pageCount() > 0; }

    int pageCount() const override { return m_document.pageCount(); }

    // In points, 72 to the inch: an A4 page is about 595 by 842. A page number out of range gives
    // an empty size.
    QSizeF pageSize(int page) const override {
        if (page < 0 || page >= m_document.pageCount())
            return {};
        return m_document.pagePointSize(page);
    }

    QImage render(int page, const QSize& pixels) override {
        if (page < 0 || page >= m_document.pageCount() || pixels.isEmpty())
            return {};
        const QImage drawn = m_document.render(page, pixels);
        if (drawn.isNull())
            return {};
        // The page's own transparent parts show as paper.
        QImage paper(drawn.size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so the white has to go on before the page is drawn
        // over it.
        paper.fill(Qt::white);
        QPainter painter(&paper);
        painter.drawImage(0, 0, drawn);
        return paper;
    }

private:
    QPdfDocument m_document;
};

class QtPdfModule : public PdfModule {
public:
    // Null when the file cannot be read as a PDF or has no pages; otherwise the caller owns the
    // document.
    std::unique_ptr<PdfPages> open(const QString& path) override {
        auto pages = std::make_unique<QtPdfPages>();
        if (!pages->load(path))
            return nullptr;
        return pages;
    }
};

} // namespace
} // namespace platform

extern "C" Q_DECL_EXPORT platform::PdfModule* ovrinPdfModule() {
    static platform::QtPdfModule module;
    return &module;
}
