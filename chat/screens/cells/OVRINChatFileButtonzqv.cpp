#include "chat/screens/cells/OVRINChatFileButtonzqv.h"

#include "chat/screens/cells/ChatCellMetrics.h"
#include "chat/core/layout/OVRINMessageHelperzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressBar.h"

#include <QFontMetricsF>
#include <QJsonDocument>
#include <QJsonObject>

using namespace chat_cell_metrics;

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
    // The icon of the file's kind as its name says it (the sender's number only for a name
    // that tells none), as the preview picks its viewer by the name.
    const int kind = OVRINMessageHelperzqv::fileTypeOfName(m_fileName);
    m_imageV->setImage(OVRINMessageHelperzqv::allocationImage(kind > 0 ? kind : data.value(QStringLiteral("x")).toInt()));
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
    // Sized to its text within its width and two lines: a longer name (a word too long for a
    // line included) is cut in the middle with an ellipsis instead of running out of the card.
    const QSize fitted = m_nameLabel->sizeThatFits(QSize(int(kFileNameWidth), QWIDGETSIZE_MAX));
    m_nameLabel->resize(std::min(fitted.width(), int(kFileNameWidth)), fitted.height());
    const double sizeY = iconBottom - kFileSizeBottomGap - kFileSizeHeight;
    m_sizeLabel->setGeometry(QRectF(textX, sizeY, kFileSizeWidth, kFileSizeHeight).toAlignedRect());
    m_sizeLabel->sizeToFit();
    // The state word ends where it always does, and reaches back to the size for a word
    // wider than its own 40 points ("Not downloaded").
    const double stateRight = w - kFileStateRight + kFileStateWidth;
    const double stateLeft = std::min(w - kFileStateRight, m_sizeLabel->geometry().right() + 1 + kFileTextGap);
    // As tall as its font's line, so that letters below the line ("g") are not cut.
    const double stateHeight = std::max<double>(kFileSizeHeight, QFontMetricsF(m_identLabel->font()).height());
    m_identLabel->setGeometry(QRectF(stateLeft, sizeY, stateRight - stateLeft, stateHeight).toAlignedRect());
    const double progressY = iconBottom + (h - iconBottom - kFileProgressHeight) / 2;
    m_progressView->setGeometry(
        QRectF(kFileIconLeft, std::max(iconBottom + kFileProgressGap / 2, progressY), w - 2 * kFileIconLeft, kFileProgressHeight)
            .toAlignedRect());
}
