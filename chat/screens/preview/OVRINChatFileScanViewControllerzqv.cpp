/*
 * Shows one local chat file in a viewer chosen by the extension of its stored path. Loading the
 * view builds that viewer once inside m_content, and the root view's layout callback then places
 * it by whichever view pointers are set. A PDF is drawn at once, while an office document is first
 * handed to a converter whose completion continues in showDocument. A document that cannot be
 * converted, opened or drawn switches m_viewer to Other and ends on the page that offers another
 * app.
 */
#include "chat/screens/preview/OVRINChatFileScanViewControllerzqv.h"

#include "chat/screens/preview/FilePreviewMetrics.h"
#include "chat/screens/preview/OVRINChatAudioViewzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/ExternalApps.h"
#include "platform/ui/document/OfficeConverter.h"
#include "platform/ui/document/PdfModule.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QImage>
#include <algorithm>

using namespace file_preview_metrics;

OVRINChatFileScanViewControllerzqv::OVRINChatFileScanViewControllerzqv(const QString& filePath, const QString& orgName)
    : m_filePath(filePath), m_orgName(orgName) {}

// The audio view is held by a QPointer, so the test also covers a view that was already deleted.
// Its timer may have been released by viewWillDisappear before this runs.
OVRINChatFileScanViewControllerzqv::~OVRINChatFileScanViewControllerzqv() {
    if (m_audioView)
        m_audioView->releaseTimer();
}

// The match is exact: "pdf" gives Document, while "PDF", an empty suffix or an unlisted one falls
// through to Other. A new extension belongs in one list only, since the first list that holds it
// wins.
OVRINChatFileScanViewControllerzqv::Viewer OVRINChatFileScanViewControllerzqv::viewerFor(const QString& extension) {
    static const QStringList pages{QStringLiteral("html"), QStringLiteral("htm")};
    static const QStringList texts{QStringLiteral("txt")};
    static const QStringList documents{QStringLiteral("pdf"),  QStringLiteral("doc"), QStringLiteral("docx"),
                                       QStringLiteral("xls"),  QStringLiteral("xlsx"), QStringLiteral("ppt"),
                                       QStringLiteral("pptx")};
    static const QStringList pictures{QStringLiteral("png"), QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("gif"),
                                      QStringLiteral("bmp"), QStringLiteral("tiff"), QStringLiteral("svg")};
    // An .m4a file is AAC sound in an MP4 box.
    static const QStringList sounds{QStringLiteral("mp3"), QStringLiteral("amr"), QStringLiteral("wav"), QStringLiteral("aac"),
                                    QStringLiteral("m4a"), QStringLiteral("wma"), QStringLiteral("ogg"), QStringLiteral("ape")};
    if (pages.contains(extension) || texts.contains(extension))
        return Viewer::Text;
    if (documents.contains(extension))
        return Viewer::Document;
    if (pictures.contains(extension))
        return Viewer::Image;
    if (sounds.contains(extension))
        return Viewer::Audio;
    return Viewer::Other;
}

// The suffix comes from the stored path, not from the name shown in the title, so "a.b.pdf" on
// disk is opened as "pdf" whatever m_orgName says.
void OVRINChatFileScanViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    view()->setBackgroundColor(Qt::white);
    setupNav();
    m_fileURL = QUrl::fromLocalFile(m_filePath);
    setupVew(QFileInfo(m_filePath).suffix());
}

// Releases the audio timer when the screen is left while the controller stays alive; the
// destructor does the same for a controller that is deleted.
void OVRINChatFileScanViewControllerzqv::viewWillDisappear(bool animated) {
    OVRINBaseViewControllerzqv::viewWillDisappear(animated);
    if (m_audioView)
        m_audioView->releaseTimer();
}

void OVRINChatFileScanViewControllerzqv::setupNav() { setTitle(m_orgName); }

void OVRINChatFileScanViewControllerzqv::setupVew(const QString& extension) {
    m_viewer = viewerFor(extension);
    // The viewers sit in the part of the screen below the bars.
    m_content = new platform::View;
    view()->addSubview(m_content);
    // A provisional size, the whole screen, for use before the first layout. The audio view below
    // is constructed from this rect, so it must be set before the switch.
    m_content->setGeometry(0, 0, int(qj_shorterSide()), int(qj_longerSide()));
    // The safe area is asked for at each layout, so a change of the bars moves the content too.
    // m_content has to be placed first because layoutViewer measures everything from its rect.
    view()->setLayoutCallback([this](platform::View* root) {
        m_content->setGeometry(root->rect().marginsRemoved(safeAreaInsets()));
        layoutViewer();
    });
    switch (m_viewer) {
    case Viewer::Text:
        makeTextView();
        break;
    case Viewer::Document:
        makeDocumentView(extension);
        break;
    case Viewer::Image: {
        m_imageView = new platform::ImageView;
        // The picture is stretched to the square that layoutViewer gives it, without keeping its
        // proportions: 600 by 300 pixels fill the same square as 300 by 300.
        m_imageView->setContentMode(platform::ContentMode::ScaleToFill);
        m_imageView->setImage(QImage(m_filePath));
        m_content->addSubview(m_imageView);
        break;
    }
    case Viewer::Audio: {
        auto* audio = new OVRINChatAudioViewzqv(m_content->rect());
        audio->setAudioPath(m_filePath);
        audio->setAudioName(m_orgName);
        m_content->addSubview(audio);
        m_audioView = audio;
        break;
    }
    case Viewer::Other:
        makeOtherView();
        break;
    }
}

void OVRINChatFileScanViewControllerzqv::makeTextView() {
    // Only the start of a long file is shown: one label cannot lay out megabytes of text,
    // and the file is not read whole for it. The cut falls between characters.
    QFile file(m_filePath);
    // One byte more than the limit is asked for, which tells a longer file from one that fits
    // exactly without asking for its size. A file that cannot be opened gives an empty text, not
    // an error.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.read(kTextPreviewBytes + 1) : QByteArray();
    const bool cut = bytes.size() > kTextPreviewBytes;
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder keeps back an unfinished sequence at the end, so a three-byte character cut
    // after its second byte is left out instead of showing as a broken one. The result must go
    // straight into a QString: the call only converts lazily, and the shortened byte array is gone
    // after this statement.
    QString text = decoder(cut ? bytes.left(kTextPreviewBytes) : bytes);
    if (cut)
        text += QStringLiteral("\n…");
    m_textScroll = new platform::ScrollView;
    m_textScroll->setShowsHorizontalScrollIndicator(false);
    m_content->addSubview(m_textScroll);
    m_textLabel = new platform::Label;
    m_textLabel->setFont(platform::Fonts::system(kTextFont));
    m_textLabel->setNumberOfLines(0);
    m_textLabel->setLineBreakMode(platform::LineBreakMode::WordWrap);
    m_textLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The page's markup as it stands: nothing of it is interpreted.
    m_textLabel->setText(text);
    m_textScroll->contentView()->addSubview(m_textLabel);
}

// Expects an extension that viewerFor mapped to Document. Only "pdf" is shown within this call;
// the others leave the page empty under the overlay until the converter reports.
void OVRINChatFileScanViewControllerzqv::makeDocumentView(const QString& extension) {
    if (extension == QLatin1String("pdf")) {
        showDocument(m_filePath);
        return;
    }
    m_converter = new platform::OfficeConverter(this);
    // With this controller as the context object, the connection ends when the controller is
    // destroyed, so the lambda cannot run on a deleted one.
    connect(m_converter, &platform::OfficeConverter::finished, this, [this](bool converted) {
        hiddenSkeleton();
        if (converted) {
            showDocument(m_converter->pdfPath());
        } else {
            m_viewer = Viewer::Other;
            makeOtherView();
            m_documentSettled = true;
        }
        // The first layout may be long past when the conversion ends, and the page views have no
        // geometry until layoutViewer runs again.
        view()->setNeedsLayout();
    });
    // When the converter does not start, the other-app page is built right here and the overlay is
    // never shown, so there is nothing to hide.
    if (!m_converter->start(m_filePath)) {
        m_viewer = Viewer::Other;
        makeOtherView();
        m_documentSettled = true;
        return;
    }
    showSkeleton();
}

// Turns the PDF into a column of pictures. The open document lives only during this call;
// afterwards just the drawn images remain. A missing PDF module and a file that does not open are
// treated alike.
void OVRINChatFileScanViewControllerzqv::showDocument(const QString& pdfPath) {
    platform::PdfModule* reader = platform::pdfModule();
    std::unique_ptr<platform::PdfPages> document = reader ? reader->open(pdfPath) : nullptr;
    // Set before the first exit so that every way out of this method leaves the document settled.
    m_documentSettled = true;
    if (!document) {
        m_viewer = Viewer::Other;
        makeOtherView();
        return;
    }
    m_documentScroll = new platform::ScrollView;
    m_documentScroll->setShowsHorizontalScrollIndicator(false);
    m_documentScroll->setBackgroundColor(kDocumentBackdrop);
    m_content->addSubview(m_documentScroll);
    // The pages are drawn once, for the screen's width at twice its points (a page is read
    // as the phone's preview shows it, without zooming); a long document shows its first
    // pages only, each drawn page being held in memory.
    const double width = qj_shorterSide() - 2 * kDocumentInset;
    const int count = std::min(document->pageCount(), kDocumentMaxPages);
    for (int page = 0; page < count; ++page) {
        const QSizeF points = document->pageSize(page);
        // An empty size would make the height below divide by zero, here and again in
        // layoutViewer.
        if (points.isEmpty())
            continue;
        // The height follows the page's own proportions. A 595 by 842 page drawn 360 points wide
        // at scale 2 becomes 720 by 1018 pixels.
        const QSize pixels(int(width * kDocumentScale), int(width * kDocumentScale * points.height() / points.width()));
        QImage drawn = document->render(page, pixels);
        if (drawn.isNull())
            continue;
        drawn.setDevicePixelRatio(kDocumentScale);
        auto* picture = new platform::ImageView;
        picture->setContentMode(platform::ContentMode::ScaleToFill);
        picture->setImage(drawn);
        m_documentScroll->contentView()->addSubview(picture);
        // The two lists run in parallel and grow together, only for pages that were drawn. A
        // skipped page therefore leaves neither a gap in the column nor a shifted index in
        // layoutViewer.
        m_pages.append(picture);
        m_pageSizes.append(points);
    }
    // Reached for a document without pages as well as for one whose pages all failed. The pointer
    // is cleared because layoutViewer takes a set m_documentScroll to mean that there are pages to
    // place.
    if (m_pages.isEmpty()) {
        m_documentScroll->deleteLater();
        m_documentScroll = nullptr;
        m_viewer = Viewer::Other;
        makeOtherView();
    }
}

// Can run any number of times, and does nothing while no viewer exists yet, as during a
// conversion. The audio view and the other-app page have no branch here: they keep the geometry
// they were built with.
void OVRINChatFileScanViewControllerzqv::layoutViewer() {
    const QRect area = m_content->rect();
    if (m_imageView) {
        const int side = int(kImageSide);
        // Centres the square: with a side of 300 in an area of 375 by 700 it starts at 37, 200.
        m_imageView->setGeometry((area.width() - side) / 2, (area.height() - side) / 2, side, side);
    }
    if (m_documentScroll) {
        m_documentScroll->setGeometry(area);
        const double width = area.width() - 2 * kDocumentInset;
        double y = kDocumentInset;
        for (int i = 0; i < m_pages.size(); ++i) {
            // Recomputed from the page size at each layout, so a changed area width rescales the
            // pages without drawing them again.
            const double height = width * m_pageSizes[i].height() / m_pageSizes[i].width();
            m_pages[i]->setGeometry(QRectF(kDocumentInset, y, width, height).toAlignedRect());
            y += height + kDocumentPageGap;
        }
        // The loop adds a gap after the last page too, which is replaced by the bottom inset. With
        // an inset of 10, a gap of 8 and two pages 100 high, y ends at 226 and the content is 228
        // high.
        m_documentScroll->setContentSize(QSizeF(area.width(), y - kDocumentPageGap + kDocumentInset));
    }
    if (m_textScroll) {
        m_textScroll->setGeometry(area);
        const int width = area.width() - 2 * int(kTextInset);
        m_textLabel->setPreferredMaxLayoutWidth(width);
        // The height is left open so that the label reports all its wrapped lines; the scroll
        // content then adds the inset above and below.
        const QSize needed = m_textLabel->sizeThatFits(QSize(width, QWIDGETSIZE_MAX));
        m_textLabel->setGeometry(int(kTextInset), int(kTextInset), width, needed.height());
        m_textScroll->setContentSize(QSizeF(area.width(), needed.height() + 2 * kTextInset));
    }
}

// Builds the page from top to bottom, each item placed under the measured bottom of the one
// before, so the order of the blocks matters. Callers that fall back to it set m_viewer to Other
// themselves. It adds new views at each call, so it is meant to run once per screen.
void OVRINChatFileScanViewControllerzqv::makeOtherView() {
    const double s = qj_shorterSide();
    auto* icon = new platform::ImageView;
    icon->setImage(platform::Images::named(QStringLiteral("iconfont-wenjian")));
    icon->setGeometry(QRectF(s / 2 - kOtherIcon / 2, kOtherIconTop, kOtherIcon, kOtherIcon).toAlignedRect());
    m_content->addSubview(icon);

    m_otherName = new platform::Label;
    // QRect's bottom() is the last row inside the rect, hence the added 1: an icon at 100 with a
    // height of 60 has its bottom() at 159 and ends at 160.
    m_otherName->setGeometry(QRectF(s / 2 - kOtherNameWidth / 2, icon->geometry().bottom() + 1 + kOtherNameGap,
                                    kOtherNameWidth, kOtherNameHeight)
                                 .toAlignedRect());
    // The file's name as it was sent (the stored copy is named after its address), on two
    // lines at most within the page, cut in the middle with an ellipsis when longer.
    m_otherName->setText(m_orgName.isEmpty() ? QFileInfo(m_filePath).fileName() : m_orgName);
    m_otherName->setFont(platform::Fonts::system(kOtherNameFont));
    m_otherName->setTextColor(kOtherName);
    m_otherName->setNumberOfLines(2);
    m_otherName->setLineBreakMode(platform::LineBreakMode::TruncateMiddle);
    m_otherName->setTextAlignment(Qt::AlignCenter);
    m_otherName->setPreferredMaxLayoutWidth(kOtherNameWidth);
    const QSize nameSize = m_otherName->sizeThatFits(QSize(int(kOtherNameWidth), QWIDGETSIZE_MAX));
    // The label shrinks to its text but not beyond the set width. That moves its left edge off
    // centre, which the next line corrects, and its new height decides where the tip starts.
    m_otherName->resize(std::min(nameSize.width(), int(kOtherNameWidth)), nameSize.height());
    m_otherName->move(int(s / 2 - m_otherName->width() / 2.0), m_otherName->y());
    m_content->addSubview(m_otherName);

    m_otherTip = new platform::Label;
    m_otherTip->setGeometry(QRectF(s / 2 - kOtherTipWidth / 2, m_otherName->geometry().bottom() + 1 + kOtherTipGap,
                                   kOtherTipWidth, kOtherTipHeight)
                                .toAlignedRect());
    m_otherTip->setNumberOfLines(0);
    m_otherTip->setFont(platform::Fonts::system(kOtherTipFont));
    m_otherTip->setTextColor(kOtherTip);
    m_otherTip->setTextAlignment(Qt::AlignCenter);
    m_otherTip->setText(NSLocalizedString(QStringLiteral("该文件暂不支持本地浏览，请使用其他应用打开")));
    m_otherTip->setPreferredMaxLayoutWidth(kOtherTipWidth);
    // Wrapped within its width: a language's longer words take more lines, not the page's edges.
    const QSize tipSize = m_otherTip->sizeThatFits(QSize(int(kOtherTipWidth), QWIDGETSIZE_MAX));
    m_otherTip->resize(std::min(tipSize.width(), int(kOtherTipWidth)), tipSize.height());
    m_otherTip->move(int(s / 2 - m_otherTip->width() / 2.0), m_otherTip->y());
    m_content->addSubview(m_otherTip);

    m_otherButton = new platform::Button;
    // Starts below the tip's real height, so a translation that wraps to more lines pushes the
    // button down instead of running under it.
    m_otherButton->setGeometry(QRectF(kOtherButtonSide, m_otherTip->geometry().bottom() + 1 + kOtherButtonGap,
                                      s - 2 * kOtherButtonSide, kOtherButtonHeight)
                                   .toAlignedRect());
    m_otherButton->setCornerRadius(kOtherButtonRadius);
    // The corner radius has to cut the background image as well, which needs clipping.
    m_otherButton->setClipsToBounds(true);
    m_otherButton->setBackgroundImage(platform::Images::named(QStringLiteral("beijign")));
    m_otherButton->setTitle(NSLocalizedString(QStringLiteral("使用其他应用打开")));
    m_otherButton->setTitleColor(Qt::white);
    m_otherButton->addAction(platform::ControlEvent::TouchUpInside, [this] { otherApplicationOpen(); });
    m_content->addSubview(m_otherButton);
}

// m_fileURL is filled in viewDidLoad; before that this would pass on an empty URL.
void OVRINChatFileScanViewControllerzqv::otherApplicationOpen() { platform::ExternalApps::shared().openURL(m_fileURL); }
