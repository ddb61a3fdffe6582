#pragma once

#include "platform/ui/view/View.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/OVRINRowItemzqv.h"

#include <QPointer>

// The settings page: title/value rows under a large title. Signed in: profile, password,
// language, keep the screen on, quote, trade and notification settings, MT5 (with a
// usable live account), version, about and sign-out. Signed out: language, keep the
// screen on, quote settings, customer service, version and about. The rows reflect the
// state of the moment the page loaded.
class OVRINSettingViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    enum class Row {
        Profile = 0, Password = 1, Language = 2, ScreenBright = 3, Quotation = 4, Trade = 5, Notify = 6, MT5 = 7,
        Version = 8, About = 9, Service = 10, Logout = 11
    };

    OVRINSettingViewControllerzqv();

    const QList<OVRINTitleValueRowItemzqv>& rows() const { return m_rows; }
    QList<Row> rowKinds() const;
    platform::View* headView();
    bool showProfileBadge() const;
    void ovrin_onInitDataSource();
    // The sign-out confirmation.
    void ovrin_onLogouAction();

    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    QList<OVRINTitleValueRowItemzqv> m_rows;
    QPointer<platform::View> m_headView;
};
