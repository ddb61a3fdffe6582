/*
 * Shows an icon beside a line of text in a strip as wide as its content, and hands taps to block.
 * The frames are set by hand, so fitSize has to follow a change of the text, as it does in the
 * constructor and in showChecked.
 */
#include "funding/screens/deposit/OVRINSafeServiceViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/firstdeposit/DepositMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"

#include <QPointer>

using namespace deposit_metrics;

OVRINSafeServiceViewzqv::OVRINSafeServiceViewzqv(QWidget* parent) : platform::View(parent) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_iconView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_safe_service")), this);
    m_textLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Trading_Environment_Testing")),
                                            platform::Fonts::system(kSafeStripFont), theme.greenColor, Qt::AlignLeft);
    m_textLabel->setObjectName(QStringLiteral("safeTextLabel"));
    addSubview(m_textLabel);
    QPointer<OVRINSafeServiceViewzqv> self(this);
    ::addAction(static_cast<QWidget*>(this), [self] {
        // The block is looked up at the tap, so it can be set after construction or left empty.
        if (self && self->block)
            self->block();
    });
    fitSize();
}

void OVRINSafeServiceViewzqv::showChecked() {
    m_checked = true;
    m_textLabel->setText(NSLocalizedString(QStringLiteral("Safe_Trading_Environment")) + QStringLiteral(" >"));
    fitSize();
}

// Adds up margin, icon, a gap of 4, text and margin. fitSize subtracts the same parts again, which
// leaves the label exactly its text width; the two sums must change together.
QSize OVRINSafeServiceViewzqv::intrinsicContentSize() const {
    const QSize text = m_textLabel->sizeThatFits(QSize(QWIDGETSIZE_MAX, kSafeStripHeight));
    return QSize(kSide + kSafeStripIcon + 4 + text.width() + kSide, kSafeStripHeight);
}

void OVRINSafeServiceViewzqv::fitSize() {
    const QSize size = intrinsicContentSize();
    resize(size);
    m_iconView->setGeometry(kSide, (size.height() - kSafeStripIcon) / 2, kSafeStripIcon, kSafeStripIcon);
    m_textLabel->setGeometry(kSide + kSafeStripIcon + 4, 0, size.width() - kSide * 2 - kSafeStripIcon - 4,
                             size.height());
    // Tells the surrounding layout that the size it may have used is out of date.
    invalidateIntrinsicContentSize();
}
