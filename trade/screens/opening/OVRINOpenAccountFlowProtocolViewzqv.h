#pragma once

#include "platform/ui/view/View.h"
#include "trade/core/account/OpeningAgreementsEntry.h"

#include <QList>
#include <QPair>
#include <functional>

namespace platform {
class Button;
class Label;
class TableView;
} // namespace platform

// The agreements step of the account-opening flow: a heading, an introduction, the eight
// trading documents as links (each opens in the in-app web page), a closing note and
// Cancel / Accept, which it reports to its host and nothing more. Other subsystems' screens
// make it by its registered name (OpeningAgreementsEntry).
class OVRINOpenAccountFlowProtocolViewzqv : public platform::View, public OpeningAgreementsEntry {
    Q_OBJECT
public:
    explicit OVRINOpenAccountFlowProtocolViewzqv(QWidget* parent = nullptr);

    std::function<void()> block;        // Accept
    std::function<void()> cancelBlock;  // Cancel
    void setAnswerBlocks(std::function<void()> accepted, std::function<void()> cancelled) override {
        block = std::move(accepted);
        cancelBlock = std::move(cancelled);
    }
    // (title, address) of each document, under the run-time web domain.
    const QList<QPair<QString, QString>>& dataSource();
    static QString appendBaseWebUrl(const QString& path);
    // A tapped document link: its page in the in-app web page.
    void openDocument(const QString& address);

    platform::Label* protocolLabel() const { return m_protocolLabel; }
    platform::Button* cancelButton() const { return m_cancelButton; }
    platform::Button* acceptButton() const { return m_acceptButton; }
    platform::TableView* table() const { return m_table; }

private:
    void ovrin_setupViews();

    QList<QPair<QString, QString>> m_dataSource;
    platform::TableView* m_table = nullptr;
    platform::Label* m_protocolLabel = nullptr;
    platform::Button* m_cancelButton = nullptr;
    platform::Button* m_acceptButton = nullptr;
};
