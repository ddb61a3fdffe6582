#pragma once

// A centred alert summarising an order the server accepted: symbol, side, price, lots,
// stop-loss and take-profit, with a button to the order records on the Trade tab and,
// for an ordinary market order the user may share, a button to publish it as a genius
// order. The submission gives its own feedback; callers that want the whole summary show
// this with the same draft.

#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "trade/core/account/OVRINSubmitModelzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <functional>

namespace platform {
class Button;
class Label;
} // namespace platform

class OVRINSubmitOrderSuccessViewzqv : public OVRINBaseAlertSheetViewzqv,
                                       public platform::TableViewDataSource,
                                       public platform::TableViewDelegate {
    Q_OBJECT
public:
    // What the alert shows and offers.
    struct Options {
        bool isFollow = false;                     // the order copies a published order
        bool canPublish = false;                   // publishing this order is allowed
        bool autoFollow = false;                   // the user's quick-follow setting
        std::function<void()> onViewRecordBlock;   // after the alert closed on the records button
        std::function<void()> onPublishOrderBlock; // on the publish button; the alert stays
    };

    OVRINSubmitOrderSuccessViewzqv(const OVRINSubmitModelPtr& draft, Options options, QWidget* parent = nullptr);

    // Makes the alert and shows it centred on the controller (none: the top screen).
    static OVRINSubmitOrderSuccessViewzqv* showSubmitSuccess(const OVRINSubmitModelPtr& draft, Options options,
                                                             platform::ViewController* controller);

    // The order was published: the publish button shows so and takes no more taps.
    void ovrin_publishCompleted();
    void ovrin_onDetailAction();
    void ovrin_onCloseButtonAction();
    void ovrin_onPublishAction();

    OVRINSubmitModelPtr submitModel() const { return m_submitModel; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Button* closeButton() const { return m_closeButton; }
    platform::Button* detailButton() const { return m_detailButton; }
    // None unless publishing is offered.
    platform::Button* publishButton() const { return m_publishButton; }
    platform::TableView* tableView() const { return m_tableView; }

    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

private:
    void ovrin_setupViews();
    // The title and the value of a summary row.
    QPair<QString, QString> rowTexts(int row) const;

    OVRINSubmitModelPtr m_submitModel;
    Options m_options;
    platform::Label* m_titleLabel = nullptr;
    platform::Button* m_closeButton = nullptr;
    platform::Button* m_detailButton = nullptr;
    platform::Button* m_publishButton = nullptr;
    platform::TableView* m_tableView = nullptr;
};
