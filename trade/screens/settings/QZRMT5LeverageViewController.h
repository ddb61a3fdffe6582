#pragma once

#include "trade/core/account/OVRINLeverageModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <optional>

// The MT5 leverage page: the options as rows with a tick on the chosen one and Save in the
// navigation bar. Lowering the leverage is checked against the open positions first (the
// warning offers the Trade tab); a saved change refreshes the capital and closes the page.
class QZRMT5LeverageViewController : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    QZRMT5LeverageViewController();

    const std::optional<QList<OVRINLeverageModelPtr>>& leverages() const { return m_leverages; }
    // Stores the options: the first flagged one is the present leverage; with none flagged
    // the first option is flagged (the present leverage stays unknown).
    void setLeverages(QList<OVRINLeverageModelPtr> options);
    QString oldPropertion() const { return m_oldPropertion; }

    void ovrin_requestLeverage();
    // Saves the chosen option; nothing is sent while no option is chosen.
    void ovrin_saveAction();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void sendChange(const OVRINLeverageModelPtr& option);

    std::optional<QList<OVRINLeverageModelPtr>> m_leverages;
    QString m_oldPropertion;
};
