#include "funding/screens/deposit/QZRVashelH5ResultConfirmView.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/firstdeposit/DepositMetrics.h"
#include "funding/screens/deposit/OVRINZADerodArizzqv.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Font.h"

#include <QEvent>
#include <QMouseEvent>

using namespace deposit_metrics;

QZRVashelH5ResultConfirmView*
QZRVashelH5ResultConfirmView::showAlertViewOnParentView(platform::View* parentView,
                                                        std::function<void()> okActionBlock) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* alert =
        new OVRINZADerodArizzqv(QString(), NSLocalizedString(QStringLiteral("Deposit_H5ResultConfirm_Title")));
    alert->setCornerRadius(kQuestionCorner);
    alert->setClipsToBounds(true);
    alert->setButtonFont(platform::Fonts::system(kQuestionButtonFont));
    alert->setButtonHeight(kQuestionButtonHeight);
    QColor cancel = theme.titleColor;
    cancel.setAlphaF(0.2);
    alert->setCancelButtonBackground(cancel);
    alert->setDefaultButtonBackground(theme.themeAuxiliaryColor);
    auto* overlay = new QZRVashelH5ResultConfirmView(alert);
    QPointer<QZRVashelH5ResultConfirmView> weak(overlay);
    alert->addAction(NSLocalizedString(QStringLiteral("Deposit_H5_Undone")), OVRINZADerodArizzqv::ActionStyle::Cancel,
                     [weak] {
                         if (weak)
                             weak->hide();
                     });
    alert->addAction(NSLocalizedString(QStringLiteral("Deposit_H5_Complete")),
                     OVRINZADerodArizzqv::ActionStyle::Default, [weak, okActionBlock] {
                         if (okActionBlock)
                             okActionBlock();
                         if (weak)
                             weak->hide();
                     });
    overlay->setObjectName(QStringLiteral("h5ResultQuestion"));
    overlay->show(parentView);
    return overlay;
}

QZRVashelH5ResultConfirmView::QZRVashelH5ResultConfirmView(OVRINZADerodArizzqv* alertView) : m_alertView(alertView) {
    QColor dim(Qt::black);
    dim.setAlphaF(kQuestionDim);
    setBackgroundColor(dim);
    addSubview(alertView);
}

void QZRVashelH5ResultConfirmView::show(platform::View* parentView) {
    if (!parentWidget() && parentView)
        parentView->addSubview(this);
    raise();
    setAlpha(0);
    if (m_alertView)
        m_alertView->setTransform(m_alertView->transform() * QTransform::fromScale(kQuestionScale, kQuestionScale));
    platform::Animator& animation = platform::Animator::with(kQuestionAnimationMs).alpha(this, 1);
    if (m_alertView)
        animation.transform(m_alertView, QTransform());
    animation.start();
}

void QZRVashelH5ResultConfirmView::hide() {
    if (!parentWidget() || m_hiding)
        return;
    m_hiding = true;
    QPointer<QZRVashelH5ResultConfirmView> self(this);
    platform::Animator& animation = platform::Animator::with(kQuestionAnimationMs).alpha(this, 0);
    if (m_alertView)
        animation.transform(m_alertView,
                            m_alertView->transform() * QTransform::fromScale(kQuestionScale, kQuestionScale));
    animation
        .completion([self](bool) {
            if (!self)
                return;
            platform::View::removeFromSuperview(self);
            self->deleteLater();
        })
        .start();
}

void QZRVashelH5ResultConfirmView::layoutAlertView() {
    if (!m_alertView)
        return;
    const int width = int(this->width() * kQuestionWidthShare);
    const int height = m_alertView->heightForWidth(width);
    m_alertView->setGeometry((this->width() - width) / 2, (this->height() - height) / 2, width, height);
}

bool QZRVashelH5ResultConfirmView::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange && parentWidget()) {
        setGeometry(parentWidget()->rect());
        layoutAlertView();
    }
    return platform::View::event(event);
}

void QZRVashelH5ResultConfirmView::mousePressEvent(QMouseEvent* event) {
    // Taps on the dimmed area are swallowed.
    event->accept();
}

void QZRVashelH5ResultConfirmView::layoutSubviews() {
    platform::View::layoutSubviews();
    layoutAlertView();
}

OVRINZADerodArizzqv* QZRVashelH5ResultConfirmView::alertView() const { return m_alertView; }
