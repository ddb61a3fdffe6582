#pragma once

#include "app/services/router/OVRINRouteParameters.h"
#include "funding/core/payment/OVRINAuditStepModelzqv.h"
#include "funding/core/withdraw/OVRINDrawRecordModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QVariantMap>
#include <memory>
#include <optional>

namespace platform {
class Button;
class Label;
} // namespace platform

// Where one withdrawal stands: the three steps, the card of its figures (number, cash
// bonus lost, bank, fee when there is one, conversion, amount received), the remark, and
// at the bottom the way back to the platform and, while the server still allows it, the
// undo. It reads the withdrawal once; an undo that went through disables the undo button
// and posts "kWithdrawUndoSuccessNotification".
class OVRINDrawAuditResultViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    static QString undoNotification() { return QStringLiteral("kWithdrawUndoSuccessNotification"); }

    // The withdrawal number, also from a route's "orderNo".
    QString orderNo;
    OVRIN_ROUTE_PARAMETERS(OVRINDrawAuditResultViewControllerzqv, OVRIN_FIELD(orderNo))

    static std::shared_ptr<OVRINDrawAuditResultViewControllerzqv> initWithOrderNO(const QString& orderNo);
    const QList<OVRINAuditStepModelzqv>& stepArray() const { return m_steps; }
    const std::optional<OVRINDrawRecordModelzqv>& infoModel() const { return m_info; }
    platform::Button* revokeButton() const { return m_revoke; }
    platform::Button* backButton() const { return m_back; }
    // The figure shown for the title key (empty when the row is hidden).
    QString valueOf(const QString& titleKey) const;
    QString remarkText() const;

    void getDataInfo();
    void undoAlert(const QString& withdrawNo);
    void undoWithdrawal(const QString& withdrawNo);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    double heightForFooter(platform::TableView& table, int section) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupBottomButton();
    platform::TableViewCell* infoCell(platform::TableView& table, const platform::IndexPath& path);

    QList<OVRINAuditStepModelzqv> m_steps;
    std::optional<OVRINDrawRecordModelzqv> m_info;
    platform::Button* m_revoke = nullptr;
    platform::Button* m_back = nullptr;
    QHash<QString, QString> m_values;
    QString m_remark;
};
