#pragma once

#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <functional>

namespace platform {
class Button;
class ImageView;
class Label;
}

// The alert after a subscription to a symbol's market analyses: it confirms it and helps
// the news reach the user. A user without an e-mail address is offered to bind one (which
// opens the binding page); closing it any other way checks the server switch of analysis
// push messages and, while it is off, offers to switch it on.
class OVRINHomeAnalyzeSubscribeAlertzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    // The server switch of analysis push messages ("NEWS_ANALYSIS_PUSH_MESSAGE").
    static constexpr quint64 kAnalysisPushSwitch = 203;

    explicit OVRINHomeAnalyzeSubscribeAlertzqv(const QString& symbolCode);
    OVRINHomeAnalyzeSubscribeAlertzqv(const QString& symbolCode, const QString& content);

    double widthAdaptePercent() const override;

    QString symbolCode() const { return m_symbolCode; }
    bool offersMailBinding() const { return m_bindButton != nullptr; }
    platform::Label* titleL() const { return m_titleL; }
    platform::Label* contentL() const { return m_contentL; }
    platform::Button* bindButton() const { return m_bindButton; }
    platform::Button* giveUpButton() const { return m_giveUpButton; }
    platform::Button* confirmButton() const { return m_confirmButton; }

    // After closing: offers analysis push messages while their switch is off.
    static void ovrin_judgePushAction();
    // Opens the e-mail binding page over the top page.
    static void ovrin_bindEmailAction();

private:
    void ovrin_setupViews();
    void ovrin_setupBlock();

    QString m_symbolCode;
    QString m_content;
    std::function<void()> m_bindMailBlock;
    platform::ImageView* m_imageView = nullptr;
    platform::Label* m_titleL = nullptr;
    platform::Label* m_contentL = nullptr;
    platform::Button* m_bindButton = nullptr;
    platform::Button* m_giveUpButton = nullptr;
    platform::Button* m_confirmButton = nullptr;
};
