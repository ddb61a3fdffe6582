#include "sandbox/endpoints/api/ApiFields.h"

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
        // Identifiers of accounts, symbols, conversations, rooms and orders, and lists of them.
        id(QStringLiteral("id")),
        id(QStringLiteral("accountId")),
        id(QStringLiteral("userId")),
        id(QStringLiteral("symbolCode")),
        id(QStringLiteral("chatId")),
        id(QStringLiteral("groupId")),
        id(QStringLiteral("imUserId")),
        id(QStringLiteral("imUserIdFrom")),
        id(QStringLiteral("imUserIdTo")),
        id(QStringLiteral("chatCategoryId")),
        id(QStringLiteral("roomId")),
        id(QStringLiteral("orderNo")),
        id(QStringLiteral("withdrawNo")),
        id(QStringLiteral("remittanceNo")),
        numberIdList(QStringLiteral("chatIds")),
        numberIdList(QStringLiteral("chatCategoryIds")),
        numberIdList(QStringLiteral("chatCategoryIdList")),
        // Saved cards and payment channels.
        numberId(QStringLiteral("cardId")),
        numberId(QStringLiteral("channelId")),
        // Pages of lists.
        size(QStringLiteral("pageNo"), 1, 1'000'000),
        size(QStringLiteral("pageNum"), 1, 1'000'000),
        // The calendar asks a whole day or week in one page of 100,000.
        size(QStringLiteral("pageSize"), 1, 100'000),
        // Pictures the user sent: proofs of payment, profile and group pictures, feedback
        // (also to the account manager, and with its rating) and identity photos.
        upload(QStringLiteral("pictureVoucher")),
        upload(QStringLiteral("profilePhoto")),
        upload(QStringLiteral("groupProfilePhoto")),
        uploads(QStringLiteral("img"), kMaxPictures),
        uploads(QStringLiteral("photos"), kMaxPictures),
        uploads(QStringLiteral("image"), kMaxPictures),
        // An image message's picture and its size.
        upload(QStringLiteral("fileUrl")).when(QStringLiteral("fileType"), {QStringLiteral("IMAGE")}),
        measure(QStringLiteral("imageWidth"), 100'000).when(QStringLiteral("fileType"), {QStringLiteral("IMAGE")}),
        measure(QStringLiteral("imageHeight"), 100'000).when(QStringLiteral("fileType"), {QStringLiteral("IMAGE")}),
    };
}

} // namespace sandbox
