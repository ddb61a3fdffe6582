#pragma once

// A white panel with rounded top corners rising from the bottom edge, listing a short set
// of rows (at most eight visible; more scroll). Choosing a row closes the sheet and then
// runs the row's selectBlock; switch rows only toggle their switch and leave it open.
// Title style: title at the top left, close icon (or text Cancel button) at the top right,
// 44 pt rows. Grey-bar style: a grab bar and no title, 60 pt rows.

#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"
#include "ui/popup/OVRINBottomSheetModelzqv.h"

#include <QList>

class OVRINBottomSheetViewzqv : public OVRINBaseAlertSheetViewzqv,
                                public platform::TableViewDataSource,
                                public platform::TableViewDelegate {
    Q_OBJECT
public:
    // The phone's back closes the view as its close button does, whatever the backdrop does.
    void cancelOnBack() override { doDismissAlertAndSheetView(); }
    using Actions = QList<OVRINBottomSheetModelzqv::Ptr>;

    static OVRINBottomSheetViewzqv* viewWithTitle(const QString& title, const Actions& actions);
    static OVRINBottomSheetViewzqv* ovrin_viewWithShowTopGray(bool showTopGray, const Actions& actions);
    OVRINBottomSheetViewzqv(const QString& title, bool showTopGray, const Actions& actions);
    OVRINBottomSheetViewzqv(const QString& title, const Actions& actions) : OVRINBottomSheetViewzqv(title, false, actions) {}

    QString title() const { return m_title; }
    Actions actions() const { return m_actions; }
    bool showTopGray() const { return m_showTopGray; }
    platform::TableView* tableView() const { return m_tableView; }
    platform::Label* titleLable() const { return m_titleLable; }
    platform::Button* closeButton() const { return m_closeButton; }

    double widthAdaptePercent() const override { return 1; }

    // Title style only, right after creation: a text Cancel button in place of the icon.
    void ovrin_showTextCancelButton();
    // A separator line along the top edge of the table.
    void showSeperate();
    // No lines between rows.
    void ovrin_hideTableSeperate();

    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

private:
    void ovrin_setupViews();

    QString m_title;
    bool m_showTopGray = false;
    Actions m_actions;
    platform::TableView* m_tableView = nullptr;
    platform::Label* m_titleLable = nullptr;
    platform::Button* m_closeButton = nullptr;
};
