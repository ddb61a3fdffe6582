#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace sandbox::identity_rules {

// What the broker asks of an identity submission from one region: the minimum age and the
// photos beyond the document's two sides.
struct RegionRule {
    QString code;        // "JP"
    int adultAge = 18;   // whole years on the day of the submission
    bool addressProof = false;
    bool selfieWithId = false;

    // The photos a submission from the region carries: front, back, then the extra ones.
    int photoCount() const { return 2 + (addressProof ? 1 : 0) + (selfieWithId ? 1 : 0); }
};

// The regions whose documents the broker accepts, in the order it lists them.
const QList<RegionRule>& regions();
std::optional<RegionRule> rule(const QString& code);

struct DocumentType {
    QString type; // "PASSPORT", sent back by the app
    QString name; // shown
};
const QList<DocumentType>& documentTypes();
bool knownDocumentType(const QString& type);

// The whole years between the birth date and `today` (a birthday counts from its day on;
// 29 February counts from 1 March in other years). Negative for a date after today.
int ageOn(const QDate& birth, const QDate& today);

} // namespace sandbox::identity_rules
