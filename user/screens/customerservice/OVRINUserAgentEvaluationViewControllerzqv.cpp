/*
 * Lays out a form as the header of a table that has no rows, and carries what is entered there to
 * the server. viewDidLoad builds the form once, from the mode and the agent details set
 * beforehand, and in evaluation mode then asks for the earlier entry to fill it. The submit button
 * picks one of three routes, one of which passes through a code page first. Each route ends in a
 * picture upload followed by one request, and the text and scores are read only when the upload is
 * over. Success from either request meets in finishWithSuccess.
 */
#include "user/screens/customerservice/OVRINUserAgentEvaluationViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/Guarded.h"
#include "platform/core/MainQueue.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/TextViewLimit.h"
#include "ui/list/PictureGrid.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/screens/contact/OVRINCommonCodeControllerzqv.h"
#include "user/core/agent/OVRINUserAgentNetServicezqv.h"
#include "user/screens/customerservice/OVRINUserAgentImageViewzqv.h"
#include "user/screens/customerservice/OVRINUserAgentViewControllerzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <chrono>
#include <memory>

namespace evaluation_page {

// The three colours are copied from UserColours() when the program's static objects are
// initialised, so a palette changed later does not reach this page through them.
const QColor kEvalBackground = UserColours().agentPage;
const QColor kEvalGrey = UserColours().agentGrey;
const QColor kEvalField = UserColours().agentField;
constexpr int kEvalInset = 15, kEvalCorner = 8, kEvalNameFont = 15, kCommentHeight = 150, kCommentFont = 12,
              kCommentTitleHeight = 16, kCommentGap = 4, kEvalRatingGap = 24, kSubmitHeight = 39, kSubmitSide = 35,
              kSubmitFont = 17, kExchangeBox = 13, kExchangeFont = 13, kExchangeNoteFont = 11, kExchangeGap = 10;
constexpr double kSubmitBottom = 43.5;
// Both delays leave a message on screen for half a second before the page changes: this one before
// going back, the next before the code page opens.
constexpr std::chrono::milliseconds kBackDelay{500};
constexpr std::chrono::milliseconds kCodePageDelay{500};
// Written with one decimal, like the text a tap on the stars produces, because the score labels
// are sent as they read. A form submitted untouched therefore sends "5.0" twice.
const QString kFullScore = QStringLiteral("5.0");

QString evaluationText(const char* key) { return NSLocalizedString(QLatin1String(key)); }

} // namespace evaluation_page

using namespace evaluation_page;

OVRINUserAgentEvaluationViewControllerzqv::OVRINUserAgentEvaluationViewControllerzqv() = default;

// The bar takes the same colour as the container behind the card, so the two read as one surface.
QColor OVRINUserAgentEvaluationViewControllerzqv::ovrin_qzr_navigationBarBackgroundColor() const {
    return kEvalBackground;
}

// The order matters: ovrin_setupHeader creates the text box, counter and rating view that the
// answer to ovrin_request writes into, so the request comes last.
void OVRINUserAgentEvaluationViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(evaluationText("User_Agent"));
    ovrin_setupHeader();
    m_submitButton = new platform::Button;
    m_submitButton->setObjectName(QStringLiteral("submitButton"));
    m_submitButton->setTitle(evaluationText("Btn_Submit"));
    m_submitButton->setTitleColor(theme.themeTextColor);
    m_submitButton->setFont(platform::Fonts::system(kSubmitFont, platform::FontWeight::Medium));
    m_submitButton->setBackgroundColor(theme.themeAuxiliaryColor);
    // Half the height gives fully round ends: 39 / 2.0 = 19.5. The division is done in floating
    // point, otherwise the half point would be lost.
    m_submitButton->setCornerRadius(kSubmitHeight / 2.0);
    m_submitButton->setClipsToBounds(true);
    addEvents(m_submitButton, platform::ControlEvent::TouchUpInside, [this](platform::Button*) { ovrin_submitAction(); });
    // The button is placed on the page's view and not in the table header, so it keeps its place
    // at the bottom while the form scrolls.
    ovrin_add(view(), m_submitButton);
    ovrin_makeLayouts(m_submitButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kSubmitSide);
        make.right().equalTo(view()).offset(-kSubmitSide);
        make.height().equalTo(kSubmitHeight);
        make.bottom().equalTo(view()).offset(-kSubmitBottom);
    });
    // Feedback starts as an empty form. The request must also stay out of that mode because its
    // answer uses m_ratingView, which is created for evaluations alone.
    if (!m_isFeedback)
        ovrin_request();
}

// Reads m_isFeedback and m_userAgentInfo once to decide which parts exist. Changing either
// afterwards does not rebuild the form. The views hang from one another from top to bottom, and
// the last one must be tied to the container's bottom, or the height measured at the end would
// have nothing to rest on.
void OVRINUserAgentEvaluationViewControllerzqv::ovrin_setupHeader() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int s = int(qj_shorterSide());
    const QColor grey = kEvalGrey;
    auto* container = new platform::View;
    container->setBackgroundColor(kEvalBackground);
    auto* card = new platform::View;
    card->setBackgroundColor(theme.backgroundColor);
    card->setCornerRadius(kEvalCorner);
    card->setClipsToBounds(true);
    // Without agent details the name stays empty, but the label is still laid out, since the
    // comment box hangs from its bottom edge.
    auto* name = new platform::Label(m_userAgentInfo ? m_userAgentInfo->name : QString());
    name->setFont(platform::Fonts::system(kEvalNameFont, platform::FontWeight::Semibold));
    name->setTextColor(theme.titleColor);
    name->setTextAlignment(Qt::AlignCenter);

    // The comment box: title, counter and the text itself.
    auto* comment = new platform::View;
    comment->setBackgroundColor(theme.backgroundColor);
    auto* commentTitle = new platform::Label(evaluationText("User_Agent_Evaluation"));
    commentTitle->setFont(platform::Fonts::system(kCommentFont));
    commentTitle->setTextColor(theme.titleColor);
    m_textNumLabel = new platform::Label(QStringLiteral("0/%1").arg(kCommentLimit));
    m_textNumLabel->setObjectName(QStringLiteral("textNumLabel"));
    m_textNumLabel->setFont(platform::Fonts::system(kCommentFont));
    m_textNumLabel->setTextColor(grey);
    m_textNumLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_textView = new platform::TextView;
    m_textView->setObjectName(QStringLiteral("commentBox"));
    m_textView->setFont(platform::Fonts::system(kCommentFont));
    m_textView->setTextColor(theme.titleColor);
    // The margins go left, top, right, bottom: 5 points at the sides, 10 above and below the text.
    m_textView->setTextContainerInset(QMarginsF(5, 10, 5, 10));
    m_textView->setPlaceholder(evaluationText("User_Agent_Evaluation_Placeholder"));
    m_textView->setPlaceholderColor(OVRINThemeManagerzqv::sharedManager().user.agentPlaceholder);
    m_textView->setBackgroundColor(kEvalField);
    m_textView->setCornerRadius(6);
    m_textView->setClipsToBounds(true);
    // This makes the page receive didChange, which enforces the limit and keeps the counter.
    m_textView->setDelegate(this);
    for (QWidget* child : std::initializer_list<QWidget*>{commentTitle, m_textNumLabel, m_textView})
        ovrin_add(comment, child);
    ovrin_makeLayouts(commentTitle, [comment](platform::ConstraintMaker& make) {
        make.left().equalTo(comment).offset(kEvalInset);
        make.top().equalTo(comment);
        make.height().equalTo(kCommentTitleHeight);
    });
    ovrin_makeLayouts(m_textNumLabel, [comment](platform::ConstraintMaker& make) {
        make.right().equalTo(comment).offset(-kEvalInset);
        make.top().equalTo(comment);
        make.height().equalTo(kCommentTitleHeight);
    });
    // The text box takes what the title leaves of the comment area: 150 - 16 - 4 = 130 points.
    // With a shorter side of 375 the area is 375 - 30 = 345 wide and the box 315.
    ovrin_makeLayouts(m_textView, [this, comment, commentTitle](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(commentTitle).bottom).offset(kCommentGap);
        make.left().equalTo(comment).offset(kEvalInset);
        make.right().equalTo(comment).offset(-kEvalInset);
        make.bottom().equalTo(comment);
    });
    m_imageView = new OVRINUserAgentImageViewzqv;
    // The picture view measures itself in its constructor, so its height is already known here,
    // before any layout has run.
    const QSize grid = m_imageView->size();

    ovrin_add(container, card);
    ovrin_add(card, name);
    ovrin_add(card, comment);
    ovrin_add(card, m_imageView);
    // No bottom is tied to the container yet. Which view closes the container depends on the mode
    // and is settled in the three branches below.
    ovrin_makeLayouts(card, [container, s](platform::ConstraintMaker& make) {
        make.left().top().equalTo(container).offset(kEvalInset);
        make.width().equalTo(s - 2 * kEvalInset);
    });
    ovrin_makeLayouts(name, [card](platform::ConstraintMaker& make) {
        make.top().equalTo(card).offset(kEvalInset);
        make.centerX().equalTo(card);
    });
    ovrin_makeLayouts(comment, [card, name, s](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(name).bottom).offset(kEvalInset);
        make.centerX().equalTo(card);
        make.size().equalTo(QSize(s - 2 * kEvalInset, kCommentHeight));
    });
    // The card's own height is closed here: its bottom follows the pictures by 15 points.
    ovrin_makeLayouts(m_imageView, [card, comment, grid, s](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(comment).bottom);
        make.centerX().equalTo(card);
        make.size().equalTo(QSize(s - 2 * kEvalInset, grid.height()));
        make.bottom().equalTo(card).offset(-kEvalInset);
    });

    // Three endings for the form: stars below the card for an evaluation, the exchange row for
    // feedback when the agent details allow a change, and otherwise the card alone. Pointers to
    // the parts left out stay null.
    if (!m_isFeedback) {
        m_ratingView = new OVRINUserAgentRatingViewzqv;
        // Full marks are the starting value. They are replaced when an earlier evaluation arrives,
        // and are what gets sent if neither that nor a tap changes them.
        m_ratingView->setScores(kFullScore, kFullScore);
        m_ratingView->setCanTouch(true);
        ovrin_add(container, m_ratingView);
        const QSize rating = m_ratingView->size();
        ovrin_makeLayouts(m_ratingView, [container, card, rating](platform::ConstraintMaker& make) {
            make.size().equalTo(rating);
            make.centerX().equalTo(container);
            make.top().equalTo(platform::anchors(card).bottom).offset(kEvalRatingGap);
            make.bottom().equalTo(container).offset(-kEvalInset);
        });
    } else if (m_userAgentInfo && m_userAgentInfo->allowChange) {
        m_exchangeRow = new platform::View;
        m_exchangeRow->setObjectName(QStringLiteral("exchangeRow"));
        m_exchangeSelectImageView =
            new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_checkbox_normal")));
        auto* exchange = new platform::Label(evaluationText("User_Agent_Exchange"));
        exchange->setFont(platform::Fonts::system(kExchangeFont));
        exchange->setTextColor(theme.titleColor);
        auto* note = new platform::Label(evaluationText("User_Agent_Exchange_Description"));
        note->setFont(platform::Fonts::system(kExchangeNoteFont));
        note->setTextColor(grey);
        note->setNumberOfLines(0);
        for (QWidget* child : std::initializer_list<QWidget*>{m_exchangeSelectImageView, exchange, note})
            ovrin_add(m_exchangeRow, child);
        ovrin_add(container, m_exchangeRow);
        ovrin_makeLayouts(m_exchangeSelectImageView, [this](platform::ConstraintMaker& make) {
            make.left().equalTo(m_exchangeRow);
            make.top().equalTo(m_exchangeRow).offset(2);
            make.size().equalTo(QSize(kExchangeBox, kExchangeBox));
        });
        // The caption may end before the row's right edge but not beyond it, so a short text keeps
        // its own width. The note below starts at the caption's left edge, not under the box.
        ovrin_makeLayouts(exchange, [this](platform::ConstraintMaker& make) {
            make.left().equalTo(platform::anchors(m_exchangeSelectImageView).right).offset(kExchangeGap);
            make.centerY().equalTo(m_exchangeSelectImageView);
            make.right().lessThanOrEqualTo(m_exchangeRow);
        });
        ovrin_makeLayouts(note, [this, exchange](platform::ConstraintMaker& make) {
            make.left().equalTo(exchange);
            make.right().equalTo(m_exchangeRow);
            make.top().equalTo(platform::anchors(exchange).bottom).offset(1);
            make.bottom().equalTo(m_exchangeRow);
        });
        // The left offset together with the centring fixes the width as well: 30 points are free
        // on each side, so a container 375 wide gives a row of 315.
        ovrin_makeLayouts(m_exchangeRow, [container, card](platform::ConstraintMaker& make) {
            make.left().equalTo(container).offset(2 * kEvalInset);
            make.centerX().equalTo(container);
            make.top().equalTo(platform::anchors(card).bottom).offset(kEvalInset);
            make.bottom().equalTo(container).offset(-kEvalInset);
        });
        // A tap anywhere on the row toggles the request.
        auto* hit = new platform::Button;
        hit->setObjectName(QStringLiteral("exchangeHit"));
        // Added after the box and both labels so that it lies on top of them and receives the tap
        // wherever it lands in the row.
        ovrin_add(m_exchangeRow, hit);
        ovrin_makeLayouts(hit, [this](platform::ConstraintMaker& make) { make.edges().equalTo(m_exchangeRow); });
        addEvents(hit, platform::ControlEvent::TouchUpInside, [this](platform::Button*) { ovrin_exchangeAction(); });
    } else {
        // The card has had no bottom constraint so far, so this adds the missing end of the chain
        // and leaves its top, left and width alone.
        ovrin_updateLayouts(card, [container](platform::ConstraintMaker& make) {
            make.bottom().equalTo(container).offset(-kEvalInset);
        });
    }
    // The width is given and the height is worked out from the constraints. The frame has to be
    // set before the view becomes the table header, and it is measured just this once.
    container->setFrame(QRect(QPoint(0, 0), platform::AutoLayout::fittingSize(container, s, std::nullopt)));
    tableView()->setTableHeaderView(container);
}

// Called by the text box on a change. The count is taken after the cut, so a pasted text that was
// too long ends at the limit. QString::size counts UTF-16 units, so an emoji outside the basic
// plane adds two to the counter.
void OVRINUserAgentEvaluationViewControllerzqv::didChange(platform::TextView& view) {
    // Neither cut nor count while an input method is composing.
    if (!text_limit::cutToLength(view, kCommentLimit))
        return;
    m_textNumLabel->setText(QStringLiteral("%1/%2").arg(view.text().size()).arg(kCommentLimit));
}

// The flag is what counts later: ovrin_submitAction uses it to choose the route through the
// verification code, and ovrin_feedbackRequest copies it into the feedback. The picture merely
// follows it, and is skipped when the form has no exchange row.
void OVRINUserAgentEvaluationViewControllerzqv::ovrin_exchangeAction() {
    m_isExchangeAgent = !m_isExchangeAgent;
    if (m_exchangeSelectImageView)
        m_exchangeSelectImageView->setImage(platform::Images::named(
            m_isExchangeAgent ? QStringLiteral("ovrin_image_checkbox_select") : QStringLiteral("ovrin_image_checkbox_normal")));
}

// Fills the form with the earlier evaluation. It may run only after the header was built in
// evaluation mode, since the answer writes into the rating view without checking it. A failed
// answer puts the network error over the page, and one without usable data leaves the form at its
// starting values.
void OVRINUserAgentEvaluationViewControllerzqv::ovrin_request() {
    ovrin_displayLoadingView(view());
    OVRINUserAgentNetServicezqv::ovrin_getAgentEvaluationWithModelClass(
        OVRINModelClass::of<OVRINUserAgentEvaluationModelzqv>(), m_userAgentInfo ? m_userAgentInfo->agentId : QString(),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            // Taken away before the result is looked at, so that none of the early returns below
            // can leave the loading view standing.
            ovrin_dismissLoadingView(view());
            if (!result.isSuccess()) {
                ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::netErrorConfig({}));
                return;
            }
            const auto* evaluation = result.responseDataAs<OVRINUserAgentEvaluationModelzqv>();
            if (!evaluation)
                return;
            // A copy is kept because the pointer leads into the result, which belongs to the
            // caller of this handler.
            m_evaluationModel = *evaluation;
            if (!evaluation->content.isEmpty()) {
                m_textView->setText(evaluation->content);
                // The counter is written here directly and does not wait for didChange.
                m_textNumLabel->setText(QStringLiteral("%1/%2").arg(evaluation->content.size()).arg(kCommentLimit));
            }
            // The response score goes first and the attitude score second. Both are strings, so
            // the compiler would not notice if they were swapped.
            m_ratingView->setScores(evaluation->responseTimelyRating, evaluation->attitudeRating);
            // The check is needed because splitting an empty string yields one empty part, which
            // would put a blank picture in the grid. "a,b" gives two entries. They go in as text,
            // which marks them as pictures already on the server.
            if (!evaluation->image.isEmpty()) {
                QVariantList addresses;
                for (const QString& address : evaluation->image.split(QLatin1Char(',')))
                    addresses.append(address);
                m_imageView->pictureGrid()->setImages(addresses);
            }
        }));
}

// A comment is required in both modes, while pictures are optional. After that check an evaluation
// goes straight to its upload, feedback with a change of agent first has a code sent, and plain
// feedback is sent with empty code and channel, showing its progress on this page.
void OVRINUserAgentEvaluationViewControllerzqv::ovrin_submitAction() {
    if (m_textView->text().isEmpty()) {
        showHUDMessage(view(), evaluationText(m_isFeedback ? "User_Agent_Feedback_Placeholder"
                                                           : "User_Agent_Evaluation_Placeholder"));
        return;
    }
    if (!m_isFeedback)
        ovrin_evulationRequest();
    else if (m_isExchangeAgent)
        ovrin_sendCode();
    else
        ovrin_feedbackRequest(QString(), QString(), this);
}

// Keeps two outcomes apart that look alike: an empty list of addresses joins to an empty string
// and counts as success, while nullopt means that the upload failed. Two addresses "a" and "b"
// become "a,b", the form that ovrin_request splits again.
void OVRINUserAgentEvaluationViewControllerzqv::uploadImages(std::function<void(std::optional<QString>)> done) {
    OVRINImageUploadHelperzqv::uploadPicturesInOrder(
        m_imageView->pictureGrid()->images(), OVRINImageUploadTypeAgentFeedBack,
        [done = std::move(done)](std::optional<QStringList> addresses) {
            done(addresses ? std::optional<QString>(addresses->join(QLatin1Char(','))) : std::nullopt);
        });
}

// One progress display covers both steps, the upload and the update, so it has to be dismissed on
// the failed upload as well as on the final answer.
void OVRINUserAgentEvaluationViewControllerzqv::ovrin_evulationRequest() {
    showHUDLoading(view());
    uploadImages(platform::guarded(this, [this](std::optional<QString> joined) {
        if (!joined) {
            dismissHUDLoading(view());
            showHUDMessage(view(), evaluationText("Msg_Failed"));
            return;
        }
        OVRINUserAgentNetServicezqv::EvaluationUpdate update;
        update.agentId = m_userAgentInfo ? m_userAgentInfo->agentId : QString();
        // The scores are taken as the text shown beside the stars, for example "4.5", and are not
        // calculated again from the stars.
        update.attitudeRating = m_ratingView->attitudeScoreText();
        update.responseTimelyRating = m_ratingView->responseScoreText();
        update.content = m_textView->text();
        update.image = *joined;
        OVRINUserAgentNetServicezqv::ovrin_updateAgentEvaluationWithAgentId(
            update, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
                // If the update fails, the page stays open with the text, scores and pictures
                // still in place, so the user can submit again.
                dismissHUDLoading(view());
                if (result.isSuccess())
                    finishWithSuccess(this);
            }));
    }));
}

// First step of feedback that asks for another agent. On success the server's message is replaced
// by the page's own text, and the code page follows after the delay. On failure the server's
// message is shown, if it has one, and the form stays open.
void OVRINUserAgentEvaluationViewControllerzqv::ovrin_sendCode() {
    showHUDLoading(view());
    OVRINUserNetServicezqv::sendCode(platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
        dismissHUDLoading(view());
        QString message = result.responseMessage;
        if (result.isSuccess()) {
            message = evaluationText("Register_Code_Title");
            platform::MainQueue::after(kCodePageDelay, platform::guarded(this, [this] { ovrin_toCodeController(); }), this);
        }
        if (!message.isEmpty())
            showHUDMessage(view(), message);
    }));
}

// The feedback is still sent by this page, since it holds the form. The code page supplies just
// the code and channel, and serves as the place where progress and result appear.
void OVRINUserAgentEvaluationViewControllerzqv::ovrin_toCodeController() {
    auto code = std::make_shared<OVRINCommonCodeControllerzqv>();
    code->type = OVRINCommonCodeControllerzqv::Form::AgentFeedback;
    // The block is stored in the code page itself. Capturing the shared pointer there would make
    // the page own itself and never be freed, so a QPointer is used, which turns null when the
    // page is destroyed.
    QPointer<OVRINCommonCodeControllerzqv> codePage(code.get());
    code->submitBlock = platform::guarded(this, [this, codePage](const QString& entered, const QString& channelType) {
        if (codePage)
            ovrin_feedbackRequest(entered, channelType, codePage);
    });
    // With no navigation controller nothing takes over the page, and it is destroyed when the
    // local shared pointer goes out of scope.
    if (platform::NavigationController* nav = navigationController())
        nav->pushViewController(code, true);
}

// The page passed in must not be null, because its view is used at once. It can be closed during
// the upload, for instance when the user leaves the code page, so it is held in a QPointer and
// checked again in each callback. If it is gone when the upload ends, the feedback is not
// submitted.
void OVRINUserAgentEvaluationViewControllerzqv::ovrin_feedbackRequest(const QString& code, const QString& type,
                                                                      platform::ViewController* on) {
    QPointer<platform::ViewController> page(on);
    showHUDLoading(on->view());
    uploadImages(platform::guarded(this, [this, page, code, type](std::optional<QString> joined) {
        if (!page)
            return;
        if (!joined) {
            dismissHUDLoading(page->view());
            showHUDMessage(page->view(), evaluationText("Msg_Failed"));
            return;
        }
        OVRINUserAgentNetServicezqv::Feedback feedback;
        feedback.agentId = m_userAgentInfo ? m_userAgentInfo->agentId : QString();
        feedback.applyChangeAgent = m_isExchangeAgent;
        feedback.content = m_textView->text();
        feedback.image = *joined;
        // Both are empty unless the feedback came through the code page.
        feedback.verificationCode = code;
        feedback.type = type;
        OVRINUserAgentNetServicezqv::ovrin_submitAgentFeedbackWithAgentId(
            feedback, platform::guarded(this, [this, page](const OVRINResponseResultzqv& result) {
                if (!page)
                    return;
                dismissHUDLoading(page->view());
                if (result.isSuccess())
                    finishWithSuccess(page);
            }));
    }));
}

// The given page shows the message, but the way back is taken from this page's own navigation
// controller. Popping to the agent page by type removes the form and, if it was used, the code
// page above it in one step.
void OVRINUserAgentEvaluationViewControllerzqv::finishWithSuccess(platform::ViewController* on) {
    showHUDSuccess(on->view(), evaluationText("Msg_Successful"));
    // Posted before the delay starts, so the agent page can already fetch its new details while
    // the success message is showing.
    platform::NotificationCenter::defaultCenter().post(kUserAgentInfoChangedNotification);
    platform::MainQueue::after(kBackDelay, platform::guarded(this, [this] {
        if (platform::NavigationController* nav = navigationController())
            nav->popToViewControllerOfType<OVRINUserAgentViewControllerzqv>(true);
    }), this);
}
