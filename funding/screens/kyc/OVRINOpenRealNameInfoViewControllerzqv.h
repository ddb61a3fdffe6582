#pragma once

#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/controls/OVRINLabelzqv.h"

#include <QPointer>
#include <functional>

namespace platform {
class Button;
class View;
} // namespace platform
class OVRINLabelzqv;

// The personal-data checklist shown before the identity data is sent: the name and document
// number entered on the form, and the phone number and e-mail address of the open-account
// information (read each time a row is drawn, so a refresh shows at once). Submit runs
// `submitBlock` (the form's submission); Back returns to the form unchanged.
class OVRINOpenRealNameInfoViewControllerzqv : public OVRINBaseTableViewControllerzqv, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    OVRINOpenRealNameInfoViewControllerzqv();
    ~OVRINOpenRealNameInfoViewControllerzqv() override;

    QString name;
    QString cardNumber;
    std::function<void()> submitBlock;

    void ovrin_onSubmitAction();
    platform::Button* nextButton() const { return m_nextButton; }
    OVRINLabelzqv* bonusPill() const { return m_bonusPill; }

    void ovrin_onMTAccountManagerOpenUserInfoChanged() override;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    platform::View* headView();
    void fillBonusPill();

    QPointer<platform::View> m_headView;
    QPointer<OVRINLabelzqv> m_bonusPill;
    platform::Button* m_nextButton = nullptr;
    // No rows until their cell is registered (the base set-up already asks for them).
    bool m_rowsRegistered = false;
};
