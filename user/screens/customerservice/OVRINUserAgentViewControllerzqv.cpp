/*
 * Shows the user's agent with figures, star ratings and ways to get in touch, and supplies the
 * rating view that the evaluation form makes touchable. The page builds empty views first, and
 * ovrin_handleViews fills them from m_userAgentInfo, either set beforehand or fetched by
 * ovrin_request. A notification that the agent has changed runs the same request again, so later
 * updates take the same path. The contact channels become the table's rows, while the chat button
 * looks up its channel in the agent details directly.
 */
#include "user/screens/customerservice/OVRINUserAgentViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Font.h"
#include "ui/base/UIViewController+Jump.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "user/core/agent/OVRINUserAgentNetServicezqv.h"
#include "user/screens/customerservice/OVRINCustomeServiceListViewControllerzqv.h"
#include "user/screens/customerservice/OVRINUserAgentEvaluationViewControllerzqv.h"

#include <QPointer>
#include <cmath>

namespace agent_page {

// Values compared with a channel's u_type. Channels of these two types are usable here only with
// an app link.
constexpr qint64 kAgentType = 10, kGroupType = 9;
const QColor kAgentBackground = UserColours().agentPage;
const QColor kAgentLine = UserColours().agentLine;
const QColor kAgentValue = UserColours().agentValue;
constexpr int kCardInset = 15, kCardCorner = 8, kPhoto = 54, kAgentNameFont = 16, kLineSide = 20, kLineGap = 20,
              kFigureGap = 15, kFigureValueFont = 16, kFigureCaptionFont = 13, kFigureCaptionGap = 8, kRatingGap = 20,
              kRatingBottom = 15, kChatHeight = 44, kChatSide = 25, kChatBottom = 25, kChatFont = 16;
constexpr int kBarItemWidth = 60, kBarItemHeight = 20;
constexpr int kRatingRowHeight = 24, kRatingCaptionWidth = 110, kStarsWidth = 100, kRatingScoreWidth = 36, kRatingGapX = 8;

// Gives the same dashes that the header shows before any data has arrived.
QString orDashes(const QString& text) { return text.isEmpty() ? QStringLiteral("--") : text; }

// Turns a rating out of five into the share from 0 to 1 that the star view takes: "4.5" becomes
// 0.9. Text that is not a number counts as 0, and "7" is held at 1.0.
double scoreShare(const QString& rating) { return std::clamp(rating.toDouble() / 5.0, 0.0, 1.0); }

// Sets the colour alone. The caller has to add the line to a view and give it its height of 1
// through constraints.
platform::View* hairline() {
    auto* line = new platform::View;
    line->setBackgroundColor(kAgentLine);
    return line;
}

} // namespace agent_page

using namespace agent_page;

// A group channel is named by a fixed translated text and not by its own contactTypeName. Both
// links are handed on, and the choice between them is left to kit::openAppOrWebLink, whose result
// is returned.
bool service_links::openAppOrWeb(const OVRINServiceModelzqv& channel, platform::ViewController* from) {
    const QString name = channel.u_type == kGroupType ? NSLocalizedString(QStringLiteral("Official_Group_Chat"))
                                                      : channel.contactTypeName;
    return kit::openAppOrWebLink(channel.appLink, channel.webLink, name, from);
}

// The first channel of the type decides. If it is an agent or group channel without an app link,
// the search ends with nothing, even when a later one of the same type has a link. The result is a
// copy, so the caller can alter it without touching the list.
std::optional<OVRINServiceModelzqv> service_links::firstOfType(const QList<OVRINServiceModelzqv>& channels, qint64 type) {
    for (const OVRINServiceModelzqv& channel : channels) {
        if (channel.u_type != type)
            continue;
        if ((type == kAgentType || type == kGroupType) && channel.appLink.isEmpty())
            return std::nullopt;
        return channel;
    }
    return std::nullopt;
}

// ---- figures and ratings ----------------------------------------------------------------

OVRINUserAgentItemViewzqv::OVRINUserAgentItemViewzqv(QWidget* parent) : platform::View(parent) {
    // The value stands above its caption. Both start without text, and the page sets them through
    // the accessors.
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    m_contentLabel = new platform::Label;
    m_contentLabel->setFont(platform::Fonts::system(kFigureValueFont, platform::FontWeight::Semibold));
    m_contentLabel->setTextColor(kAgentValue);
    m_contentLabel->setTextAlignment(Qt::AlignCenter);
    m_titleLabel = new platform::Label;
    m_titleLabel->setFont(platform::Fonts::system(kFigureCaptionFont));
    m_titleLabel->setTextColor(theme.lightTitleColor);
    m_titleLabel->setTextAlignment(Qt::AlignCenter);
    ovrin_add(this, m_contentLabel);
    ovrin_add(this, m_titleLabel);
    ovrin_makeLayouts(m_contentLabel, [this](platform::ConstraintMaker& make) { make.left().right().top().equalTo(this); });
    // With the value tied to the top, the caption to the bottom and 8 points between them, the two
    // labels determine the height of the view.
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(this);
        make.top().equalTo(platform::anchors(m_contentLabel).bottom).offset(kFigureCaptionGap);
    });
}

OVRINUserAgentRatingViewzqv::OVRINUserAgentRatingViewzqv(QWidget* parent) : platform::View(parent) {
    // The two rows are placed by fixed coordinates, without constraints, so the size is known as
    // soon as the constructor ends.
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QImage empty = platform::Images::named(QStringLiteral("ovrin_image_star_empty"));
    const QImage full = platform::Images::named(QStringLiteral("ovrin_image_star_fill"));
    // The last two parameters are references to member pointers, so one call both creates a row
    // and stores its stars and score label for setScores and the tap handler.
    auto row = [&](const char* captionKey, int top, platform::StarRatingView*& stars, platform::Label*& score) {
        auto* caption = new platform::Label(NSLocalizedString(QLatin1String(captionKey)), this);
        caption->setFont(platform::Fonts::system(kFigureCaptionFont));
        caption->setTextColor(theme.lightTitleColor);
        caption->setGeometry(0, top, kRatingCaptionWidth, kRatingRowHeight);
        stars = new platform::StarRatingView(this);
        stars->setImages(empty, full);
        stars->setNumberOfStars(5);
        stars->setGeometry(kRatingCaptionWidth + kRatingGapX, top, kStarsWidth, kRatingRowHeight);
        score = new platform::Label(this);
        score->setFont(platform::Fonts::system(kFigureCaptionFont, platform::FontWeight::Medium));
        score->setTextColor(theme.titleColor);
        score->setGeometry(kRatingCaptionWidth + 2 * kRatingGapX + kStarsWidth, top, kRatingScoreWidth, kRatingRowHeight);
    };
    row("User_Agent_Speed", 0, m_responseStars, m_responseScore);
    row("User_Agent_Attitude", kRatingRowHeight, m_attitudeStars, m_attitudeScore);
    // The width is 110 + 8 + 100 + 8 + 36 = 262 and the height 2 * 24 = 48. Both pages read this
    // through size() when they lay the view out.
    setFixedSize(kRatingCaptionWidth + 2 * kRatingGapX + kStarsWidth + kRatingScoreWidth, 2 * kRatingRowHeight);
    // The view starts as display only, and setCanTouch(true) makes it an input.
    setUserInteractionEnabled(false);
}

// Can be called repeatedly. The recognisers are created at the first true and then kept, as a
// second set would handle each tap twice. Turning touch off later leaves them in place, which is
// why the handler also checks m_canTouch.
void OVRINUserAgentRatingViewzqv::setCanTouch(bool canTouch) {
    m_canTouch = canTouch;
    setUserInteractionEnabled(canTouch);
    if (!canTouch || m_touchReady)
        return;
    m_touchReady = true;
    for (platform::StarRatingView* stars : {m_responseStars, m_attitudeStars}) {
        platform::Label* score = stars == m_responseStars ? m_responseScore : m_attitudeScore;
        auto* tap = new platform::TapGestureRecognizer(stars);
        // The handler is attached to the recogniser it needs to ask for the position, so it holds
        // it through a QPointer that becomes null if the recogniser is destroyed.
        QPointer<platform::TapGestureRecognizer> recognizer(tap);
        ::addAction(tap, [this, stars, score, recognizer] {
            if (!m_canTouch || !recognizer)
                return;
            // Half stars, at least half a star.
            const double x = recognizer->locationInView(stars).x();
            // Counts in half stars, rounded up: on stars 100 wide, a tap at 43 gives 4.3, then 5
            // halves, a share of 0.5 and the text "2.5". A tap at 0 is raised to one half, "0.5".
            // The lower bound on the width avoids dividing by zero before the view has a size.
            const double halves = std::clamp(std::ceil(x / std::max(1, stars->width()) * 10.0), 1.0, 10.0);
            stars->setScore(halves / 10.0);
            // One decimal is kept even for whole stars, so four stars read "4.0". This text is
            // also what the evaluation form sends.
            score->setText(QString::number(halves / 2.0, 'f', 1));
        });
        stars->setUserInteractionEnabled(true);
    }
}

// The label is the only place where the chosen score is kept as text, so a value passed to
// setScores and not changed by a tap comes back exactly as it was given.
QString OVRINUserAgentRatingViewzqv::responseScoreText() const { return m_responseScore->text(); }

QString OVRINUserAgentRatingViewzqv::attitudeScoreText() const { return m_attitudeScore->text(); }

// The label shows the text unchanged while the stars show its clamped share. An empty rating gives
// an empty label and no filled stars.
void OVRINUserAgentRatingViewzqv::setScores(const QString& responseTimely, const QString& attitude) {
    m_responseScore->setText(responseTimely);
    m_attitudeScore->setText(attitude);
    m_responseStars->setScore(scoreShare(responseTimely));
    m_attitudeStars->setScore(scoreShare(attitude));
}

// ---- page -------------------------------------------------------------------------------

OVRINUserAgentViewControllerzqv::OVRINUserAgentViewControllerzqv() {
    // Registered on construction, so a notification can arrive before the view is loaded.
    // ovrin_request checks for that. The evaluation page posts it after a successful submission.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kUserAgentInfoChangedNotification, [this](const platform::Notification&) { ovrin_request(); });
}

OVRINUserAgentViewControllerzqv::~OVRINUserAgentViewControllerzqv() {
    // The registered handler holds a plain pointer to this page, so it must be removed before the
    // page is gone.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

QColor OVRINUserAgentViewControllerzqv::ovrin_qzr_navigationBarBackgroundColor() const {
    return kAgentBackground;
}

// Everything that ovrin_handleViews writes to has to exist before the last step, which either
// shows the details already set or requests them.
void OVRINUserAgentViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(NSLocalizedString(QStringLiteral("User_Agent")));
    // cellForRow dequeues cells by this class's identifier and casts the result, so the class has
    // to be registered before the table asks for rows.
    ovrin_registeCellWithClass<OVRINServiceListTableViewCellzqv>(tableView());
    // The bar shows the holder; the button inside it comes and goes.
    auto* holder = new platform::View;
    // The holder has a fixed 60 by 20 points, with one button at 0 to 20 and the other at 40 to
    // 60. Hiding the first therefore does not shift the second.
    holder->resize(kBarItemWidth, kBarItemHeight);
    m_evulationButton = new platform::Button(holder);
    m_evulationButton->setObjectName(QStringLiteral("evaluateButton"));
    m_evulationButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_agent_review")));
    m_evulationButton->setGeometry(0, 0, kBarItemHeight, kBarItemHeight);
    // Hidden until the details show that there is no evaluation yet.
    m_evulationButton->setHidden(true);
    m_feedbackButton = new platform::Button(holder);
    m_feedbackButton->setObjectName(QStringLiteral("feedbackButton"));
    m_feedbackButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_agent_feedback")));
    m_feedbackButton->setGeometry(kBarItemWidth - kBarItemHeight, 0, kBarItemHeight, kBarItemHeight);
    // The details and the mode are set before the push because the new page reads them while
    // loading its view. They are taken at the moment of the tap, so the page gets the latest
    // details. Both buttons capture this lambda by value, since it is a local that ends with
    // viewDidLoad.
    const auto pushEvaluation = [this](bool feedback) {
        auto page = std::make_shared<OVRINUserAgentEvaluationViewControllerzqv>();
        page->setUserAgentInfo(m_userAgentInfo);
        page->setIsFeedback(feedback);
        if (platform::NavigationController* nav = navigationController())
            nav->pushViewController(page, true);
    };
    addEvents(m_evulationButton, platform::ControlEvent::TouchUpInside,
              [pushEvaluation](platform::Button*) { pushEvaluation(false); });
    addEvents(m_feedbackButton, platform::ControlEvent::TouchUpInside,
              [pushEvaluation](platform::Button*) { pushEvaluation(true); });
    navigationItem()->setRightBarButtonItem(new platform::BarButtonItem(holder));
    ovrin_setupHeader();
    m_chatButton = new platform::Button;
    m_chatButton->setObjectName(QStringLiteral("chatButton"));
    m_chatButton->setTitle(NSLocalizedString(QStringLiteral("User_Agent_Chat")));
    m_chatButton->setTitleColor(theme.themeTextColor);
    m_chatButton->setFont(platform::Fonts::system(kChatFont, platform::FontWeight::Semibold));
    m_chatButton->setBackgroundColor(theme.themeMainColor);
    m_chatButton->setCornerRadius(kChatHeight / 2.0);
    addEvents(m_chatButton, platform::ControlEvent::TouchUpInside, [this](platform::Button*) { ovrin_onChatAction(); });
    ovrin_add(view(), m_chatButton);
    ovrin_makeLayouts(m_chatButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kChatSide);
        make.right().equalTo(view()).offset(-kChatSide);
        make.height().equalTo(kChatHeight);
        make.bottom().equalTo(view()).offset(-ZQHDeviceInfo::safeAreaBottomAdapter(kChatBottom));
    });
    // Details passed in by the opener are shown at once, without a request. They are then
    // refreshed only when the notification arrives.
    if (m_userAgentInfo)
        ovrin_handleViews();
    else
        ovrin_request();
}

// The button is visible only when details are present and they report no existing evaluation. The
// null check allows a call before the view is loaded.
void OVRINUserAgentViewControllerzqv::ovrin_handleEvaluationButtonHidden() {
    if (m_evulationButton)
        m_evulationButton->setHidden(!m_userAgentInfo || m_userAgentInfo->existEvaluation);
}

// Builds the card with dashes for the figures and without a name, photo or scores. The views form
// one chain from the card's top to its bottom, which gives the card its height.
void OVRINUserAgentViewControllerzqv::ovrin_setupHeader() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int s = int(qj_shorterSide());
    auto* container = new platform::View;
    container->setBackgroundColor(kAgentBackground);
    auto* card = new platform::View;
    card->setBackgroundColor(theme.backgroundColor);
    card->setCornerRadius(kCardCorner);
    card->setClipsToBounds(true);
    ovrin_add(container, card);
    m_avatarImageView = new platform::ImageView;
    m_avatarImageView->setCornerRadius(kPhoto / 2.0);
    m_avatarImageView->setClipsToBounds(true);
    m_agentNameLabel = new platform::Label;
    m_agentNameLabel->setObjectName(QStringLiteral("agentName"));
    m_agentNameLabel->setFont(platform::Fonts::system(kAgentNameFont, platform::FontWeight::Medium));
    m_agentNameLabel->setTextColor(theme.titleColor);
    platform::View* line1 = hairline();
    platform::View* line2 = hairline();
    m_timeView = new OVRINUserAgentItemViewzqv;
    m_timeView->titleLabel()->setText(NSLocalizedString(QStringLiteral("User_Agent_Time_Days")));
    m_timeView->contentLabel()->setText(QStringLiteral("--"));
    m_scoreView = new OVRINUserAgentItemViewzqv;
    m_scoreView->titleLabel()->setText(NSLocalizedString(QStringLiteral("User_Agent_Score")));
    m_scoreView->contentLabel()->setText(QStringLiteral("--"));
    m_ratingView = new OVRINUserAgentRatingViewzqv;
    for (QWidget* view : {static_cast<QWidget*>(m_avatarImageView), static_cast<QWidget*>(m_agentNameLabel),
                          static_cast<QWidget*>(line1), static_cast<QWidget*>(m_timeView), static_cast<QWidget*>(m_scoreView),
                          static_cast<QWidget*>(line2), static_cast<QWidget*>(m_ratingView)})
        ovrin_add(card, view);
    // The 75 points are the container insets (2 * 15), the card insets (2 * 15) and a gap of 15.
    // With a shorter side of 375 each figure is 150 wide.
    const int figureWidth = (s - 75) / 2;
    // The insets on all edges together with the fixed card width make the container as wide as the
    // shorter side: 345 + 2 * 15 = 375.
    ovrin_makeLayouts(card, [container, s](platform::ConstraintMaker& make) {
        make.edges().equalTo(container).inset(kCardInset);
        make.width().equalTo(s - 2 * kCardInset);
    });
    ovrin_makeLayouts(m_avatarImageView, [card](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kPhoto, kPhoto));
        make.left().top().equalTo(card).offset(kCardInset);
    });
    ovrin_makeLayouts(m_agentNameLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_avatarImageView).right).offset(kCardInset);
        make.centerY().equalTo(m_avatarImageView);
    });
    ovrin_makeLayouts(line1, [this, card](platform::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kLineSide);
        make.right().equalTo(card).offset(-kLineSide);
        make.height().equalTo(1);
        make.top().equalTo(platform::anchors(m_avatarImageView).bottom).offset(kLineGap);
    });
    ovrin_makeLayouts(m_timeView, [card, line1, figureWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kCardInset);
        make.width().equalTo(figureWidth);
        make.top().equalTo(platform::anchors(line1).bottom).offset(kFigureGap);
    });
    // Just the top is aligned with the first figure. Both figures use the same fonts and gap, and
    // the second line below follows the first figure's bottom alone.
    ovrin_makeLayouts(m_scoreView, [this, card, figureWidth](platform::ConstraintMaker& make) {
        make.right().equalTo(card).offset(-kCardInset);
        make.width().equalTo(figureWidth);
        make.top().equalTo(m_timeView);
    });
    ovrin_makeLayouts(line2, [this, card](platform::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kLineSide);
        make.right().equalTo(card).offset(-kLineSide);
        make.height().equalTo(1);
        make.top().equalTo(platform::anchors(m_timeView).bottom).offset(kFigureGap);
    });
    const QSize rating = m_ratingView->size();
    ovrin_makeLayouts(m_ratingView, [card, line2, rating](platform::ConstraintMaker& make) {
        make.size().equalTo(rating);
        make.centerX().equalTo(card);
        make.top().equalTo(platform::anchors(line2).bottom).offset(kRatingGap);
        make.bottom().equalTo(card).offset(-kRatingBottom);
    });
    // Measured once, while the figures still hold dashes. Filling in the details later does not
    // measure the header again.
    container->setFrame(QRect(QPoint(0, 0), platform::AutoLayout::fittingSize(container, s, std::nullopt)));
    tableView()->setTableHeaderView(container);
}

// Does nothing before the view is loaded, because the labels to be filled do not exist yet and
// viewDidLoad starts its own request if it has no details.
void OVRINUserAgentViewControllerzqv::ovrin_request() {
    if (!isViewLoaded())
        return;
    OVRINUserAgentNetServicezqv::ovrin_getAgentInfoModelClass(
        OVRINModelClass::of<OVRINUserAgentInfoModelPtr>(),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            // The data is itself a shared model, so there are two things to test after success:
            // that the result holds this type at all, and that the model in it is not null. The
            // pointer must be checked before it is followed.
            const auto* info = result.responseDataAs<OVRINUserAgentInfoModelPtr>();
            if (!result.isSuccess() || !info || !*info)
                return; // the page keeps the agent's details it shows
            m_userAgentInfo = *info;
            ovrin_handleViews();
        }));
}

// The one place where agent details reach the screen, used for the first showing and for each
// refresh. It needs the views from ovrin_setupHeader.
void OVRINUserAgentViewControllerzqv::ovrin_handleViews() {
    if (!m_userAgentInfo)
        return;
    ovrin_getService();
    // With no address, the picture already on display stays.
    if (!m_userAgentInfo->profilePhoto.isEmpty())
        m_avatarImageView->setImageUrl(QUrl(m_userAgentInfo->profilePhoto));
    m_agentNameLabel->setText(m_userAgentInfo->name);
    m_timeView->contentLabel()->setText(orDashes(m_userAgentInfo->workingDays));
    m_scoreView->contentLabel()->setText(orDashes(m_userAgentInfo->overallRating));
    m_ratingView->setScores(m_userAgentInfo->responseTimelyRating, m_userAgentInfo->attitudeRating);
    ovrin_handleEvaluationButtonHidden();
}

// Rebuilds the rows in a fixed order, agent channel first and group second, whatever their order
// in the details. There are two rows at most. When the details carry no contact channels, the
// method returns before clearing, so the rows shown so far remain.
void OVRINUserAgentViewControllerzqv::ovrin_getService() {
    // The conditional yields a temporary optional, and binding it to a const reference keeps it
    // alive until the method ends.
    const auto& all = m_userAgentInfo ? m_userAgentInfo->u_contactInfo() : std::nullopt;
    if (!all || all->isEmpty())
        return;
    m_channels.clear();
    for (qint64 type : {kAgentType, kGroupType}) {
        if (auto channel = service_links::firstOfType(*all, type)) {
            // The prefix goes on the copy returned by firstOfType. The details stay unchanged, so
            // a refresh does not add it a second time.
            if (type == kAgentType)
                channel->info.prepend(QStringLiteral("WhatsApp: "));
            m_channels.append(*channel);
        }
    }
    tableView()->reloadData();
}

// Goes straight to the agent's channel when it has an app link. In all other cases, including
// missing details, it opens the list of service channels, which receives the same details.
void OVRINUserAgentViewControllerzqv::ovrin_onChatAction() {
    const auto& all = m_userAgentInfo ? m_userAgentInfo->u_contactInfo() : std::nullopt;
    if (all) {
        if (const auto agent = service_links::firstOfType(*all, kAgentType)) {
            service_links::openAppOrWeb(*agent, this);
            return;
        }
    }
    auto list = std::make_shared<OVRINCustomeServiceListViewControllerzqv>();
    list->setUserAgentInfo(m_userAgentInfo);
    if (platform::NavigationController* nav = navigationController())
        nav->pushViewController(list, true);
}

int OVRINUserAgentViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_channels.size()); }

double OVRINUserAgentViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINServiceListTableViewCellzqv::serviceRowHeight();
}

// The cast relies on the registration in viewDidLoad. Cells are reused, so the model is set on
// every call.
platform::TableViewCell* OVRINUserAgentViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINServiceListTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINServiceListTableViewCellzqv>()));
    cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
    // QList::value returns a default model for a row outside the list, where at() would assert.
    cell->setServiceModel(m_channels.value(path.row));
    return cell;
}

void OVRINUserAgentViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    // The bounds are checked here because at() requires a valid index.
    if (path.row < m_channels.size())
        service_links::openAppOrWeb(m_channels.at(path.row), this);
}
