#pragma once

// A coupon's detail: a card with the amount, the name and a live expiry countdown, the
// coupon's facts, its rules and one button that claims it or opens where it is used.
// The archived coupons list pushes it, and so do the coupon lists.

#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "platform/core/Timer.h"
#include "trade/core/records/OVRINCouponsModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

// The coupon shared by the page, its header and its footer: a status written after a
// claim is seen by all three.
using OVRINCouponsModelPtr = std::shared_ptr<OVRINCouponsModelzqv>;

class OVRINCouponsDetailHeader : public platform::View {
    Q_OBJECT
public:
    explicit OVRINCouponsDetailHeader(OVRINCouponsModelPtr model);
    // The expiry text now, from the clock: the description, the timed-out title or the
    // countdown to the expiry.
    static QString expiryText(const OVRINCouponsModelzqv* model, qint64 nowMs);
    // Shows the expiry text and runs the countdown while the coupon has an expiry.
    void handleTime();
    platform::Timer& timer();

    platform::ImageView* couponImageView() const { return m_couponImageView; }
    platform::Label* amountLabel() const { return m_amountLabel; }
    platform::Label* descLabel() const { return m_descLabel; }
    platform::Label* nameLabel() const { return m_nameLabel; }

private:
    void ovrin_setupViews();

    OVRINCouponsModelPtr m_model;
    platform::ImageView* m_couponImageView = nullptr;
    platform::Label* m_amountLabel = nullptr;
    platform::Label* m_descLabel = nullptr;
    platform::Label* m_nameLabel = nullptr;
    std::unique_ptr<platform::Timer> m_timer;
};

class OVRINCouponsDetailFooter : public platform::View {
    Q_OBJECT
public:
    explicit OVRINCouponsDetailFooter(OVRINCouponsModelPtr model);
    std::function<void()> reloadBlock;
    void ovrin_handleButtonTapped();

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* contentLabel() const { return m_contentLabel; }
    platform::Button* button() const { return m_button; }

private:
    void ovrin_setupViews();

    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_contentLabel = nullptr;
    platform::Button* m_button = nullptr;
    OVRINCouponsModelPtr m_model;
    OVRINIdempotencyKeyzqv m_claimKey;
};

class OVRINCouponsDetailViewController : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINCouponsDetailViewController();
    void setModel(const OVRINCouponsModelzqv& model);
    const OVRINCouponsModelPtr& model() const { return m_model; }
    void ovrin_handleHeaderFooter();
    // After the user's claim: the coupon read again, then the claim's success said.
    void ovrin_getCouponDetail();

    OVRINCouponsDetailHeader* header() const { return m_header; }
    OVRINCouponsDetailFooter* footer() const { return m_footer; }
    // The title and value of an information row.
    std::pair<QString, QString> rowTexts(int row) const;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    // Shows the coupon as its live state holds it (Coupons::coupon).
    void drawCoupon();

    OVRINCouponsModelPtr m_model;
    bool m_rowsRegistered = false;
    QPointer<OVRINCouponsDetailHeader> m_header;
    QPointer<OVRINCouponsDetailFooter> m_footer;
};
