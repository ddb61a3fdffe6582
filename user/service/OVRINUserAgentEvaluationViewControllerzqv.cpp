#include "user/service/OVRINUserAgentEvaluationViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/Guarded.h"
#include "platform/core/MainQueue.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/agent/OVRINUserAgentNetServicezqv.h"
#include "user/service/OVRINUserAgentViewControllerzqv.h"

#include <chrono>

namespace evaluation_page {

constexpr const char* kEvalBackground = "F7F7F7";
constexpr int kEvalInset = 15, kEvalCorner = 8, kEvalNameFont = 15, kCommentHeight = 150, kCommentFont = 14, kEvalRatingGap = 24,
              kSubmitHeight = 39, kSubmitSide = 35, kSubmitFont = 17;
constexpr double kSubmitBottom = 43.5;
constexpr std::chrono::milliseconds kBackDelay{500};
const QString kFullScore = QStringLiteral("5.0");

} // namespace evaluation_page

using namespace evaluation_page;

OVRINUserAgentEvaluationViewControllerzqv::OVRINUserAgentEvaluationViewControllerzqv() = default;

QColor OVRINUserAgentEvaluationViewControllerzqv::ovrin_qzr_navigationBarBackgroundColor() const {
    return colorWithHexString(QLatin1String(kEvalBackground));
}

void OVRINUserAgentEvaluationViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(NSLocalizedString(QStringLiteral("User_Agent")));
    ovrin_setupHeader();
    m_submitButton = new platform::Button;
    m_submitButton->setObjectName(QStringLiteral("submitButton"));
    m_submitButton->setTitle(NSLocalizedString(QStringLiteral("Btn_Submit")));
    m_submitButton->setTitleColor(theme.themeTextColor);
    m_submitButton->setFont(platform::Fonts::system(kSubmitFont, platform::FontWeight::Medium));
    m_submitButton->setBackgroundColor(theme.themeAuxiliaryColor);
    m_submitButton->setCornerRadius(kSubmitHeight / 2.0);
    m_submitButton->setClipsToBounds(true);
    addEvents(m_submitButton, platform::ControlEvent::TouchUpInside, [this](platform::Button*) { ovrin_submitAction(); });
    ovrin_add(view(), m_submitButton);
    ovrin_makeLayouts(m_submitButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kSubmitSide);
        make.right().equalTo(view()).offset(-kSubmitSide);
        make.height().equalTo(kSubmitHeight);
        make.bottom().equalTo(view()).offset(-kSubmitBottom);
    });
    ovrin_request();
}

void OVRINUserAgentEvaluationViewControllerzqv::ovrin_setupHeader() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int s = int(qj_shorterSide());
    auto* container = new platform::View;
    container->setBackgroundColor(colorWithHexString(QLatin1String(kEvalBackground)));
    auto* card = new platform::View;
    card->setBackgroundColor(theme.backgroundColor);
    card->setCornerRadius(kEvalCorner);
    card->setClipsToBounds(true);
    auto* name = new platform::Label(m_userAgentInfo ? m_userAgentInfo->name : QString());
    name->setFont(platform::Fonts::system(kEvalNameFont, platform::FontWeight::Semibold));
    name->setTextColor(theme.titleColor);
    name->setTextAlignment(Qt::AlignCenter);
    m_textView = new platform::TextView;
    m_textView->setObjectName(QStringLiteral("commentBox"));
    m_textView->setFont(platform::Fonts::system(kCommentFont));
    m_textView->setPlaceholder(NSLocalizedString(QStringLiteral("User_Agent_Evaluation_Placeholder")));
    m_textView->setBackgroundColor(theme.lightBackgroundColor);
    m_ratingView = new OVRINUserAgentRatingViewzqv;
    m_ratingView->setScores(kFullScore, kFullScore);
    m_ratingView->setCanTouch(true);
    ovrin_add(container, card);
    ovrin_add(card, name);
    ovrin_add(card, m_textView);
    ovrin_add(container, m_ratingView);
    ovrin_makeLayouts(card, [container, s](platform::ConstraintMaker& make) {
        make.left().top().equalTo(container).offset(kEvalInset);
        make.width().equalTo(s - 2 * kEvalInset);
    });
    ovrin_makeLayouts(name, [card](platform::ConstraintMaker& make) {
        make.top().equalTo(card).offset(kEvalInset);
        make.centerX().equalTo(card);
    });
    ovrin_makeLayouts(m_textView, [card, name, s](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(name).bottom).offset(kEvalInset);
        make.centerX().equalTo(card);
        make.size().equalTo(QSize(s - 4 * kEvalInset, kCommentHeight));
        make.bottom().equalTo(card).offset(-kEvalInset);
    });
    const QSize rating = m_ratingView->size();
    ovrin_makeLayouts(m_ratingView, [container, card, rating](platform::ConstraintMaker& make) {
        make.size().equalTo(rating);
        make.centerX().equalTo(container);
        make.top().equalTo(platform::anchors(card).bottom).offset(kEvalRatingGap);
        make.bottom().equalTo(container).offset(-kEvalInset);
    });
    container->setFrame(QRect(QPoint(0, 0), platform::AutoLayout::fittingSize(container, s, std::nullopt)));
    tableView()->setTableHeaderView(container);
}

void OVRINUserAgentEvaluationViewControllerzqv::ovrin_request() {
    ovrin_displayLoadingView(view());
    OVRINUserAgentNetServicezqv::ovrin_getAgentEvaluationWithModelClass(
        OVRINModelClass::of<OVRINUserAgentEvaluationModelzqv>(), m_userAgentInfo ? m_userAgentInfo->agentId : QString(),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            ovrin_dismissLoadingView(view());
            if (!result.isSuccess()) {
                ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::netErrorConfig({}));
                return;
            }
            const auto* evaluation = result.responseDataAs<OVRINUserAgentEvaluationModelzqv>();
            if (!evaluation)
                return;
            m_evaluationModel = *evaluation;
            m_textView->setText(evaluation->content);
            m_ratingView->setScores(evaluation->responseTimelyRating, evaluation->attitudeRating);
        }));
}

void OVRINUserAgentEvaluationViewControllerzqv::ovrin_submitAction() {
    const QString content = m_textView->text();
    if (content.isEmpty()) {
        showHUDMessage(view(), NSLocalizedString(QStringLiteral("User_Agent_Evaluation_Placeholder")));
        return;
    }
    showHUDLoading(view());
    OVRINUserAgentNetServicezqv::EvaluationUpdate update;
    update.agentId = m_userAgentInfo ? m_userAgentInfo->agentId : QString();
    update.attitudeRating = m_ratingView->attitudeScoreText();
    update.responseTimelyRating = m_ratingView->responseScoreText();
    update.content = content;
    // Pictures already on the server stay with the evaluation.
    update.image = m_evaluationModel ? m_evaluationModel->image : QString();
    OVRINUserAgentNetServicezqv::ovrin_updateAgentEvaluationWithAgentId(
        update, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (!result.isSuccess())
                return;
            showHUDSuccess(view(), NSLocalizedString(QStringLiteral("Msg_Successful")));
            platform::NotificationCenter::defaultCenter().post(kUserAgentInfoChangedNotification);
            platform::MainQueue::after(kBackDelay, platform::guarded(this, [this] {
                if (platform::NavigationController* nav = navigationController())
                    nav->popToViewControllerOfType<OVRINUserAgentViewControllerzqv>(true);
            }), this);
        }));
}
