#pragma once

// The colours of the subsystems' screens that the built-in theme table does not hold, one
// group a subsystem, the same in every theme. Views name them through
// OVRINThemeManagerzqv (theme.market.alertBand); no view holds a colour literal. A metrics
// header's colour made before the theme (at namespace scope) reads its group's own value
// (RewardsColours().bonusPageBackground), which is the theme's.

#include <QColor>

struct MarketColours {
    QColor unmovedPrice{QRgb(0xBEBEBE)};          // a price that has not moved yet, closed boxes
    QColor spreadBackground{QRgb(0xF2F2F2)};      // the spread box of a default row
    QColor spreadText{QRgb(0x010612)};
    QColor stockFilterButton{QRgb(0xF1F1F1)};     // the stock header's sort and industry buttons
    QColor segmentText{QRgb(0x2E354B)};           // the quote tab's segment titles
    QColor guideDim{0, 0, 0, 191};                // behind the first-visit guide
    QColor fluctuationLine{QRgb(0xF1F1F1)};       // the AI tracking rows' rule
    QColor trackingChipSelected{QRgb(0xF1F1F1)};
    QColor alertBand{QRgb(0xEEF1FA)};             // price alerts: bands, section labels, the tip bar
    QColor alertRadioOff{QRgb(0x999999)};
    QColor switcherSearchIcon{QRgb(0x3E536C)};
    QColor vipGradientFrom{QRgb(0xEBD2B9)};       // the symbol page's VIP spread banner
    QColor vipGradientTo{QRgb(0xEED5BB)};
    QColor vipButtonTitle{QRgb(0xECD3BA)};
    QColor vipButtonBackground{QRgb(0x1C1C1C)};
    QColor priceRangeTitle{QRgb(0xEBEFFF)};       // the price range block's title
    QColor symbolTabLine{QRgb(0xD8D8D8)};         // under the symbol page's tabs
    QColor closedBanner{QRgb(0xEEF1FA)};          // the market-closed banner
    QColor symbolCover{0, 0, 0, 153};             // over the symbol page while a sheet shows
    QColor dataBand{QRgb(0xF9F9F9)};              // the detail data block's band
    QColor tradeBarDisabled{QRgb(0xC8C8C8)};      // the trade bar's buttons while the market is closed
    QColor tradeBarSpread{QRgb(0xEEF1FA)};
    QColor foldOutHeader{QRgb(0xF0F6FD)};         // the watch list's open-position fold-out
    QColor foldOutTitle{QRgb(0x0273E5)};
    QColor foldOutRows{QRgb(0xFAFCFF)};
};

struct ChartColours {
    QColor klineRise{QRgb(0xDD294D)};             // the K-line query's rising and falling values
    QColor klineFall{QRgb(0x21BC41)};
    QColor queryKey{QRgb(0xB6C5D3)};
    QColor queryTime{QRgb(0x959595)};
    QColor queryValue{QRgb(0x2E345B)};
    QColor minuteLine{QRgb(0xC5D3EA)};            // the time line
    QColor minuteAverage{QRgb(0xCC9C65)};
    QColor minuteGrid{QRgb(0xE1E1E1)};
    QColor minuteAxisText{QRgb(0xAEB1B6)};
    QColor minuteGradient{QRgb(0xBECEFF)};
    QColor containerGrid{QRgb(0xE5E5E5)};         // the chart container's time line
    QColor containerLine{QRgb(0x006EFF)};
    QColor axisLabelFill{QRgb(0xECECEC)};         // the crosshair's axis labels
    QColor verticalLabel{QRgb(0xE9E9E9)};
    QColor crosshairText{QRgb(0x2E354B)};
    QColor indicatorCard{QRgb(0xEEF1FA)};         // the indicator settings page
    QColor indicatorField{QRgb(0xDBDBDB)};
    QColor indicatorRangeText{QRgb(0xAFAFAF)};
    QColor indicatorList{223, 223, 223};          // the landscape indicator list
    QColor indicatorLine0{QRgb(0xD7A168)};        // the indicator lines, in the settings' order
    QColor indicatorLine1{QRgb(0x73BEDE)};
    QColor indicatorLine2{QRgb(0x3E79CA)};
    QColor indicatorLine3{QRgb(0x6EE279)};
    QColor indicatorCyan{QRgb(0x76FBFD)};
    QColor indicatorGrey{QRgb(0x808080)};
    QColor indicatorRise{QRgb(0xEA5253)};         // an indicator's rising and falling bars and marks
    QColor indicatorFall{QRgb(0x4DA649)};
    QColor crosshairLine{125, 125, 125};          // the crosshair's lines until the chart sets them
    QColor klineDefaultRise{234, 82, 83};         // a K-line chart's colours until the theme's are set
    QColor klineDefaultFall{77, 166, 73};
    QColor klineDefaultGrid{225, 225, 225};
    QColor klineDefaultAxisText{132, 132, 132};
    QColor crosshairLabelFill{68, 68, 68};        // the crosshair's axis labels on the landscape chart
};

struct TradeColours {
    QColor cardButton{QRgb(0xF2F2F2)};            // the trade cards' buttons
    QColor voucher{QRgb(0xF9F9F9)};               // a position's coupon mark
    QColor publishTip{QRgb(0xEDF3FF)};            // the strip inviting to publish a position
    QColor closeInfo{QRgb(0xE9EEFC)};             // the close sheet's summary
    QColor stopSheetRule{QRgb(0xEEEEEE)};
    QColor profitAlertTop{QRgb(0x00227D)};        // the trading-profit alert
    QColor profitAlertTitle{QRgb(0x0434B6)};
    QColor accentGradientFrom{QRgb(0x2A54FF)};    // the blue gradient of the alerts' main buttons
    QColor accentGradientTo{QRgb(0x2A9DFF)};
    QColor detailFoot{QRgb(0xF2F2F2)};            // the detail pages
    QColor detailCard{QRgb(0xF7F7F7)};
    QColor detailProtection{QRgb(0xF5F9FF)};
    QColor stopOut{QRgb(0xFF3B30)};
    QColor capitalCaption{QRgb(0xA0A0A0)};        // the trade tab's capital card
    QColor capitalRule = QColor::fromRgbF(0xEE / 255.f, 0xEE / 255.f, 0xEE / 255.f, 0.2f);
    QColor tabCover{0, 0, 0, 153};                // over the trade tab while the switcher is open
    QColor demoLiveTag{QRgb(0x05AA3B)};           // the demo/live switcher
    QColor accountRow{QRgb(0xF3F3F3)};
    QColor accountRowSelected{QRgb(0xF5F9FF)};
    QColor accountRowSelectedBorder{QRgb(0x006EFF)};
    QColor extendButton{QRgb(0x006EFF)};
    QColor sideButtonIdle{QRgb(0xCACACA)};        // order entry: a side button not chosen
    QColor spreadBadge{QRgb(0xF2F2F2)};
    QColor lotOption{QRgb(0xF9F9F9)};             // the lots quick picks, and their border
    QColor depositShortcut{QRgb(0xF6F6F6)};
    QColor confirmSummary{QRgb(0xE9EEFC)};
    QColor publishedTitle{QRgb(0x999999)};
    QColor successSubtitle{QRgb(0x9B9B9B)};
    QColor couponBand{QRgb(0xF5F9FF)};
    QColor couponSheet{QRgb(0xF7F7F7)};
    QColor demoNote{QRgb(0xF8F8F8)};              // account opening
    QColor progressTrack{QRgb(0xDBDCE0)};
    QColor stepNote{QRgb(0xF5F5F5)};
    QColor stepCellText{QRgb(0x758391)};
    QColor stepCellSelected{QRgb(0xECF0FA)};
    QColor agreementCancel{QRgb(0xF5F5F5)};
    QColor agreementAccept{QRgb(0xFFBB17)};
    QColor accountCard{QRgb(0x0D0D0D)};           // the account cards
    QColor accountCardBorder = QColor::fromRgbF(0xE2 / 255.f, 0xE2 / 255.f, 0xE2 / 255.f, 0.4f);
    QColor accountCardCaption{QRgb(0xA4A4A4)};
    QColor accountNotice{QRgb(0x2B2B2B)};
    QColor demoExpiryBox{QRgb(0xF3F3F3)};
    QColor demoCardFace{255, 255, 255, 25};
    QColor demoCardPill{255, 255, 255, 239};
    QColor demoLockVeil{255, 255, 255, 204};
    QColor keypad{QRgb(0xC5CACF)};                // the number keypad, and a digit key while pressed
    QColor keypadFunctionKey{QRgb(0xAFBAB6)};     // hide, point and delete
    QColor leverageOption{QRgb(0xDDDDDD)};        // trade settings
    QColor leverageOptionText{QRgb(0x999999)};
    QColor settingLeverageOption{QRgb(0xEEF1FA)};
    QColor settingLeverageOptionText{QRgb(0x9296B9)};
    QColor settingSectionHeader{QRgb(0xEEF1FA)};
    QColor demoManageCard{QRgb(0xF9F9F9)};        // the demo account page
    QColor demoManageCardBorder{QRgb(0xEFEFEF)};
    QColor demoManageBand{QRgb(0xF7F7F7)};
    QColor demoManageAction{QRgb(0x006EFF)};
    QColor demoManageActionBorder{QRgb(0x77B2FF)};
    QColor resetWarning{QRgb(0xFFD7D7)};
    QColor resetOption{QRgb(0xF7F7F7)};
    QColor resetOptionSelected{QRgb(0xF5F9FF)};
};

struct AppColours {
    QColor shareDim{0, 0, 0, 153};                // behind the share panels
    QColor shareTitle{QRgb(0x000613)};
    QColor shareLink{QRgb(0x8F9198)};
    QColor shareItemTitle{QRgb(0x010612)};
    QColor floatingDeleteHighlighted{QRgb(0xFF1911)};   // the floating window's delete area
    QColor floatingBackground{QRgb(0xDDDEEF)};
};

struct ChatColours {
    QColor groupNoticeText{QRgb(0x767B84)};       // a group's creation and invitation lines
    QColor emojiSend = QColor::fromRgbF(0.1f, 0.4f, 0.8f);  // the emoji menu's send button
    QColor ownQuoteSeparator{255, 255, 255, 64};  // a quote's rule in the user's own bubble
    QColor hairline{0, 0, 0, 26};                 // separators of the settings pages and of a quote, at 10 %
};

struct DiscoverColours {
    QColor chip{QRgb(0xF6F8FA)};                  // the calendar's day strip, chips, buttons and event blocks
    QColor resetText{QRgb(0x9FA3AB)};             // the filter sheet's reset button
    QColor filterBorder{QRgb(0xDADADA)};          // the filter bar's button
    QColor timeLine{QRgb(0xD6E6FF)};              // the line of the time now on today's list
    QColor historyStripe{QRgb(0xFAFBFF)};         // every other row of an event's history
    QColor detailBand{QRgb(0xF4F9FF)};            // under the event detail's header
    QColor chartPopup{QRgb(0xE8ECEF)};            // the trend chart's point popup, at 65 %
    QColor chartMarker{QRgb(0x9FA3AB)};           // the dashed line through the tapped point
    QColor stripChipSelected{QRgb(0xEFEFEF)};     // the news and analysis category strip
    QColor subscribedFill{QRgb(0xEDEDED)};        // an analysis row's subscribed button
    QColor subscribeAlertButton{QRgb(0x0046F5)};  // the subscription alert's buttons
};

struct LiveColours {
    QColor tagLiveNow{QRgb(0x00E489)};            // the live cards' kind tags
    QColor tagBroadcast{QRgb(0xFE9110)};
    QColor tagPlayback = QColor::fromRgbF(0, 0, 0, 0.7f);
    QColor accentLime{QRgb(0xBEFA36)};            // the follow and request buttons
    QColor darkSheet{QRgb(0x211E1E)};             // the co-host sheet and voice card's ground
    QColor waitingYellow{QRgb(0xF7C900)};
    QColor endRed{QRgb(0xE02020)};
    QColor tipButton{QRgb(0xF7F7F7)};             // the double-tap tip's button
    QColor spreadBackground{QRgb(0xEEF1FA)};      // the market card's spread and pending button
    QColor spreadText{QRgb(0x8E9DBC)};
    QColor pendingButton{QRgb(0x414B6E)};
    QColor rowTagText{QRgb(0x006EFF)};            // the list rows' kind tag and subscribed button
    QColor rowTagBackground{QRgb(0xEBF4FF)};
    QColor subscribedBackground{QRgb(0xEDEDED)};
    QColor chatHostName{QRgb(0xBEFA36)};          // the room chat list and its sheets
    QColor chatViewerName{QRgb(0x00ABFF)};
    QColor chatNotice{QRgb(0xEBB838)};
    QColor chatSheet{QRgb(0x211E1E)};
    QColor chatSelectedCell{QRgb(0x413E3E)};
    QColor chatCellName{QRgb(0xFAFAFA)};
    QColor chatDeposit{QRgb(0x005BFF)};
    QColor chatSend{QRgb(0xBEFA36)};
    QColor chatCancelButton{QRgb(0xF7F7F7)};
    QColor chatGreyButton{QRgb(0xB8B8B8)};
    QColor expressionTabSelected{QRgb(0xECECEC)}; // the expression keyboard's chosen tab
    QColor voiceBorder{255, 255, 255, 128};       // the voice card's border
    QColor toolBarInput{0, 0, 0, int(0.25 * 255)};  // the room tool bar's input pill
    QColor overlayPlayer{0, 0, 0, int(0.8 * 255)};  // behind the room's player
    QColor endDarken{0, 0, 0, int(0.15 * 255)};   // the ended room's cover
    QColor endTime{255, 255, 255, int(0.6 * 255)};
    QColor doubleClickTip{0, 0, 0, int(0.75 * 255)};  // the double-tap tip
    QColor hostInfo{0, 0, 0, int(0.14 * 255)};    // the room's host pill
    QColor chatBubble{0, 0, 0, int(0.25 * 255)};  // a room chat line's bubble
    QColor giftSeparator{255, 255, 255, int(0.16 * 255)};  // the gift sheet
    QColor giftPrice{255, 255, 255, int(0.6 * 255)};
    QColor giftBackdrop{0, 0, 0};                 // behind a gift's animation, at the opacity its file gives
    QColor playbackTime{0, 0, 0, 178};            // the playback's time box and its rule
    QColor playbackLine{0, 0, 0, 25};
    QColor answerCardShadow{0, 0, 0, 23};         // the quiz cards' shadows
    QColor answerUnfoldShadow{0, 0, 0, 20};
    QColor listTime{0, 0, 0, int(0.65 * 255)};    // the list cards' time box
    QColor cardShade{0, 0, 0, int(0.5 * 255)};    // the Home room cards' shade under their texts
    QColor answerLine{0, 0, 0, 25};               // the quiz page's rules
};

struct FundingColours {
    QColor kycBannerTitle{QRgb(0x0253B1)};        // the trade tab's verification banner
    QColor kycBannerButton{QRgb(0xECF0FA)};
    QColor kycBannerRejectText{QRgb(0xFE0008)};
    QColor kycBannerRejectBackground{QRgb(0xFDEBEB)};
    QColor kycBannerBonus{QRgb(0xFF902A)};
    QColor kycBannerInviteCard{QRgb(0xCEF5F5)};
    QColor kycBannerInviteText{QRgb(0x009B98)};
    QColor countrySearchIcon{QRgb(0x3E536C)};     // the country list's search icon
    QColor zotaModifyBorder{QRgb(0xD3D3D3)};      // the withdrawal account page's modify button
    QColor zotaTypeSheet{QRgb(0xDDDDDD)};         // the account-type sheet
    QColor zotaTypeText{QRgb(0x666666)};
    QColor beneficiaryTip{QRgb(0xF5F9FF)};        // the beneficiary form's note on the account holder
    QColor hairline{0, 0, 0, 26};                 // separators and field borders at 10 %
    QColor countrySectionHeader{0, 0, 0, 20};     // the country list's letter headers
    QColor recordOrderDone{0, 177, 95};           // a deposit record's status: under way or done, failed
    QColor recordOrderFailed{243, 0, 11};
};

struct RewardsColours {
    QColor introducerFill{QRgb(0xEAEAEA)};        // the introducer view's box
    QColor introducerAmount{QRgb(0x006EFF)};      // the amount in the introducer's text
    QColor broadcastAmount{QRgb(0xFFD118)};       // the amount in the reward broadcast
    QColor bonusPageBackground{QRgb(0xF9F9F9)};   // the bonus centre
    QColor bonusHeaderBackground{QRgb(0x1A1A1A)};
    QColor bonusTileBackground{QRgb(0x242424)};
    QColor bonusTaskBorder{QRgb(0xE5E5E5)};
    QColor bonusTaskBadgeText{QRgb(0x6677FF)};
    QColor bonusTaskBadgeBackground{QRgb(0xE1E9FF)};
    QColor bonusColumnTitle{QRgb(0x666666)};
    QColor bonusExpireText{QRgb(0x999999)};
    QColor bonusExpiredAmount{QRgb(0x91A4BD)};
    QColor bonusRulesTop{QRgb(0x4251FF)};
    QColor bonusRulesBottom{QRgb(0x6677FF)};
    QColor bonusJoinedFill{QRgb(0xECF0FA)};
    QColor bonusFriendsTitle{QRgb(0x2E3459)};
    QColor bonusMessageColumns{QRgb(0xFAFAFA)};
    QColor bonusMessageText{QRgb(0x000613)};
    QColor bonusMessageHeader{QRgb(0xF1F1F1)};
    QColor bonusMessageTabs{QRgb(0x62676D)};
    QColor bonusGroupTint{QRgb(0xC0D2DE)};
    QColor bonusExchanged{QRgb(0x05AA3B)};
    QColor bonusFriendsCaption{QRgb(0x9296B9)};
    QColor bonusFriendsRanking{QRgb(0x484A57)};
    QColor bonusFriendsBand{QRgb(0xEEF1FA)};
    QColor inviteDarkPage{QRgb(0x212121)};        // the invitation pages
    QColor inviteStepsBox{QRgb(0x111111)};
    QColor inviteLime{QRgb(0xBEFA36)};
    QColor inviteStepText{QRgb(0xAFAFAF)};
    QColor inviteLine{QRgb(0xD9D9D9)};
    QColor inviteFriendsCash{QRgb(0xFF902A)};
    QColor inviteNewTag{QRgb(0xFF8900)};
    QColor inviteBroadcastPill{QRgb(0x000000)};
    QColor inviteAlertTitle{QRgb(0x010612)};
    QColor invitePhone{QRgb(0x1337F3)};
    QColor inviteGreen{QRgb(0x00E37D)};
    QColor invitePosterAmount{QRgb(0x37E852)};
    QColor invitePosterSubtitle{QRgb(0xCCD6E8)};
    QColor invitePosterGift{QRgb(0xCCCCCC)};
    QColor inviteDisabledFill{QRgb(0xD3D3D3)};
    QColor invitePale{QRgb(0xFAFAFA)};
    QColor invitePageGrey{QRgb(0xF2F2F2)};
    QColor inviteHistoryTop{QRgb(0xDDDDDD)};
    QColor inviteProgressTop{QRgb(0xD4EDFF)};
    QColor inviteRulesBox{QRgb(0xF1F8FF)};
    QColor inviteBorder{QRgb(0xE5E5E5)};
    QColor inviteRemind{QRgb(0x144CFD)};
    QColor inviteDaysText{QRgb(0x006EFF)};
    QColor inviteDaysFill{QRgb(0xDCEDFF)};
    QColor inviteHistoryGrey{QRgb(0x91A4BD)};
    QColor couponListBackground{QRgb(0xF7F7F7)};  // the coupon pages
    QColor couponStubEnabled{QRgb(0xFF6A3D)};
    QColor couponStubDisabled{QRgb(0xB4B9C2)};
    QColor couponActionDisabled{QRgb(0xDCDCDC)};
    QColor couponTipHeaderBackground{QRgb(0xF1F1F1)};
    QColor couponTipHeading{QRgb(0x333333)};
    QColor couponTipBody{QRgb(0x666666)};
    QColor friendsHelpEmptyTip{0, 0, 0, 128};     // the friends' help list's empty tip
    QColor rulesNavigation{255, 255, 255};        // the rules page's bar, clear at the top and white once scrolled
    QColor posterDim{0, 0, 0, 153};               // behind the share poster
};

struct MessagesColours {
    QColor pageSubtitle{QRgb(0x777B83)};          // the Messages page
    QColor pageBadge{QRgb(0xEF3D3D)};
    QColor pageTitle{QRgb(0x767B84)};
    QColor pageBadgeBackground{QRgb(0xEBEBEC)};
    QColor pageFlash{QRgb(0xF3F3F3)};
    QColor pageSearchField{QRgb(0xEFEFEF)};
    QColor searchPage{QRgb(0xEFEFEF)};            // the search pages
    QColor searchPlaceholder{QRgb(0xA5ABB4)};
    QColor searchHeaderText{QRgb(0x757B85)};
    QColor accountDot{QRgb(0x04CF66)};            // the chat account rows
    QColor accountBadge{QRgb(0xEF3D3D)};
    QColor listPage{QRgb(0xF1F1F1)};              // the message lists
    QColor listText{QRgb(0x777B83)};
    QColor listLink{QRgb(0x000613)};
    QColor listBonusPage{QRgb(0xEFEFEF)};         // the bonus cards
    QColor listCard{QRgb(0xF2F5FD)};
    QColor groupPage{QRgb(0xEFEFEF)};             // the group pages
    QColor groupFlash{QRgb(0xFAFAFA)};
    QColor groupDisabled{QRgb(0x777B83)};
    QColor groupDivider{QRgb(0xD8D8D8)};
    QColor groupText{QRgb(0x777B83)};
    QColor groupBorder{QRgb(0xC0C0C0)};
    QColor groupHistoryBox{QRgb(0xF8F8F8)};
    QColor developerCancel{QRgb(0xFF6B00)};       // the developer chat title's cancel button
    QColor notifyTip{QRgb(0xEEF1FA)};             // the notification-off tip
    QColor addGroupCount{QRgb(0x757B85)};         // the add-group page's selected count
    QColor chatRowCover{255, 255, 255, int(255 * 0.45)};  // over a chat row's picture while the row is not chosen
    QColor hairline{0, 0, 0, 25};                 // separators of the pages, lists and group pages, at 10 %
    QColor categoryCount{241, 147, 95};           // a category title's count
};

struct GeniusColours {
    QColor chartLine{QRgb(0x8CEAFF)};             // the performance charts' default line and circles
    QColor chartGrid{0xA0, 0xA0, 0xA0, 0x80};
    QColor rankCover{0, 0, 0, 153};               // over the ranking while its sheet shows
    QColor feedCover{0, 0, 0, int(255 * 0.6)};    // over the feed while its sheet shows
    QColor chartHighlight{255, 187, 115};         // a performance chart's highlighted value
};
