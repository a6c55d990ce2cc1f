/*
 * Finds why a file or folder fails by trying the operation itself, and returns at the first
 * obstacle. For JSON the checks run from existence through opening, reading, decoding and parsing
 * to the kind of the root value. The folder check creates a real temporary file, since permissions
 * alone do not prove that writing works.
 */
#include "Foundation/FileDiagnostica_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <exception>
#include <memory>
#include <optional>

#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

QString JSONFile_MotivoNonLeggibile(const QString& a_fileName, TJSONFile_Radice a_radice) {
    try {
        const QFileInfo info(a_fileName);
        if (a_fileName.isEmpty() || !info.exists()) return u"il file non c'è"_s;
        if (!info.isFile()) return u"non è un file"_s;
        QFile file(a_fileName);
        if (!file.open(QIODevice::ReadOnly)) return u"il file non può essere aperto ("_s + file.errorString() + u")"_s;
        const QByteArray bytes = file.readAll();
        // readAll gives back whatever it got before a failure, so error() is needed to tell a
        // short read from a whole file.
        if (file.error() != QFileDevice::NoError)
            return u"il file non può essere letto ("_s + file.errorString() + u")"_s;
        // UTF-8 without a mark, or after the byte-order mark of any Unicode encoding.
        const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bytes);
        // Bytes opening with a UTF-16 mark are decoded as UTF-16, bytes without a mark as UTF-8.
        QStringDecoder decoder(bom.value_or(QStringConverter::Utf8));
        QString text = decoder.decode(bytes);
        if (decoder.hasError()) return u"il testo non è UTF-8 valido"_s;
        // A mark still at the head would make a blank file look filled.
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        if (IsEmptyJSONText(text)) return u"il file è vuoto"_s;
        const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(text);
        if (!jv) return u"il testo non è JSON valido: il file potrebbe essere troncato"_s;
        const bool elenco = a_radice == TJSONFile_Radice::Elenco;
        // With Oggetto asked for, "[1]" fails here and reads "il contenuto è un elenco, non un
        // oggetto" below.
        if (elenco ? jv->IsArray() : jv->IsObject()) return QString();
        const QString atteso = elenco ? u", non un elenco"_s : u", non un oggetto"_s;
        if (jv->IsObject()) return u"il contenuto è un oggetto"_s + atteso;
        if (jv->IsArray()) return u"il contenuto è un elenco"_s + atteso;
        if (jv->IsNumber()) return u"il contenuto è un numero"_s + atteso;
        if (jv->IsString()) return u"il contenuto è un testo"_s + atteso;
        if (jv->IsBoolean()) return u"il contenuto è un valore logico"_s + atteso;
        return elenco ? u"il contenuto non è un elenco"_s : u"il contenuto non è un oggetto"_s;
    } catch (const std::exception&) {
        return u"il testo non è JSON valido: il file potrebbe essere troncato"_s;
    } catch (...) {
        return u"il file non può essere letto"_s;
    }
}

QString Cartella_MotivoNonScrivibile(const QString& a_folder) {
    try {
        if (a_folder.isEmpty()) return u"cartella non indicata"_s;
        const QFileInfo info(a_folder);
        if (!info.exists()) return u"la cartella non c'è"_s;
        if (!info.isDir()) return u"non è una cartella"_s;
        // Qt replaces XXXXXX with a unique ending, so no existing file is hit; the object deletes
        // its file when it goes out of scope.
        QTemporaryFile prova(QDir(a_folder).filePath(u".calvexa_prova_scrittura_XXXXXX"_s));
        if (!prova.open()) return u"non è possibile crearvi file ("_s + prova.errorString() + u")"_s;
        return QString();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

QString File_MotivoNonScrivibile(const QString& a_fileName) {
    const QFileInfo info(a_fileName);
    // A folder is named first, or an unwritable one would be reported as a read-only file.
    if (info.isDir()) return u"al suo posto c'è una cartella"_s;
    if (info.exists() && !info.isWritable()) return u"il file è di sola lettura"_s;
    // Opening a QSaveFile makes its temporary file beside the target, which shows whether the
    // folder takes new files; without a commit the target stays as it was.
    QSaveFile prova(a_fileName);
    if (!prova.open(QIODevice::WriteOnly)) return prova.errorString();
    prova.cancelWriting();
    return u"scrittura non riuscita"_s;
}
