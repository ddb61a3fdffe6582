#pragma once

#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QPair>

class OVRINTransitionButtonzqv;

// The MT5 account page of the live account: the MT5 account number, receiving and
// changing the MT5 password, and the download link by e-mail, over a footer with a tip and
// a confirm button. The rows are read once, when the page loads.
class QZRMT5ViewController : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    QZRMT5ViewController();

    // (title, value) of each row, in order.
    const QList<QPair<QString, QString>>& rows() const { return m_rows; }
    platform::View* headView();
    platform::View* footView();
    OVRINTransitionButtonzqv* nextButton();

    // Confirms, then has the download link e-mailed.
    void askForDownloadLink();
    void ovrin_getMT5DownloadLink();
    void ovrin_onNextAction();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    QList<QPair<QString, QString>> m_rows;
    platform::View* m_headView = nullptr;
    platform::View* m_footView = nullptr;
    OVRINTransitionButtonzqv* m_nextButton = nullptr;
};
