#pragma once

#include "funding/core/cards/OVRINCardModelzqv.h"
#include "ui/list/OVRINBaseShadowTableViewCellzqv.h"

#include <QDateTime>
#include <functional>
#include <optional>

namespace platform {
class Button;
class ViewController;
}
class OVRINTextFieldAnimationViewzqv;

// The card form: first and last name, number, issuer (chosen in the page's picker),
// expiry (year and month on wheels, not before this month) and the security code (at most
// 4 characters, hidden until the eye is tapped). Every typed change and every picked expiry
// reports all values; text set by code does not. Filled from a saved card it locks.
class OVRINCardAddTableViewCellzqv : public OVRINBaseShadowTableViewCellzqv {
    Q_OBJECT
public:
    using ValueChangeBlock = std::function<void(const QString& firstName, const QString& lastName,
                                                const QString& cardNo, const QString& issuer,
                                                const std::optional<QDateTime>& expireDate, const QString& cvv2)>;

    using OVRINBaseShadowTableViewCellzqv::OVRINBaseShadowTableViewCellzqv;

    ValueChangeBlock onValueChangeBlock;
    std::function<void()> onShowCardIssureBlock;
    // The page that hosts the expiry picker; may be null (no picker).
    platform::ViewController* pickerHost = nullptr;

    OVRINTextFieldAnimationViewzqv* firstNameView() const { return m_firstName; }
    OVRINTextFieldAnimationViewzqv* lastNameView() const { return m_lastName; }
    OVRINTextFieldAnimationViewzqv* cardNumView() const { return m_cardNum; }
    OVRINTextFieldAnimationViewzqv* cardIssuerView() const { return m_issuer; }
    OVRINTextFieldAnimationViewzqv* expireTimeView() const { return m_expire; }
    OVRINTextFieldAnimationViewzqv* cvv2View() const { return m_cvv2; }
    platform::Button* visableButton() const { return m_eye; }
    std::optional<QDateTime> expireDate() const { return m_expireDate; }

    void setCardModel(const OVRINCardModelzqv& card);
    // Marks every empty field and a security code not of 3 or 4 characters; true when none.
    bool ovrin_checkInputValueValid();
    void ovrin_updateCardIssure(const QString& issuer);
    void ovrin_showCardIssureAlert();
    void ovrin_showPickerView();
    // Takes a picked expiry as the wheels give it.
    void ovrin_pickExpiry(const QDateTime& date, const QString& text);
    void onUpdateValue();

protected:
    void ovrin_onInitViews() override;
    // Whether the row shows the security code (the read-only row does not).
    virtual bool showsSecurityCode() const { return true; }

private:
    OVRINTextFieldAnimationViewzqv* makeField(const QString& key);

    OVRINTextFieldAnimationViewzqv* m_firstName = nullptr;
    OVRINTextFieldAnimationViewzqv* m_lastName = nullptr;
    OVRINTextFieldAnimationViewzqv* m_cardNum = nullptr;
    OVRINTextFieldAnimationViewzqv* m_issuer = nullptr;
    OVRINTextFieldAnimationViewzqv* m_expire = nullptr;
    OVRINTextFieldAnimationViewzqv* m_cvv2 = nullptr;
    platform::Button* m_eye = nullptr;
    std::optional<QDateTime> m_expireDate;
};

// A saved card shown read-only: five fields, no security code.
class OVRINCardInfoTableViewCellzqv : public OVRINCardAddTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINCardAddTableViewCellzqv::OVRINCardAddTableViewCellzqv;

protected:
    bool showsSecurityCode() const override { return false; }
};
