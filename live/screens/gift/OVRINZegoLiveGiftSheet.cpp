/*
 * Shows the gift grid with a balance line and a deposit button below it, and passes the cells'
 * gift messages on. setGifts() stores the catalogue and reloads the grid, which reads it back
 * through numberOfItems() and cellForItem(). Each cell's message goes through the sheet's
 * sendMessageBlock to the owner. The sheet is registered with the account manager from setup to
 * destruction, and each capital change leads back to balance().
 */
#include "live/screens/gift/OVRINZegoLiveGiftSheet.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "live/core/manager/OVRINLivingManagerzqv.h"
#include "live/screens/chatlist/LiveChatMetrics.h"
#include "live/screens/gift/GiftMetrics.h"
#include "live/screens/gift/OVRINZegoLiveGiftCell.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeCapitalModelzqv.h"

using namespace live_chat_m;

OVRINZegoLiveGiftSheet::OVRINZegoLiveGiftSheet() { setupViews(); }

OVRINZegoLiveGiftSheet::~OVRINZegoLiveGiftSheet() {
    // Unregisters first, so no capital change reaches a sheet that is being torn down. The waiting
    // combos must be sent in this body, because sendMessageBlock and the gift list are members and
    // are destroyed once it ends.
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
    // Taps made are gifts given: combos still waiting go out before the sheet does.
    for (platform::CollectionViewCell* cell : m_collection->visibleCells())
        if (auto* gift = qobject_cast<OVRINZegoLiveGiftCell*>(cell); gift && gift->comboWaiting())
            gift->send();
}

// Stacks grid, separator and bottom row with running offsets, so a change in the grid's height
// moves everything below it and the sheet's own height.
void OVRINZegoLiveGiftSheet::setupViews() {
    adaptWidth();
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
    setBackgroundColor(sheetColour());
    const int w = int(qj_shorterSide());

    auto* layout = new platform::CollectionFlowLayout;
    layout->setItemSize(OVRINZegoLiveGiftCell::itemSize());
    layout->setMinimumLineSpacing(kSheetLineSpacing);
    layout->setMinimumInteritemSpacing(0);
    layout->setSectionInset(QMarginsF(kSheetInset, 0, kSheetInset, 0));
    m_collection = new platform::CollectionView(layout);
    m_collection->setBackgroundColor(Qt::transparent);
    m_collection->setShowsVerticalScrollIndicator(false);
    m_collection->registerCell<OVRINZegoLiveGiftCell>(OVRINZegoLiveGiftCell::cellID);
    // The sheet is its own data source; m_gifts is still empty here, so the grid has no items
    // until setGifts() is called.
    m_collection->setDataSource(this);
    m_collection->setDelegate(this);
    // Room for two rows and the one gap between them.
    const int gridHeight = 2 * kSheetItemHeight + kSheetLineSpacing;
    m_collection->setGeometry(0, kSheetGridTop, w, gridHeight);
    addSubview(m_collection);

    m_seperator = new platform::View;
    m_seperator->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.giftSeparator);
    const int lineTop = kSheetGridTop + gridHeight + kSheetSeparatorGap;
    m_seperator->setGeometry(0, lineTop, w, 1);
    addSubview(m_seperator);

    m_bottomContainer = new platform::View;
    m_balanceLabel = new platform::Label;
    m_balanceLabel->setFont(platform::Fonts::system(live_gift_metrics::kZegoLiveGiftSheetBalanceLabelFont));
    m_balanceLabel->setTextColor(Qt::white);
    m_bottomContainer->addSubview(m_balanceLabel);
    m_depositButton = new platform::Button;
    m_depositButton->setTitle(NSLocalizedString(QStringLiteral("Capital_Deposit")));
    m_depositButton->setTitleColor(Qt::white);
    m_depositButton->setFont(platform::Fonts::system(live_gift_metrics::kZegoLiveGiftSheetDepositButtonFont));
    m_depositButton->setBackgroundColor(depositColour());
    m_depositButton->setCornerRadius(kSheetDepositRadius);
    m_depositButton->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>([this] { deposit(); }));
    m_bottomContainer->addSubview(m_depositButton);
    // The 1 is the height of the separator line.
    const int bottomTop = lineTop + 1 + kSheetBottomGap;
    m_bottomContainer->setGeometry(0, bottomTop, w, kSheetBottomHeight);
    addSubview(m_bottomContainer);
    resize(w, bottomTop + kSheetBottomHeight + kSheetBottomBelow);
    // Has to come after the bottom container got its geometry, since balance() centres its parts
    // in that container's width.
    balance();

    // The top corners are rounded only after kSheetCornerDelay, not as part of the setup above.
    platform::MainQueue::after(
        kSheetCornerDelay, platform::guarded(this, [this] {
            setRoundedCorners(platform::Corner::Top);
            setCornerRadius(kSheetRadius);
            setClipsToBounds(true);
        }),
        this);
}

// Rewrites the line and lays the row out again, because a new text changes the label's width and
// with it the button's position. An account that does not pay for gifts gets a notice in place of
// an amount, and a missing capital model is formatted from an empty string.
void OVRINZegoLiveGiftSheet::balance() {
    OVRINTradeAccountManagerzqv& accounts = OVRINTradeAccountManagerzqv::shardManager();
    const OVRINTradeCapitalModelPtr capital = accounts.capitalModel();
    // Gifts are real money: demo funds are no balance for them.
    if (!OVRINLivingManagerzqv::paysForGifts())
        m_balanceLabel->setText(NSLocalizedString(QStringLiteral("Living_Gift_Live_Account_Needed")));
    else
        m_balanceLabel->setText(NSLocalizedString(QStringLiteral("USDT_Avaiable")) + QStringLiteral(": ")
                                + OVRINQuotationUtilzqv::currencyString(capital ? capital->freeMargin : QString()));
    // The label and the button side by side, centred together.
    const QSize label = m_balanceLabel->intrinsicContentSize();
    // Measured from the title, so a longer translation widens the button; kSheetDepositExtra adds
    // to the fitted width.
    const int buttonWidth = m_depositButton->sizeThatFits(QSize(QWIDGETSIZE_MAX, kSheetBottomHeight)).width() + kSheetDepositExtra;
    const int total = label.width() + kSheetDepositGap + buttonWidth;
    // In a 390 wide container a total of 300 starts at 45. A total of 420 would start at -15, so
    // it is held at 0 and runs over on the right only.
    const int left = std::max(0, (m_bottomContainer->width() - total) / 2);
    m_balanceLabel->setGeometry(left, (kSheetBottomHeight - label.height()) / 2, label.width(), label.height());
    m_depositButton->setGeometry(left + label.width() + kSheetDepositGap, 0, buttonWidth, kSheetBottomHeight);
}

// The model passed in is ignored; balance() asks the manager for the current one, so this path and
// the first display give the same result.
void OVRINZegoLiveGiftSheet::ovrin_onMTAccountManagerCapitalChanged(const OVRINTradeCapitalModelPtr&) { balance(); }

void OVRINZegoLiveGiftSheet::setGifts(const QList<OVRINZegoLiveGiftModel>& gifts) {
    // The list must be stored before the reload, which reads it, and the reload must come before
    // the selection, which needs item 0 to exist. An empty list selects nothing.
    m_gifts = gifts;
    m_collection->reloadData();
    if (!m_gifts.isEmpty())
        m_collection->selectItem(platform::IndexPath(0, 0), false);
}

// The recharge page is opened from the dismissal's callback, not beside it. The callback captures
// nothing, so it does not depend on the sheet still being there.
void OVRINZegoLiveGiftSheet::deposit() {
    doDismissAlertAndSheetView([] {
        OVRINRouterzqv::openURLString(
            OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/account/recharge")),
            nullptr);
    });
}

int OVRINZegoLiveGiftSheet::numberOfItems(platform::CollectionView&, int) { return int(m_gifts.size()); }

platform::CollectionViewCell* OVRINZegoLiveGiftSheet::cellForItem(platform::CollectionView& view,
                                                                 const platform::IndexPath& path) {
    // The cast relies on cellID being registered for this cell class in setupViews(); both must
    // change together.
    auto* cell = static_cast<OVRINZegoLiveGiftCell*>(view.dequeueReusableCell(OVRINZegoLiveGiftCell::cellID, path));
    // Cells are reused, so the block is set on each request. It looks up the sheet's
    // sendMessageBlock only when a message is sent, so the owner may set that after the cells
    // exist.
    cell->sendMessageBlock = [this](const OVRINChatModelzqv& message) {
        if (sendMessageBlock)
            sendMessageBlock(message);
    };
    // Guards the list access against an index path outside the current catalogue; the cell is
    // still returned, but without a call to setModel().
    if (path.item() >= 0 && path.item() < m_gifts.size())
        cell->setModel(m_gifts.at(path.item()));
    return cell;
}
