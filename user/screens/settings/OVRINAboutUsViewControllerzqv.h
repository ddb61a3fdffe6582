#pragma once

#include "platform/ui/view/View.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/OVRINRowItemzqv.h"

#include <QPointer>

// The about page: the app's icon, name, version and build, then rating the app, the
// privacy and cookie agreement, the statement, the about-us page and, for a signed-in
// user, account deletion (in red). The developer page's "Test" button is there only in a
// developer build. The rows reflect the sign-in state of the moment the page loaded.
class OVRINAboutUsViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    enum class Row { Rating = 0, Agreement = 1, Statement = 2, WriteOff = 4, AboutUs = 5 };

    OVRINAboutUsViewControllerzqv();

    platform::View* headView();
    QList<Row> rowKinds() const;
    // The address the rating row opens.
    static QUrl ratingUrl();
    // The same review page on the store's web site.
    static QUrl ratingWebUrl();
    // Account deletion (see OVRINAboutUsViewControllerzqv+WriteOff.cpp): the entry, then
    // each step from the one before it.
    void writeOff();
    void ovrin_writeoff_request();
    void ovrin_writeoff_position();
    void ovrin_writeoff();
    void ovrin_continueWriteOff();
    void ovrin_continueWriteOffAction();
    void ovrin_toCodeController();
    void ovrin_writeOffAction(const QString& code, const QString& type, platform::ViewController* codePage);
    void ovrin_writeOff1(const QString& code, const QString& type, platform::ViewController* codePage);

    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    // The rating row: the store's review page wherever it can be opened, else the alert.
    void rate();
    void ovrin_setupViews();
    void ovrin_setupDatas();

    QList<OVRINTitleValueRowItemzqv> m_rows;
    QPointer<platform::View> m_headView;
};
