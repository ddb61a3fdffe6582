/*
 * One page serves two flows, chosen by whether channelId is zero. With a channel, it first fetches
 * the channel's terms, then the cards, and keeps its buttons disabled until the terms are there;
 * confirming opens the payment sheet for the selected row. Without a channel, it loads the cards
 * at once and a tapped row opens that card. The card form reports back through two callbacks: a
 * saved card reloads the list from the server, while a deleted one is taken out of the local rows.
 */
#include "funding/screens/savedcards/OVRINCardListViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/offlineorder/OfflineRows.h"
#include "funding/screens/savedcards/CardMetrics.h"
#include "funding/screens/savedcards/OVRINCardAddViewControllerzqv.h"
#include "funding/screens/savedcards/OVRINCardListTableViewCellzqv.h"
#include "funding/screens/savedcards/OVRINCardRechargeConfirmViewzqv.h"
#include "funding/core/cards/OVRINCardNetServicezqv.h"
#include "funding/screens/deposit/DepositLinks.h"
#include "funding/core/payment/DepositChannelTerms.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

using namespace card_metrics;

// The row type set here must match what rowAt and the any_cast in the delete callback read. A cast
// to a different type would throw.
OVRINCardListViewControllerzqv::OVRINCardListViewControllerzqv() { setRowModel<OVRINCardModelzqv>(); }

// Only the id and the amount are set, so channel and rate stay at their defaults until
// ovrin_getChannelTerms has its answer. The id has to be in place before the view loads, because
// setupViews builds different buttons for the two modes.
std::shared_ptr<OVRINCardListViewControllerzqv>
OVRINCardListViewControllerzqv::initWithChannelModel(const OVRINChannelModelzqv& channelModel,
                                                     const std::optional<OVRINChannelRateModelzqv>& rateModel,
                                                     const QString& amountText) {
    // The page reads the channel's terms anew from the server; the models name the channel.
    (void)rateModel;
    auto page = std::make_shared<OVRINCardListViewControllerzqv>();
    page->channelId = channelModel.channelId;
    page->amount = amountText;
    return page;
}

// Gives a new list in row order; changing it leaves the page's rows alone.
QList<OVRINCardModelzqv> OVRINCardListViewControllerzqv::cards() const {
    QList<OVRINCardModelzqv> list;
    auto* self = const_cast<OVRINCardListViewControllerzqv*>(this);
    for (int i = 0; i < self->dataSourceArray().size(); ++i)
        list.append(rowAt<OVRINCardModelzqv>(i));
    return list;
}

// The views must exist before either request starts, since the answers work on the table and on
// the buttons. In select mode the card request waits for the terms, as an empty card list leads
// straight to the payment form, which needs them.
void OVRINCardListViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setupViews();
    if (isSelect())
        ovrin_getChannelTerms();
    else
        ovrin_getCardList();
}

void OVRINCardListViewControllerzqv::ovrin_getChannelTerms() {
    ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::loadingConfig());
    deposit_channel_terms::fetch(
        channelId, platform::guarded(this, [this](const std::optional<deposit_channel_terms::Terms>& terms,
                                                  const QString& message) {
            ovrin_dismissLoadingView(tableView());
            if (!terms) {
                // On failure m_hasTerms is left as it was, so on a first load the buttons stay
                // disabled. The retry handler runs this whole method again, and the cards are
                // requested only after it succeeds.
                ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::netErrorConfig(platform::guarded(
                                                          this, [this] { ovrin_getChannelTerms(); })));
                showHUDMessage(view(), message);
                return;
            }
            // Channel, rate and flag are stored before the buttons are enabled, so a tap cannot
            // reach the form or the sheet with default terms.
            channel = terms->channel;
            rate = terms->rate;
            m_hasTerms = true;
            updateButtons();
            ovrin_getCardList();
        }));
}

// The confirm button is null in management mode, hence the check. The add button exists in both
// modes, but waits for the terms only in select mode; in management mode it stays usable from the
// start.
void OVRINCardListViewControllerzqv::updateButtons() {
    if (m_confirmButton)
        m_confirmButton->setEnabled(m_hasTerms);
    if (isSelect())
        m_addButton->setEnabled(m_hasTerms);
}

void OVRINCardListViewControllerzqv::setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    ovrin_registeCellWithClass<OVRINCardListTableViewCellzqv>(tableView());
    setTitle(NSLocalizedString(QStringLiteral("Card_CreditCard")));
    const QFont font = platform::Fonts::system(kButtonFont);
    // Pins a button to the safe bottom edge at the given distance. In select mode two are stacked:
    // with a bottom distance of 10, a height of 44 and a gap of 12, confirm sits 10 above the edge
    // and the add button 10 + 44 + 12 = 66.
    const auto bottomRow = [this](platform::Button* button, double bottomOffset) {
        ovrin_add(view(), button);
        ovrin_makeLayouts(button, [this, bottomOffset](platform::ConstraintMaker& make) {
            make.left().equalTo(view()).offset(kButtonSide);
            make.right().equalTo(view()).offset(-kButtonSide);
            make.height().equalTo(kButtonHeight);
            make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-bottomOffset);
        });
    };
    m_addButton = new platform::Button;
    m_addButton->setObjectName(QStringLiteral("addButton"));
    m_addButton->setFont(font);
    m_addButton->setCornerRadius(kButtonCorner);
    m_addButton->setClipsToBounds(true);
    if (isSelect()) {
        m_confirmButton = new platform::Button;
        m_confirmButton->setObjectName(QStringLiteral("confirmButton"));
        m_confirmButton->setFont(font);
        m_confirmButton->setTitle(NSLocalizedString(QStringLiteral("Btn_Confirm")));
        m_confirmButton->setTitleColor(theme.themeTextColor);
        m_confirmButton->setBackgroundColor(theme.themeAuxiliaryColor);
        m_confirmButton->setCornerRadius(kButtonCorner);
        m_confirmButton->setClipsToBounds(true);
        addEvents(m_confirmButton, platform::ControlEvent::TouchUpInside,
                  platform::guarded(this, [this](platform::Button*) { ovrin_onConfirmAction(); }));
        bottomRow(m_confirmButton, kButtonBottom);
        m_addButton->setTitle(
            QStringLiteral("+ %1").arg(NSLocalizedString(QStringLiteral("Card_Btn_UserNewCard"))));
        m_addButton->setTitleColor(theme.themeAuxiliaryColor);
        m_addButton->setBorder(1, theme.themeAuxiliaryColor);
        m_addButton->setBackgroundColor(theme.backgroundColor);
        bottomRow(m_addButton, kButtonBottom + kButtonHeight + kButtonGap);
    } else {
        m_addButton->setTitle(NSLocalizedString(QStringLiteral("Card_Btn_AddCard")));
        m_addButton->setImage(platform::Images::named(QStringLiteral("card_icon_add")));
        m_addButton->setImagePosition(platform::Button::ImagePosition::Left, kAddImageGap);
        m_addButton->setAdjustsImageWhenHighlighted(false);
        m_addButton->setAdjustsImageWhenDisabled(false);
        m_addButton->setTitleColor(theme.themeTextColor);
        m_addButton->setBackgroundColor(theme.themeAuxiliaryColor);
        bottomRow(m_addButton, kButtonBottom);
    }
    addEvents(m_addButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onAddAction(); }));
    platform::TableView* table = tableView();
    // The add button is the upper one when there are two and the sole one otherwise, so ending the
    // table at its top keeps the rows clear of the buttons in both modes.
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(view());
        make.bottom().equalTo(platform::anchors(m_addButton).top);
    });
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setEstimatedRowHeight(kEstimatedRow);
    ovrin_registeCellWithClass<OVRINCardListTableViewCellzqv>(table);
    // Runs once at the end so that select mode starts with both buttons disabled.
    updateButtons();
}

// Called on load, on retry and after a card was added, so requests can overlap. Each call draws a
// new ticket when it sends its request, and an answer with an older ticket returns before it
// touches the rows or the page state. If A is sent, then B, a late answer to A is dropped.
void OVRINCardListViewControllerzqv::ovrin_getCardList() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    OVRINPageLoadConfigzqv::Ptr empty = OVRINPageLoadConfigzqv::emptyConfig();
    empty->imageName = QStringLiteral("qzr_load_nodata");
    empty->titleAttr = platform::AttributedString(NSLocalizedString(QStringLiteral("Card_Msg_Empty")),
                                                  offline_rows::attributes(platform::Fonts::system(card_metrics::kCardListPageCardMsgEmptyFont), theme.subTitleColor));
    empty->buttonTitle.clear();
    ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::loadingConfig());
    OVRINCardNetServicezqv::ovrin_getCardListWithModelClass<OVRINCardModelzqv>(
        platform::guarded(this, [this, empty, ticket = m_latest.next()](const OVRINResponseResultzqv& result) {
            if (!ticket.isCurrent())
                return;
            dataSourceArray().clear();
            OVRINPageLoadConfigzqv::Ptr failed =
                OVRINPageLoadConfigzqv::netErrorConfig(platform::guarded(this, [this] { ovrin_getCardList(); }));
            ovrin_handleResponseResult(
                result,
                [this, &result] {
                    // With no saved card there is nothing to pick in select mode, so the form for
                    // a new card opens at once. A failed request also leaves the rows empty, and
                    // the success check keeps it from opening the form.
                    if (isSelect() && result.isSuccess() && dataSourceArray().isEmpty())
                        ovrin_gotoCardAddController(std::nullopt, true);
                },
                empty, failed);
            // This comes after the result has been handled, because it needs the filled rows.
            // Selecting row 0 gives confirm a card without a tap.
            if (isSelect() && result.isSuccess() && !dataSourceArray().isEmpty())
                tableView()->selectRow(platform::IndexPath(0, 0), false);
        }));
}

int OVRINCardListViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINCardListViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

platform::TableViewCell* OVRINCardListViewControllerzqv::cellForRow(platform::TableView& table,
                                                                    const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINCardListTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINCardListTableViewCellzqv>(), path));
    // Set each time, because cells are reused. The cast relies on the registration in setupViews
    // under the same cell id.
    cell->setEnableSelect(isSelect());
    if (path.row < dataSourceArray().size())
        cell->setCardModel(rowAt<OVRINCardModelzqv>(path.row));
    return cell;
}

double OVRINCardListViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}

// In select mode a tap only moves the selection, which ovrin_onConfirmAction reads later. In
// management mode it opens the card's page.
void OVRINCardListViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    if (isSelect() || path.row < 0 || path.row >= dataSourceArray().size())
        return;
    ovrin_gotoCardAddController(rowAt<OVRINCardModelzqv>(path.row), true);
}

// The order of the cases matters. A given card is shown whatever the mode; without a card, select
// mode needs the terms and opens nothing until they came; what remains is the plain form for
// saving a card.
void OVRINCardListViewControllerzqv::ovrin_gotoCardAddController(const std::optional<OVRINCardModelzqv>& card,
                                                                 bool animated) {
    std::shared_ptr<OVRINCardAddViewControllerzqv> form;
    if (card)
        form = OVRINCardAddViewControllerzqv::initWithCard(*card);
    else if (isSelect() && !m_hasTerms)
        return;
    else if (isSelect())
        form = OVRINCardAddViewControllerzqv::initWithChannelModel(channel, rate, amount);
    else
        form = std::make_shared<OVRINCardAddViewControllerzqv>();
    form->setHidesBottomBarWhenPushed(true);
    form->onAddSucceedBlock = platform::guarded(this, [this] { ovrin_getCardList(); });
    const qint64 shownId = card ? card->idField : 0;
    // The card is found by the id remembered when its page opened, not by row number, because the
    // list may have been reloaded since. With ids 4, 9 and 12 and shownId 9, index 1 goes and 4
    // and 12 remain. The loop stops at the first match, so at most one row is removed.
    form->onCardDeleteBlock = platform::guarded(this, [this, shownId](const QString&) {
        QList<std::any>& rows = dataSourceArray();
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (std::any_cast<const OVRINCardModelzqv&>(rows.at(i)).idField == shownId) {
                rows.removeAt(i);
                break;
            }
        tableView()->reloadData();
    });
    // Without a navigation controller nothing is shown, and the form is released when this method
    // returns.
    if (platform::NavigationController* nav = navigationController())
        nav->pushViewController(form, animated);
}

void OVRINCardListViewControllerzqv::ovrin_onAddAction() { ovrin_gotoCardAddController(std::nullopt, true); }

// Does nothing without terms or without a valid selected row. The card is copied out of the rows
// first, so neither onCardSelectBlock nor a later reload can change what the sheet is given.
void OVRINCardListViewControllerzqv::ovrin_onConfirmAction() {
    if (!m_hasTerms)
        return;
    const platform::IndexPath path = tableView()->indexPathForSelectedRow();
    if (!path.isValid() || path.row >= dataSourceArray().size())
        return;
    const OVRINCardModelzqv card = rowAt<OVRINCardModelzqv>(path.row);
    if (onCardSelectBlock)
        onCardSelectBlock(card);
    // The sheet gets the channel and rate from the server, not the models passed at creation. The
    // flag for saving the card is false, as the card picked here comes from the saved list.
    OVRINCardRechargeConfirmViewzqv::showCardRechargeConfirmView(
        channel, card, amount, rate, false, this, platform::guarded(this, [this](const QString& orderNo) {
            deposit_links::openDepositStatusInPlaceOf(*this, orderNo);
        }));
}
