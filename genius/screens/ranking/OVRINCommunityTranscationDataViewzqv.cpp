/*
 * Builds the entry card to the user's own copy trading and opens the pages behind its four
 * buttons. The constructor creates the views once and then calls layoutSubviews, which works out
 * their frames from the card's current width and height, so a resize needs no other code. The
 * three lower entries go straight to dataCardPush, which puts a new page on the navigation
 * controller shown. The button in the grey band goes through checkTapped instead, which sends a
 * signed-out user to the login route.
 */
#include "genius/screens/ranking/OVRINCommunityTranscationDataViewzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/orders/OVRINGeniusMyFocusedViewControllerzqv.h"
#include "genius/screens/orders/OVRINGeniusMyFollowedViewControllerzqv.h"
#include "genius/screens/ranking/RankingParts.h"
#include "genius/screens/traderecords/OVRINGeniusRecordViewControllerzqv.h"
#include "genius/screens/traderecords/OVRINGeniusTranscationDataViewControllerzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/CommonKit.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int kDataCardInset = 15;
constexpr int kDataCardRadius = 8;
// The band height is also the origin for the entries below it: layoutSubviews adds
// kDataCardEntryTop to it to place them, so a change here moves both.
constexpr int kDataCardBand = 55;
constexpr int kDataCardCheckHeight = 26;
constexpr int kDataCardCheckExtra = 24;
// Half of kDataCardCheckHeight, which gives the button fully round ends; change the two together.
constexpr int kDataCardCheckRadius = 13;
constexpr int kDataCardEntryTop = 20;
constexpr int kDataCardEntryHeight = 52;
constexpr int kDataCardEntryGap = 4;
constexpr int kDataCardBottomRoom = 4;
constexpr double kDataCardTitleFont = 15;
constexpr double kDataCardButtonFont = 13;
// The two colours are read once, during static initialisation, while the constructor takes its
// other colours from the theme manager when a card is made.
const QColor kDataCardBorder = GeniusColours().cardBorder;
const QColor kDataCardCheckFill = GeniusColours().dataCardCheck;

// A new page of the user's own copy trading, without the tab bar, pushed on the
// navigation controller shown.
template <class Page>
void dataCardPush() {
    // Looked up at the moment of the tap, so the page goes onto the stack then on screen. Without
    // a navigation controller the tap does nothing.
    platform::NavigationController* nav = CommonKit::currentNavigationViewController();
    if (!nav)
        return;
    auto page = std::make_shared<Page>();
    // Set before the push, because the push is what reads it to decide about the tab bar.
    page->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(page, true);
}

} // namespace

OVRINCommunityTranscationDataViewzqv::OVRINCommunityTranscationDataViewzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("communityDataCard"));
    setBackgroundColor(theme.backgroundColor);
    setFrame(QRect(0, 0, int(ranking_parts::portraitWidth()), kHeight));

    // Added before the entries, which are siblings of this view and not its children. They are
    // therefore drawn over its background, and their x positions must include the card's inset
    // themselves.
    m_container = new platform::View;
    m_container->setBackgroundColor(theme.backgroundColor);
    m_container->setCornerRadius(kDataCardRadius);
    m_container->setClipsToBounds(true);
    // The border is at least 0.5 thick, even when the theme's separator is thinner.
    m_container->setBorder(std::max(0.5, theme.separatorHeight), kDataCardBorder);
    addSubview(m_container);

    m_topGrayView = new platform::View;
    m_topGrayView->setBackgroundColor(theme.lightBackgroundColor);
    m_container->addSubview(m_topGrayView);

    m_titleLabel = new platform::Label(NSLocalizedString(QStringLiteral("Genius_Transcation_Data_Week")));
    m_titleLabel->setFont(platform::Fonts::system(kDataCardTitleFont, platform::FontWeight::Semibold));
    m_titleLabel->setTextColor(theme.titleColor);
    m_titleLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_topGrayView->addSubview(m_titleLabel);

    m_checkButton = new platform::Button(NSLocalizedString(QStringLiteral("Bonus_Btn_Examine")));
    m_checkButton->setObjectName(QStringLiteral("dataCardCheck"));
    m_checkButton->setFont(platform::Fonts::system(kDataCardButtonFont, platform::FontWeight::Semibold));
    m_checkButton->setTitleColor(theme.themeTextColor);
    m_checkButton->setBackgroundColor(kDataCardCheckFill);
    m_checkButton->setCornerRadius(kDataCardCheckRadius);
    m_checkButton->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control*) { checkTapped(); });
    m_topGrayView->addSubview(m_checkButton);

    // Makes one of the three entries. The outer captures are by reference, which holds because the
    // lambda is only called inside this constructor.
    const auto entry = [&](const QString& key, const QString& picture, const char* name, void (*open)()) {
        auto* button = new platform::Button(NSLocalizedString(key));
        button->setObjectName(QLatin1String(name));
        button->setFont(platform::Fonts::system(kDataCardButtonFont));
        button->setTitleColor(theme.titleColor);
        button->setImage(platform::Images::named(picture));
        button->setImagePosition(platform::Button::ImagePosition::Top, kDataCardEntryGap);
        // A title too long for its third of the card breaks between words onto a second line.
        button->setTitleNumberOfLines(2);
        button->setTitleLineBreakMode(platform::LineBreakMode::WordWrap);
        // Captures only the function pointer, by value, since the action outlives both the lambda
        // and the constructor's locals.
        button->addAction(platform::ControlEvent::TouchUpInside, [open](platform::Control*) { open(); });
        addSubview(button);
        return button;
    };
    m_followingButton = entry(QStringLiteral("Genius_Focused_On"), QStringLiteral("ovrin_image_community_follow_following"),
                              "dataCardFollowing", &dataCardPush<OVRINGeniusMyFocusedViewControllerzqv>);
    m_recordsButton = entry(QStringLiteral("Genius_Follow_Record"), QStringLiteral("ovrin_image_community_follow_records"),
                            "dataCardRecords", &dataCardPush<OVRINGeniusRecordViewControllerzqv>);
    m_ordersButton = entry(QStringLiteral("Genius_Followed_Order"), QStringLiteral("ovrin_image_community_follow_order"),
                           "dataCardOrders", &dataCardPush<OVRINGeniusMyFollowedViewControllerzqv>);
    // Comes last because layoutSubviews uses the container, the band, the title and the four
    // buttons without null checks.
    layoutSubviews();
}

void OVRINCommunityTranscationDataViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    const int w = width();
    // At a width of 375 the container starts at 15 and is 345 wide. The clamp to 0 keeps a card
    // narrower than its two insets from getting a negative width.
    m_container->setGeometry(kDataCardInset, 0, std::max(0, w - 2 * kDataCardInset), height());
    m_topGrayView->setGeometry(0, 0, m_container->width(), kDataCardBand);
    // The button follows its translated title: the fitted width plus 24 of room in total, then
    // placed from the band's right edge.
    const int checkWidth = m_checkButton->sizeThatFits(QSize(w, kDataCardCheckHeight)).width() + kDataCardCheckExtra;
    m_checkButton->setGeometry(m_topGrayView->width() - kDataCardInset - checkWidth, (kDataCardBand - kDataCardCheckHeight) / 2,
                               checkWidth, kDataCardCheckHeight);
    // Placed after the button because it takes what the button leaves: 15 before the title and 15
    // between the title and the button, or no width at all when the button is too wide.
    m_titleLabel->setGeometry(kDataCardInset, 0, std::max(0, m_checkButton->x() - 2 * kDataCardInset), kDataCardBand);
    // The three entries share the card's width; each grows, within the card, to hold a
    // title on two lines, rising into the room above it first.
    const int entryWidth = std::max(0, (w - 2 * kDataCardInset) / 3);
    // The tallest of the three entries sets one common height, so their pictures start on the same
    // line even if only one title wraps.
    int entryHeight = kDataCardEntryHeight;
    for (platform::Button* entry : {m_followingButton, m_recordsButton, m_ordersButton}) {
        // The width is the real limit and the height practically unlimited, so a long title
        // reports the height it needs once wrapped instead of being cut to the present frame.
        const QRectF room(0, 0, entryWidth, QWIDGETSIZE_MAX / 2);
        const double needed = entry->imageRectForContentRect(room).height() + kDataCardEntryGap
                              + entry->titleRectForContentRect(room).height();
        entryHeight = std::max(entryHeight, int(std::ceil(needed)));
    }
    // The highest the entries may rise, 55 + 10 = 65, which keeps half of the usual gap below the
    // band.
    const int highest = kDataCardBand + kDataCardEntryTop / 2;
    // At the card height of 140 the limit is 140 - 4 - 65 = 71. The inner maximum keeps the limit
    // from falling below the normal 52 when the card is lower.
    entryHeight = std::min(entryHeight, std::max(kDataCardEntryHeight, height() - kDataCardBottomRoom - highest));
    // Extra height is first taken from above. A height of 52 gives top 75 and bottom 127; 60 gives
    // top 67 and the same bottom; 71 would give 56, is held at 65, and so grows down to 136, which
    // is 4 above the card's end.
    const int top = std::max(highest, kDataCardBand + kDataCardEntryTop - (entryHeight - kDataCardEntryHeight));
    m_followingButton->setGeometry(kDataCardInset, top, entryWidth, entryHeight);
    // Centred on its own rather than placed after the first entry, so a remainder from the
    // division by three is split between the two gaps.
    m_recordsButton->setGeometry((w - entryWidth) / 2, top, entryWidth, entryHeight);
    m_ordersButton->setGeometry(w - kDataCardInset - entryWidth, top, entryWidth, entryHeight);
}

void OVRINCommunityTranscationDataViewzqv::checkTapped() {
    // The user's own data wants a signed-in user; the others sign in on their own pages.
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        OVRINRouterzqv::openURLString(
            OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/login")),
            nullptr);
        // The tap ends here; nothing in this method pushes the data page after a sign-in, so the
        // user taps the button again.
        return;
    }
    dataCardPush<OVRINGeniusTranscationDataViewControllerzqv>();
}
