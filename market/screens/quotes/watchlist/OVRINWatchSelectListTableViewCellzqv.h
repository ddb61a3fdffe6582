#pragma once

#include "market/core/model/OVRINSymbolModelzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

// A symbol on the add-to-watch-list screen: its code over its description (the search
// text picked out in the accent colour) and a star, full while the symbol is watched. A
// tap on the star turns it into a spinner and asks for the other state through
// selectBlock; the list puts the star back when the answer comes.
class OVRINWatchSelectListTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    static constexpr double rowHeight() { return 60; }

    // Called with the row's symbol and the state asked for (true: watch it).
    std::function<void(const OVRINSymbolModelPtr& model, bool watch)> selectBlock;

    void setSymbolModel(const OVRINSymbolModelPtr& model, bool watched, const QString& searchText = QString());
    const OVRINSymbolModelPtr& symbolModel() const { return m_model; }
    // The answer came: the star shows the state and takes taps again.
    void ovrin_onWatchStatusChanged(bool watched);

    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* descLabel() const { return m_descLabel; }
    platform::Button* checkButton() const { return m_checkButton; }

protected:
    void ovrin_onInitViews() override;

private:
    void ovrin_onCheckAction();

    OVRINSymbolModelPtr m_model;
    platform::Label* m_nameLabel = nullptr;
    platform::Label* m_descLabel = nullptr;
    platform::Button* m_checkButton = nullptr;
};
