#pragma once

// The colours of the subsystems' screens that the built-in theme table does not hold, one
// group a subsystem, the same in every theme; each names its tone (config/ThemeTones.h). Views name them through
// OVRINThemeManagerzqv (theme.market.alertBand); no view holds a colour literal. A metrics
// header's colour made before the theme (at namespace scope) reads its group's own value
// (RewardsColours().bonusPageBackground), which is the theme's.

#include "config/ThemeTones.h"

#include <QColor>

struct MarketColours {
    QColor unmovedPrice{tone::grey190};           // a price that has not moved yet, closed boxes
    QColor spreadBackground{tone::grey242};       // the spread box of a default row
    QColor spreadText{tone::blue4b};
    QColor stockFilterButton{tone::grey241};      // the stock header's sort and industry buttons
    QColor segmentText{tone::mutedBlue24};        // the quote tab's segment titles
    QColor guideDim = tone::withAlpha(tone::black, 191);  // behind the first-visit guide
    QColor fluctuationLine{tone::grey241};        // the AI tracking rows' rule
    QColor trackingChipSelected{tone::grey241};
    QColor alertBand{tone::mutedBlue96};          // price alerts: bands, section labels, the tip bar
    QColor alertRadioOff{tone::grey153};
    QColor switcherSearchIcon{tone::mutedAzure33};
    QColor vipGradientFrom{tone::mutedOrange82};  // the symbol page's VIP spread banner
    QColor vipGradientTo{tone::orange83};
    QColor vipButtonTitle{tone::mutedOrange83};
    QColor vipButtonBackground{tone::grey28};
    QColor priceRangeTitle{tone::blue96c};        // the price range block's title
    QColor symbolTabLine{tone::grey216};          // under the symbol page's tabs
    QColor closedBanner{tone::mutedBlue96};       // the market-closed banner
    QColor symbolCover = tone::withAlpha(tone::black, 153);  // over the symbol page while a sheet shows
    QColor dataBand{tone::grey249};               // the detail data block's band
    QColor tradeBarDisabled{tone::grey200};       // the trade bar's buttons while the market is closed
    QColor tradeBarSpread{tone::mutedBlue96};
    QColor foldOutHeader{tone::azure97a};         // the watch list's open-position fold-out
    QColor foldOutTitle{tone::azure45a};
    QColor foldOutRows{tone::azure99};
};

struct ChartColours {
    QColor klineRise{tone::red51};                // the K-line query's rising and falling values
    QColor klineFall{tone::green43a};
    QColor queryKey{tone::mutedAzure77};
    QColor queryTime{tone::grey149};
    QColor queryValue{tone::mutedBlue27};
    QColor minuteLine{tone::mutedAzure85a};       // the time line
    QColor minuteAverage{tone::mutedOrange60};
    QColor minuteGrid{tone::grey225};
    QColor minuteAxisText{tone::greyAzure70};
    QColor minuteGradient{tone::blue87};
    QColor containerGrid{tone::grey229};          // the chart container's time line
    QColor containerLine{tone::azure50c};
    QColor axisLabelFill{tone::grey236};          // the crosshair's axis labels
    QColor verticalLabel{tone::grey233};
    QColor crosshairText{tone::mutedBlue24};
    QColor indicatorCard{tone::mutedBlue96};      // the indicator settings page
    QColor indicatorField{tone::grey219};
    QColor indicatorRangeText{tone::grey175};
    QColor indicatorList{tone::grey223};          // the landscape indicator list
    QColor indicatorLine0{tone::mutedOrange63};   // the indicator lines, in the settings' order
    QColor indicatorLine1{tone::azure66};
    QColor indicatorLine2{tone::mutedAzure52};
    QColor indicatorLine3{tone::green66};
    QColor indicatorCyan{tone::cyan73};
    QColor indicatorGrey{tone::grey128};
    QColor indicatorRise{tone::red62a};           // an indicator's rising and falling bars and marks
    QColor indicatorFall{tone::mutedGreen47};
    QColor crosshairLine{tone::grey125};          // the crosshair's lines until the chart sets them
    QColor klineDefaultRise{tone::red62a};        // a K-line chart's colours until the theme's are set
    QColor klineDefaultFall{tone::mutedGreen47};
    QColor klineDefaultGrid{tone::grey225};
    QColor klineDefaultAxisText{tone::grey132};
    QColor crosshairLabelFill{tone::grey68};      // the crosshair's axis labels on the landscape chart
};

struct TradeColours {
    QColor cardButton{tone::grey242};             // the trade cards' buttons
    QColor voucher{tone::grey249};                // a position's coupon mark
    QColor publishTip{tone::blue96d};             // the strip inviting to publish a position
    QColor closeInfo{tone::blue95b};              // the close sheet's summary
    QColor stopSheetRule{tone::grey238};
    QColor profitAlertTop{tone::blue25};          // the trading-profit alert
    QColor profitAlertTitle{tone::blue36};
    QColor accentGradientFrom{tone::blue58a};     // the blue gradient of the alerts' main buttons
    QColor accentGradientTo{tone::azure58};
    QColor detailFoot{tone::grey242};             // the detail pages
    QColor detailCard{tone::grey247};
    QColor detailProtection{tone::azure98c};
    QColor stopOut{tone::red59b};
    QColor capitalCaption{tone::grey160};         // the trade tab's capital card
    QColor capitalRule = tone::withAlphaF(tone::grey238, 0.2f);
    QColor tabCover = tone::withAlpha(tone::black, 153);  // over the trade tab while the switcher is open
    QColor demoLiveTag{tone::green34};            // the demo/live switcher
    QColor accountRow{tone::grey243};
    QColor accountRowSelected{tone::azure98c};
    QColor accountRowSelectedBorder{tone::azure50c};
    QColor extendButton{tone::azure50c};
    QColor sideButtonIdle{tone::grey202};         // order entry: a side button not chosen
    QColor spreadBadge{tone::grey242};
    QColor lotOption{tone::grey249};              // the lots quick picks, and their border
    QColor depositShortcut{tone::grey246};
    QColor confirmSummary{tone::blue95b};
    QColor publishedTitle{tone::grey153};
    QColor successSubtitle{tone::grey155};
    QColor couponBand{tone::azure98c};
    QColor couponSheet{tone::grey247};
    QColor demoNote{tone::grey248};               // account opening
    QColor progressTrack{tone::greyBlue87};
    QColor stepNote{tone::grey245};
    QColor stepCellText{tone::greyAzure51};
    QColor stepCellSelected{tone::mutedBlue95};
    QColor agreementCancel{tone::grey245};
    QColor agreementAccept{tone::amber55a};
    QColor accountCard{tone::grey13};             // the account cards
    QColor accountCardBorder = tone::withAlphaF(tone::grey226, 0.4f);
    QColor accountCardCaption{tone::grey164};
    QColor accountNotice{tone::grey43};
    QColor demoExpiryBox{tone::grey243};
    QColor demoCardFace = tone::withAlpha(tone::white, 25);
    QColor demoCardPill = tone::withAlpha(tone::white, 239);
    QColor demoLockVeil = tone::withAlpha(tone::white, 204);
    QColor keypad{tone::greyAzure79b};            // the number keypad, and a digit key while pressed
    QColor keypadFunctionKey{tone::greyTeal71};   // hide, point and delete
    QColor leverageOption{tone::grey221};         // trade settings
    QColor leverageOptionText{tone::grey153};
    QColor settingLeverageOption{tone::mutedBlue96};
    QColor settingLeverageOptionText{tone::mutedBlue65b};
    QColor settingSectionHeader{tone::mutedBlue96};
    QColor demoManageCard{tone::grey249};         // the demo account page
    QColor demoManageCardBorder{tone::grey239};
    QColor demoManageBand{tone::grey247};
    QColor demoManageAction{tone::azure50c};
    QColor demoManageActionBorder{tone::azure73};
    QColor resetWarning{tone::red92};
    QColor resetOption{tone::grey247};
    QColor resetOptionSelected{tone::azure98c};
};

struct AppColours {
    QColor shareDim = tone::withAlpha(tone::black, 153);  // behind the share panels
    QColor shareTitle{tone::blue4a};
    QColor shareLink{tone::greyBlue58};
    QColor shareItemTitle{tone::blue4b};
    QColor floatingDeleteHighlighted{tone::red53c};  // the floating window's delete area
    QColor floatingBackground{tone::mutedBlue90};
};

struct ChatColours {
    QColor groupNoticeText{tone::greyAzure49b};   // a group's creation and invitation lines
    QColor emojiSend{tone::azure45b};             // the emoji menu's send button
    QColor ownQuoteSeparator = tone::withAlpha(tone::white, 64);  // a quote's rule in the user's own bubble
    QColor hairline = tone::withAlpha(tone::black, 26);  // separators of the settings pages and of a quote, at 10 %
    QColor cardTitle{tone::grey38};               // the share and file cards in a conversation
    QColor cardDetail{tone::grey112};
    QColor cardSource{tone::grey157};
    QColor cardLine{tone::grey196};
    QColor cardBorder{tone::grey226};
    QColor fileProgress{tone::green47};
    QColor receivedText{tone::nearGrey15};        // a received message's text
    QColor avatarBackground{tone::grey240};       // behind a picture that has not loaded
    QColor quoteOwnText{tone::blue90};            // a quote's text in the user's own bubble
    QColor quoteText{tone::greyAzure49b};         // a quote's text in a received bubble and above the input
    QColor inputQuoteBackground{tone::grey244};   // the quote above the input
    QColor destructiveTitle{tone::red53a};        // a delete, leave or dissolve action
    QColor groupPage{tone::grey239};              // the group pages
    QColor groupGreyText{tone::greyAzure49a};
    QColor groupMutedText{tone::greyAzure49b};
    QColor groupLink{tone::blue55};
    QColor groupCamera{tone::mutedBlue48};        // the new group's picture button
    QColor inputPanelLine{tone::grey188};         // the rule over the input's panels
    QColor inputPlaceholder{tone::greyAzure65};
    QColor documentBackdrop{tone::grey238};       // the file preview
    QColor audioText{tone::greyCyan35b};
    QColor audioProgress{tone::azure29};
    QColor otherFileName{tone::greyCyan35a};
    QColor otherFileTip{tone::grey190};
    QColor browserQuoteBorder{tone::grey192};     // the photo browser's quote
    QColor voiceUnplayedDot{tone::red62b};        // a voice message not played yet
    QColor emojiMenu{tone::grey241};              // the emoji menu's ground
    QColor emojiButtonDisabled{tone::grey128};    // the emoji menu's send button while disabled
    QColor emojiPageCurrent{tone::greyBlue64b};   // the emoji pages' dots
    QColor emojiPageOther{tone::grey192};
    QColor moreItem{tone::greyBlue64b};           // the more panel's item borders and titles
    QColor messageActivity{tone::greyBlue64b};    // a message's sending spinner
    QColor videoRecording{tone::green50};         // the video recorder's ring, time line and prompt
    QColor videoCancelPrompt{tone::red50c};       // the prompt once the finger leaves the ring
    QColor videoNoCamera{tone::grey128};          // the record button's ring without a camera
};

struct DiscoverColours {
    QColor chip{tone::nearGrey97b};               // the calendar's day strip, chips, buttons and event blocks
    QColor resetText{tone::greyBlue65};           // the filter sheet's reset button
    QColor filterBorder{tone::grey218};           // the filter bar's button
    QColor timeLine{tone::azure92b};              // the line of the time now on today's list
    QColor historyStripe{tone::blue99};           // every other row of an event's history
    QColor detailBand{tone::azure98b};            // under the event detail's header
    QColor chartPopup{tone::greyAzure92};         // the trend chart's point popup, at 65 %
    QColor chartMarker{tone::greyBlue65};         // the dashed line through the tapped point
    QColor stripChipSelected{tone::grey239};      // the news and analysis category strip
    QColor subscribedFill{tone::grey237};         // an analysis row's subscribed button
    QColor subscribeAlertButton{tone::blue48};    // the subscription alert's buttons
};

struct LiveColours {
    QColor tagLiveNow{tone::teal45b};             // the live cards' kind tags
    QColor tagBroadcast{tone::orange53};
    QColor tagPlayback = tone::withAlphaF(tone::black, 0.7f);
    QColor accentLime{tone::lime60};              // the follow and request buttons
    QColor darkSheet{tone::nearGrey12};           // the co-host sheet and voice card's ground
    QColor waitingYellow{tone::amber48};
    QColor endRed{tone::red50a};
    QColor tipButton{tone::grey247};              // the double-tap tip's button
    QColor spreadBackground{tone::mutedBlue96};   // the market card's spread and pending button
    QColor spreadText{tone::mutedBlue65a};
    QColor pendingButton{tone::mutedBlue34};
    QColor rowTagText{tone::azure50c};            // the list rows' kind tag and subscribed button
    QColor rowTagBackground{tone::azure96};
    QColor subscribedBackground{tone::grey237};
    QColor chatHostName{tone::lime60};            // the room chat list and its sheets
    QColor chatViewerName{tone::azure50d};
    QColor chatNotice{tone::amber57};
    QColor chatSheet{tone::nearGrey12};
    QColor chatSelectedCell{tone::nearGrey25};
    QColor chatCellName{tone::grey250};
    QColor chatDeposit{tone::azure50b};
    QColor chatSend{tone::lime60};
    QColor chatCancelButton{tone::grey247};
    QColor chatGreyButton{tone::grey184};
    QColor expressionTabSelected{tone::grey236};  // the expression keyboard's chosen tab
    QColor voiceBorder = tone::withAlpha(tone::white, 128);  // the voice card's border
    QColor toolBarInput = tone::withAlpha(tone::black, int(0.25 * 255));  // the room tool bar's input pill
    QColor overlayPlayer = tone::withAlpha(tone::black, int(0.8 * 255));  // behind the room's player
    QColor endDarken = tone::withAlpha(tone::black, int(0.15 * 255));  // the ended room's cover
    QColor endTime = tone::withAlpha(tone::white, int(0.6 * 255));
    QColor doubleClickTip = tone::withAlpha(tone::black, int(0.75 * 255));  // the double-tap tip
    QColor hostInfo = tone::withAlpha(tone::black, int(0.14 * 255));  // the room's host pill
    QColor chatBubble = tone::withAlpha(tone::black, int(0.25 * 255));  // a room chat line's bubble
    QColor giftSeparator = tone::withAlpha(tone::white, int(0.16 * 255));  // the gift sheet
    QColor giftPrice = tone::withAlpha(tone::white, int(0.6 * 255));
    QColor giftBackdrop{tone::black};             // behind a gift's animation, at the opacity its file gives
    QColor playbackTime = tone::withAlpha(tone::black, 178);  // the playback's time box and its rule
    QColor playbackLine = tone::withAlpha(tone::black, 25);
    QColor answerCardShadow = tone::withAlpha(tone::black, 23);  // the quiz cards' shadows
    QColor answerUnfoldShadow = tone::withAlpha(tone::black, 20);
    QColor listTime = tone::withAlpha(tone::black, int(0.65 * 255));  // the list cards' time box
    QColor cardShade = tone::withAlpha(tone::black, int(0.5 * 255));  // the Home room cards' shade under their texts
    QColor answerLine = tone::withAlpha(tone::black, 25);  // the quiz page's rules
    QColor playbackLink{tone::azure50a};          // the playback's reward link and likes
    QColor answerOptionBorder{tone::grey151};     // the quiz page: an option's border
    QColor answerSoftFill{tone::blue97a};         // the quiz's note and review button
    QColor answerAnalysis{tone::greyIndigo90};    // the quiz's analysis box
    QColor answerMarkRight{tone::azure98a};       // a right or chosen option, a wrong chosen one
    QColor answerMarkWrong{tone::red95b};
    QColor answerPopupButton{tone::blue96b};      // the playback quiz popup's button
    QColor unfoldTrack{tone::grey219};            // the playback reward steps' track and amounts not reached
    QColor unfoldBubble{tone::orange50c};
    QColor subscribedSelected{tone::grey222};     // the playback title's subscribe button once subscribed
};

struct FundingColours {
    QColor kycBannerTitle{tone::azure35};         // the trade tab's verification banner
    QColor kycBannerButton{tone::mutedBlue95};
    QColor kycBannerRejectText{tone::red50b};
    QColor kycBannerRejectBackground{tone::red96};
    QColor kycBannerBonus{tone::orange58};
    QColor kycBannerInviteCard{tone::cyan88};
    QColor kycBannerInviteText{tone::cyan30};
    QColor countrySearchIcon{tone::mutedAzure33};  // the country list's search icon
    QColor zotaModifyBorder{tone::grey211};       // the withdrawal account page's modify button
    QColor zotaTypeSheet{tone::grey221};          // the account-type sheet
    QColor zotaTypeText{tone::grey102};
    QColor beneficiaryTip{tone::azure98c};        // the beneficiary form's note on the account holder
    QColor hairline = tone::withAlpha(tone::black, 26);  // separators and field borders at 10 %
    QColor countrySectionHeader = tone::withAlpha(tone::black, 20);  // the country list's letter headers
    QColor recordOrderDone{tone::teal35};         // a deposit record's status: under way or done, failed
    QColor recordOrderFailed{tone::red48};
    QColor offlineCountdown{tone::orange49a};     // the offline order's countdown
    QColor activityPage{tone::grey245};           // the deposit activity screens
    QColor activityModeStrip{tone::mutedBlue96};
    QColor activityModeReward{tone::mutedBlue65a};
    QColor activitySectionTitle{tone::blue14};
    QColor activityTip{tone::greyBlue66};
    QColor activityAgreement{tone::azure98c};
    QColor activityHeaderTip{tone::cyan48a};
    QColor activityHeaderCountdown{tone::orange49b};
    QColor activityTile{tone::grey39};
    QColor activityTileCash{tone::grey164};
    QColor activityTileBadge{tone::lime60};
    QColor activityLightTileBorder{tone::grey238};
    QColor activityQuickSelected{tone::azure50c};
    QColor activityQuickBand{tone::grey249};
    QColor bonusGreen{tone::green34};             // a deposit's bonus, on the activity and the channel list
    QColor rewardStrip{tone::mutedGreen96};       // the reward strip of a pay row and a channel row
    QColor rewardStripBorder{tone::mutedGreen69};
    QColor activityPayLine{tone::grey227};
    QColor activityCustom{tone::grey52};
    QColor amountFieldActive{tone::blue64};       // an amount field being typed in
    QColor amountPlaceholder{tone::greyAzure79a};  // the deposit amount fields
    QColor amountFieldBorder{tone::grey229};
    QColor channelCashback{tone::amber63b};       // the channel list
    QColor channelOpenTime{tone::orange58};
    QColor coinBackground{tone::amber97b};
    QColor coinBorder{tone::amber56b};
    QColor coinButton{tone::amber56c};
    QColor amountPassBackground{tone::blue95a};
    QColor amountPass{tone::blue62};
    QColor amountFailBackground{tone::red95a};
    QColor amountFail{tone::red53b};
    QColor amountText{tone::blue63c};
    QColor listLine{tone::grey222};               // the rules of the deposit records and the USDT networks
    QColor drawBox{tone::grey248};                // the withdrawal page's boxes
    QColor drawRulesLink{tone::azure35};          // the withdrawal rules link
    QColor failedStatus{tone::red50c};            // a failed or returned order's status, step and reason
    QColor remitAmount{tone::red50c};             // the amount a remittance order asks for
    QColor amountRefused{tone::red50c};           // the amount row that refuses an amount
    QColor unavailableNetwork{tone::red50c};      // an unavailable USDT network's mark and limits
};

struct RewardsColours {
    QColor introducerFill{tone::grey234};         // the introducer view's box
    QColor introducerAmount{tone::azure50c};      // the amount in the introducer's text
    QColor broadcastAmount{tone::amber55b};       // the amount in the reward broadcast
    QColor bonusPageBackground{tone::grey249};    // the bonus centre
    QColor bonusHeaderBackground{tone::grey26};
    QColor bonusTileBackground{tone::grey36};
    QColor bonusTaskBorder{tone::grey229};
    QColor bonusTaskBadgeText{tone::blue70};
    QColor bonusTaskBadgeBackground{tone::blue94};
    QColor bonusColumnTitle{tone::grey102};
    QColor bonusExpireText{tone::grey153};
    QColor bonusExpiredAmount{tone::mutedAzure65};
    QColor bonusRulesTop{tone::blue63a};
    QColor bonusRulesBottom{tone::blue70};
    QColor bonusJoinedFill{tone::mutedBlue95};
    QColor bonusFriendsTitle{tone::mutedBlue26};
    QColor bonusMessageColumns{tone::grey250};
    QColor bonusMessageText{tone::blue4a};
    QColor bonusMessageHeader{tone::grey241};
    QColor bonusMessageTabs{tone::greyAzure41};
    QColor bonusGroupTint{tone::mutedAzure81};
    QColor bonusExchanged{tone::green34};
    QColor bonusFriendsCaption{tone::mutedBlue65b};
    QColor bonusFriendsRanking{tone::greyBlue31};
    QColor bonusFriendsBand{tone::mutedBlue96};
    QColor inviteDarkPage{tone::grey33};          // the invitation pages
    QColor inviteStepsBox{tone::grey17};
    QColor inviteLime{tone::lime60};
    QColor inviteStepText{tone::grey175};
    QColor inviteLine{tone::grey217};
    QColor inviteFriendsCash{tone::orange58};
    QColor inviteNewTag{tone::orange50b};
    QColor inviteBroadcastPill{tone::black};
    QColor inviteAlertTitle{tone::blue4b};
    QColor invitePhone{tone::blue51};
    QColor inviteGreen{tone::teal45a};
    QColor invitePosterAmount{tone::green56};
    QColor invitePosterSubtitle{tone::mutedAzure85b};
    QColor invitePosterGift{tone::grey204};
    QColor inviteDisabledFill{tone::grey211};
    QColor invitePale{tone::grey250};
    QColor invitePageGrey{tone::grey242};
    QColor inviteHistoryTop{tone::grey221};
    QColor inviteProgressTop{tone::azure92a};
    QColor inviteRulesBox{tone::azure97b};
    QColor inviteBorder{tone::grey229};
    QColor inviteRemind{tone::blue54};
    QColor inviteDaysText{tone::azure50c};
    QColor inviteDaysFill{tone::azure93};
    QColor inviteHistoryGrey{tone::mutedAzure65};
    QColor couponListBackground{tone::grey247};   // the coupon pages
    QColor couponStubEnabled{tone::orange62a};
    QColor couponStubDisabled{tone::greyAzure73};
    QColor couponActionDisabled{tone::grey220};
    QColor couponTipHeaderBackground{tone::grey241};
    QColor couponTipHeading{tone::grey51};
    QColor couponTipBody{tone::grey102};
    QColor friendsHelpEmptyTip = tone::withAlpha(tone::black, 128);  // the friends' help list's empty tip
    QColor rulesNavigation{tone::white};          // the rules page's bar, clear at the top and white once scrolled
    QColor posterDim = tone::withAlpha(tone::black, 153);  // behind the share poster
    QColor posterBand{tone::black};               // between the poster and the share panel: nothing shows through
};

struct MessagesColours {
    QColor pageSubtitle{tone::greyAzure49c};      // the Messages page
    QColor pageBadge{tone::red59a};
    QColor pageTitle{tone::greyAzure49b};
    QColor pageBadgeBackground{tone::nearGrey92b};
    QColor pageFlash{tone::grey243};
    QColor pageSearchField{tone::grey239};
    QColor searchPage{tone::grey239};             // the search pages
    QColor searchPlaceholder{tone::greyAzure68};
    QColor searchHeaderText{tone::greyAzure49a};
    QColor accountDot{tone::green41};             // the chat account rows
    QColor accountBadge{tone::red59a};
    QColor listPage{tone::grey241};               // the message lists
    QColor listText{tone::greyAzure49c};
    QColor listLink{tone::blue4a};
    QColor listBonusPage{tone::grey239};          // the bonus cards
    QColor listCard{tone::blue97c};
    QColor groupPage{tone::grey239};              // the group pages
    QColor groupFlash{tone::grey250};
    QColor groupDisabled{tone::greyAzure49c};
    QColor groupDivider{tone::grey216};
    QColor groupText{tone::greyAzure49c};
    QColor groupBorder{tone::grey192};
    QColor groupHistoryBox{tone::grey248};
    QColor developerCancel{tone::orange50a};      // the developer chat title's cancel button
    QColor notifyTip{tone::mutedBlue96};          // the notification-off tip
    QColor addGroupCount{tone::greyAzure49a};     // the add-group page's selected count
    QColor chatRowCover = tone::withAlpha(tone::white, int(255 * 0.45));  // over a chat row's picture while the row is not chosen
    QColor hairline = tone::withAlpha(tone::black, 25);  // separators of the pages, lists and group pages, at 10 %
    QColor categoryCount{tone::orange66};         // a category title's count
};

struct GeniusColours {
    QColor chartLine{tone::cyan77};               // the performance charts' default line and circles
    QColor chartGrid = tone::withAlpha(tone::grey160, 128);
    QColor rankCover = tone::withAlpha(tone::black, 153);  // over the ranking while its sheet shows
    QColor feedCover = tone::withAlpha(tone::black, int(255 * 0.6));  // over the feed while its sheet shows
    QColor chartHighlight{tone::orange73};        // a performance chart's highlighted value
    QColor rowLine{tone::greyBlue84};             // the genius rows
    QColor focusedTitle{tone::grey180};
    QColor focusedFill{tone::grey242};
    QColor shareDivider{tone::grey66};            // the share card
    QColor profilePill{tone::grey35};             // the profile's pills
    QColor performanceSeparator{tone::grey238};   // the performance page
    QColor loseBar{tone::grey232};
    QColor portfolioForex{tone::blue61};          // the portfolio's categories
    QColor portfolioShare{tone::cyan59};
    QColor portfolioMetals{tone::mutedGreen50};
    QColor portfolioEnergy{tone::amber59};
    QColor portfolioIndices{tone::orange62b};
    QColor portfolioCrypto{tone::teal41};
    QColor cardBorder{tone::grey235};             // the ranking's cards and bars
    QColor dataCardCheck{tone::grey13};
    QColor targetMet{tone::orange58};             // a target reached
    QColor recordValue{tone::grey60};             // the trade records
    QColor recordLine{tone::grey227};
    QColor recordMissing{tone::mutedBlue65b};
    QColor recordCard{tone::grey31};
    QColor recordCardText{tone::grey164};
    QColor currentRankBackground{tone::azure98c};  // the user's own place on the profit ranking
    QColor rankTabFade{tone::grey236};            // where the ranking tabs' fade starts
    QColor podiumFirstBand{tone::azure98e};       // the first three places' bands and colours on the rankings
    QColor podiumSecondBand{tone::amber97a};
    QColor podiumThirdBand{tone::cyan95};
    QColor podiumFirst{tone::blue58b};
    QColor podiumSecond{tone::amber56a};
    QColor podiumThird{tone::cyan48b};
    QColor profitFirstBand{tone::blue96a};        // where the profit ranking's first three bands start
    QColor profitSecondBand{tone::amber96};
    QColor profitThirdBand{tone::teal97};
    QColor chartAxisLine{tone::greyBlue64b};      // the performance charts' axis lines until set
};

struct HomeColours {
    QColor noticeBackground{tone::azure98c};      // the notice row
    QColor noticeTitle{tone::azure50c};
    QColor hotDot{tone::grey216};                 // the hot trades' page dots
    QColor hotCurrentDot{tone::mutedAzure5};
    QColor profitAlertAmount{tone::lime60};       // the profit alert
    QColor profitAlertBorder{tone::grey235};
    QColor guidePale{tone::blue97b};              // the first-visit guide's bubbles and buttons
    QColor guideText{tone::grey1};
    QColor launchGuideBackground{tone::azure9};   // the launch guide
    QColor launchGuideText{tone::mutedAzure55};
    QColor launchBackground{tone::blue58a};       // the launch screen
    QColor transactionCaption{tone::grey102};     // the transaction rows
    QColor transactionDivider{tone::greyBlue84};
    QColor guideDots{tone::grey192};              // the first-launch guide's other pages' dots
};

struct UserColours {
    QColor servicePillText{tone::azure50c};       // the customer service list's reward pill
    QColor servicePillFill{tone::grey242};
    QColor agentPage{tone::grey247};              // the agent and evaluation pages
    QColor agentGrey{tone::mutedBlue65b};
    QColor agentField{tone::grey248};
    QColor agentLine{tone::grey237};
    QColor agentValue{tone::azure50c};
    QColor feedbackField{tone::grey248};          // the feedback form's fields
    QColor meDarkHeader{tone::grey13};            // the Me tab's dark header and the band behind its list
    QColor meVipBadge{tone::grey43};
    QColor meVipOnText{tone::amber84};
    QColor meVipOffText{tone::grey164};
    QColor logoutTitle{tone::red56};              // the settings page's log-out row
    QColor agentPlaceholder{tone::grey169};
    QColor codeFieldText{tone::grey51};           // the withdrawal code field
    QColor codeFieldPlaceholder{tone::grey178};
    QColor selfieTaken{tone::grey192};            // the account deletion's selfie button once taken
};
