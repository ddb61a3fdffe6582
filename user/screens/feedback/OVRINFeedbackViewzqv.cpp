/*
 * Builds the feedback form in code and sends what the user filled in. The constructor creates the
 * views, ties them in a top-to-bottom chain of constraints and measures that chain to size the
 * form. A tap on submit checks the text, uploads the pictures if there are some, then sends the
 * feedback with their addresses. One sending flag spans both requests, so a second tap in between
 * does nothing. Success closes the page after a delay; failure leaves the form in place.
 */
#include "user/screens/feedback/OVRINFeedbackViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/Guarded.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/TextViewLimit.h"
#include "ui/list/OVRINFeedbackImagCellzqv.h"
#include "ui/list/PictureGrid.h"
#include "ui/state/UIView+Hud.h"
#include "user/screens/feedback/FeedbackMetrics.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <memory>

using namespace feedback_metrics;

namespace {

// Works on a copy, so the theme's own title colour keeps its alpha.
QColor fadedTitleColor() {
    QColor color = OVRINThemeManagerzqv::sharedManager().titleColor;
    color.setAlphaF(kFaded);
    return color;
}

platform::Label* feedbackTitle(const char* key) {
    return ovrin_createLabelWithText(NSLocalizedString(QLatin1String(key)),
                                     platform::Fonts::system(kTitleFont, platform::FontWeight::Medium),
                                     OVRINThemeManagerzqv::sharedManager().titleColor, Qt::AlignLeft);
}

platform::Label* feedbackTip(const QString& text) {
    return ovrin_createLabelWithText(text, platform::Fonts::system(kTipFont), fadedTitleColor(), Qt::AlignLeft);
}

platform::ParagraphStyle feedbackParagraph() {
    platform::ParagraphStyle style;
    style.lineSpacing = 3;
    style.alignment = Qt::AlignJustify;
    return style;
}

} // namespace

// The views and constraints have to exist before the form is measured. The height is what the
// content needs, but at least 620: content needing 580 gives 620, content needing 700 gives 700.
OVRINFeedbackViewzqv::OVRINFeedbackViewzqv() {
    p_setupViews();
    const int width = int(qj_shorterSide());
    resize(width, qMax(kFormHeight, platform::AutoLayout::fittingSize(this, width, std::nullopt).height()));
}

// Works in three steps: make and fill the views, add them, then constrain them. Each section hangs
// from the bottom of the one above, so a changed height or gap moves everything below it.
void OVRINFeedbackViewzqv::p_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    const double margin = theme.xPadding;
    const QColor field = colorWithHexString(QLatin1String(kFieldBackground));

    platform::Label* problemTitle = feedbackTitle("FeedBack_Problem_Description");
    m_textView = new platform::TextView;
    m_textView->setObjectName(QStringLiteral("problemText"));
    m_textView->setFont(platform::Fonts::system(kTextFont));
    m_textView->setTextColor(theme.titleColor);
    m_textView->setBackgroundColor(field);
    m_textView->setCornerRadius(kTextCorner);
    m_textView->setClipsToBounds(true);
    m_textView->setTextContainerInset(QMarginsF(5, 10, 5, 10));
    m_textView->setPlaceholder(NSLocalizedString(QStringLiteral("FeedBack_Problem_Placeholder")));
    m_textView->setPlaceholderColor(fadedTitleColor());
    // Routes text changes to didChange, where the length limit is applied.
    m_textView->setDelegate(this);

    platform::Label* uploadTitle = feedbackTitle("FeedBack_Upload_Image");
    const QString tip = NSLocalizedString(QStringLiteral("FeedBack_Image_Tip"));
    platform::AttributedString tipText(tip, platform::TextAttributes().withColor(fadedTitleColor()));
    // Only the first 3 in the translated tip gets the accent colour: in "up to 3" it sits at index
    // 6, and that one character is recoloured. A translation without the digit gives -1 and the
    // tip stays in one colour. The digit is a literal and does not follow kMaxPictures.
    if (const qsizetype three = tip.indexOf(QLatin1Char('3')); three >= 0)
        tipText.addAttributes(platform::TextAttributes().withColor(theme.themeAuxiliaryColor), int(three), 1);
    platform::Label* imageTip = feedbackTip(QString());
    imageTip->setAttributedText(tipText);

    m_pictureGrid = new kit::PictureGrid(
        {.maxPictures = kMaxPictures, .itemSize = OVRINFeedbackImagCellzqv::itemSize(), .spacing = kGridGap});
    m_pictureGrid->setObjectName(QStringLiteral("pictureSlots"));
    m_pictureGrid->setBackgroundColor(theme.backgroundColor);
    // Looks the controller up when the grid asks, so it may be set after the constructor has run;
    // until then the answer is null.
    m_pictureGrid->pickerSender = [this]() -> QWidget* {
        return weakParentViewController ? weakParentViewController->view() : nullptr;
    };

    platform::Label* contactTitle = feedbackTitle("FeedBack_Contact");
    platform::Label* contactTip = feedbackTip(NSLocalizedString(QStringLiteral("FeedBack_Contact_Tip")));
    m_contactTextField = new platform::TextField;
    m_contactTextField->setObjectName(QStringLiteral("contactField"));
    m_contactTextField->setBackgroundColor(field);
    m_contactTextField->setTextColor(theme.titleColor);
    m_contactTextField->setFont(platform::Fonts::system(kContactFont, platform::FontWeight::Medium));
    m_contactTextField->setAttributedPlaceholder(platform::AttributedString(
        NSLocalizedString(QStringLiteral("FeedBack_Contact_Tip")), platform::TextAttributes().withColor(fadedTitleColor())));
    // A spacer at each end keeps the text off the field's edges. Each side needs its own view, as
    // one widget cannot sit in two places.
    for (bool left : {true, false}) {
        auto* spacer = new platform::View;
        spacer->resize(kContactSpacer, kContactHeight);
        if (left) {
            m_contactTextField->setLeftView(spacer);
            m_contactTextField->setLeftViewMode(platform::FieldViewMode::Always);
        } else {
            m_contactTextField->setRightView(spacer);
            m_contactTextField->setRightViewMode(platform::FieldViewMode::Always);
        }
    }

    // The phrases marked in the closing tip stand out in the accent colour.
    const QString adopt = NSLocalizedString(QStringLiteral("FeedBack_Adopt_Tip"));
    // The phrases are collected while the marks are still in the text, because the next step
    // strips them. Each is then recoloured in the cleaned text, on top of the faded colour given
    // to the whole tip.
    const QStringList important = CommonKit::ovrin_findImportantTextIn(adopt);
    platform::AttributedString adoptText(
        CommonKit::ovrin_removeImportantTagIn(adopt),
        platform::TextAttributes().withColor(fadedTitleColor()).withParagraph(feedbackParagraph()));
    for (const QString& phrase : important)
        ovrin_changeWithText(adoptText, phrase, platform::TextAttributes().withColor(theme.themeAuxiliaryColor));
    platform::Label* adoptTip = feedbackTip(QString());
    adoptTip->setObjectName(QStringLiteral("adoptTip"));
    adoptTip->setNumberOfLines(0);
    adoptTip->setAttributedText(adoptText);

    m_confirmB = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Submit")));
    m_confirmB->setObjectName(QStringLiteral("confirmB"));
    addEvents(m_confirmB, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { p_confirmAction(); }));

    // The views join the form before the first constraint is made, because the constraints tie
    // them to this view and to one another. A new view belongs in this list, ahead of its layout.
    for (QWidget* child : std::initializer_list<QWidget*>{problemTitle, m_textView, uploadTitle, imageTip,
                                                          m_pictureGrid, contactTitle, contactTip, m_contactTextField,
                                                          adoptTip, m_confirmB})
        ovrin_add(this, child);

    ovrin_makeLayouts(problemTitle, [this, margin](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(margin);
        make.top().equalTo(this).offset(margin);
        make.height().equalTo(kTitleHeight);
    });
    // The picture grid, the contact field and the closing tip copy these left and right edges, so
    // a change here moves them too.
    ovrin_makeLayouts(m_textView, [this, problemTitle, margin](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(margin);
        make.right().equalTo(this).offset(-margin);
        make.top().equalTo(platform::anchors(problemTitle).bottom).offset(kTitleGap);
        make.height().equalTo(kTextHeight);
    });
    ovrin_makeLayouts(uploadTitle, [this, problemTitle](platform::ConstraintMaker& make) {
        make.left().equalTo(problemTitle);
        make.top().equalTo(platform::anchors(m_textView).bottom).offset(kSectionGap);
        make.height().equalTo(kTitleHeight);
    });
    ovrin_makeLayouts(imageTip, [uploadTitle](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(uploadTitle).right);
        make.centerY().equalTo(uploadTitle);
        make.height().equalTo(kTipHeight);
    });
    // The fraction is dropped: a side of 400 gives 316 / 3 + 20, cut to 125. The controller's
    // formData reaches its picture height by the same sum from the metrics constants, so the two
    // stay equal only if both are changed.
    const int gridHeight = int((qj_shorterSide() - 30 - 30 - 24) / 3 + 20);
    ovrin_makeLayouts(m_pictureGrid, [this, uploadTitle, gridHeight](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_textView);
        make.top().equalTo(platform::anchors(uploadTitle).bottom).offset(kTitleGap);
        make.height().equalTo(gridHeight);
    });
    ovrin_makeLayouts(contactTitle, [this, problemTitle](platform::ConstraintMaker& make) {
        make.left().equalTo(problemTitle);
        make.top().equalTo(platform::anchors(m_pictureGrid).bottom).offset(kSectionGap);
        make.height().equalTo(kTitleHeight);
    });
    ovrin_makeLayouts(contactTip, [contactTitle](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(contactTitle).right);
        make.centerY().equalTo(contactTitle);
        make.height().equalTo(kTipHeight);
    });
    ovrin_makeLayouts(m_contactTextField, [this, contactTitle](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_textView);
        make.top().equalTo(platform::anchors(contactTitle).bottom).offset(kTitleGap);
        make.height().equalTo(kContactHeight);
    });
    // No height is set, unlike for the rows above, so the text decides it and the button below
    // moves with the tip's length.
    ovrin_makeLayouts(adoptTip, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_textView);
        make.top().equalTo(platform::anchors(m_contactTextField).bottom).offset(kSectionGap);
    });
    ovrin_makeLayouts(m_confirmB, [this, adoptTip](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kSubmitSide);
        make.right().equalTo(this).offset(-kSubmitSide);
        make.top().equalTo(platform::anchors(adoptTip).bottom).offset(kSubmitGap);
        make.height().equalTo(kSubmitHeight);
        // A limit and not an equality: when the content is shorter than the minimum height, the
        // spare room stays under the button and does not stretch the chain. It also brings the
        // button and its margin into the measured height.
        make.bottom().lessThanOrEqualTo(this).offset(-kSubmitSide);
    });
}

// Runs once the text has changed, so pasted text is held to the limit in the same way as typed
// text.
void OVRINFeedbackViewzqv::didChange(platform::TextView& view) {
    text_limit::cutToLength(view, kMaxLength);
}

// Worked out anew at each call, so showing and dismissing the loading sign meet on the same widget
// only while the parent controller stays the same.
QWidget* OVRINFeedbackViewzqv::hudView() {
    return weakParentViewController ? static_cast<QWidget*>(weakParentViewController->view()) : this;
}

void OVRINFeedbackViewzqv::p_confirmAction() {
    if (m_sending)
        return;
    // Tested before the flag and the loading sign are set, so this early return leaves the form
    // ready for another tap.
    if (m_textView->text().isEmpty()) {
        showHUDMessage(this, NSLocalizedString(QStringLiteral("FeedBack_Content_Empty_Tip")));
        return;
    }
    showHUDLoading(hudView());
    m_sending = true;
    // The pictures are taken at the tap, while the text and contact are read later, in
    // sendFeedback. With no pictures the upload is skipped and an empty list is passed on.
    const QList<QImage> images = m_pictureGrid->pickedImages();
    if (images.isEmpty()) {
        sendFeedback({});
        return;
    }
    // The addresses keep the order the user chose whatever order the answers come in.
    QVariantList pictures;
    for (const QImage& image : images)
        pictures.append(image);
    OVRINImageUploadHelperzqv::uploadPicturesInOrder(
        pictures, OVRINImageUploadTypeFeedBack,
        platform::guarded(this, [this](std::optional<QStringList> addresses) {
            if (addresses) {
                // The flag and the loading sign stay on here; the answer in sendFeedback clears
                // them.
                sendFeedback(*addresses);
                return;
            }
            // A picture that did not arrive is a failure: nothing is sent, the form stays.
            m_sending = false;
            dismissHUDLoading(hudView());
            showHUDMessage(hudView(), NSLocalizedString(QStringLiteral("Msg_Failed")));
        }));
}

// Expects the flag to be set and the loading sign to be showing. The content goes in every
// request, while contact and img are left out when empty. Two addresses a and b go as the single
// value "a,b".
void OVRINFeedbackViewzqv::sendFeedback(const QStringList& addresses) {
    QVariantMap params{{QStringLiteral("content"), m_textView->text()}};
    if (const QString contact = m_contactTextField->text(); !contact.isEmpty())
        params.insert(QStringLiteral("contact"), contact);
    if (!addresses.isEmpty())
        params.insert(QStringLiteral("img"), addresses.join(QLatin1Char(',')));
    OVRINUserNetServicezqv::ovrin_feedbackWithParams(
        params, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            // Cleared ahead of the success test, so a refused request can be sent again from the
            // same form.
            m_sending = false;
            QWidget* page = hudView();
            dismissHUDLoading(page);
            if (!result.isSuccess()) {
                // With an empty message the loading sign goes away and nothing else is shown.
                if (!result.responseMessage.isEmpty())
                    showHUDMessage(page, result.responseMessage);
                return;
            }
            showHUDSuccess(page, NSLocalizedString(QStringLiteral("Msg_Successful")));
            // The controller is checked again after the delay, as the page may have gone in the
            // meantime. Without a navigation controller nothing is closed.
            platform::MainQueue::after(kCloseDelay, platform::guarded(this, [this] {
                if (!weakParentViewController)
                    return;
                if (platform::NavigationController* nav = weakParentViewController->navigationController())
                    nav->popViewController(true);
            }), this);
        }));
}
