#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <memory>

// One choosable filter item: a country or an importance level, or the leading catch-all
// item of its section (no code), which stands for every country or every level.
struct OVRINFinancialCalendarFilterModelzqv : OVRINBaseModelzqv {
    QString categoryCode;   // "countryCategoryCode", else "levelCategoryCode"
    QString categoryName;   // "countryCategoryName", else "levelCategoryName"
    bool u_selected = false;
    bool u_isAll = false;

    OVRIN_MODEL(OVRINFinancialCalendarFilterModelzqv, OVRIN_FIELD_KEY(categoryCode, "countryCategoryCode"),
                OVRIN_FIELD_KEY(categoryName, "countryCategoryName"))

    void didReadJson(const QJsonObject& object);
};

using OVRINFinancialCalendarFilterModelPtr = std::shared_ptr<OVRINFinancialCalendarFilterModelzqv>;

// One section of the filter sheet: its title, then its catch-all item and the server's items.
struct OVRINFinancialCalendarFilterDataSectionModelzqv {
    QString sectionTitle;
    QList<OVRINFinancialCalendarFilterModelPtr> datas;

    // The codes of the chosen items, in list order, joined with ","; the catch-all item
    // never adds one.
    QString selectedCodes() const;
};

// The filter categories the server offers (GET "/calendar/filter/category"). Right after
// it is read the two sections are built: index 0 the countries, index 1 the importance
// levels, each led by its catch-all item, nothing chosen. The filter bar holds the one
// object for its life; the sheet changes the items' flags in place.
struct OVRINFinancialCalendarFilterDataModelzqv : OVRINBaseModelzqv {
    QJsonArray countryCategoryDTOList;
    QJsonArray levelCategoryDTOList;
    QList<OVRINFinancialCalendarFilterDataSectionModelzqv> u_sectionDatas;

    OVRIN_MODEL(OVRINFinancialCalendarFilterDataModelzqv, OVRIN_FIELD(countryCategoryDTOList),
                OVRIN_FIELD(levelCategoryDTOList))

    void didReadJson(const QJsonObject& object);
    // Builds the two sections from the two lists.
    void buildSections();

    // The chosen flags of every item, section by section, and putting them back.
    QList<QList<bool>> selection() const;
    void restoreSelection(const QList<QList<bool>>& flags);
};

using OVRINFinancialCalendarFilterDataModelPtr = std::shared_ptr<OVRINFinancialCalendarFilterDataModelzqv>;
