/*
 * Builds a feedback form from a FeedbackFormData description and sends what the user enters.
 * Sections are stacked in the order the data lists them, each hanging from the one before, with
 * the submit button last. A tap on submit uploads the picked pictures first, if there are some,
 * and then posts their addresses with the text and contact. One flag, m_sending, spans both
 * requests and makes further taps do nothing until a failure or an answer clears it. The text box,
 * picture grid and contact field exist when their section is listed, so the sending code tests for
 * them.
 */
#include "surfaces/bases/feedbackform/FeedbackForm.h"

#include "surfaces/bases/feedbackform/FeedbackFormMetrics.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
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
#include "user/core/session/OVRINUserNetServicezqv.h"

namespace {

namespace feedback_fm = feedback_form_metrics;

// Places a view below another (or at the form's top when there is none above it).
void feedbackFormPlaceBelow(platform::ConstraintMaker& make, QWidget* form, QWidget* above, int gap) {
    if (above)
        make.top().equalTo(platform::anchors(above).bottom).offset(gap);
    else
        make.top().equalTo(form).offset(gap);
}

} // namespace

// The data moves into m_data before the body runs, because p_setupViews() and the later callbacks
// read it from there.
FeedbackForm::FeedbackForm(FeedbackFormData data) : m_data(std::move(data)) {
    p_setupViews();
    const int width = int(qj_shorterSide());
    // The height is what the constraints need at this width, but at least minHeight. With a
    // minHeight of 600, content needing 480 gives 600 and content needing 720 gives 720. It can be
    // measured only after p_setupViews() has made the constraints.
    resize(width, qMax(m_data.minHeight, platform::AutoLayout::fittingSize(this, width, std::nullopt).height()));
}

// Views enter the form before their constraints are made, since those refer to the form and to
// sibling views. The lambdas capture locals by reference, so they must not be kept beyond this
// call.
void FeedbackForm::p_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const FeedbackFormData& d = m_data;
    setBackgroundColor(theme.backgroundColor);

    // The label comes back already added to the form but without a position; placeTitle() has to
    // follow.
    const auto title = [&](const QString& text) {
        platform::Label* label = ovrin_createLabelWithText(
            text, platform::Fonts::system(d.titleFont, platform::FontWeight::Medium), theme.titleColor, Qt::AlignLeft);
        ovrin_add(this, label);
        return label;
    };
    const auto tip = [&](const QString& text) {
        platform::Label* label =
            ovrin_createLabelWithText(text, platform::Fonts::system(d.tipFont), d.faintColor, Qt::AlignLeft);
        ovrin_add(this, label);
        return label;
    };
    // A title at the margin, `gap` below the view above, and its tip beside it.
    const auto placeTitle = [&](platform::Label* label, QWidget* above, int gap) {
        ovrin_makeLayouts(label, [&](platform::ConstraintMaker& make) {
            make.left().equalTo(this).offset(d.side);
            feedbackFormPlaceBelow(make, this, above, gap);
            if (d.titleHeight)
                make.height().equalTo(*d.titleHeight);
        });
    };
    const auto placeTip = [&](platform::Label* label, platform::Label* beside) {
        // Sharing the heading's centre keeps both on one line when their heights differ: beside a
        // heading from 10 to 30, a tip 14 high runs from 13 to 27.
        ovrin_makeLayouts(label, [&](platform::ConstraintMaker& make) {
            make.left().equalTo(platform::anchors(beside).right).offset(d.titleToTip);
            make.centerY().equalTo(beside);
            if (d.tipHeight)
                make.height().equalTo(*d.tipHeight);
        });
    };
    // A field across the form, below its title.
    const auto placeField = [&](QWidget* field, platform::Label* below, int height) {
        // Offsets grow to the right, so the right edge takes a negative one: on a form 375 wide
        // with a side of 15, the field runs from 15 to 360. Its top follows the heading's bottom,
        // so a taller heading pushes down the field and what hangs from it.
        ovrin_makeLayouts(field, [&](platform::ConstraintMaker& make) {
            make.left().equalTo(this).offset(d.side);
            make.right().equalTo(this).offset(-d.side);
            make.top().equalTo(platform::anchors(below).bottom).offset(d.titleToField);
            make.height().equalTo(height);
        });
    };

    // The lowest view placed so far. Each case must end by storing its own here, or the next
    // section would overlap it. It is null at first, which puts the first section, or the button
    // of a form without sections, at the top.
    QWidget* above = nullptr;
    // A section belongs in the list at most once: the members hold one view of each kind, and a
    // second Description would make m_textView point to the later box alone.
    for (const FeedbackFormData::Place& place : d.sections) {
        switch (place.section) {
        case FeedbackFormData::Section::Description: {
            const QString name = NSLocalizedString(QStringLiteral("FeedBack_Problem_Description"));
            // Both strings go into one arg() call, which fills the two places in a single pass, so
            // a percent sign in a translated name is not taken for a place marker.
            platform::Label* heading =
                title(d.descriptionMarkedRequired
                          ? QStringLiteral("%1 (%2)").arg(name, NSLocalizedString(QStringLiteral("FeedBack_Required")))
                          : name);
            m_textView = new platform::TextView;
            m_textView->setObjectName(QStringLiteral("problemText"));
            m_textView->setFont(platform::Fonts::system(d.textFont));
            m_textView->setTextColor(theme.titleColor);
            m_textView->setBackgroundColor(d.fieldBackground);
            m_textView->setCornerRadius(d.textCorner);
            m_textView->setClipsToBounds(true);
            m_textView->setTextContainerInset(d.textInsets);
            m_textView->setPlaceholder(NSLocalizedString(QStringLiteral("FeedBack_Problem_Placeholder")));
            m_textView->setPlaceholderColor(d.faintColor);
            // Edits come back through didChange(), which applies the length limit and refreshes
            // the count.
            m_textView->setDelegate(this);
            ovrin_add(this, m_textView);
            placeTitle(heading, above, place.gapAbove);
            placeField(m_textView, heading, d.textHeight);
            // How much of the limit is used, in the box's lower right corner; red once the
            // box takes no more.
            m_countLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(d.tipFont), d.faintColor,
                                                     Qt::AlignRight);
            m_countLabel->setObjectName(QStringLiteral("problemCount"));
            // The count is a sibling of the text box and not its child, so it stays put when the
            // text scrolls. It is added later than the box because Qt draws later siblings on top.
            ovrin_add(this, m_countLabel);
            ovrin_makeLayouts(m_countLabel, [&](platform::ConstraintMaker& make) {
                make.right().equalTo(m_textView).offset(-8);
                make.bottom().equalTo(m_textView).offset(-6);
            });
            // The label was made with an empty text, so the count is filled in here, before the
            // first edit.
            updateCount();
            above = m_textView;
            break;
        }
        case FeedbackFormData::Section::Pictures: {
            platform::Label* heading = title(NSLocalizedString(QStringLiteral("FeedBack_Upload_Image")));
            const QString count = NSLocalizedString(QStringLiteral("FeedBack_Image_Tip"));
            platform::AttributedString countText(count, platform::TextAttributes().withColor(d.faintColor));
            // Colours the first digit 3 of the translated tip: in "Up to 3 images" that is one
            // character at index 6. A translation without the digit gives -1 and keeps a single
            // colour.
            if (const qsizetype three = count.indexOf(QLatin1Char('3')); three >= 0)
                countText.addAttributes(platform::TextAttributes().withColor(d.pictureTipMarkColor), int(three), 1);
            platform::Label* countTip = tip(QString());
            countTip->setAttributedText(countText);
            const QSize item = OVRINFeedbackImagCellzqv::itemSize();
            m_pictureGrid =
                new kit::PictureGrid({.maxPictures = feedback_fm::kMaxPictures, .itemSize = item, .spacing = feedback_fm::kPictureGap});
            m_pictureGrid->setObjectName(QStringLiteral("pictureSlots"));
            m_pictureGrid->setBackgroundColor(theme.backgroundColor);
            // The controller is looked up when the grid asks, not now, because the form is still
            // under construction here and the controller may be gone later. Null is returned when
            // there is none.
            m_pictureGrid->pickerSender = [this]() -> QWidget* {
                return weakParentViewController ? weakParentViewController->view() : nullptr;
            };
            ovrin_add(this, m_pictureGrid);
            placeTitle(heading, above, place.gapAbove);
            placeTip(countTip, heading);
            // Without a picturesHeight the grid is as high as one item, which is room for one row.
            placeField(m_pictureGrid, heading, d.picturesHeight.value_or(item.height()));
            above = m_pictureGrid;
            break;
        }
        case FeedbackFormData::Section::Contact: {
            platform::Label* heading = title(NSLocalizedString(QStringLiteral("FeedBack_Contact")));
            const QString prompt = NSLocalizedString(QStringLiteral("FeedBack_Contact_Tip"));
            platform::Label* contactTip = tip(prompt);
            m_contactTextField = new platform::TextField;
            m_contactTextField->setObjectName(QStringLiteral("contactField"));
            m_contactTextField->setBackgroundColor(d.fieldBackground);
            m_contactTextField->setTextColor(theme.titleColor);
            m_contactTextField->setFont(platform::Fonts::system(feedback_fm::kContactFont, platform::FontWeight::Medium));
            m_contactTextField->setAttributedPlaceholder(
                platform::AttributedString(prompt, platform::TextAttributes().withColor(d.faintColor)));
            // Empty views at both ends keep the text off the field's edges. Each end needs a view
            // of its own, as a widget has only one place, and the Always mode keeps the gap while
            // the user types.
            for (bool left : {true, false}) {
                auto* spacer = new platform::View;
                spacer->resize(feedback_fm::kContactSpacer, feedback_fm::kContactHeight);
                if (left) {
                    m_contactTextField->setLeftView(spacer);
                    m_contactTextField->setLeftViewMode(platform::FieldViewMode::Always);
                } else {
                    m_contactTextField->setRightView(spacer);
                    m_contactTextField->setRightViewMode(platform::FieldViewMode::Always);
                }
            }
            ovrin_add(this, m_contactTextField);
            placeTitle(heading, above, place.gapAbove);
            placeTip(contactTip, heading);
            placeField(m_contactTextField, heading, feedback_fm::kContactHeight);
            above = m_contactTextField;
            break;
        }
        case FeedbackFormData::Section::ClosingTip: {
            const QString text = NSLocalizedString(d.closingTipKey);
            platform::Label* closing = ovrin_createLabelWithText(
                QString(),
                platform::Fonts::system(d.closingTipFont, d.closingTipMedium ? platform::FontWeight::Medium
                                                                             : platform::FontWeight::Regular),
                d.closingTipColor, Qt::AlignJustify);
            closing->setObjectName(QStringLiteral("closingTip"));
            // Zero means no line limit. No height is constrained below either, so the tip wraps
            // between the margins and grows with its translation.
            closing->setNumberOfLines(0);
            if (d.closingTipMarksPhrases) {
                platform::ParagraphStyle paragraph;
                paragraph.lineSpacing = feedback_fm::kLineSpacing;
                paragraph.alignment = Qt::AlignJustify;
                platform::AttributedString marked(
                    CommonKit::ovrin_removeImportantTagIn(text),
                    platform::TextAttributes().withColor(d.closingTipColor).withParagraph(paragraph));
                // Phrases are looked up in the text that still has its tags, because the string
                // being coloured has lost them. They are then coloured over the base attributes
                // set above.
                for (const QString& phrase : CommonKit::ovrin_findImportantTextIn(text))
                    ovrin_changeWithText(marked, phrase, platform::TextAttributes().withColor(theme.themeAuxiliaryColor));
                closing->setAttributedText(marked);
            } else {
                closing->setText(text);
            }
            ovrin_add(this, closing);
            ovrin_makeLayouts(closing, [&](platform::ConstraintMaker& make) {
                make.left().equalTo(this).offset(d.side);
                make.right().equalTo(this).offset(-d.side);
                feedbackFormPlaceBelow(make, this, above, place.gapAbove);
            });
            above = closing;
            break;
        }
        }
    }

    m_confirmB = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Submit")));
    m_confirmB->setObjectName(QStringLiteral("confirmB"));
    addEvents(m_confirmB, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { p_confirmAction(); }));
    ovrin_add(this, m_confirmB);
    // Made after the loop, so that `above` is the last section's lowest view.
    ovrin_makeLayouts(m_confirmB, [&](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(feedback_fm::kSubmitSide);
        make.right().equalTo(this).offset(-feedback_fm::kSubmitSide);
        feedbackFormPlaceBelow(make, this, above, d.submitGap);
        make.height().equalTo(feedback_fm::kSubmitHeight);
        // On the safe area the button's bottom is pinned. Otherwise it only has to end bottomGap
        // or more above the form's bottom, so a form stretched to minHeight leaves the spare room
        // under the button: with a gap of 20 and a button ending at 460, the content needs 480,
        // and a form 600 high has 140 free below.
        if (d.submitOnSafeArea)
            make.bottom().equalTo(platform::anchors(this).safeBottom).offset(-d.bottomGap);
        else
            make.bottom().lessThanOrEqualTo(this).offset(-d.bottomGap);
    });
}

// The cut comes before the count, so the label describes the shortened text: with a limit of 200,
// say, a paste that makes 230 is cut and shown as 200/200.
void FeedbackForm::didChange(platform::TextView& view) {
    text_limit::cutToLength(view, feedback_fm::kMaxLength);
    updateCount();
}

void FeedbackForm::updateCount() {
    if (!m_countLabel || !m_textView)
        return;
    // The size is in UTF-16 units, not visible characters, so many emoji count as two. Under a
    // limit of 200, 199 is still faint and 200 turns red.
    const qsizetype used = m_textView->text().size();
    m_countLabel->setText(QStringLiteral("%1/%2").arg(used).arg(feedback_fm::kMaxLength));
    m_countLabel->setTextColor(used >= feedback_fm::kMaxLength ? OVRINThemeManagerzqv::sharedManager().redColor
                                                                : m_data.faintColor);
}

// The loading sign covers the controller's whole view, or just the form while it has no
// controller. Whatever is shown here must be dismissed on the same view.
QWidget* FeedbackForm::hudView() {
    return weakParentViewController ? static_cast<QWidget*>(weakParentViewController->view()) : this;
}

void FeedbackForm::p_confirmAction() {
    if (m_sending || !m_textView)
        return;
    // Tested before m_sending is set, so this return leaves the form ready for another tap.
    if (m_textView->text().isEmpty()) {
        showHUDMessage(this, NSLocalizedString(QStringLiteral("FeedBack_Content_Empty_Tip")));
        return;
    }
    showHUDLoading(hudView());
    // Set before either request starts. Two places release it, together with the loading sign: the
    // failed upload below and the answer in sendFeedback().
    m_sending = true;
    const QList<QImage> images = m_pictureGrid ? m_pictureGrid->pickedImages() : QList<QImage>();
    // Without a picture grid the list is empty too, and the feedback goes out at once with no
    // addresses.
    if (images.isEmpty()) {
        sendFeedback({});
        return;
    }
    // The addresses keep the order the user chose whatever order the answers come in.
    QVariantList pictures;
    // QImage shares its pixels, so wrapping the pictures in variants copies no image data.
    for (const QImage& image : images)
        pictures.append(image);
    OVRINImageUploadHelperzqv::uploadPicturesInOrder(
        pictures, OVRINImageUploadTypeFeedBack, platform::guarded(this, [this](std::optional<QStringList> addresses) {
            if (addresses) {
                // The flag and the loading sign stay on here, as the feedback request takes them
                // over.
                sendFeedback(*addresses);
                return;
            }
            // A picture that did not arrive is a failure: nothing is sent, the form stays.
            m_sending = false;
            dismissHUDLoading(hudView());
            showHUDMessage(hudView(), NSLocalizedString(QStringLiteral("Msg_Failed")));
        }));
}

// Expects p_confirmAction() to have found the text box and set m_sending. Works on a copy of
// extraParams, so a retry starts from the same values, and insert() replaces, so the form's own
// keys win over equal ones there. Text and contact are read now, after the upload, not at the tap.
void FeedbackForm::sendFeedback(const QStringList& addresses) {
    QVariantMap params = m_data.extraParams;
    params.insert(QStringLiteral("content"), m_textView->text());
    if (m_contactTextField) {
        if (const QString contact = m_contactTextField->text(); !contact.isEmpty())
            params.insert(QStringLiteral("contact"), contact);
    }
    // Addresses travel as one string, "a,b" for two of them, in the order of the pictures. The key
    // is left out when there are none, like an empty contact.
    if (!addresses.isEmpty())
        params.insert(QStringLiteral("img"), addresses.join(QLatin1Char(',')));
    OVRINUserNetServicezqv::ovrin_feedbackWithParams(
        params, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            // Released whatever the result, so that a refused feedback can be submitted again from
            // the form, which keeps its text.
            m_sending = false;
            QWidget* page = hudView();
            dismissHUDLoading(page);
            if (!result.isSuccess()) {
                // The server's own message is preferred; the general failure text stands in when
                // it sent none.
                showHUDMessage(page, result.responseMessage.isEmpty() ? NSLocalizedString(QStringLiteral("Msg_Failed"))
                                                                      : result.responseMessage);
                return;
            }
            showHUDSuccess(page, NSLocalizedString(QStringLiteral("Msg_Successful")));
            // The delay leaves the success message readable before the page goes. The controller
            // is checked again inside because it may have gone during the wait, and without a
            // navigation controller the form simply stays.
            platform::MainQueue::after(feedback_fm::kCloseDelay, platform::guarded(this, [this] {
                if (!weakParentViewController)
                    return;
                if (platform::NavigationController* nav = weakParentViewController->navigationController())
                    nav->popViewController(true);
            }), this);
        }));
}
