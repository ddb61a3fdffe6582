/*
 * Fills and lays out the card of a shared message. Setting a model empties the card and asks for
 * the picture; the answer fills in picture and texts together and lays the card out again. A
 * ticket counter ties each answer to the model that asked for it, because a card can be given
 * another model while a request is pending. Layout runs from top to bottom and depends on the
 * title's measured height.
 */
#include "chat/screens/cells/OVRINChatShareButtonzqv.h"

#include "config/OVRINBundleExzqv.h"

#include "chat/screens/cells/ChatCellMetrics.h"
#include "chat/core/media/OVRINMediaManagerzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

using namespace chat_cell_metrics;

namespace {


} // namespace

OVRINChatShareButtonzqv::OVRINChatShareButtonzqv() {
    setBackgroundColor(Qt::white);
    setCornerRadius(kCardRadius);
    setClipsToBounds(true);
    setBorder(0.5, kCardBorder);
    setAdjustsImageWhenHighlighted(false);
    m_imageV = new platform::ImageView;
    m_imageV->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_imageV->setClipsToBounds(true);
    addSubview(m_imageV);
    m_nameLabel = new platform::Label;
    m_nameLabel->setFont(platform::Fonts::system(kShareNameFont));
    m_nameLabel->setTextColor(kCardTitle);
    addSubview(m_nameLabel);
    m_descLabel = new platform::Label;
    m_descLabel->setFont(platform::Fonts::system(kShareDescFont));
    m_descLabel->setTextColor(kCardDetail);
    m_descLabel->setNumberOfLines(0);
    m_descLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    addSubview(m_descLabel);
    m_fromLabel = new platform::Label;
    m_fromLabel->setFont(platform::Fonts::system(kShareFromFont));
    m_fromLabel->setTextColor(kCardSource);
    addSubview(m_fromLabel);
    m_lineView = new platform::View;
    m_lineView->setBackgroundColor(kCardLine);
    addSubview(m_lineView);
    // The parts let mouse events through, so a press anywhere on the card reaches the button
    // itself.
    for (QWidget* part : {static_cast<QWidget*>(m_imageV), static_cast<QWidget*>(m_nameLabel),
                          static_cast<QWidget*>(m_descLabel), static_cast<QWidget*>(m_fromLabel),
                          static_cast<QWidget*>(m_lineView)})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
}

double OVRINChatShareButtonzqv::sideMargin() const { return m_model.isSender ? kShareOwnMargin : kShareReceivedMargin; }

void OVRINChatShareButtonzqv::setMessageModel(const OVRINChatMessageModelzqv& model) {
    // Stored before any layout, because sideMargin() reads the sender flag from it.
    m_model = model;
    const quint64 ticket = ++m_ticket;
    // A key that is not a JSON object yields an empty object, so summary and source become empty
    // strings.
    const QJsonObject card = QJsonDocument::fromJson(model.message.fileKey.toUtf8()).object();
    const QString summary = card.value(QStringLiteral("summary")).toString();
    const QString source = card.value(QStringLiteral("source")).toString();
    // Cleared at once so that the previous message's content does not stay on the card while the
    // picture is fetched.
    m_imageV->setImage(QImage());
    m_nameLabel->setText(QString());
    m_descLabel->setText(QString());
    m_fromLabel->setText(QString());
    QPointer<OVRINChatShareButtonzqv> self(this);
    OVRINMediaManagerzqv::sharedManager().ovrin_getImageWithMediaPath(
        model.mediaPath, [self, ticket, summary, source](const QImage& image) {
            // The answer is dropped if the card has been deleted or given another model since. The
            // pointer must be tested first, as the ticket is read through it.
            if (!self || self->m_ticket != ticket)
                return;
            self->m_imageV->setImage(image.isNull() ? platform::Images::named(QStringLiteral("ovrin_image_album_picture_fail_big"))
                                                    : image);
            // m_model is still the model of this request, since the ticket matched.
            self->m_nameLabel->setText(self->m_model.message.content);
            self->m_descLabel->setText(summary);
            // The source is put in after the lookup, so the translation decides where it stands;
            // with the key's own text, "News" gives "来自News".
            self->m_fromLabel->setText(NSLocalizedString(QStringLiteral("来自%@")).replace(QStringLiteral("%@"), source));
            // The title had no text at the earlier layout, so its height and everything below it
            // must be worked out again.
            self->layoutCard();
        });
    layoutCard();
}

void OVRINChatShareButtonzqv::resizeEvent(QResizeEvent* event) {
    platform::Button::resizeEvent(event);
    layoutCard();
}

void OVRINChatShareButtonzqv::layoutCard() {
    // Example for an own card of 240 by 150 with a title 18 high: the picture starts at y = 14 +
    // 18 + 12 = 44 and spans x 12 to 60. The summary starts at x = 70 and is 158 wide, down to y =
    // 94. The line lies at 102 and the source gets the remaining 47.5 points.
    const double w = width();
    const double h = height();
    const double m = sideMargin();
    // Fitted first only to learn the text's height; the width is replaced just below.
    m_nameLabel->sizeToFit();
    const double nameHeight = m_nameLabel->height();
    m_nameLabel->setGeometry(QRectF(m, kShareNameTop, w - kShareSideInset, nameHeight).toAlignedRect());
    const QRectF image(m, kShareNameTop + nameHeight + kShareImageGap, kShareImageWidth, kShareImageHeight);
    m_imageV->setGeometry(image.toAlignedRect());
    const QRectF desc(image.right() + kShareTextGap, image.y(), w - m - image.right() - kShareTextGap, image.height());
    m_descLabel->setGeometry(desc.toAlignedRect());
    const QRectF line(m, desc.bottom() + kShareLineGap, w - 2 * m, kShareLineHeight);
    // The height is fixed at 1 because the 0.5 used in the arithmetic would truncate to 0 and hide
    // the line.
    m_lineView->setGeometry(QRect(int(line.x()), int(line.y()), int(line.width()), 1));
    // A card too short for its contents gives the source label no height instead of a negative
    // one.
    m_fromLabel->setGeometry(QRectF(m, line.bottom(), w - 2 * m, std::max(0.0, h - line.bottom())).toAlignedRect());
}
