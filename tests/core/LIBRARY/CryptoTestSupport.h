#pragma once
// Points the documents folder at a private temporary folder for one test, so the key
// settings file is made there, and puts the previous folder back afterwards.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "../Foundation/PathsTestFolder.h"
#include "CryptographyAndDigitalSignature/BytesHelper_Unit.h"
#include "CryptographyAndDigitalSignature/CryptoKeySettings_Unit.h"

namespace crypto_test {

class TPrivateDocumentsDir {
public:
    TPrivateDocumentsDir() { TCryptoKeySettings::Reload(); }
    QString Path() const { return FDocs.Path(); }

private:
    // Destroyed after FDocs has put the previous folder back: the settings are read from there.
    struct TRicaricaAllaFine {
        ~TRicaricaAllaFine() { TCryptoKeySettings::Reload(); }
    } FRicarica;
    TTempDocumentsFolder FDocs{false};
};

// A test fixture whose every test runs on its own documents folder.
class TCryptoTest : public ::testing::Test {
protected:
    TPrivateDocumentsDir FDocs;
};

inline QByteArray Hex(const char* a_hex) { return TBytesHelper::HexStringToBytes(QString::fromLatin1(a_hex)); }
inline QByteArray Repeat(char a_byte, int a_count) { return QByteArray(a_count, a_byte); }

}  // namespace crypto_test
