/*
 * Shows the live and the demo account as two one-row sections and lets the user switch, open,
 * deposit or extend from there. rowFor works out from the account manager's present state what a
 * row shows and does; cellForRow and didSelectRow each ask it afresh, so no row state is stored.
 * placeList sizes the table and sets m_noteHeight, which the footer callback returns, so it has to
 * run before each reload. Account changes redo both steps, while a demo capital change only
 * rewrites the equity label.
 */
#include "trade/screens/tab/OVRINDemoLiveToggleAccountView.h"

#include "trade/core/account/TradeAccounts.h"
#include "ui/base/LiveBinding.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Addition.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIImage+PureColor.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Font.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/screens/tab/OVRINDemoLiveToggleAccountNormalCell.h"
#include "trade/screens/tab/TradeTabMetrics.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {

// Height for headers and footers that should not be seen: just above zero, too little to show.
constexpr double kHairSection = 0.01;

QFont toggleNoteFont() { return platform::Fonts::system(trade_tab_metrics::kDemoLiveToggleAccountViewToggleNoteFont); }

OVRINTradeAccountManagerzqv& toggleManager() { return OVRINTradeAccountManagerzqv::shardManager(); }

void openDepositRoute() {
    OVRINRouterzqv::openURLString(
        OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/account/recharge")),
        nullptr);
}

} // namespace

// What one row shows and does, from the accounts and which one is current.
struct OVRINDemoLiveToggleAccountView::Row {
    // The title and button are kept as localisation keys and translated in cellForRow, while the
    // subtitle is already finished text.
    QString titleKey;
    bool selected = false;
    QString subtitle;           // shown when not empty
    QString buttonKey;          // a button when not empty
    bool showsEquity = false;   // the subtitle is the demo equity
    bool extendButton = false;
    // Empty when a tap on the row should do nothing, as for the account already in use.
    std::function<void()> rowAction;
    // Set in each case that also sets buttonKey, so a visible button has something to do.
    std::function<void()> buttonAction;
};

OVRINDemoLiveToggleAccountView::OVRINDemoLiveToggleAccountView(const QRect& frame, QWidget* parent)
    : platform::View(parent) {
    // The frame comes first because setupViews takes its widths and heights from it, and the
    // bindings come after setupViews because their callback uses m_table.
    setFrame(frame);
    setupViews();
    // The accounts and the identity as they stand, read again as the list shows: the rows
    // and the deposit note follow them.
    const auto follow = [this] {
        placeList();
        m_table->reloadData();
    };
    auto* live = new LiveBinding(static_cast<QWidget&>(*this));
    live->show(TradeAccounts::shared().accounts(), follow);
    live->show(TradeAccounts::shared().identity(), follow);
    // A capital source of its own for the demo account, needed because the demo row shows its
    // equity even while the live account is in use. Its changes come back through
    // ovrin_onMTDemoAccountManagerCapitalChanged.
    m_demoAccountManager = std::make_unique<OVRINTradeDemoAccountManager>();
    m_demoAccountManager->setDelegate(this);
}

// Defined here, where OVRINTradeDemoAccountManager is a complete type, as its deletion by the
// unique pointer requires.
OVRINDemoLiveToggleAccountView::~OVRINDemoLiveToggleAccountView() = default;

void OVRINDemoLiveToggleAccountView::setupViews() {
    using namespace trade_tab_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int w = width();
    setBackgroundColor(Qt::transparent);

    m_table = new platform::TableView(platform::TableView::Style::Plain, this);
    m_table->setObjectName(QStringLiteral("accountTable"));
    m_table->setBackgroundColor(Qt::transparent);
    m_table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    // placeList makes the table as tall as its content, so there is nothing to scroll.
    m_table->setScrollEnabled(false);
    auto* header = new platform::View;
    header->setFrame(QRect(0, 0, w, kListHeader));
    header->setBackgroundColor(theme.backgroundColor);
    auto* footer = new platform::View;
    footer->setFrame(QRect(0, 0, w, kListFooter));
    footer->setBackgroundColor(theme.backgroundColor);
    m_table->setTableHeaderView(header);
    m_table->setTableFooterView(footer);
    m_table->setDataSource(this);
    m_table->setDelegate(this);

    // Covers the area under the table, so that a tap outside the list closes it.
    m_below = new platform::View(this);
    m_below->setObjectName(QStringLiteral("belowList"));
    m_below->setBackgroundColor(Qt::transparent);
    QPointer<OVRINDemoLiveToggleAccountView> self(this);
    ::addAction(m_below, [self] {
        if (self)
            self->hideList();
    });
    // Both views must exist by now, since placeList sets the frames of the table and of the area
    // below.
    placeList();
}

bool OVRINDemoLiveToggleAccountView::showsDepositNote() const {
    // What a deposit unlocks is live trading: told to a user without a live account that
    // trades, never to one whose live account is open and approved.
    OVRINTradeAccountManagerzqv& manager = toggleManager();
    const OVRINTradeAccountModelPtr live = manager.liveAccount();
    // The null test comes first because the next one reads the account. A live account that is no
    // longer under review still gets the note until the open info status is Approved.
    return !live || live->underReview || manager.openInfoStatus() != OVRINOpenInfoStatus::Approved;
}

// Measures the note and divides the view's height between the table and the tap area below it. It
// does not reload the table, so callers do that afterwards to have the new footer height picked
// up.
void OVRINDemoLiveToggleAccountView::placeList() {
    using namespace trade_tab_metrics;
    const int w = width();
    m_noteHeight = kHairSection;
    if (showsDepositNote()) {
        // The font and width have to match those of the label in viewForFooter, or the text wraps
        // differently and no longer fits the footer. The huge height leaves the number of lines
        // free.
        const double noteText = boundingRectWithfont(NSLocalizedString(QStringLiteral("Unlock_After_Deposit")),
                                                     toggleNoteFont(), QSizeF(w - 2 * kNoteSide, 1.0e7))
                                    .height();
        m_noteHeight = noteText + kNoteTop + kNoteBottom;
    }
    // Two rows, one for each section, plus the note, header and footer. The cast drops the
    // fraction, so with whole sizes elsewhere the 0.01 of a hidden note adds no pixel.
    const int tableHeight = int(m_noteHeight + 2 * kRowHeight + kListHeader + kListFooter);
    m_table->setFrame(QRect(0, 0, w, tableHeight));
    // When the table is taller than the view, the tap area gets a height of zero rather than a
    // negative one.
    m_below->setFrame(QRect(0, tableHeight, w, std::max(0, height() - tableHeight)));
}

// A hide block replaces the default entirely, so it has to take the list off the screen itself.
void OVRINDemoLiveToggleAccountView::hideList() {
    if (m_hideBlock)
        m_hideBlock();
    else
        setHidden(true);
}

// Section 0 is the live account, any other the demo one. For each, a missing account is handled
// first, which lets the later branches read the account without a null test.
OVRINDemoLiveToggleAccountView::Row OVRINDemoLiveToggleAccountView::rowFor(int section) {
    OVRINTradeAccountManagerzqv& manager = toggleManager();
    const OVRINTradeAccountStatus status = manager.status();
    QPointer<OVRINDemoLiveToggleAccountView> self(this);
    // Runs the action first and closes the list after it. The action may destroy the view, hence
    // the QPointer test before hideList.
    const auto thenHide = [self](std::function<void()> action) {
        return [self, action] {
            action();
            if (self)
                self->hideList();
        };
    };
    // Closes the list first. The action is held by value and runs even if hiding destroyed the
    // view.
    const auto hideThen = [self](std::function<void()> action) {
        return [self, action] {
            if (self)
                self->hideList();
            action();
        };
    };
    Row row;
    if (section == 0) {
        row.titleKey = QStringLiteral("Opem_Account_LiveTitle");
        // Without a live account the row and its button both open one; they differ only in order,
        // as the row hides the list before and the button after.
        if (!manager.liveAccount()) {
            row.buttonKey = QStringLiteral("Btn_Open");
            row.rowAction = hideThen([] { toggleManager().ovrin_doOpenLiveAccount(); });
            // The live account exists but the demo one is in use, so the row offers the switch as
            // a hint and has no button.
            row.buttonAction = thenHide([] { toggleManager().ovrin_doOpenLiveAccount(); });
        } else if (status == OVRINTradeAccountStatus::DemoCurrent) {
            row.subtitle = NSLocalizedString(QStringLiteral("Switch_To_Live_Account"));
            row.rowAction = thenHide([] { toggleManager().selectLive(); });
        } else {
            // Any other status with a live account counts as live in use. No rowAction is set, so
            // only the deposit button reacts.
            row.selected = true;
            row.buttonKey = QStringLiteral("Capital_Deposit");
            row.buttonAction = thenHide(openDepositRoute);
        }
        return row;
    }
    row.titleKey = QStringLiteral("Opem_Account_DemoTitle");
    const OVRINTradeAccountModelPtr demo = manager.demoAccount();
    if (!demo) {
        row.buttonKey = QStringLiteral("Btn_Open");
        row.rowAction = hideThen([] { toggleManager().ovrin_doOpenDemoAccount(); });
        row.buttonAction = thenHide([] { toggleManager().ovrin_doOpenDemoAccount(); });
        return row;
    }
    // The demo account is in use both when it is the only one and when it was chosen beside a live
    // one.
    const bool demoCurrent = status == OVRINTradeAccountStatus::DemoOnly || status == OVRINTradeAccountStatus::DemoCurrent;
    row.selected = demoCurrent;
    // This holds for an expired demo account too: tapping the row switches to it, while the button
    // extends it.
    if (!demoCurrent)
        row.rowAction = thenHide([] { toggleManager().selectDemo(); });
    if (demo->u_isExpired()) {
        row.buttonKey = QStringLiteral("Extend_Duration");
        row.extendButton = true;
        row.buttonAction = thenHide([] { toggleManager().ovrin_extendDemoAccountTime(); });
    } else {
        row.showsEquity = true;
        // The shared manager's capital belongs to the account in use, so it serves only when that
        // is the demo one; otherwise the view's own demo manager supplies it. The null test covers
        // rows built before the constructor has created that manager.
        const OVRINTradeCapitalModelPtr capital =
            demoCurrent ? manager.capitalModel() : m_demoAccountManager ? m_demoAccountManager->capitalModel() : nullptr;
        row.subtitle = equityText(capital);
    }
    return row;
}

// Used by rowFor and by the capital callback, so both write the label in the same form. The
// capital may be null; the figure is then empty and "--" goes along with it.
QString OVRINDemoLiveToggleAccountView::equityText(const OVRINTradeCapitalModelPtr& capital) {
    return QStringLiteral("%1: %2").arg(NSLocalizedString(QStringLiteral("Capital_TotalEquity")),
                                        OVRINQuotationUtilzqv::currencyString(capital ? capital->equity : QString(),
                                                                              QStringLiteral("--")));
}

int OVRINDemoLiveToggleAccountView::numberOfSections(platform::TableView&) { return 2; }

int OVRINDemoLiveToggleAccountView::numberOfRows(platform::TableView&, int) { return 1; }

platform::TableViewCell* OVRINDemoLiveToggleAccountView::cellForRow(platform::TableView&, const platform::IndexPath& path) {
    // A new cell is made each time instead of dequeuing one, so an extend fill or a button handler
    // from an earlier state cannot carry over.
    auto* cell = OVRINBaseTableViewCellzqv::make<OVRINDemoLiveToggleAccountNormalCell>(
        platform::TableViewCell::Style::Default, cellID<OVRINDemoLiveToggleAccountNormalCell>());
    // rowCell finds the cells by these names, so they have to change together.
    cell->setObjectName(path.section == 0 ? QStringLiteral("liveRow") : QStringLiteral("demoRow"));
    const Row row = rowFor(path.section);
    cell->setSelectFlag(row.selected);
    cell->titleLabel()->setText(NSLocalizedString(row.titleKey));
    cell->subtitleLabel()->setText(row.subtitle);
    cell->subtitleLabel()->setHidden(row.subtitle.isEmpty());
    cell->button()->setHidden(row.buttonKey.isEmpty());
    if (!row.buttonKey.isEmpty())
        cell->button()->setTitle(NSLocalizedString(row.buttonKey), platform::ControlState::Normal);
    if (row.extendButton) {
        const QImage fill = qj_imageWithPureColor(OVRINThemeManagerzqv::sharedManager().trade.extendButton);
        // The same fill for both states keeps the button's colour while it is pressed.
        cell->button()->setBackgroundImage(fill, platform::ControlState::Normal);
        cell->button()->setBackgroundImage(fill, platform::ControlState::Highlighted);
    }
    if (row.buttonAction) {
        // The handler outlives the local row, so it takes its own copy of the action.
        std::function<void()> action = row.buttonAction;
        addEvents(cell->button(), platform::ControlEvent::TouchUpInside, [action](platform::Button*) { action(); });
    }
    // Remembered so that a capital change can rewrite this label without a reload.
    if (row.showsEquity)
        m_demoAccountEquityLabel = cell->subtitleLabel();
    return cell;
}

// Returns null while the section's row has not been built.
OVRINDemoLiveToggleAccountNormalCell* OVRINDemoLiveToggleAccountView::rowCell(int section) const {
    return findChild<OVRINDemoLiveToggleAccountNormalCell*>(section == 0 ? QStringLiteral("liveRow")
                                                                         : QStringLiteral("demoRow"));
}

double OVRINDemoLiveToggleAccountView::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return trade_tab_metrics::kRowHeight;
}

double OVRINDemoLiveToggleAccountView::heightForHeader(platform::TableView&, int) { return kHairSection; }

double OVRINDemoLiveToggleAccountView::heightForFooter(platform::TableView&, int section) {
    // Only the live section carries the note; the value is the one placeList worked out last.
    return section == 0 ? m_noteHeight : kHairSection;
}

QWidget* OVRINDemoLiveToggleAccountView::viewForFooter(platform::TableView&, int section) {
    using namespace trade_tab_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* footer = new platform::View;
    footer->setBackgroundColor(theme.backgroundColor);
    // Without the note the footer is a plain view in the background colour. The condition is read
    // again here, so it agrees with the footer height only if placeList ran after the last account
    // change.
    if (section != 0 || !showsDepositNote())
        return footer;
    platform::Label* note = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Unlock_After_Deposit")),
                                                      toggleNoteFont(), theme.lightTitleColor, Qt::AlignLeft);
    // Zero means no line limit, so the note can wrap to the height that placeList measured.
    note->setNumberOfLines(0);
    note->setPreferredMaxLayoutWidth(width() - 2 * kNoteSide);
    ovrin_add(footer, note);
    ovrin_makeLayouts(note, [footer](platform::ConstraintMaker& make) {
        make.left().equalTo(footer).offset(kNoteSide);
        make.right().equalTo(footer).offset(-kNoteSide);
        make.top().equalTo(footer).offset(kNoteTop);
        make.bottom().equalTo(footer).offset(-kNoteBottom);
    });
    return footer;
}

void OVRINDemoLiveToggleAccountView::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    // The local row keeps the action alive while it runs, even if the action rebuilds the table or
    // closes the list.
    const Row row = rowFor(path.section);
    if (row.rowAction)
        row.rowAction();
}

void OVRINDemoLiveToggleAccountView::ovrin_onMTAccountManagerCurrentAccountChanged() {
    // The frame and note height come first, because the reload asks for the footer height.
    placeList();
    m_table->reloadData();
}

void OVRINDemoLiveToggleAccountView::ovrin_onMTAccountManagerOpenUserInfoChanged() {
    // The open info status is part of showsDepositNote, so the note can come or go here and the
    // table's height with it.
    placeList();
    m_table->reloadData();
}

void OVRINDemoLiveToggleAccountView::ovrin_onMTDemoAccountManagerCapitalChanged(const OVRINTradeCapitalModelPtr& capital) {
    // The label is missing until a demo row with equity has been built. Row heights are fixed, so
    // new text needs no new layout of the table.
    if (m_demoAccountEquityLabel)
        m_demoAccountEquityLabel->setText(equityText(capital));
}
