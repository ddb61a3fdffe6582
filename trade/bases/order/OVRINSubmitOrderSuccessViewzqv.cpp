/*
 * Shows an accepted order as a small table, with a records button and sometimes a publish button
 * below it. The constructor stores the draft and the options before it builds the views, because
 * the layout of the bottom row depends on both. The table then pulls its texts through cellForRow
 * from rowTexts, which reads the draft each time it is asked. Closing and opening the records both
 * dismiss the alert, while publishing leaves it up until the owner reports success through
 * ovrin_publishCompleted.
 */
#include "trade/bases/order/OVRINSubmitOrderSuccessViewzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/bases/order/OrderAlertParts.h"
#include "trade/bases/order/OrderStyle.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QLabel>
#include <QPointer>

OVRINSubmitOrderSuccessViewzqv::OVRINSubmitOrderSuccessViewzqv(const OVRINSubmitModelPtr& draft, Options options,
                                                               QWidget* parent)
    : OVRINBaseAlertSheetViewzqv(parent), m_submitModel(draft), m_options(std::move(options)) {
    // The members are already filled by the initialiser list here, which ovrin_setupViews relies
    // on: it decides from m_options and m_submitModel whether a publish button is made at all.
    adaptWidth();
    ovrin_setupViews();
}

OVRINSubmitOrderSuccessViewzqv*
OVRINSubmitOrderSuccessViewzqv::showSubmitSuccess(const OVRINSubmitModelPtr& draft, Options options,
                                                  platform::ViewController* controller) {
    // A new alert is made on every call; no search is made for one already shown on the
    // controller.
    auto* alert = new OVRINSubmitOrderSuccessViewzqv(draft, std::move(options));
    alert->showAlertViewStyleOnParentController(controller);
    return alert;
}

void OVRINSubmitOrderSuccessViewzqv::ovrin_setupViews() {
    namespace style = order_style;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    setCornerRadius(style::kSuccessCorner);
    // Clipping keeps the table and the buttons from painting over the rounded corners.
    setClipsToBounds(true);
    // Guards the button handlers: it becomes null once the alert is destroyed, and the handlers
    // then do nothing.
    QPointer<OVRINSubmitOrderSuccessViewzqv> self(this);

    m_titleLabel =
        ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Msg_Successful")),
                                  platform::Fonts::system(style::kSuccessTitleFont), theme.titleColor, Qt::AlignCenter);
    ovrin_add(this, m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.top().equalTo(this);
        make.height().equalTo(style::kSuccessTitleHeight);
    });

    m_closeButton = order_alert_parts::makeCloseButton(QStringLiteral("successClose"), [self] {
        if (self)
            self->ovrin_onCloseButtonAction();
    });
    ovrin_add(this, m_closeButton);
    ovrin_makeLayouts(m_closeButton, [this, &theme](platform::ConstraintMaker& make) {
        make.centerY().equalTo(m_titleLabel);
        make.right().equalTo(this).offset(-theme.xPadding);
    });

    m_detailButton = new platform::Button(NSLocalizedString(QStringLiteral("Deal_Success_Alert_ViewRecord")));
    m_detailButton->setObjectName(QStringLiteral("successRecords"));
    m_detailButton->setFont(platform::Fonts::system(style::kSuccessButtonFont));
    m_detailButton->setTitleColor(theme.titleColor);
    m_detailButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onDetailAction();
    });
    ovrin_add(this, m_detailButton);

    m_tableView = order_alert_parts::makeSummaryTable(this);
    ovrin_add(this, m_tableView);
    // The table is tied to the top of the records button, whose own place is set further down,
    // differently with and without a publish button. Both cases fix its bottom and height, so the
    // chain from title to bottom edge is complete either way.
    ovrin_makeLayouts(m_tableView, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom);
        make.height().equalTo(style::kSuccessRowHeight * style::kSuccessRows);
        make.bottom().equalTo(platform::anchors(m_detailButton).top).offset(-style::kSuccessTableGap);
    });

    // All four conditions must hold: not a copied order, not a pending one, publishing allowed,
    // and quick follow off. A missing draft counts as not pending. For example, a market order
    // with canPublish set gets the button, but the same order with autoFollow also set does not.
    const bool offersPublish = !m_options.isFollow && !(m_submitModel && m_submitModel->isPending) &&
                               m_options.canPublish && !m_options.autoFollow;
    if (!offersPublish) {
        ovrin_makeLayouts(m_detailButton, [this](platform::ConstraintMaker& make) {
            make.bottom().equalTo(this);
            make.height().equalTo(style::kSuccessButtonHeight);
            make.centerX().equalTo(this);
        });
        // Leaving here keeps m_publishButton null, which publishButton() passes on to its callers
        // and ovrin_publishCompleted checks for.
        return;
    }
    // Records and publish share the bottom row, a short line between them.
    ovrin_makeLayouts(m_detailButton, [this](platform::ConstraintMaker& make) {
        // The records button takes the left half, and the publish button copies its size at the
        // right edge. In an alert 300 wide each gets 150, and the divider stands centred on the
        // seam.
        make.left().bottom().equalTo(this);
        make.height().equalTo(style::kSuccessButtonHeight);
        make.width().equalTo(this).multipliedBy(0.5);
    });
    auto* divider = new platform::View;
    divider->setBackgroundColor(theme.separatorColor);
    ovrin_add(this, divider);
    // The theme's separator thickness serves as the width of this upright line, but never less
    // than 1: a value of 0.5 becomes 1, and 1.5 stays 1.5.
    const double hairline = std::max(1.0, theme.separatorHeight);
    ovrin_makeLayouts(divider, [this, hairline](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.centerY().equalTo(m_detailButton);
        make.height().equalTo(style::kSuccessDividerHeight);
        make.width().equalTo(hairline);
    });
    m_publishButton = new platform::Button(NSLocalizedString(QStringLiteral("Genius_Order_Publish")));
    m_publishButton->setObjectName(QStringLiteral("successPublish"));
    m_publishButton->setFont(platform::Fonts::system(style::kSuccessButtonFont));
    m_publishButton->setTitleColor(theme.titleColor, platform::ControlState::Normal);
    // The title and colour for the disabled state are set in advance, so that
    // ovrin_publishCompleted has only to disable the button to change its look.
    m_publishButton->setTitle(NSLocalizedString(QStringLiteral("Genius_Order_Published")),
                              platform::ControlState::Disabled);
    m_publishButton->setTitleColor(OVRINThemeManagerzqv::sharedManager().trade.publishedTitle, platform::ControlState::Disabled);
    m_publishButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onPublishAction();
    });
    ovrin_add(this, m_publishButton);
    ovrin_makeLayouts(m_publishButton, [this](platform::ConstraintMaker& make) {
        make.right().bottom().equalTo(this);
        make.size().equalTo(m_detailButton);
    });
}

// Does nothing when publishing was not offered, so an owner may call it without asking first.
// Nothing here enables the button again.
void OVRINSubmitOrderSuccessViewzqv::ovrin_publishCompleted() {
    if (m_publishButton)
        m_publishButton->setEnabled(false);
}

// Closes without running either of the option callbacks.
void OVRINSubmitOrderSuccessViewzqv::ovrin_onCloseButtonAction() {
    doDismissAlertAndSheetView([] {});
}

// The button stays enabled after the tap; it is up to the owner to call ovrin_publishCompleted
// once the order really is published.
void OVRINSubmitOrderSuccessViewzqv::ovrin_onPublishAction() {
    if (m_options.onPublishOrderBlock)
        m_options.onPublishOrderBlock();
}

void OVRINSubmitOrderSuccessViewzqv::ovrin_onDetailAction() {
    // The callback and the pending flag are copied before the dismissal, because the closure runs
    // afterwards and must not reach into an alert that may be gone. The owner's callback runs
    // before the link is opened.
    const std::function<void()> record = m_options.onViewRecordBlock;
    // A missing draft counts as not pending and leads to the positions list.
    const bool pending = m_submitModel && m_submitModel->isPending;
    doDismissAlertAndSheetView([record, pending] {
        if (record)
            record();
        // The Trade tab with its pending-order list for a pending order, else its positions.
        OVRINRouterzqv::openURLString(pending ? QStringLiteral("ovrin://qvx/app/main?tab=trade&type=pending")
                                              : QStringLiteral("ovrin://qvx/app/main?tab=trade&type=hold"),
                                      nullptr);
    });
}

// rowTexts has six different rows, 0 to 5, and its default branch answers for 5 and anything
// above. More rows than six would repeat the take-profit line.
int OVRINSubmitOrderSuccessViewzqv::numberOfRows(platform::TableView&, int) { return order_style::kSuccessRows; }

// ovrin_setupViews multiplies the same constant by the row count for the table's height, so the
// rows fill the table exactly.
double OVRINSubmitOrderSuccessViewzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return order_style::kSuccessRowHeight;
}

QPair<QString, QString> OVRINSubmitOrderSuccessViewzqv::rowTexts(int row) const {
    // Works on a copy, or on a default-made model when there is no draft, so the cases below need
    // no null checks.
    const OVRINSubmitModelzqv draft = m_submitModel ? *m_submitModel : OVRINSubmitModelzqv();
    const QString notSet = NSLocalizedString(QStringLiteral("Deal_Success_NotSet"));
    switch (row) {
    case 0:
        return {NSLocalizedString(QStringLiteral("Symbol")), draft.symbolCode};
    case 1:
        return {NSLocalizedString(QStringLiteral("Deal_Success_Type")),
                order_side::text(draft.side)};
    case 2:
        // The draft has a separate field for each kind of price, and the row's title changes along
        // with the value. A pending draft with pendingPrice 1.09500 shows that figure and not its
        // price field.
        return draft.isPending
                   ? QPair<QString, QString>{NSLocalizedString(QStringLiteral("Pending_PendingPrice")),
                                             draft.pendingPrice}
                   : QPair<QString, QString>{NSLocalizedString(QStringLiteral("Deal_Success_OpenPrice")), draft.price};
    case 3:
        return {NSLocalizedString(QStringLiteral("Deal_Lot")), draft.lots};
    case 4:
        // The switch decides, not the text: a stop price left in the draft while enableStopLoss is
        // false still shows as not set. Take-profit works the same way.
        return {NSLocalizedString(QStringLiteral("Deal_StopLoss")), draft.enableStopLoss ? draft.stopLoss : notSet};
    default:
        return {NSLocalizedString(QStringLiteral("Deal_TakeProfit")),
                draft.enableTakeProfit ? draft.takeProfit : notSet};
    }
}

platform::TableViewCell* OVRINSubmitOrderSuccessViewzqv::cellForRow(platform::TableView& table,
                                                                    const platform::IndexPath& path) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // All rows look alike and share one identifier. That works because both texts are written on
    // every call, so nothing of a reused cell's former row remains.
    platform::TableViewCell* cell = order_alert_parts::valueRow(
        table, QStringLiteral("TableViewCell"), order_style::kSuccessRowFont, theme.titleColor, theme.subTitleColor);
    const auto [title, value] = rowTexts(path.row);
    cell->textLabel()->setText(title);
    cell->detailTextLabel()->setText(value);
    return cell;
}
