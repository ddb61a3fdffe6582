#include "sandbox/api/ApiFields.h"

namespace sandbox {

RequestFields apiFieldCatalogue() {
    using namespace fields;
    constexpr int kMaxPictures = 9;
    return {
        // Amounts of money: deposits, transfers and withdrawals in the account's currency;
        // a digital currency's amount has up to 6 decimals.
        money(QStringLiteral("money")),
        money(QStringLiteral("actualMoney")),
        money(QStringLiteral("amount"), 6),
        // Pages of lists.
        size(QStringLiteral("pageNo"), 1, 1'000'000),
        size(QStringLiteral("pageNum"), 1, 1'000'000),
        size(QStringLiteral("pageSize"), 1, 10'000),
        // Pictures the user sent: proofs of payment, profile and group pictures, feedback
        // and identity photos.
        upload(QStringLiteral("pictureVoucher")),
        upload(QStringLiteral("profilePhoto")),
        upload(QStringLiteral("groupProfilePhoto")),
        uploads(QStringLiteral("img"), kMaxPictures),
        uploads(QStringLiteral("photos"), kMaxPictures),
        // An image message's picture and its size.
        upload(QStringLiteral("fileUrl")).when(QStringLiteral("fileType"), {QStringLiteral("IMAGE")}),
        measure(QStringLiteral("imageWidth"), 100'000).when(QStringLiteral("fileType"), {QStringLiteral("IMAGE")}),
        measure(QStringLiteral("imageHeight"), 100'000).when(QStringLiteral("fileType"), {QStringLiteral("IMAGE")}),
    };
}

} // namespace sandbox
