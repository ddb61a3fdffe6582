/*
 * Answers from two fixed lists which regions and document types are accepted, and counts whole
 * years of age from calendar dates. Lookups compare codes exactly, including case.
 */
#include "sandbox/desks/identity/IdentityRules.h"

namespace sandbox::identity_rules {

namespace {

// The flags are addressProof, then selfieWithId: SG sets both and so needs 4 photos, GB neither
// and needs 2.
const QList<RegionRule> kIdentityRegions = {
    {QStringLiteral("GB"), 18, false, false}, {QStringLiteral("JP"), 20, true, false},
    {QStringLiteral("US"), 21, false, true},  {QStringLiteral("SG"), 18, true, true},
    {QStringLiteral("TH"), 20, false, false}, {QStringLiteral("VN"), 18, false, true},
    {QStringLiteral("AU"), 18, false, false}, {QStringLiteral("DE"), 18, true, false},
};

const QList<DocumentType> kDocumentTypes = {
    {QStringLiteral("PASSPORT"), QStringLiteral("Passport")},
    {QStringLiteral("ID_CARD"), QStringLiteral("National ID card")},
    {QStringLiteral("DRIVING_LICENSE"), QStringLiteral("Driving licence")},
};

} // namespace

const QList<RegionRule>& regions() { return kIdentityRegions; }

std::optional<RegionRule> rule(const QString& code) {
    for (const RegionRule& r : kIdentityRegions)
        if (r.code == code)
            return r;
    return std::nullopt;
}

const QList<DocumentType>& documentTypes() { return kDocumentTypes; }

bool knownDocumentType(const QString& type) {
    for (const DocumentType& d : kDocumentTypes)
        if (d.type == type)
            return true;
    return false;
}

// Someone born on 29 February 2004 is 17 on 28 February 2022, as 28 is below 29 in the same month,
// and 18 on 1 March.
int ageOn(const QDate& birth, const QDate& today) {
    int years = today.year() - birth.year();
    // Not yet this year's birthday: one year less.
    if (today.month() < birth.month() || (today.month() == birth.month() && today.day() < birth.day()))
        --years;
    return years;
}

} // namespace sandbox::identity_rules
