#include "discover/core/events/OVRINFinancialCalendarFilterDataModelzqv.h"

#include "config/OVRINBundleExzqv.h"

void OVRINFinancialCalendarFilterModelzqv::didReadJson(const QJsonObject& object) {
    if (!object.contains(QStringLiteral("countryCategoryCode")))
        platform::readJsonValue(categoryCode, object.value(QStringLiteral("levelCategoryCode")));
    if (!object.contains(QStringLiteral("countryCategoryName")))
        platform::readJsonValue(categoryName, object.value(QStringLiteral("levelCategoryName")));
}

QString OVRINFinancialCalendarFilterDataSectionModelzqv::selectedCodes() const {
    QStringList codes;
    for (const OVRINFinancialCalendarFilterModelPtr& item : datas)
        if (item && item->u_selected && !item->u_isAll && !item->categoryCode.isEmpty())
            codes.append(item->categoryCode);
    return codes.join(u',');
}

void OVRINFinancialCalendarFilterDataModelzqv::didReadJson(const QJsonObject&) { buildSections(); }

void OVRINFinancialCalendarFilterDataModelzqv::buildSections() {
    const auto section = [](const QString& titleKey, const QJsonArray& list) {
        OVRINFinancialCalendarFilterDataSectionModelzqv built;
        built.sectionTitle = NSLocalizedString(titleKey);
        auto all = std::make_shared<OVRINFinancialCalendarFilterModelzqv>();
        all->u_isAll = true;
        all->categoryName = NSLocalizedString(QStringLiteral("Home_Genius_Filter_All"));
        built.datas.append(all);
        for (const QJsonValue& value : list) {
            if (!value.isObject())
                continue;
            auto item = std::make_shared<OVRINFinancialCalendarFilterModelzqv>();
            platform::readModel(*item, value.toObject());
            built.datas.append(item);
        }
        return built;
    };
    u_sectionDatas = {section(QStringLiteral("Open_Real_Country"), countryCategoryDTOList),
                      section(QStringLiteral("Calendar_Level"), levelCategoryDTOList)};
}

QList<QList<bool>> OVRINFinancialCalendarFilterDataModelzqv::selection() const {
    QList<QList<bool>> flags;
    for (const OVRINFinancialCalendarFilterDataSectionModelzqv& section : u_sectionDatas) {
        QList<bool> own;
        for (const OVRINFinancialCalendarFilterModelPtr& item : section.datas)
            own.append(item && item->u_selected);
        flags.append(own);
    }
    return flags;
}

void OVRINFinancialCalendarFilterDataModelzqv::restoreSelection(const QList<QList<bool>>& flags) {
    for (qsizetype s = 0; s < u_sectionDatas.size() && s < flags.size(); ++s) {
        const QList<OVRINFinancialCalendarFilterModelPtr>& items = u_sectionDatas.at(s).datas;
        for (qsizetype i = 0; i < items.size() && i < flags.at(s).size(); ++i)
            if (items.at(i))
                items.at(i)->u_selected = flags.at(s).at(i);
    }
}
