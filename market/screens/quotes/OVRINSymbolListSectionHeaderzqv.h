#pragma once

#include "market/screens/quotes/QuotesMetrics.h"
#include "platform/ui/view/Label.h"
#include "ui/list/OVRINBaseTableViewHeaderFooterViewzqv.h"

// The thin grey band of column titles above a quote list: the product at the left, the
// bid and ask titles over the two price boxes of the default rows (price and change in
// the change style, product and change joined in the trends style), and a change title
// in the middle while the default rows show the change. The titles follow the quote
// settings by themselves.
class OVRINSymbolListSectionHeaderzqv : public OVRINBaseTableViewHeaderFooterViewzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewHeaderFooterViewzqv::OVRINBaseTableViewHeaderFooterViewzqv;
    ~OVRINSymbolListSectionHeaderzqv() override;

    static constexpr double viewHeight() { return quotes_metrics::column_header::kHeight; }

    // Sets the titles for the current list style; runs on every settings change.
    virtual void ovrin_reloadWhenSettingChanged();

    platform::View* container() const { return m_container; }
    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* bidLabel() const { return m_bidLabel; }
    platform::Label* askLabel() const { return m_askLabel; }
    platform::Label* changeLabel() const { return m_changeLabel; }

protected:
    void ovrin_setupViews() override;

private:
    platform::View* m_container = nullptr;
    platform::Label* m_nameLabel = nullptr;
    platform::Label* m_bidLabel = nullptr;
    platform::Label* m_askLabel = nullptr;
    platform::Label* m_changeLabel = nullptr;
};
