#pragma once

// The row of one coupon in the coupon lists: a ticket with the coupon's name, an expiry
// line that counts down every second, a rules link, and on its right the value, the kind
// of reward and one action button whose title and state follow the coupon's status. The
// row does not act by itself: the button calls the "use" or the "claim" block its list
// sets. The variant for coupons meant for new users adds a picture strip on the left.

#include "platform/core/Timer.h"
#include "trade/core/records/OVRINCouponsModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Button;
class ImageView;
class Label;
class View;
} // namespace platform

class OVRINCouponsTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static constexpr double rowHeight() { return 137; }

    // "Use": called for usable coupons (INIT, TO_USE).
    std::function<void()> initBlock;
    // "Claim": called for claimable coupons (CAN_RECEIVE, LOSS_PROTECTION_CAN_RECEIVE).
    std::function<void()> receiveBlock;

    // Virtual: a list holding its rows as plain rows still gives a new-user row its strip.
    virtual void setModel(const OVRINCouponsModelzqv& model);
    const std::optional<OVRINCouponsModelzqv>& model() const { return m_model; }
    // Pushes the coupon's detail page.
    void toRulesPage();
    // What the action button does for the coupon's status.
    void ovrin_actionTapped();

    // The expiry line at the given time: the description when the coupon has no expiry
    // instant, the timed-out title once it has passed, a countdown below two days and
    // the date from then on.
    static QString expiryText(const OVRINCouponsModelzqv* model, qint64 nowMs);
    // The line of a coupon claimed or used, whose expiry no longer runs: when that was
    // ("Claimed on 5th Mar"), empty when the time is not known; nothing for any other.
    static std::optional<QString> settledText(const OVRINCouponsModelzqv& model);

    platform::Label* titleL() const { return m_titleL; }
    platform::Label* nameLabel() const { return m_titleL; }
    platform::Label* timeL() const { return m_timeL; }
    platform::Button* ruleB() const { return m_ruleB; }
    platform::Label* valueL() const { return m_valueL; }
    platform::Label* bonusTypeL() const { return m_bonusTypeL; }
    platform::Button* actionB() const { return m_actionB; }
    platform::ImageView* bgImageView() const { return m_bgImageView; }
    // Null until the row shows a coupon with an expiry instant.
    platform::Timer* timer() const { return m_timer.get(); }

protected:
    void ovrin_onInitViews() override;
    // The ticket's picture and its left edge.
    virtual QString ticketImageName() const;
    virtual double ticketLeft() const;

private:
    void handleTime();

    std::optional<OVRINCouponsModelzqv> m_model;
    platform::ImageView* m_bgImageView = nullptr;
    platform::Label* m_titleL = nullptr;
    platform::Label* m_timeL = nullptr;
    platform::Button* m_ruleB = nullptr;
    platform::View* m_rightView = nullptr;
    platform::Label* m_valueL = nullptr;
    platform::Label* m_bonusTypeL = nullptr;
    platform::Button* m_actionB = nullptr;
    std::unique_ptr<platform::Timer> m_timer;
};

// The row for coupons offered to new users only: the ticket moves right of a picture strip
// whose look says whether the coupon can still be used.
class OVRINCouponsForNewUserTableViewCellzqv : public OVRINCouponsTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINCouponsTableViewCellzqv::OVRINCouponsTableViewCellzqv;
    void setModel(const OVRINCouponsModelzqv& model) override;
    platform::ImageView* userImageView() const { return m_userImageView; }

protected:
    void ovrin_onInitViews() override;
    QString ticketImageName() const override;
    double ticketLeft() const override;

private:
    platform::ImageView* m_userImageView = nullptr;
};
