#pragma once

#include "funding/core/cards/OVRINCardIssureModelzqv.h"
#include "funding/core/cards/OVRINCardModelzqv.h"
#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "funding/core/payment/OVRINChannelRateModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QDateTime>
#include <QPointer>
#include <functional>
#include <optional>

namespace platform {
class Button;
}
class OVRINCardAddTableViewCellzqv;
class OVRINTransitionButtonzqv;

// The page of one bank card, in one of three modes fixed at creation: 0 enter a card and
// save it, 1 show a saved card with a delete button, 2 enter a card to pay one deposit
// with (and save it when the box is ticked). The card's data lives only in this page's
// memory and in the one request that carries it.
class OVRINCardAddViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    enum class Mode : qint64 { Add = 0, Show = 1, Pay = 2 };

    OVRINCardAddViewControllerzqv();
    static std::shared_ptr<OVRINCardAddViewControllerzqv> initWithCard(const OVRINCardModelzqv& card);
    static std::shared_ptr<OVRINCardAddViewControllerzqv>
    initWithChannelModel(const OVRINChannelModelzqv& channel, const std::optional<OVRINChannelRateModelzqv>& rate,
                         const QString& amount);

    std::function<void()> onAddSucceedBlock;
    std::function<void(const QString& cardId)> onCardDeleteBlock;

    Mode type() const { return m_type; }
    OVRINCardAddTableViewCellzqv* cell() const { return m_cell; }
    OVRINTransitionButtonzqv* submitButton() const { return m_submitButton; }
    platform::Button* checkBoxButton() const { return m_checkBoxButton; }
    std::optional<OVRINCardIssureModelzqv> selectCardIssureModel() const { return m_selectIssuer; }

    void ovrin_onSubmitAction();
    void ovrin_onAddCardAction();
    void ovrin_onDeleteCardAction();
    void ovrin_selectCardIssureAlert();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;

protected:
    void viewDidLoad() override;

private:
    void setupViews();
    void openIssuerPicker();
    void showDeleteConfirmation();
    OVRINCardModelzqv typedCard() const;
    // Ends the bottom button's busy look: a success pops the page, a failure shows the
    // server's message.
    void endButtonRequest(const OVRINResponseResultzqv& result);

    Mode m_type = Mode::Add;
    bool m_rowsReady = false;
    std::optional<OVRINCardModelzqv> m_cardModel;
    OVRINChannelModelzqv m_channel;
    std::optional<OVRINChannelRateModelzqv> m_rate;
    QString m_amount;
    QString m_firstName, m_lastName, m_cardNo, m_cvv2;
    std::optional<QDateTime> m_expireDate;
    QList<OVRINCardIssureModelzqv> m_issuers;
    std::optional<OVRINCardIssureModelzqv> m_selectIssuer;
    QPointer<OVRINCardAddTableViewCellzqv> m_cell;
    OVRINTransitionButtonzqv* m_submitButton = nullptr;
    platform::Button* m_checkBoxButton = nullptr;
};
