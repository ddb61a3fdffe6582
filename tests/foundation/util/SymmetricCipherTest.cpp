#include "foundation/util/SymmetricCipher.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstring>
#include <elf.h>

namespace {

// The libraries the running program names as needed (its dynamic section's entries), read
// from the program's file.
QStringList neededByThisProgram() {
    QFile file(QStringLiteral("/proc/self/exe"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray image = file.readAll();
    const auto* header = reinterpret_cast<const Elf64_Ehdr*>(image.constData());
    if (image.size() < qsizetype(sizeof(Elf64_Ehdr)) || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 ||
        header->e_ident[EI_CLASS] != ELFCLASS64 ||
        qsizetype(header->e_shoff + header->e_shnum * sizeof(Elf64_Shdr)) > image.size())
        return {};
    const auto* sections = reinterpret_cast<const Elf64_Shdr*>(image.constData() + header->e_shoff);
    QStringList needed;
    for (int i = 0; i < header->e_shnum; ++i) {
        const Elf64_Shdr& dynamic = sections[i];
        if (dynamic.sh_type != SHT_DYNAMIC || dynamic.sh_link >= header->e_shnum)
            continue;
        const Elf64_Shdr& strings = sections[dynamic.sh_link];
        const auto* entries = reinterpret_cast<const Elf64_Dyn*>(image.constData() + dynamic.sh_offset);
        for (std::size_t e = 0; e < dynamic.sh_size / sizeof(Elf64_Dyn) && entries[e].d_tag != DT_NULL; ++e) {
            if (entries[e].d_tag == DT_NEEDED && entries[e].d_un.d_val < strings.sh_size)
                needed.append(QString::fromLatin1(image.constData() + strings.sh_offset + entries[e].d_un.d_val));
        }
    }
    return needed;
}

} // namespace

// The cipher library is opened at the first cipher, so a program built on these helpers
// does not load it at its start; the ciphers answer as the FIPS-197 vectors say.
TEST(SymmetricCipher, TheProgramDoesNotLoadTheCipherLibraryAtItsStartAndTheCiphersStillAnswer) {
    const QStringList needed = neededByThisProgram();
    ASSERT_FALSE(needed.isEmpty());
    EXPECT_TRUE(needed.filter(QStringLiteral("libcrypto")).isEmpty()) << needed.join(' ').toStdString();

    const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    const QByteArray plain = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const QByteArray cipher = symmetricCrypt(SymmetricAlgorithm::Aes128Ecb, true, key, {}, plain, false);
    EXPECT_EQ(cipher.toHex(), "69c4e0d86a7b0430d8cdb78070b4c55a");
    EXPECT_EQ(symmetricCrypt(SymmetricAlgorithm::Aes128Ecb, false, key, {}, cipher, false), plain);
}
