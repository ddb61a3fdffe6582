#pragma once

#include "market/core/model/OVRINIndustryModelzqv.h"
#include "market/screens/quotes/OVRINSymbolListSectionHeaderzqv.h"
#include "platform/ui/view/Button.h"
#include "ui/controls/OVRINLabelzqv.h"

#include <QList>
#include <functional>
#include <optional>

// The header of the stock list: above the column band a row of three sort buttons (change
// in percent, volume, amount) and, at the right, the chosen industry with a filter button
// that opens a sheet of industries. Every choice is reported, also one that repeats the
// current choice: the sort through filterBlock, the industry through industryBlock.
class OVRINSymbolListSectionShareHeaderzqv : public OVRINSymbolListSectionHeaderzqv {
    Q_OBJECT
public:
    // The change sort cycles through none, descending and ascending.
    enum class ChangeSort { None = 0, Descending = 1, Ascending = 2 };

    using OVRINSymbolListSectionHeaderzqv::OVRINSymbolListSectionHeaderzqv;

    static constexpr double viewHeight() { return quotes_metrics::share_header::kHeight; }
    // The sort keys the server knows.
    static inline const QString kRiseFallDescending = QStringLiteral("RISE_FALL_DESC");
    static inline const QString kRiseFallAscending = QStringLiteral("RISE_FALL_ASC");
    static inline const QString kVolume = QStringLiteral("VOLUME");
    static inline const QString kAmount = QStringLiteral("AMOUNT");
    // The key of a change sort state; empty for none.
    static QString sortKey(ChangeSort sort);

    // Gets the chosen industry's code (empty: all industries).
    std::function<void(const QString& industryCode)> industryBlock;
    // Gets the chosen sort key (empty: no sort).
    std::function<void(const QString& sortKey)> filterBlock;

    // Loads the industries; the completion runs afterwards whatever the answer.
    void ovrin_requestIndustries(std::function<void()> completion);
    // Opens the industry sheet, loading the industries first when none are held.
    void ovrin_filter();
    void ovrin_showFilterSheet();

    // The industries offered, the entry for all first; none until a request succeeded.
    const std::optional<QList<OVRINIndustryModelzqv>>& industryDatas() const { return m_industryDatas; }
    QString currentIndusty() const { return m_currentIndusty; }
    ChangeSort sort() const { return m_sort; }

    platform::Button* chgButton() const { return m_chgButton; }
    platform::Button* volumeButton() const { return m_volumeButton; }
    platform::Button* amountButton() const { return m_amountButton; }
    OVRINLabelzqv* allButton() const { return m_allButton; }
    platform::Button* filterButton() const { return m_filterButton; }

protected:
    void ovrin_setupViews() override;

private:
    void chooseChangeSort();
    void chooseFixedSort(platform::Button* chosen, const QString& key);
    void chooseIndustry(const OVRINIndustryModelzqv& industry);

    std::optional<QList<OVRINIndustryModelzqv>> m_industryDatas;
    QString m_currentIndusty;
    ChangeSort m_sort = ChangeSort::None;
    platform::Button* m_chgButton = nullptr;
    platform::Button* m_volumeButton = nullptr;
    platform::Button* m_amountButton = nullptr;
    OVRINLabelzqv* m_allButton = nullptr;
    platform::Button* m_filterButton = nullptr;
};
