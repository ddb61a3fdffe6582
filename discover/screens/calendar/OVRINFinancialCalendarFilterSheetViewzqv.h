#pragma once

#include "discover/core/events/OVRINFinancialCalendarFilterDataModelzqv.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <memory>

class OVRINLabelzqv;
namespace platform {
class Button;
class CollectionView;
class Label;
}

// Posted by the filter sheet when a filter is applied (no sender). User info:
// "countryCategoryCode" and "levelCategoryCode", the chosen codes of each section in list
// order joined with "," (empty: no filter of that kind).
inline const QString kFinancialCalendarUpdateFilterNotification =
    QStringLiteral("kFinancialCalendarUpdateFilterNotification");

// One chip of the filter sheet: the item's name, in the accent colour with a border of it
// while chosen.
class OVRINFinancialCalendarFilterCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseCollectionViewCellzqv::OVRINBaseCollectionViewCellzqv;

    static QSize itemSize();
    void setModel(const OVRINFinancialCalendarFilterModelPtr& model);
    const OVRINFinancialCalendarFilterModelPtr& model() const { return m_model; }
    OVRINLabelzqv* label() const { return m_label; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINFinancialCalendarFilterModelPtr m_model;
    OVRINLabelzqv* m_label = nullptr;
};

// The bottom sheet that chooses the calendar's filter: the countries and the importance
// levels as chips, two to a row, each section led by its catch-all chip. Confirm announces
// the chosen codes and closes; reset clears every choice, announces no filter and closes;
// cancel, or a tap beside the sheet, closes and puts back the choices in force when the
// sheet opened. The choices live in the filter bar's model, which the sheet changes in place.
class OVRINFinancialCalendarFilterSheetViewzqv : public OVRINBaseAlertSheetViewzqv,
                                                 public platform::CollectionViewDataSource,
                                                 public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    static OVRINFinancialCalendarFilterSheetViewzqv* viewWithModel(const OVRINFinancialCalendarFilterDataModelPtr& model);

    double widthAdaptePercent() const override { return 1; }
    const OVRINFinancialCalendarFilterDataModelPtr& model() const { return m_model; }

    // The selection rules of a tap on the chip at the index.
    void selectItem(const platform::IndexPath& path);
    // Announces the chosen codes and closes.
    void ovrin_updateFilter();
    void resetAction();
    void cancelAction();

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Button* cancelButton() const { return m_cancelButton; }
    platform::Button* resetButton() const { return m_resetButton; }
    platform::Button* sureButton() const { return m_sureButton; }
    platform::CollectionView* collection() const { return m_collection; }

    int numberOfSections(platform::CollectionView& view) override;
    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    platform::CollectionReusableView* supplementaryView(platform::CollectionView& view, const QString& kind,
                                                        const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;

private:
    explicit OVRINFinancialCalendarFilterSheetViewzqv(const OVRINFinancialCalendarFilterDataModelPtr& model);
    void ovrin_setupViews();

    OVRINFinancialCalendarFilterDataModelPtr m_model;
    // The choices when the sheet opened: the filter in force.
    QList<QList<bool>> m_inForce;
    std::shared_ptr<bool> m_applied = std::make_shared<bool>(false);
    platform::Label* m_titleLabel = nullptr;
    platform::Button* m_cancelButton = nullptr;
    platform::Button* m_resetButton = nullptr;
    platform::Button* m_sureButton = nullptr;
    platform::CollectionView* m_collection = nullptr;
};
