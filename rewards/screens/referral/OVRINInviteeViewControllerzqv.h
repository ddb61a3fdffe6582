#pragma once

// The invited user's page: before binding, a field for the inviter's code and a submit
// button; once bound, the binding summary. Below, the coupons offered to invited users in
// a two-column grid, each to use (once bound) or to claim. The binding and the coupons are
// live states (Referrals::binding, Coupons::invitedCoupons), drawn as the server tells them.

#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "rewards/core/invite/OVRINInviteBindInfoModelzqv.h"
#include "trade/core/records/OVRINCouponsModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QPointer>
#include <functional>
#include <optional>

namespace platform {
class Button;
class Label;
class TextField;
} // namespace platform

// The code field, the submit button and the two tips.
class OVRINInviteeInputViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINInviteeInputViewzqv();
    platform::TextField* inputField() const { return m_inputField; }
    platform::Button* submitButton() const { return m_submitButton; }
    void ovrin_submitAction();
    void ovrin_onFieldTextChanged();

private:
    platform::TextField* m_inputField = nullptr;
    platform::Button* m_submitButton = nullptr;
};

// One coupon: amount and kind, the condition and the status button.
class OVRINInviteeCouponsCellzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINInviteeCouponsCellzqv(QWidget* parent = nullptr);
    void setModel(const OVRINCouponsModelzqv& model);
    void actionBtnTapped();
    platform::Button* button() const { return m_button; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    // The size of each cell of a grid row of the two coupons.
    static QSizeF ovrin_itemSizeWithModel1(const OVRINCouponsModelzqv& model1, const OVRINCouponsModelzqv& model2);

    std::function<void()> initBlock;
    std::function<void()> receiveBlock;

private:
    OVRINCouponsModelzqv m_model;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
    platform::Button* m_button = nullptr;
};

class OVRINInviteeCouponsViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINInviteeCouponsViewzqv(bool isBind, const QList<OVRINCouponsModelzqv>& coupons);
    void ovrin_receive(int index);
    QList<OVRINInviteeCouponsCellzqv*> cells() const { return m_cells; }
    const QList<OVRINCouponsModelzqv>& datas() const { return m_datas; }

private:
    void reloadCells();

    bool m_isBind = false;
    QList<OVRINCouponsModelzqv> m_datas;
    QList<OVRINInviteeCouponsCellzqv*> m_cells;
    OVRINIdempotencyKeyzqv m_claimKey;
};

class OVRINInviteeViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    // Posted, without object, after the user bound an inviter.
    static inline const QString kInviterBindStatusUpdateNotification = QStringLiteral("kInviterBindStatusUpdateNotification");

    OVRINInviteeViewControllerzqv();
    ~OVRINInviteeViewControllerzqv() override;

    // Reads the binding and the coupons, under the loading view.
    void request();
    bool ovrin_qzr_navigationShadowImageHidden() const override { return false; }
    int numberOfRows(platform::TableView& table, int section) override;

    const std::optional<OVRINInviteBindInfoModelzqv>& bindInfoModel() const;
    const QList<OVRINCouponsModelzqv>& redpackages() const;
    OVRINInviteeInputViewzqv* inputView() const;
    OVRINInviteeCouponsViewzqv* couponsView() const;
    // Drawings of the page since it opened: the first answers, then each change the server told.
    int loads() const { return m_loads; }

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    void ovrin_setupViews();

    int m_loads = 0;
};
