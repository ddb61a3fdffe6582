#pragma once

#include "funding/core/payment/OVRINActivityDepositInfoModelzqv.h"
#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "funding/core/payment/OVRINFirstDepositNoviceRechargeModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QPointer>

namespace platform {
class Button;
class Label;
} // namespace platform
class OVRINFirstDepositBottomViewzqv;
class OVRINFirstDepositCustomAmountViewzqv;
class OVRINFirstDepositHeaderViewzqv;
class OVRINQuickDepositCellzqv;

// The deposit page of a running deposit activity (first deposit or limited time): the
// header with the bonus tiers and an amount of one's own, the pay method's preset amounts
// (when it has them), the pay methods, the agreement, and the footer with what the chosen
// amount earns, worked out on the device (activity_bonus) each time the amount or the pay
// method changes. Deposit hands the pay method and the footer's computed amount to the
// deposit amount page in activity mode.
class OVRINFirstDepositViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINFirstDepositViewControllerzqv();

    OVRINActivityDepositInfoModelPtr infoModel() const { return m_infoModel; }
    void setInfoModel(const OVRINActivityDepositInfoModelPtr& info);
    OVRINFirstDepositNoviceRechargeModelPtr selectModel() const { return m_selectModel; }
    void setSelectModel(const OVRINFirstDepositNoviceRechargeModelPtr& tier);
    OVRINChannelModelPtr selectPayMethodModel() const { return m_selectPayMethodModel; }
    // The pay method switch.
    void setSelectPayMethodModel(const OVRINChannelModelPtr& channel);
    QString errorAmount() const { return m_errorAmount; }
    // An amount of one's own out of the pay method's bounds: Deposit is disabled while it
    // stands (a tier or a passing amount ends it).
    void setErrorAmount(const QString& amount);

    void ovrin_requestBonusAndCash(const OVRINFirstDepositNoviceRechargeModelPtr& tier, bool isCustom);
    void ovrin_handleCustomAmount(const OVRINFirstDepositNoviceRechargeModelPtr& amount);
    void ovrin_handleDepositEnabled();
    void ovrin_requestInfo();
    void ovrin_titleViewTapAction();
    // The header's tier selection.
    void selectTier(qint64 index);
    // Tapping the agreement box.
    void toggleAgreement();
    void setAgreementAccepted(bool accepted);
    void ovrin_deposit();

    OVRINFirstDepositHeaderViewzqv* headerView() const;
    OVRINFirstDepositCustomAmountViewzqv* customAmountView() const;
    OVRINQuickDepositCellzqv* depositCellzqv() const;
    OVRINFirstDepositBottomViewzqv* bottomView() const { return m_bottomView; }
    platform::Button* privacyButton() const { return m_privacyButton; }
    platform::Label* agreementLabel() const { return m_agreementLabel; }
    // Whether the preset amounts section shows.
    bool showsQuickSection() const;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double estimatedHeightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;
    double heightForFooter(platform::TableView& table, int section) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();
    void buildHeader();
    void buildAgreement();
    void unselectAmounts();
    bool payMethodSection(int section) const;
    static bool fits(const OVRINChannelModelzqv& channel, const QString& money);

    OVRINActivityDepositInfoModelPtr m_infoModel;
    OVRINFirstDepositNoviceRechargeModelPtr m_selectModel;
    OVRINChannelModelPtr m_selectPayMethodModel;
    QString m_errorAmount;
    QPointer<OVRINFirstDepositHeaderViewzqv> m_headerView;
    QPointer<OVRINFirstDepositCustomAmountViewzqv> m_customAmountView;
    QPointer<OVRINQuickDepositCellzqv> m_depositCellzqv;
    OVRINFirstDepositBottomViewzqv* m_bottomView = nullptr;
    platform::View* m_agreementRow = nullptr;
    // The list asks for no rows until its cells are registered.
    bool m_cellsRegistered = false;
    platform::Button* m_privacyButton = nullptr;
    platform::Label* m_agreementLabel = nullptr;
};
