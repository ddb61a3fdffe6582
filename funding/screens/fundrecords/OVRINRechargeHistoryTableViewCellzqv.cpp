/*
 * Builds the views of one record row once and fills them for a deposit or a withdrawal. The
 * constraints form a chain from the name line through five title and value rows to the separator
 * and the status. Both setters map their model onto fill, where the withdrawal flag decides signs,
 * colours and whether the status is worded. m_titles and m_values run in parallel and are indexed
 * by the Row enum, so the views must exist before a setter is called.
 */
#include "funding/screens/fundrecords/OVRINRechargeHistoryTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/core/payment/OVRINVashelHelperzqv.h"
#include "funding/core/payment/OVRINAuditStepModelzqv.h"
#include "funding/screens/fundrecords/FundRecordsMetrics.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QDateTime>

namespace {
// kRecordFirstGap parts the name from the first row and kRecordGap the rows after it;
// kRecordLineGap serves both as the space above the separator and as the least space between a
// title and its value.
constexpr int kRecordSide = 15, kRecordBand = 8, kRecordNameTop = 22, kRecordFirstGap = 16, kRecordGap = 12,
              kRecordLineGap = 15;
}

void OVRINRechargeHistoryTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    contentView()->setBackgroundColor(theme.backgroundColor);
    // The band covers the top 8 of the row and sets it off from the one before; the name starts at
    // 22, which is 14 below the band.
    auto* band = new platform::View;
    band->setBackgroundColor(theme.lightBackgroundColor);
    ovrin_add(contentView(), band);
    ovrin_makeLayouts(band, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(contentView());
        make.height().equalTo(kRecordBand);
    });
    m_nameLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(funding_fundrecords_metrics::kRechargeHistoryCellNameLabelFont, platform::FontWeight::Semibold),
                                            theme.titleColor, Qt::AlignLeft);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    ovrin_add(contentView(), m_nameLabel);
    ovrin_makeLayouts(m_nameLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kRecordSide);
        // An upper limit, not a fixed edge: a short name keeps its own width and a long one stops
        // 15 before the right side.
        make.right().lessThanOrEqualTo(contentView()).offset(-kRecordSide);
        make.top().equalTo(contentView()).offset(kRecordNameTop);
    });
    QWidget* above = m_nameLabel;
    // The order must be that of the Row enum, because fill reaches the labels by those indexes. A
    // title added or moved here needs the same change there.
    const QStringList titles{QStringLiteral("Deposit_Amount"), QStringLiteral("Ranking_Bonus"),
                             QStringLiteral("Bonus_CashBack"), QStringLiteral("Record_OrderNo"),
                             QStringLiteral("Home_Genius_Filter_Time")};
    for (int i = 0; i < titles.size(); ++i) {
        auto* title = ovrin_createLabelWithText(NSLocalizedString(titles.at(i)), platform::Fonts::system(funding_fundrecords_metrics::kRechargeHistoryCellTitleFont),
                                                theme.subTitleColor, Qt::AlignLeft);
        auto* value = ovrin_createLabelWithText(QString(), platform::Fonts::system(funding_fundrecords_metrics::kRechargeHistoryCellValueFont, platform::FontWeight::Medium),
                                                theme.titleColor, Qt::AlignRight);
        // The untranslated key serves as the object name, so a value can be found by the same name
        // in every language.
        value->setObjectName(titles.at(i));
        ovrin_add(contentView(), title);
        ovrin_add(contentView(), value);
        m_titles.append(title);
        m_values.append(value);
        // Must follow the append, as placeTitle looks the title up in m_titles by index.
        placeTitle(i, above);
        // A long value is cut before it reaches its title.
        ovrin_makeLayouts(value, [this, title](platform::ConstraintMaker& make) {
            make.right().equalTo(contentView()).offset(-kRecordSide);
            make.left().greaterThanOrEqualTo(platform::anchors(title).right).offset(kRecordLineGap);
            // The value hangs on its title alone, so moving a title with placeTitle moves its
            // value too.
            make.centerY().equalTo(title);
        });
        above = title;
    }
    auto* line = new platform::View;
    m_seperator = line;
    line->setObjectName(QStringLiteral("seperator"));
    line->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().funding.listLine);
    ovrin_add(contentView(), line);
    ovrin_makeLayouts(line, [this, above](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kRecordSide);
        make.right().equalTo(contentView()).offset(-kRecordSide);
        // After the loop, above is the title of the time row, so the line sits under the last row.
        make.top().equalTo(platform::anchors(above).bottom).offset(kRecordLineGap);
        make.height().equalTo(0.5);
    });
    m_statusLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(funding_fundrecords_metrics::kRechargeHistoryCellStatusLabelFont), theme.titleColor, Qt::AlignLeft);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    ovrin_add(contentView(), m_statusLabel);
    ovrin_makeLayouts(m_statusLabel, [this, line](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kRecordSide);
        make.top().equalTo(platform::anchors(line).bottom).offset(kRecordGap);
        // Pins the end of the chain to the bottom of the content view, so the constraints alone
        // give the row's height, which is smaller when the cashback row is closed up.
        make.bottom().equalTo(contentView()).offset(-kRecordGap);
    });
}

void OVRINRechargeHistoryTableViewCellzqv::placeTitle(int index, QWidget* above) {
    const int gap = index == 0 ? kRecordFirstGap : kRecordGap;
    // Remade, not added to: fill calls this again for the number row, and a link left to the
    // previous view above would conflict with the new one. Index 0 gets a gap of 16, the others
    // 12.
    ovrin_remakeLayouts(m_titles.at(index), [this, above, gap](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kRecordSide);
        make.top().equalTo(platform::anchors(above).bottom).offset(gap);
    });
}

void OVRINRechargeHistoryTableViewCellzqv::fill(const QString& name, const QString& amount, const QString& bonus,
                                                const QString& cashback, const QString& number, double time,
                                                const QString& statusText, const QString& status, bool withdrawal) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_nameLabel->setText(name);
    m_values.at(kAmountRow)->setText(OVRINQuotationUtilzqv::currencyString(amount));
    // A deposit's cash bonus is added (+), a withdrawal's taken off (-).
    const QString cash = bonus.isEmpty() ? QStringLiteral("0") : bonus;
    // Only an amount above zero gets a sign. A bonus of 5 is shown with + on a deposit and - on a
    // withdrawal; an empty one becomes 0 and has none.
    const bool some = OVRINQuotationUtilzqv::compare(cash, QStringLiteral("0")) > 0;
    const QString sign = some ? (withdrawal ? QStringLiteral("-") : QStringLiteral("+")) : QString();
    m_values.at(kCashBonusRow)->setText(sign + OVRINQuotationUtilzqv::currencyString(cash));
    // The colour is chosen from the signed figure: a withdrawal that took 5 passes -5, a deposit
    // passes 5, and a withdrawal that took nothing passes plain 0.
    m_values.at(kCashBonusRow)->setTextColor(OVRINQuotationUtilzqv::currencyColor(some && withdrawal ? sign + cash : cash));
    // The cashback paid with a deposit, a row of its own only when there is one.
    const bool paidBack = !cashback.isEmpty() && OVRINQuotationUtilzqv::compare(cashback, QStringLiteral("0")) > 0;
    // Written on both outcomes, so a reused row brings the cashback back as well as hiding it.
    m_titles.at(kCashbackRow)->setHidden(!paidBack);
    m_values.at(kCashbackRow)->setHidden(!paidBack);
    m_values.at(kCashbackRow)->setText(paidBack ? QStringLiteral("+") + OVRINQuotationUtilzqv::currencyString(cashback)
                                                : QString());
    m_values.at(kCashbackRow)->setTextColor(OVRINQuotationUtilzqv::currencyColor(paidBack ? cashback : QStringLiteral("0")));
    // A hidden title keeps its constraints and would leave an empty line, so the number row is
    // hung under the cash bonus instead. The time row and all below follow, being tied to the
    // number row in turn.
    placeTitle(kNumberRow, m_titles.at(paidBack ? kCashbackRow : kCashBonusRow));
    m_values.at(kNumberRow)->setText(number);
    // A time of zero or less counts as missing and leaves the value blank instead of showing a
    // date near 1970.
    m_values.at(kTimeRow)->setText(time > 0 ? OVRINDateFormatterzqv::stringFromTimeInteval(time) : QString());
    // The code decides colour and silence only; the wording is the statusText handed in.
    const qint64 code = OVRINVashelHelperzqv::ovrin_vashelOrderStatusWithStatuString(status);
    if (withdrawal) {
        m_statusLabel->setText(statusText);
        // Every code outside 5 to 8 is green, including one that is not known: 4 gives green, 8
        // gives red.
        m_statusLabel->setTextColor(code >= 5 && code <= 8 ? theme.redColor : theme.greenColor);
        return;
    }
    // The same code can mean different things to the two kinds: 8 is shown in red on a withdrawal
    // but leaves a deposit without text.
    const bool silent = code == 3 || code == 8 || code == 9 || code == 0;
    m_statusLabel->setText(silent ? QString() : statusText);
    // Grey is the starting colour, kept by codes no branch below names, such as 1 and 2.
    QColor color = theme.subTitleColor;
    if (code == 4)
        color = theme.greenColor;
    else if (code >= 5 && code <= 7)
        color = theme.funding.failedStatus;
    m_statusLabel->setTextColor(color);
}

// The fallback to orderMoney applies only when orderRecharge is empty; a value of "0" is not empty
// and is shown as it is.
void OVRINRechargeHistoryTableViewCellzqv::setRechargeHistoryModel(const OVRINRechargeHistoryModelzqv& model) {
    // The amount of a record is the money it moves on the account: the deposit credited
    // (not the total paid for it, fee and conversion included), as a withdrawal's is the
    // amount withdrawn.
    fill(model.channelName, model.orderRecharge.isEmpty() ? model.orderMoney : model.orderRecharge, model.cashBonus,
         model.cashback, model.orderNo, model.orderTime, model.orderStatusName, model.orderStatus, false);
}

// The empty cashback makes fill hide that row, so a withdrawal shows four rows where a deposit
// with cashback shows five.
void OVRINRechargeHistoryTableViewCellzqv::setDrawModel(const OVRINDrawRecordModelzqv& model) {
    fill(model.u_bankNameCardNoString(), model.withdrawMoney, model.u_cashBonusTaken(), QString(), model.withdrawNo,
         model.createTime, model.orderStatusName, model.status, true);
}
