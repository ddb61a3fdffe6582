#pragma once

#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <QTimer>

namespace platform {
class Button;
class Label;
} // namespace platform

// A row of the receive-password page: the channel, where the password goes, and Send.
class OVRINMT5ReceivePwdCell : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINMT5ReceivePwdCell(Style style = Style::Default, const QString& reuseIdentifier = QString());
    static constexpr double rowHeight() { return 78; }

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* descLabel() const { return m_descLabel; }
    platform::Button* getButton() const { return m_getButton; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_descLabel = nullptr;
    platform::Button* m_getButton = nullptr;
};

// Has the server send a new MT5 password of the live account by SMS or by e-mail, after a
// confirmation. After a password went out both Send buttons count down 60 seconds before
// the next send (the server takes one a minute).
class OVRINMT5ReceivePwdViewController : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINMT5ReceivePwdViewController();

    bool ovrin_qzr_navigationShadowImageHidden() const override { return false; }

    void ovrin_getMT5PwdWityMobileType(bool bySms);
    // Seconds until the next send; 0 when one may be sent.
    int secondsUntilNextSend() const;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void confirmSend(bool bySms);
    void refreshSendButtons();

    qint64 m_nextSendMs = 0;
    QTimer m_countdown;
};
