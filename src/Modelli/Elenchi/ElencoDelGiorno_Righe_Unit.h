#pragma once
// What the lists of rows of the observed day or period share: the rows in the order added, owned
// by the list (a large list is freed on the freeing thread, so that the window replacing its
// lists does not wait for it), the CSV options over a list's field ids, and the CSV helper that
// takes them and writes its lines with them.

#include <QChar>
#include <QList>
#include <QString>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "Foundation/TLiberaInDisparte_Unit.h"
#include "Modelli/Elenchi/ElencoDelGiorno_Pagina_Unit.h"

template <class TRiga>
class TElencoDelGiorno_Righe {
public:
    // A list of a_daLiberareInDisparte rows or more is freed on the freeing thread.
    explicit TElencoDelGiorno_Righe(size_t a_daLiberareInDisparte) : FDaLiberareInDisparte(a_daLiberareInDisparte) {}
    ~TElencoDelGiorno_Righe() {
        if (FRighe.size() >= FDaLiberareInDisparte)
            TLiberaInDisparte::Affida(std::make_unique<std::vector<std::unique_ptr<TRiga>>>(std::move(FRighe)));
    }
    TElencoDelGiorno_Righe(const TElencoDelGiorno_Righe&) = delete;
    TElencoDelGiorno_Righe& operator=(const TElencoDelGiorno_Righe&) = delete;

    // Room for that many rows.
    void Riserva(size_t a_righe) { FRighe.reserve(a_righe); }
    // Null is ignored.
    void Aggiungi(std::unique_ptr<TRiga> a_riga) {
        if (a_riga) FRighe.push_back(std::move(a_riga));
    }
    // An empty row: every one is the same default row, made once.
    void AggiungiVuota() { FRighe.emplace_back(); }
    size_t Quante() const { return FRighe.size(); }
    // The rows in the order added (still owned by the list).
    QList<const TRiga*> Elenco() const {
        static const TRiga kVuota;
        QList<const TRiga*> r;
        r.reserve(qsizetype(FRighe.size()));
        for (const auto& riga : FRighe) r << (riga ? riga.get() : &kVuota);
        return r;
    }

private:
    size_t FDaLiberareInDisparte;
    std::vector<std::unique_ptr<TRiga>> FRighe;  // null: an empty row
};

template <class TFieldId>
class IElencoDelGiorno_CSVOptions {
public:
    virtual ~IElencoDelGiorno_CSVOptions() = default;
    virtual QChar GetQuoteChar() const = 0;
    virtual QChar GetFieldSeparatorChar() const = 0;
    virtual QList<TFieldId> GetFieldsId() const = 0;
};

template <class TFieldId>
class TElencoDelGiorno_CSVOptions : public IElencoDelGiorno_CSVOptions<TFieldId> {
public:
    QChar GetQuoteChar() const override { return FQuoteChar; }
    QChar GetFieldSeparatorChar() const override { return FFieldSeparatorChar; }
    QList<TFieldId> GetFieldsId() const override { return FFieldsId; }
    void SetQuoteChar(QChar a_value) { FQuoteChar = a_value; }
    void SetFieldSeparatorChar(QChar a_value) { FFieldSeparatorChar = a_value; }
    void SetFieldsId(const QList<TFieldId>& a_value) { FFieldsId = a_value; }

protected:
    // The double quote, the locale's list separator and these fields.
    explicit TElencoDelGiorno_CSVOptions(QList<TFieldId> a_fieldsId)
        : FQuoteChar(u'"'), FFieldSeparatorChar(TElencoDelGiorno_Pagina::SeparatoreDiElenco()), FFieldsId(std::move(a_fieldsId)) {}

private:
    QChar FQuoteChar;
    QChar FFieldSeparatorChar;
    QList<TFieldId> FFieldsId;
};

template <class TFieldId>
class TElencoDelGiorno_CSVHelper {
public:
    virtual ~TElencoDelGiorno_CSVHelper() = default;

protected:
    // Takes the options and starts the text with its first line, of a_titolo for each field.
    template <class Titolo>
    QString Inizia(const IElencoDelGiorno_CSVOptions<TFieldId>& a_options, Titolo&& a_titolo) {
        FQuoteChar = a_options.GetQuoteChar();
        FFieldSeparatorChar = a_options.GetFieldSeparatorChar();
        FFieldsId = a_options.GetFieldsId();
        QString sb;
        sb.reserve(TElencoDelGiorno_Pagina::kCapacitaCSV);
        Riga(sb, a_titolo);
        return sb;
    }
    // One line of a_testo for each field of the options taken.
    template <class Testo>
    void Riga(QString& a_sb, Testo&& a_testo) const {
        TElencoDelGiorno_Pagina::CSV_Riga(a_sb, FFieldsId, FFieldSeparatorChar, FQuoteChar, a_testo);
    }

    QChar FQuoteChar;
    QChar FFieldSeparatorChar;
    QList<TFieldId> FFieldsId;
};
