#include "chat/screens/cells/OVRINChatFileButtonzqv.h"

#include "chat/screens/cells/ChatCellMetrics.h"
#include "chat/core/layout/OVRINMessageHelperzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressBar.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace chat_cell_metrics;

namespace {


} // namespace

OVRINChatFileButtonzqv::OVRINChatFileButtonzqv() {
    setBackgroundColor(Qt::white);
    setCornerRadius(kCardRadius);
    setClipsToBounds(true);
    setBorder(0.5, kCardBorder);
    setAdjustsImageWhenHighlighted(false);
    m_imageV = new platform::ImageView;
    m_imageV->setUserInteractionEnabled(false);
    addSubview(m_imageV);
    m_nameLabel = new platform::Label;
    m_nameLabel->setNumberOfLines(2);
    m_nameLabel->setFont(platform::Fonts::system(kFileNameFont));
    m_nameLabel->setTextColor(kCardTitle);
    m_nameLabel->setLineBreakMode(platform::LineBreakMode::TruncateMiddle);
    addSubview(m_nameLabel);
    m_sizeLabel = new platform::Label;
    m_sizeLabel->setFont(platform::Fonts::system(kFileSmallFont));
    m_sizeLabel->setTextColor(kCardDetail);
    addSubview(m_sizeLabel);
    m_progressView = new platform::ProgressBar;
    m_progressView->setProgressTintColor(kFileProgress);
    m_progressView->hide();
    addSubview(m_progressView);
    m_identLabel = new platform::Label;
    m_identLabel->setFont(platform::Fonts::system(kFileSmallFont));
    m_identLabel->setTextColor(kCardDetail);
    m_identLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addSubview(m_identLabel);
    for (QWidget* label : {static_cast<QWidget*>(m_nameLabel), static_cast<QWidget*>(m_sizeLabel),
                           static_cast<QWidget*>(m_progressView), static_cast<QWidget*>(m_identLabel)})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString OVRINChatFileButtonzqv::sizeText(qint64 bytes) {
    const double thousands = double(bytes) / 1000.0;
    if (thousands > 1000)
        return QString::asprintf("%.1fMB", double(bytes) / 1024.0 / 1000.0);
    return QString::asprintf("%.1fKB", thousands);
}

void OVRINChatFileButtonzqv::setMessageModel(const OVRINChatMessageModelzqv& model) {
    m_model = model;
    const QJsonObject data = QJsonDocument::fromJson(model.message.lnk.toUtf8()).object();
    m_fileName = data.value(QStringLiteral("n")).toString();
    m_fileBytes = data.value(QStringLiteral("s")).toVariant().toLongLong();
    m_imageV->setImage(OVRINMessageHelperzqv::allocationImage(data.value(QStringLiteral("x")).toInt()));
    m_nameLabel->setText(m_fileName);
    m_sizeLabel->setText(sizeText(m_fileBytes));
    layoutCard();
}

void OVRINChatFileButtonzqv::resizeEvent(QResizeEvent* event) {
    platform::Button::resizeEvent(event);
    layoutCard();
}

void OVRINChatFileButtonzqv::layoutCard() {
    const double w = width();
    const double h = height();
    m_imageV->setGeometry(QRectF(kFileIconLeft, kFileIconTop, kFileIcon, kFileIcon).toAlignedRect());
    const double textX = kFileIconLeft + kFileIcon + kFileTextGap;
    const double iconBottom = kFileIconTop + kFileIcon;
    m_nameLabel->setGeometry(QRectF(textX, kFileIconTop + kFileNameTop, kFileNameWidth, kFileNameHeight).toAlignedRect());
    m_nameLabel->setPreferredMaxLayoutWidth(kFileNameWidth);
    m_nameLabel->sizeToFit();
    const double sizeY = iconBottom - kFileSizeBottomGap - kFileSizeHeight;
    m_sizeLabel->setGeometry(QRectF(textX, sizeY, kFileSizeWidth, kFileSizeHeight).toAlignedRect());
    m_sizeLabel->sizeToFit();
    m_identLabel->setGeometry(QRectF(w - kFileStateRight, sizeY, kFileStateWidth, kFileSizeHeight).toAlignedRect());
    const double progressY = iconBottom + (h - iconBottom - kFileProgressHeight) / 2;
    m_progressView->setGeometry(
        QRectF(kFileIconLeft, std::max(iconBottom + kFileProgressGap / 2, progressY), w - 2 * kFileIconLeft, kFileProgressHeight)
            .toAlignedRect());
}
