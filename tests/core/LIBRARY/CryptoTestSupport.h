#pragma once
// Points the documents folder at a private temporary folder for one test, so the key
// settings file is made there, and puts the previous folder back afterwards.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include "BytesHelper_Unit.h"
#include "CryptoKeySettings_Unit.h"

namespace crypto_test {

class TPrivateDocumentsDir {
public:
    TPrivateDocumentsDir() : FPrevious(qgetenv("CALVEXA_DOCUMENTS_DIR")) {
        qputenv("CALVEXA_DOCUMENTS_DIR", FDir.path().toUtf8());
        TCryptoKeySettings::Reload();
    }
    ~TPrivateDocumentsDir() {
        qputenv("CALVEXA_DOCUMENTS_DIR", FPrevious);
        TCryptoKeySettings::Reload();
    }
    QString Path() const { return FDir.path(); }

private:
    QByteArray FPrevious;
    QTemporaryDir FDir;
};

// A test fixture whose every test runs on its own documents folder.
class TCryptoTest : public ::testing::Test {
protected:
    TPrivateDocumentsDir FDocs;
};

inline QByteArray Hex(const char* a_hex) { return TBytesHelper::HexStringToBytes(QString::fromLatin1(a_hex)); }
inline QByteArray Repeat(char a_byte, int a_count) { return QByteArray(a_count, a_byte); }

}  // namespace crypto_test
