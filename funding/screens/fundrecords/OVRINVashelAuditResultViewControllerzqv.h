#pragma once

#include "services/router/OVRINRouteParameters.h"
#include "funding/core/payment/OVRINVashelOrderDetailModelzqv.h"
#include "funding/bases/auditresult/AuditResultPage.h"

#include <QColor>
#include <QHash>
#include <memory>
#include <optional>

namespace platform {
class Button;
}

// Where one deposit order stands: the three steps, the card of its figures (number, cash
// bonus, fee with its rate, amount with the fee, conversion unless paid in USD), a remark
// and the way back to the platform. It reads the order once. Opened at the end of a
// payment ("isFromRecorder" 0), Back and the button both return to the first page and the
// back swipe is off; opened from the records, Back returns to the list.
class OVRINVashelAuditResultViewControllerzqv : public AuditResultPage {
    Q_OBJECT
public:
    // The order number and where the page was opened from, also from a route's query.
    QString orderNO;
    QString isFromRecorder;
    OVRIN_ROUTE_PARAMETERS(OVRINVashelAuditResultViewControllerzqv, OVRIN_FIELD(orderNO), OVRIN_FIELD(isFromRecorder))

    OVRINVashelAuditResultViewControllerzqv();
    static std::shared_ptr<OVRINVashelAuditResultViewControllerzqv> initWithOrderNO(const QString& orderNo,
                                                                                   bool fromRecorder);
    bool fromRecorder() const { return isFromRecorder != QLatin1String("0"); }

    const std::optional<OVRINVashelOrderDetailModelzqv>& infoModel() const { return m_info; }
    platform::Button* backButton() const { return m_back; }
    // The figure shown for the title key (empty for a hidden row).
    QString valueOf(const QString& titleKey) const { return m_values.value(titleKey); }
    QColor valueColorOf(const QString& titleKey) const { return m_colors.value(titleKey); }
    QString remarkText() const { return m_remark; }
    QColor remarkColor() const { return m_remarkColor; }

    void ovrin_onCheckAction();
    bool navigationShouldPopOnBackButton() override;

protected:
    void viewDidLoad() override;
    QString orderNumber() const override { return orderNO; }
    FundingOrderKind orderKind() const override { return FundingOrderKind::Deposit; }
    std::optional<QList<OVRINAuditStepModelzqv>> takeOrder(const OVRINResponseResultzqv& result) override;
    void orderTaken() override { ovrin_fillRemark(); }
    bool hasOrder() const override { return m_info.has_value(); }
    void registerInfoCell(platform::TableView& table) override;
    platform::TableViewCell* infoCell(platform::TableView& table, const platform::IndexPath& path) override;
    double infoCellHeight() const override;
    void fillRemark(platform::TableViewCell& cell) override;

private:
    void ovrin_fillRemark();

    std::optional<OVRINVashelOrderDetailModelzqv> m_info;
    platform::Button* m_back = nullptr;
    QHash<QString, QString> m_values;
    QHash<QString, QColor> m_colors;
    QString m_remark;
    QColor m_remarkColor;
};
