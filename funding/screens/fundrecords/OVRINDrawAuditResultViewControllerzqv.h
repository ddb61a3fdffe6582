#pragma once

#include "services/router/OVRINRouteParameters.h"
#include "funding/bases/auditresult/AuditResultPage.h"
#include "funding/core/withdraw/OVRINDrawRecordModelzqv.h"

#include <QHash>
#include <memory>
#include <optional>

namespace platform {
class Button;
class Label;
} // namespace platform

// Where one withdrawal stands: the three steps, the card of its figures (number, cash
// bonus lost, bank, fee when there is one, conversion, amount received), the remark, and
// at the bottom the way back to the platform and, while the server still allows it, the
// undo. It follows the withdrawal's status (AuditResultPage): once the server no longer
// allows a change the undo goes; an undo that went through disables the undo button and
// posts "kWithdrawUndoSuccessNotification".
class OVRINDrawAuditResultViewControllerzqv : public AuditResultPage {
    Q_OBJECT
public:
    static QString undoNotification() { return QStringLiteral("kWithdrawUndoSuccessNotification"); }

    // The withdrawal number, also from a route's "orderNo".
    QString orderNo;
    OVRIN_ROUTE_PARAMETERS(OVRINDrawAuditResultViewControllerzqv, OVRIN_FIELD(orderNo))

    OVRINDrawAuditResultViewControllerzqv();
    static std::shared_ptr<OVRINDrawAuditResultViewControllerzqv> initWithOrderNO(const QString& orderNo);
    const std::optional<OVRINDrawRecordModelzqv>& infoModel() const { return m_info; }
    platform::Button* revokeButton() const { return m_revoke; }
    platform::Button* backButton() const { return m_back; }
    // The figure shown for the title key (empty when the row is hidden).
    QString valueOf(const QString& titleKey) const;
    QString remarkText() const;

    void undoAlert(const QString& withdrawNo);
    void undoWithdrawal(const QString& withdrawNo);

protected:
    QString orderNumber() const override { return orderNo; }
    FundingOrderKind orderKind() const override { return FundingOrderKind::Withdrawal; }
    std::optional<QList<OVRINAuditStepModelzqv>> takeOrder(const OVRINResponseResultzqv& result) override;
    void orderTaken() override { ovrin_setupBottomButton(); }
    bool hasOrder() const override { return m_info.has_value(); }
    void registerInfoCell(platform::TableView& table) override;
    platform::TableViewCell* infoCell(platform::TableView& table, const platform::IndexPath& path) override;
    double infoCellHeight() const override;
    void fillRemark(platform::TableViewCell& cell) override;

private:
    void ovrin_setupBottomButton();

    std::optional<OVRINDrawRecordModelzqv> m_info;
    platform::Button* m_revoke = nullptr;
    platform::Button* m_back = nullptr;
    QHash<QString, QString> m_values;
    QString m_remark;
};
