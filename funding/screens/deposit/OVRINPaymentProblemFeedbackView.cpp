/*
 * Lays out the payment problem form, holds its text to a maximum length and turns a tap on submit
 * into a feedback request. p_confirmAction checks the description, raises m_sending and either
 * calls sendFeedback at once or starts the picture uploads, whose last answer calls it.
 * sendFeedback then ends the attempt or posts the form, and the reply lowers m_sending again.
 * Loading and result messages go on the parent controller's view when there is one, and on the
 * form itself otherwise.
 */
#include "funding/screens/deposit/OVRINPaymentProblemFeedbackView.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/screens/deposit/DepositMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/TextViewLimit.h"
#include "ui/list/OVRINFeedbackImagCellzqv.h"
#include "ui/list/PictureGrid.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QTimer>
#include <memory>

using namespace deposit_metrics;

// The views have to exist before the size is taken, because the height is worked out from their
// constraints. The width is fixed to the screen's shorter side and std::nullopt leaves the height
// open.
OVRINPaymentProblemFeedbackView::OVRINPaymentProblemFeedbackView() {
    p_setupViews();
    resize(platform::AutoLayout::fittingSize(this, int(qj_shorterSide()), std::nullopt));
}

// Creates the children, adds them to the form, then constrains them from top to bottom. It runs
// inside the constructor, so weakParentViewController is still null here and may only be read
// later, from callbacks.
void OVRINPaymentProblemFeedbackView::p_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    platform::Label* uploadTitle = ovrin_createLabelWithText(
        NSLocalizedString(QStringLiteral("FeedBack_Upload_Image")),
        platform::Fonts::system(kProblemTitleFont, platform::FontWeight::Medium), theme.titleColor, Qt::AlignLeft);
    const QString tip = NSLocalizedString(QStringLiteral("FeedBack_Image_Tip"));
    platform::AttributedString tipText(tip, platform::TextAttributes().withColor(theme.lightTitleColor));
    // Sets the first digit 3 of the tip in the stronger title colour. In "Up to 3 pictures"
    // indexOf gives 6, so one character at position 6 is recoloured. A translation without that
    // digit gives -1 and keeps one colour throughout.
    if (const qsizetype three = tip.indexOf(QLatin1Char('3')); three >= 0)
        tipText.addAttributes(platform::TextAttributes().withColor(theme.titleColor), int(three), 1);
    platform::Label* tipLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kProblemTipFont),
                                                          theme.lightTitleColor, Qt::AlignLeft);
    tipLabel->setAttributedText(tipText);

    const QSize item = OVRINFeedbackImagCellzqv::itemSize();
    m_pictureGrid =
        new kit::PictureGrid({.maxPictures = kProblemMaxPictures, .itemSize = item, .spacing = kProblemItemGap});
    m_pictureGrid->setObjectName(QStringLiteral("pictureSlots"));
    // The controller is looked up when the grid asks for it, not captured now, since it is
    // assigned after construction. Null is returned while there is none.
    m_pictureGrid->pickerSender = [this]() -> QWidget* {
        return weakParentViewController ? weakParentViewController->view() : nullptr;
    };

    platform::Label* descriptionTitle = ovrin_createLabelWithText(
        QStringLiteral("%1 (%2)").arg(NSLocalizedString(QStringLiteral("FeedBack_Problem_Description")),
                                      NSLocalizedString(QStringLiteral("FeedBack_Required"))),
        platform::Fonts::system(kProblemTitleFont, platform::FontWeight::Medium), theme.titleColor, Qt::AlignLeft);
    m_textView = new platform::TextView;
    m_textView->setObjectName(QStringLiteral("problemText"));
    m_textView->setFont(platform::Fonts::system(kProblemTextFont));
    m_textView->setTextColor(theme.titleColor);
    m_textView->setBackgroundColor(theme.lightBackgroundColor);
    m_textView->setCornerRadius(3);
    m_textView->setTextContainerInset(QMarginsF(10, 12, 10, 12));
    m_textView->setPlaceholder(NSLocalizedString(QStringLiteral("FeedBack_Problem_Placeholder")));
    m_textView->setPlaceholderColor(theme.lightTitleColor);
    // Makes the form the receiver of text changes, which is what brings didChange into play.
    m_textView->setDelegate(this);
    platform::Label* paymentTip = ovrin_createLabelWithText(
        NSLocalizedString(QStringLiteral("Payment_Problem_Tip")),
        platform::Fonts::system(kProblemTitleFont, platform::FontWeight::Medium), theme.titleColor, Qt::AlignJustify);
    paymentTip->setNumberOfLines(0);
    m_confirmB = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Submit")));
    m_confirmB->setObjectName(QStringLiteral("confirmB"));
    addEvents(m_confirmB, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { p_confirmAction(); }));

    // The children join the form before the constraints are made, because those tie siblings to
    // one another as well as to the form.
    for (QWidget* child :
         {static_cast<QWidget*>(uploadTitle), static_cast<QWidget*>(tipLabel), static_cast<QWidget*>(m_pictureGrid),
          static_cast<QWidget*>(descriptionTitle), static_cast<QWidget*>(m_textView), static_cast<QWidget*>(paymentTip),
          static_cast<QWidget*>(m_confirmB)})
        ovrin_add(this, child);
    // The grid gets a computed width instead of a right edge: with a shorter side of 375 and a
    // kSide of 15 it would be 375 - 30 = 345.
    const double width = qj_shorterSide() - 2 * kSide;
    ovrin_makeLayouts(uploadTitle, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kSide);
        make.top().equalTo(this).offset(kProblemTitleTop);
    });
    ovrin_makeLayouts(tipLabel, [uploadTitle](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(uploadTitle).right).offset(4);
        make.centerY().equalTo(uploadTitle);
    });
    ovrin_makeLayouts(m_pictureGrid, [this, uploadTitle, width, item](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kSide);
        make.top().equalTo(platform::anchors(uploadTitle).bottom).offset(kProblemGridGap);
        make.width().equalTo(width);
        make.height().equalTo(item.height());
    });
    ovrin_makeLayouts(descriptionTitle, [this, uploadTitle](platform::ConstraintMaker& make) {
        make.left().equalTo(uploadTitle);
        make.top().equalTo(platform::anchors(m_pictureGrid).bottom).offset(kProblemDescriptionGap);
    });
    // The text view copies its left and right edges from the grid, and the payment tip copies them
    // from the text view, so a change to the grid's width moves all three.
    ovrin_makeLayouts(m_textView, [this, descriptionTitle](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_pictureGrid);
        make.top().equalTo(platform::anchors(descriptionTitle).bottom).offset(kProblemGridGap);
        make.height().equalTo(kProblemTextHeight);
    });
    ovrin_makeLayouts(paymentTip, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_textView);
        make.top().equalTo(platform::anchors(m_textView).bottom).offset(kProblemTipGap);
    });
    ovrin_makeLayouts(m_confirmB, [this, paymentTip](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kSide);
        make.right().equalTo(this).offset(-kSide);
        make.top().equalTo(platform::anchors(paymentTip).bottom).offset(kProblemButtonGap);
        make.height().equalTo(kProblemButtonHeight);
        // Closes the vertical chain that starts at the upload title. Without a constraint to the
        // form's bottom, the fitting in the constructor would have nothing to derive a height
        // from.
        make.bottom().equalTo(platform::anchors(this).safeBottom).offset(-kProblemBottom);
    });
}

// Runs on a text change and cuts the field itself back to kProblemMaxLength, which is why
// p_confirmAction has no length check of its own.
void OVRINPaymentProblemFeedbackView::didChange(platform::TextView& view) {
    text_limit::cutToLength(view, kProblemMaxLength);
}

// Starts a submit attempt. The checks that can refuse it come before the HUD and the flag, so a
// refused tap leaves nothing to undo.
void OVRINPaymentProblemFeedbackView::p_confirmAction() {
    // Drops taps while uploads or the request are still out; otherwise a second tap would upload
    // the pictures and post the form again.
    if (m_sending)
        return;
    const QString content = m_textView->text();
    if (content.isEmpty()) {
        showHUDMessage(this, NSLocalizedString(QStringLiteral("FeedBack_Content_Empty_Tip")));
        return;
    }
    QWidget* page = weakParentViewController ? static_cast<QWidget*>(weakParentViewController->view()) : this;
    showHUDLoading(page);
    m_sending = true;
    const QList<QImage> images = m_pictureGrid->pickedImages();
    // With no pictures there is no upload callback to continue the work, so the request is sent
    // directly, with zero failures.
    if (images.isEmpty()) {
        sendFeedback({}, 0);
        return;
    }
    // Every picture uploads at once; the count of those still out falls to zero with the
    // last answer, which has by then recorded its address with all the others.
    struct Uploads {
        int outstanding = 0;
        int failed = 0;
        QStringList addresses;
    };
    // The uploads answer after this function may have returned, so the tally lives on the heap and
    // is shared by the callbacks; the last one to go frees it.
    auto uploads = std::make_shared<Uploads>();
    // The full count is set before the first upload starts. Were it raised one by one, an answer
    // arriving at once would take it from 1 to 0 and send the form with pictures still to come.
    uploads->outstanding = int(images.size());
    QPointer<OVRINPaymentProblemFeedbackView> self(this);
    for (const QImage& image : images) {
        OVRINImageUploadHelperzqv::doUploadImage(
            image, OVRINImageUploadTypeFeedBack, nullptr,
            [self, uploads](const QImage&, const QString& address, const QString&) {
                // An empty address marks a failed upload. With three pictures of which one fails,
                // the tally ends at failed 1 with two addresses, and sendFeedback posts nothing.
                // Addresses are kept in the order of the answers, not of the pictures.
                if (address.isEmpty())
                    ++uploads->failed;
                else
                    uploads->addresses.append(address);
                // The decrement stands first so that the count falls even when the form is gone.
                // In that case the last answer finds self null and nothing is posted.
                if (--uploads->outstanding == 0 && self)
                    self->sendFeedback(uploads->addresses, uploads->failed);
            });
    }
}

// Finishes the attempt once the uploads are settled. The page is looked up afresh because the
// controller is held weakly and may have gone in the meantime.
void OVRINPaymentProblemFeedbackView::sendFeedback(const QStringList& addresses, int failedUploads) {
    QWidget* page = weakParentViewController ? static_cast<QWidget*>(weakParentViewController->view()) : this;
    // Lowering m_sending lets the user submit again. A new attempt uploads the pictures from the
    // start, as the addresses of this one are not kept.
    if (failedUploads > 0) {
        // A picture that did not arrive is a failure: nothing is sent, the form stays.
        m_sending = false;
        dismissHUDLoading(page);
        showHUDMessage(page, NSLocalizedString(QStringLiteral("Msg_Failed")));
        return;
    }
    QVariantMap params{{QStringLiteral("content"), m_textView->text()},
                       {QStringLiteral("type"), QStringLiteral("DEPOSIT")}};
    // The key is left out when there are no pictures, not sent empty. Two addresses "a" and "b"
    // travel as the single value "a,b".
    if (!addresses.isEmpty())
        params.insert(QStringLiteral("img"), addresses.join(QLatin1Char(',')));
    QPointer<OVRINPaymentProblemFeedbackView> self(this);
    OVRINUserNetServicezqv::ovrin_feedbackWithParams(params, [self](const OVRINResponseResultzqv& result) {
        // The form can be destroyed while the request is out; the reply then has nothing to update
        // and is dropped.
        if (!self)
            return;
        self->m_sending = false;
        QWidget* view = self->weakParentViewController ? static_cast<QWidget*>(self->weakParentViewController->view())
                                                       : static_cast<QWidget*>(self.data());
        dismissHUDLoading(view);
        // The server's own message is preferred, and the general failure text stands in when it is
        // empty.
        if (!result.isSuccess()) {
            showHUDMessage(view, result.responseMessage.isEmpty() ? NSLocalizedString(QStringLiteral("Msg_Failed"))
                                                                  : result.responseMessage);
            return;
        }
        showHUDSuccess(view, NSLocalizedString(QStringLiteral("Msg_Successful")));
        // The form is the timer's context, so the timer does not fire once the form is destroyed.
        // The controller is checked again because it can go during the delay, and without a
        // navigation controller the page stays.
        QTimer::singleShot(kProblemCloseDelay, self, [self] {
            if (!self || !self->weakParentViewController)
                return;
            if (platform::NavigationController* nav = self->weakParentViewController->navigationController())
                nav->popViewController(true);
        });
    });
}
