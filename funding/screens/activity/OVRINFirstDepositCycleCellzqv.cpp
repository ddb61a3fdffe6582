/*
 * Shows one recent deposit in a row of avatar, name and amount, with the time below the amount.
 * The views are built on demand, and setModel makes sure of that before it writes to them. The two
 * static text functions turn a record into its strings without needing a cell.
 */
#include "funding/screens/activity/OVRINFirstDepositCycleCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/bases/firstdeposit/ActivityMetrics.h"
#include "funding/core/payment/DepositText.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/NSString+Extension.h"

using namespace activity_metrics;

// The width is the shorter screen side less 30, cut to a whole number: a side of 375 gives 345.
QSize OVRINFirstDepositCycleCellzqv::itemSize() { return QSize(int(qj_shorterSide() - 30), kTickerHeight); }

void OVRINFirstDepositCycleCellzqv::ovrin_onInitViews() {
    m_avatarImageV = new platform::ImageView;
    m_avatarImageV->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().funding.activityPage);
    // A radius of half the side makes the square avatar a circle; the clipping on the next line is
    // what cuts the picture to that shape.
    m_avatarImageV->setCornerRadius(kTickerAvatar / 2.0);
    m_avatarImageV->setClipsToBounds(true);
    m_nickL = ovrin_createLabelWithText(QString(), platform::Fonts::system(kTickerFont, platform::FontWeight::Medium),
                                        Qt::white, Qt::AlignLeft);
    m_depositL = ovrin_createLabelWithText(
        QString(), platform::Fonts::system(kTickerFont, platform::FontWeight::Medium), Qt::white, Qt::AlignLeft);
    m_timeL = ovrin_createLabelWithText(QString(), platform::Fonts::system(kTickerFont), Qt::white, Qt::AlignLeft);
    for (QWidget* child : {static_cast<QWidget*>(m_avatarImageV), static_cast<QWidget*>(m_nickL),
                           static_cast<QWidget*>(m_depositL), static_cast<QWidget*>(m_timeL)})
        ovrin_add(contentView(), child);
    ovrin_makeLayouts(m_avatarImageV, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kSide);
        make.top().equalTo(contentView()).offset(2);
        make.size().equalTo(QSize(kTickerAvatar, kTickerAvatar));
    });
    // The name keeps its own width up to the limit. The amount is tied to the name's right edge,
    // so it moves left for a short name and a long name cannot push it further than the limit
    // allows.
    ovrin_makeLayouts(m_nickL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_avatarImageV).right).offset(kTickerNameGap);
        make.centerY().equalTo(m_avatarImageV);
        make.width().lessThanOrEqualTo(kTickerNameWidth);
    });
    ovrin_makeLayouts(m_depositL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_nickL).right).offset(kTickerMoneyGap);
        make.centerY().equalTo(m_nickL);
    });
    // Takes its left edge from the amount, so the time follows the amount when the length of the
    // name changes.
    ovrin_makeLayouts(m_timeL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_depositL);
        make.bottom().equalTo(contentView()).offset(-kTickerTimeBottom);
    });
}

// The amount is not rounded or regrouped: 1000.5 appears as $1000.5. Only a null string becomes 0;
// an empty but non-null one is inserted as it is.
QString OVRINFirstDepositCycleCellzqv::depositText(const OVRINFirstDepositHistoryModelzqv& model) {
    return QStringLiteral("%1 $%2").arg(NSLocalizedString(QStringLiteral("First_Deposit_Deposited")),
                                        model.money.isNull() ? QStringLiteral("0") : model.money);
}

// Prefers orderTime, which goes through timeString. Without it the minute text is filled from the
// record's time field, with 0 when that is null too. The test is for null, so an empty orderTime
// still takes the timeString path.
QString OVRINFirstDepositCycleCellzqv::timeText(const OVRINFirstDepositHistoryModelzqv& model) {
    if (model.orderTime.isNull())
        return deposit_text::format(NSLocalizedString(QStringLiteral("Transcation_Message_Minute")),
                                    {model.time.isNull() ? QStringLiteral("0") : model.time});
    return timeString(model.orderTime);
}

void OVRINFirstDepositCycleCellzqv::setModel(const std::optional<OVRINFirstDepositHistoryModelzqv>& model) {
    // Has to come first: the label and image pointers are null until ovrin_onInitViews has run,
    // and the lines below use them unchecked.
    ovrin_build();
    // An empty optional leaves the cell as it was, so a reused cell goes on showing its previous
    // record.
    if (!model)
        return;
    m_model = model;
    // The named image is handed over along with the address as the default avatar.
    m_avatarImageV->setImageUrl(QUrl(model->icon), platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_nickL->setText(model->name.isNull() ? QStringLiteral("") : model->name);
    m_depositL->setText(depositText(*model));
    m_timeL->setText(timeText(*model));
}
